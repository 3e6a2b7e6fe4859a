// Every QML file of the resources compiles and is created without a warning
// in an engine set up as the program's are (the older widgets' pictures
// ready), and every module of the
// resource tree imports with all the files its qmldir names.
#include "app/QmlSetup.h"
#include "app/ControllerTabs.h"
#include "app/WindowControllerMain.h"
#include "support/TestDataDir.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

QStringList warningsSeen;
QtMessageHandler previousHandler = nullptr;

// Warnings of QML itself (console, bindings, type errors); the controllers'
// own log lines are not the files' business.
void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QLatin1String category(context.category ? context.category : "");
    const bool fromQml = category == QLatin1String("qml") || category == QLatin1String("js")
                         || category.startsWith(QLatin1String("qt.qml")) || message.contains(QLatin1String("qrc:/"));
    if ((type == QtWarningMsg || type == QtCriticalMsg) && fromQml)
        warningsSeen.append(message);
    previousHandler(type, context, message);
}

QStringList resourceFiles(const QString &pattern)
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/QML"), {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

bool isSingleton(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("pragma Singleton");
}

struct QmldirEntry {
    QString typeName;
    QString fileName;
    bool singleton = false;
};

QString moduleName(const QString &qmldirPath, QList<QmldirEntry> *entries)
{
    QFile file(qmldirPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QString module;
    static const QRegularExpression type(QStringLiteral("^(singleton\\s+)?([A-Z]\\w*)\\s+\\d+\\.\\d+\\s+(\\S+)$"));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1String("module ")))
            module = line.mid(7).trimmed();
        const QRegularExpressionMatch match = type.match(line);
        if (match.hasMatch())
            entries->append({match.captured(2), match.captured(3), !match.captured(1).isEmpty()});
    }
    return module;
}

// The older widgets, the choosers and the control library's modules find
// every picture they name.
bool picturesChecked(const QString &path)
{
    static const QStringList folders = {QStringLiteral(":/QML/Items/"), QStringLiteral(":/QML/Choosers/"),
                                        QStringLiteral(":/QML/Zelmora/UI/Components/"),
                                        QStringLiteral(":/QML/Zelmora/UI/DevTools/"),
                                        QStringLiteral(":/QML/Zelmora/UI/Pages/OnboardingWizard/")};
    return std::any_of(folders.begin(), folders.end(), [&path](const QString &folder) { return path.startsWith(folder); });
}

} // namespace

class TestQmlResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void filesLoad_data();
    void filesLoad();
    void modulesImport_data();
    void modulesImport();
    void listings_data();
    void listings();
    void controlsStyleIsBasic();

private:
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<WindowControllerMain> m_main;
    std::unique_ptr<QQmlEngine> m_engine;
};

void TestQmlResources::initTestCase()
{
    m_data = std::make_unique<TestDataDir>(QStringLiteral("qmlresources"));
    QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
    qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
    QmlSetup::registerTypes();
    m_main = std::make_unique<WindowControllerMain>();
    m_engine = std::make_unique<QQmlEngine>();
    QmlSetup::setUpEngine(*m_engine, m_main.get());
    m_engine->setOutputWarningsToStandardError(true);
    connect(m_engine.get(), &QQmlEngine::warnings, this, [](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            warningsSeen.append(error.toString());
    });
    previousHandler = qInstallMessageHandler(collectWarnings);
}

void TestQmlResources::init()
{
    QCoreApplication::processEvents();
    warningsSeen.clear();
    // The main form selects its first tab; the next page starts on none.
    m_main->getControllerTabs()->setCurrentTab(QStringLiteral("Groups"));
}

void TestQmlResources::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
    m_engine.reset();
    m_main.reset();
}

void TestQmlResources::filesLoad_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = resourceFiles(QStringLiteral("*.qml"));
    QVERIFY(files.contains(QStringLiteral(":/QML/Zelmora/UI/Style/ZelmoraTheme.qml")));
    for (const QString &path : files)
        QTest::newRow(qPrintable(path.mid(6))) << path;
}

// A file that is a singleton is reached through its module instead.
void TestQmlResources::filesLoad()
{
    QFETCH(QString, path);
    // An enum reached through a module alias reads -1 in a ListElement, with
    // no warning (a dialog's flat button came out filled).
    QFile source(path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    static const QRegularExpression aliasEnumInElement(QStringLiteral("ListElement\\s*\\{[^}]*:\\s*[A-Z][A-Z0-9]+\\.[A-Z]"));
    const QRegularExpressionMatch misuse = aliasEnumInElement.match(QString::fromUtf8(source.readAll()));
    QVERIFY2(!misuse.hasMatch(), qPrintable(misuse.captured(0)));
    if (isSingleton(path)) {
        QList<QmldirEntry> entries;
        const QString module = moduleName(QFileInfo(path).dir().filePath(QStringLiteral("qmldir")), &entries);
        QVERIFY2(!module.isEmpty(), "a singleton outside a module");
        const QString type = QFileInfo(path).baseName();
        QQmlComponent component(m_engine.get());
        component.setData(QStringLiteral("import QtQml\nimport %1 as M\nQtObject { property QtObject instance: M.%2 }")
                              .arg(module, type).toUtf8(),
                          QUrl(QStringLiteral("qrc:/tst_qmlresources/singleton.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY(object);
        QVERIFY(object->property("instance").value<QObject *>());
    } else {
        QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc") + path));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY(object);
        QCoreApplication::processEvents();
        if (picturesChecked(path)) {
            for (QObject *image : object->findChildren<QObject *>()) {
                if (!image->inherits("QQuickImageBase") || image->property("source").toUrl().isEmpty())
                    continue;
                // Null, Ready, Loading, Error.
                QTRY_VERIFY(image->property("status").toInt() != 2);
                QVERIFY2(image->property("status").toInt() == 1, qPrintable(image->property("source").toUrl().toString()));
            }
        }
    }
    QVERIFY2(warningsSeen.isEmpty(), qPrintable(warningsSeen.join(QLatin1Char('\n'))));
}

void TestQmlResources::modulesImport_data()
{
    QTest::addColumn<QString>("qmldir");
    for (const QString &path : resourceFiles(QStringLiteral("qmldir")))
        QTest::newRow(qPrintable(path.mid(6))) << path;
}

// The module line names the folder below qrc:/QML/, and every entry's file is there.
void TestQmlResources::modulesImport()
{
    QFETCH(QString, qmldir);
    QList<QmldirEntry> entries;
    const QString module = moduleName(qmldir, &entries);
    const QString folder = QFileInfo(qmldir).path().mid(QStringLiteral(":/QML/").size());
    QCOMPARE(module, QString(folder).replace(QLatin1Char('/'), QLatin1Char('.')));
    for (const QmldirEntry &entry : std::as_const(entries)) {
        QVERIFY2(QFile::exists(QFileInfo(qmldir).dir().filePath(entry.fileName)), qPrintable(entry.fileName));
        QCOMPARE(QFileInfo(entry.fileName).baseName(), entry.typeName);
        QCOMPARE(isSingleton(QFileInfo(qmldir).dir().filePath(entry.fileName)), entry.singleton);
    }
    // A module without a type yet is one its first screen still has to fill;
    // the engine only imports modules that hold something.
    if (entries.isEmpty())
        return;
    QQmlComponent component(m_engine.get());
    component.setData(QStringLiteral("import QtQml\nimport %1 as M\nQtObject {}").arg(module).toUtf8(),
                      QUrl(QStringLiteral("qrc:/tst_qmlresources/import.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    QVERIFY2(warningsSeen.isEmpty(), qPrintable(warningsSeen.join(QLatin1Char('\n'))));
}

void TestQmlResources::listings_data()
{
    QTest::addColumn<QString>("qmldir");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("listed");
    const QString devTools = QStringLiteral(":/QML/Zelmora/UI/DevTools/Components/qmldir");
    const QString components = QStringLiteral(":/QML/Zelmora/UI/Components/qmldir");
    const QString onboarding = QStringLiteral(":/QML/Zelmora/UI/Pages/OnboardingWizard/qmldir");
    QTest::newRow("developer overlay") << devTools << QStringLiteral("ZelmoraItemSizeDebugger") << true;
    QTest::newRow("dropdown window") << components << QStringLiteral("ZelmoraDropdownListPopupWindow") << true;
    QTest::newRow("quick interval spin box") << components << QStringLiteral("ZelmoraQuickTimeIntevalSpinBox") << true;
    QTest::newRow("simple overlay unlisted") << components << QStringLiteral("ZelmoraItemSizeDebugger") << false;
    QTest::newRow("targets step") << onboarding << QStringLiteral("TargetsStep") << true;
    QTest::newRow("generic toast") << QStringLiteral(":/QML/Zelmora/UI/Components/Generic/qmldir")
                                   << QStringLiteral("ZelmoraNotificationWindow") << true;
    QTest::newRow("basic toast") << QStringLiteral(":/QML/Zelmora/UI/Components/Basic/qmldir")
                                 << QStringLiteral("ZelmoraNotificationWindow") << true;
}

// The modules list these types as version 1.0 (the developer module nothing
// else), and the simple overlay in no listing.
void TestQmlResources::listings()
{
    QFETCH(QString, qmldir);
    QFETCH(QString, type);
    QFETCH(bool, listed);
    QFile file(qmldir);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString entry = QStringLiteral("%1 1.0 %1.qml").arg(type);
    QCOMPARE(lines.contains(entry), listed);
    if (qmldir.contains(QLatin1String("DevTools")))
        QCOMPARE(lines.size(), 2);
    // An overlay must not be offered under the module's alias.
    if (!listed) {
        QQmlComponent component(m_engine.get());
        component.setData(QStringLiteral("import QtQuick\nimport Zelmora.UI.Components as M\nItem { M.%1 {} }").arg(type).toUtf8(),
                          QUrl(QStringLiteral("qrc:/tst_qmlresources/unlisted.qml")));
        QVERIFY(component.isError());
    }
}

// The Qt Quick Controls style of every control the program does not redraw.
void TestQmlResources::controlsStyleIsBasic()
{
    QSettings conf(QStringLiteral(":/qtquickcontrols2.conf"), QSettings::IniFormat);
    QCOMPARE(conf.value(QStringLiteral("Controls/Style")).toString(), QStringLiteral("Basic"));
}

QTEST_MAIN(TestQmlResources)
#include "tst_qmlresources.moc"
