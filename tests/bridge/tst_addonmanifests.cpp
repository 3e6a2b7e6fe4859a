#include "bridge/BridgeTestKit.h"

#include "bridge/ControllerAddonServer.h"
#include "support/TestDataDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace BridgeTestKit;

namespace {

struct Browser
{
    const char *exe;
    const char *folder; // host folder below HOME
    bool firefoxForm;
};

const Browser kAll[] = {
    {"google-chrome", ".config/google-chrome/NativeMessagingHosts", false},
    {"firefox", ".mozilla/native-messaging-hosts", true},
    {"microsoft-edge", ".config/microsoft-edge/NativeMessagingHosts", false},
    {"chromium-browser", ".config/chromium/NativeMessagingHosts", false},
    {"vivaldi", ".config/vivaldi/NativeMessagingHosts", false},
    {"brave-browser", ".config/BraveSoftware/Brave-Browser/NativeMessagingHosts", false},
    {"opera", ".config/opera/NativeMessagingHosts", false},
    {"thorium-browser", ".config/thorium-browser/NativeMessagingHosts", false},
    {"blisk", ".config/Blisk/NativeMessagingHosts", false},
    {"waterfox", ".waterfox/native-messaging-hosts", true},
    {"librewolf", ".librewolf/native-messaging-hosts", true},
    {"zen", ".config/zen/NativeMessagingHosts", false},
    {"slimbrowser", ".config/slimbrowser/NativeMessagingHosts", false},
    {"vieb", ".config/Vieb/NativeMessagingHosts", false},
    {"qutebrowser", ".config/qutebrowser/NativeMessagingHosts", false},
    {"steam", ".steam/steam/native-messaging-hosts", false},
};

const char *kManifest = "com.zelmora.navbridge.json";

} // namespace

class TestAddonManifests : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<LogCapture> m_log;
    QString m_bin;
    QByteArray m_oldPath;

    void installOnPath(const char *exe)
    {
        QFile f(m_bin + "/" + exe);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void makeProfile(const char *hostFolder) { QVERIFY(QDir().mkpath(QFileInfo(home(hostFolder)).path())); }
    QString home(const QString &relative) const { return m_data->path() + "/" + relative; }

    // Every file below HOME except the fake programs.
    QStringList filesBelowHome() const
    {
        QStringList out;
        QDir root(m_data->path());
        QDirIterator it(m_data->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString rel = root.relativeFilePath(it.next());
            if (!rel.startsWith("fakebin/"))
                out.append(rel);
        }
        out.sort();
        return out;
    }

    void runSetup()
    {
        ControllerAddonServer server;
        QVERIFY(QMetaObject::invokeMethod(&server, "setupBrowserIntegration"));
    }

    static QString hostPath() { return QCoreApplication::applicationDirPath() + "/navbridge"; }

    // The manifest's content: exact layout and keys.
    static void checkManifest(const QString &file, bool firefoxForm, const QString &hostName = "com.zelmora.navbridge",
                              int chromeOrigins = 3)
    {
        QFile f(file);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
        const QByteArray bytes = f.readAll();
        QJsonParseError err;
        const QJsonObject o = QJsonDocument::fromJson(bytes, &err).object();
        QCOMPARE(err.error, QJsonParseError::NoError);
        QCOMPARE(o.value("name").toString(), hostName);
        QCOMPARE(o.value("description").toString(), QStringLiteral("Get current URL using native messaging"));
        QCOMPARE(o.value("path").toString(), hostPath());
        QCOMPARE(o.value("type").toString(), QStringLiteral("stdio"));
        QCOMPARE(o.size(), 5);
        const QStringList lines = QString::fromUtf8(bytes).split('\n');
        QCOMPARE(lines.value(0), QStringLiteral("{"));
        QCOMPARE(lines.value(1), "    \"name\": \"" + hostName + "\",");
        QCOMPARE(lines.value(2), QStringLiteral("    \"description\": \"Get current URL using native messaging\","));
        QCOMPARE(lines.value(3), "    \"path\": \"" + hostPath() + "\",");
        QCOMPARE(lines.value(4), QStringLiteral("    \"type\": \"stdio\","));
        if (firefoxForm) {
            QVERIFY(!o.contains("allowed_origins"));
            const QJsonArray ids = o.value("allowed_extensions").toArray();
            QCOMPARE(ids.size(), 1);
            QCOMPARE(lines.value(5), QStringLiteral("    \"allowed_extensions\": ["));
            QVERIFY(lines.value(6).startsWith("        \""));
        } else {
            QVERIFY(!o.contains("allowed_extensions"));
            const QJsonArray origins = o.value("allowed_origins").toArray();
            QCOMPARE(origins.size(), chromeOrigins);
            for (const QJsonValue &v : origins)
                QVERIFY(QRegularExpression("^chrome-extension://[a-p]{32}/$").match(v.toString()).hasMatch());
            QCOMPARE(lines.value(5), QStringLiteral("    \"allowed_origins\": ["));
            QVERIFY(lines.value(6).startsWith("        \"chrome-extension://"));
        }
    }

private slots:
    void initTestCase()
    {
        m_log = std::make_unique<LogCapture>(LogCapture::Silent);
        QCoreApplication::setApplicationName("Zelmora");
        m_oldPath = qgetenv("PATH");
    }
    void init()
    {
        m_data = std::make_unique<TestDataDir>("manifests");
        m_bin = m_data->path() + "/fakebin";
        QVERIFY(QDir().mkpath(m_bin));
        qputenv("PATH", m_bin.toLocal8Bit()); // only the fake browsers are found
        m_log->clear();
    }
    void cleanup()
    {
        qputenv("PATH", m_oldPath);
        QCoreApplication::setApplicationName("Zelmora");
        m_data.reset();
    }

    void everyBrowserGetsItsForm()
    {
        for (const Browser &b : kAll) {
            installOnPath(b.exe);
            makeProfile(b.folder);
        }
        runSetup();
        QStringList expected;
        for (const Browser &b : kAll)
            expected.append(QString(b.folder) + "/" + kManifest);
        expected.sort();
        QCOMPARE(filesBelowHome(), expected);
        for (const Browser &b : kAll)
            checkManifest(home(QString(b.folder) + "/" + kManifest), b.firefoxForm);
        QVERIFY(m_log->has("Starting browser integration setup..."));
        QVERIFY(m_log->has("Browser integration setup finished."));
        QCOMPARE(m_log->count(QRegularExpression("^Cannot"), QtWarningMsg), 0);
    }

    void onlyTheFirefoxFamily()
    {
        for (const char *exe : {"firefox", "waterfox", "librewolf"})
            installOnPath(exe);
        for (const char *folder : {".mozilla/native-messaging-hosts", ".waterfox/native-messaging-hosts",
                                   ".librewolf/native-messaging-hosts"})
            makeProfile(folder);
        makeProfile(".config/google-chrome/NativeMessagingHosts"); // a profile without the program: nothing
        runSetup();
        QCOMPARE(filesBelowHome(), (QStringList{".librewolf/native-messaging-hosts/com.zelmora.navbridge.json",
                                                ".mozilla/native-messaging-hosts/com.zelmora.navbridge.json",
                                                ".waterfox/native-messaging-hosts/com.zelmora.navbridge.json"}));
        QVERIFY(!QFileInfo::exists(home(".config/google-chrome/NativeMessagingHosts")));
    }

    void browserNeverStartedGetsNothing()
    {
        installOnPath("google-chrome");
        installOnPath("zen");
        makeProfile(".config/zen/NativeMessagingHosts");
        runSetup();
        QVERIFY(!QFileInfo::exists(home(".config/google-chrome")));
        QCOMPARE(filesBelowHome(), QStringList{".config/zen/NativeMessagingHosts/com.zelmora.navbridge.json"});
        checkManifest(home(".config/zen/NativeMessagingHosts/com.zelmora.navbridge.json"), false);
        QCOMPARE(m_log->count(QRegularExpression("."), QtWarningMsg), 0); // skipped silently
    }

    // Debian's browsers as installed: the programs are found under their own
    // names, and Firefox gets its per-user hosts folder though it never made
    // ~/.mozilla (its profiles live under ~/.config/mozilla).
    void debiansBrowsersAsInstalled()
    {
        for (const char *exe : {"chromium", "firefox-esr"}) {
            const QString real = QStandardPaths::findExecutable(exe, {"/usr/bin"});
            if (real.isEmpty())
                QSKIP("Debian's chromium and firefox-esr are not installed");
            QVERIFY(QFile::link(real, m_bin + "/" + exe));
        }
        makeProfile(".config/chromium/NativeMessagingHosts");
        QVERIFY(QDir().mkpath(home(".config/mozilla/firefox")));
        runSetup();
        QCOMPARE(filesBelowHome(), (QStringList{".config/chromium/NativeMessagingHosts/com.zelmora.navbridge.json",
                                                ".mozilla/native-messaging-hosts/com.zelmora.navbridge.json"}));
        checkManifest(home(".config/chromium/NativeMessagingHosts/com.zelmora.navbridge.json"), false);
        checkManifest(home(".mozilla/native-messaging-hosts/com.zelmora.navbridge.json"), true);
    }

    void runningTwiceRewritesTheSameFile()
    {
        installOnPath("google-chrome");
        makeProfile(".config/google-chrome/NativeMessagingHosts");
        const QString file = home(".config/google-chrome/NativeMessagingHosts/com.zelmora.navbridge.json");
        runSetup();
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray first = f.readAll();
        f.close();
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Append));
        f.write("stale tail that must go");
        f.close();
        runSetup();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), first);
        QCOMPARE(filesBelowHome().size(), 1);
    }

    void unwritableHostFolder()
    {
        installOnPath("google-chrome");
        installOnPath("firefox");
        makeProfile(".config/google-chrome/NativeMessagingHosts");
        makeProfile(".mozilla/native-messaging-hosts");
        QFile blocker(home(".config/google-chrome/NativeMessagingHosts")); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        runSetup();
        QCOMPARE(m_log->count(QRegularExpression("^Cannot open for writing: .*google-chrome"), QtCriticalMsg), 1);
        checkManifest(home(".mozilla/native-messaging-hosts/com.zelmora.navbridge.json"), true); // the others go on
    }

    void secondEditionUsesItsPair()
    {
        QCoreApplication::setApplicationName("Kalvoren");
        installOnPath("vivaldi");
        installOnPath("firefox");
        makeProfile(".config/vivaldi/NativeMessagingHosts");
        makeProfile(".mozilla/native-messaging-hosts");
        runSetup();
        checkManifest(home(".config/vivaldi/NativeMessagingHosts/com.kalvoren.navbridge.json"), false, "com.kalvoren.navbridge", 2);
        checkManifest(home(".mozilla/native-messaging-hosts/com.kalvoren.navbridge.json"), true, "com.kalvoren.navbridge");
    }

    void editionWithoutTemplate()
    {
        QCoreApplication::setApplicationName("Other");
        installOnPath("opera");
        makeProfile(".config/opera/NativeMessagingHosts");
        runSetup();
        QCOMPARE(m_log->count(QRegularExpression("^Cannot open resource template: :/resources/NativeMessagingHost/chrome/"
                                                      "com.other.navbridge.json$"),
                                   QtCriticalMsg),
                 1);
        QCOMPARE(filesBelowHome(), QStringList{});
        QVERIFY(QFileInfo(home(".config/opera/NativeMessagingHosts")).isDir()); // made ready before the template is read
    }

    void unknownBrowserType()
    {
        ControllerAddonServer server;
        QVERIFY(server.addonHostPath(ControllerAddonServer::BrowserType(7)).isEmpty());
        QVERIFY(m_log->has("Unknown browser type for Linux addon path: 7"));
        QVERIFY(!server.isBrowserInstalled(ControllerAddonServer::BrowserType(7)));
    }

    void hostPathNeedingEscapes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("quote") << "/opt/my \"best\" apps/navbridge";
        QTest::newRow("backslash") << "/opt/back\\slash/navbridge";
        QTest::newRow("non-ascii") << QString::fromUtf8("/home/jürgen/Zelmora/navbridge");
    }
    void hostPathNeedingEscapes()
    {
        QFETCH(QString, path);
        QFile templ(":/resources/NativeMessagingHost/chrome/com.zelmora.navbridge.json");
        QVERIFY(templ.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(templ.readAll());
        const QString out = ControllerAddonServer::manifestFromTemplate(text, path);
        QJsonParseError err;
        const QJsonObject o = QJsonDocument::fromJson(out.toUtf8(), &err).object();
        QCOMPARE(err.error, QJsonParseError::NoError);
        QCOMPARE(o.value("path").toString(), path);
        QCOMPARE(out.split('\n').size(), text.split('\n').size()); // only the path line changed
        QVERIFY(out.endsWith("}\n"));
    }
};

QTEST_GUILESS_MAIN(TestAddonManifests)
#include "tst_addonmanifests.moc"
