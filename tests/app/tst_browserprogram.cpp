// The real Zelmora binary with Debian's browsers as installed, on a private
// X server with openbox: it writes the add-on manifests where chromium and
// firefox-esr read them, and a stored plan that blocks a page by its title
// closes that page in a real chromium, served on 127.0.0.1.
#include "app/ProgramRun.h"
#include "model/Plan.h"
#include "platform/desktop/UtilsLinux.h"
#include "support/ProgramRig.h"
#include "support/StandInHttpServer.h"
#include "support/TitlePlan.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

#include <memory>

using ProgramRun::Run;

class TestBrowserProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void manifestsAndTitleBlock();
    void cleanupTestCase();

private:
    ProgramRig m_rig;
    StandInHttpServer m_pages;
};

void TestBrowserProgram::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("firefox-esr")).isEmpty())
        QSKIP("Debian's chromium and firefox-esr are not installed");
    QVERIFY2(m_rig.start(QStringLiteral("tst_browserprogram"), QStringLiteral("zelmora-browser-test")),
             qPrintable(m_rig.errorString()));

    // A Chromium that has run once; Firefox keeps its profiles elsewhere, no ~/.mozilla.
    QVERIFY(QDir().mkpath(m_rig.data().filePath(QStringLiteral(".config/chromium"))));

    // The stored plan: pages titled "Cats Page" are closed, all week.
    QVERIFY(TitlePlan::store(m_rig.dataFolder(), QStringLiteral("No cats"), QStringLiteral("Cats Page"), PlanStatusEnum::Active));

    m_pages.set(QStringLiteral("/cats.html"),
                {200, "<!DOCTYPE html><html><head><title>Cats Page</title></head><body>cats</body></html>", 0, {},
                 StandInHttpServer::Behaviour::Answer, "text/html"});
}

void TestBrowserProgram::manifestsAndTitleBlock()
{
    Run program({}, m_rig.env());
    QVERIFY2(program.waitForPrimary(), program.err().right(3000).constData());
    QVERIFY2(program.waitForOutput("parsePlansFromStringList completed. Number of plans parsed: 1"),
             program.err().right(3000).constData());

    // The manifests, 5 s after the add-on link listens.
    QVERIFY2(program.waitForOutput("Browser integration setup finished.", scaledTimeout(20000)), program.err().right(3000).constData());
    for (const QString &file : {QStringLiteral(".config/chromium/NativeMessagingHosts/com.zelmora.navbridge.json"),
                                QStringLiteral(".mozilla/native-messaging-hosts/com.zelmora.navbridge.json")}) {
        QFile manifest(m_rig.data().filePath(file));
        QVERIFY2(manifest.open(QIODevice::ReadOnly), qPrintable(file));
        const QJsonObject json = QJsonDocument::fromJson(manifest.readAll()).object();
        QCOMPARE(json.value(QStringLiteral("path")).toString(), QFileInfo(ProgramRun::binary()).absolutePath() + "/navbridge");
    }

    // A real chromium shows the page; the program closes it.
    QProcess chromium;
    QProcessEnvironment env = m_rig.env();
    chromium.setProcessEnvironment(env);
    chromium.setStandardOutputFile(QProcess::nullDevice());
    chromium.setStandardErrorFile(QProcess::nullDevice());
    QStringList args;
    if (::geteuid() == 0)
        args << QStringLiteral("--no-sandbox");
    args << QStringLiteral("--disable-background-networking") << QStringLiteral("--no-first-run")
         << QStringLiteral("--disable-component-update") << QStringLiteral("--disable-sync")
         << QStringLiteral("--disable-gpu") << QStringLiteral("--no-default-browser-check")
         << QStringLiteral("--password-store=basic")
         << QStringLiteral("--user-data-dir=") + m_rig.data().filePath(QStringLiteral("chromium-profile"))
         << m_pages.base() + QStringLiteral("/cats.html");
    chromium.start(QStandardPaths::findExecutable(QStringLiteral("chromium")), args);
    QVERIFY(chromium.waitForStarted(scaledTimeout(10000)));
    // Waited for with the event loop running, so that the page is served.
    const auto logged = [&program](const QByteArray &text) {
        program.poll();
        return program.err().contains(text);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(logged("\"Cats Page - Chromium\""), program.err().right(3000).constData(), scaledTimeout(60000));
    QTRY_VERIFY2_WITH_TIMEOUT(logged("Website closed successfully"), program.err().right(4000).constData(), scaledTimeout(10000));
    QVERIFY(program.err().contains("Closing tab"));
    // The only tab closed, so chromium ends.
    QTRY_VERIFY_WITH_TIMEOUT(chromium.state() == QProcess::NotRunning, scaledTimeout(15000));

    ProgramRun::quitPrimary(program);
}

void TestBrowserProgram::cleanupTestCase()
{
    m_rig.stop();
}

QTEST_GUILESS_MAIN(TestBrowserProgram)
#include "tst_browserprogram.moc"
