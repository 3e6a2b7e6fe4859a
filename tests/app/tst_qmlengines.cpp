// Every QML engine of the program is set up the same way: the break-screen
// engine of a real main controller has the import path and the context
// objects of the main engine, the theme binds there, and the break members
// the break window reads are the main controller's. Each engine publishes the
// main window as appWindow, also one set up before the window was loaded.
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "support/TestDataDir.h"
#include "app/ControllerUI.h"
#include "engine/breaks/BreakScreens.h"

#include <QApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// One namespace per test file: several are built as one compile.
namespace tst_qmlengines {

class TestQmlEngines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void breakEngineMatchesTheMainEngine();
    void themeBindsInTheBreakEngine();
    void breakMembersForward();
    void appWindowFollowsTheMainWindow();
    void cleanupTestCase();

private:
    std::unique_ptr<TestDataDir> m_data;
    // Outlives the main controller, which keeps it as its main window.
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<WindowControllerMain> m_main;
};

void TestQmlEngines::initTestCase()
{
    m_data = std::make_unique<TestDataDir>(QStringLiteral("qmlengines"));
    QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
    qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
    QmlSetup::registerTypes();
    m_main = std::make_unique<WindowControllerMain>();
}

void TestQmlEngines::cleanupTestCase()
{
    m_main.reset();
}

void TestQmlEngines::breakEngineMatchesTheMainEngine()
{
    QQmlEngine mainEngine;
    QmlSetup::setUpEngine(mainEngine, m_main.get());
    QQmlEngine *breakEngine = m_main->breakScreenEngine();
    QVERIFY(breakEngine);
    QVERIFY(mainEngine.importPathList().contains(QStringLiteral("qrc:/QML/")));
    QVERIFY(breakEngine->importPathList().contains(QStringLiteral("qrc:/QML/")));
    const QStringList names = {"windowControllerMain", "languages", "controllerPlanWizard", "controllerTabs",
                               "controllerTrayIcon", "utilsFunctions", "controllerStatistic", "controllerSettings",
                               "controllerNotifications", "UI", "platform", "anonymousUploader", "controllerOnboarding"};
    for (const QString &name : names) {
        const QVariant inMain = mainEngine.rootContext()->contextProperty(name);
        QVERIFY2(inMain.value<QObject *>(), qPrintable(name));
        QCOMPARE(breakEngine->rootContext()->contextProperty(name).value<QObject *>(), inMain.value<QObject *>());
    }
    QCOMPARE(breakEngine->rootContext()->contextProperty(QStringLiteral("windowControllerMain")).value<QObject *>(),
             static_cast<QObject *>(m_main.get()));
}

void TestQmlEngines::themeBindsInTheBreakEngine()
{
    QQmlEngine *engine = m_main->breakScreenEngine();
    QList<QQmlError> warnings;
    const QMetaObject::Connection watch =
        connect(engine, &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &list) { warnings += list; });
    QQmlComponent component(engine);
    component.setData("import QtQml\nimport Zelmora.UI.Style as ZMUIS\n"
                      "QtObject { property string accent: ZMUIS.ZelmoraTheme.mainColor;"
                      " property bool dark: ZMUIS.ZelmoraTheme.darkTheme;"
                      " property string logo: ZMUIS.ZelmoraTheme.zelmoraLoginDialogIcon }",
                      QUrl(QStringLiteral("qrc:/tst_qmlengines/theme.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    m_main->getControllerUI()->setNightMode(0);
    QCOMPARE(object->property("accent").toString(), QStringLiteral("#4F97F0"));
    QCOMPARE(object->property("logo").toString(), QStringLiteral("qrc:/resources/icons/Zelmora_blue.svg"));
    m_main->getControllerUI()->setNightMode(1);
    QCOMPARE(object->property("dark").toBool(), true);
    QCOMPARE(object->property("accent").toString(), QStringLiteral("#5844E1"));
    m_main->getControllerUI()->setNightMode(0);
    disconnect(watch);
    QStringList seen;
    for (const QQmlError &warning : std::as_const(warnings))
        seen.append(warning.toString());
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
}

void TestQmlEngines::breakMembersForward()
{
    BreakScreens *screens = m_main->breakScreens();
    QSignalSpy name(m_main.get(), SIGNAL(planBreakNameChanged(QString)));
    screens->setPlanBreakName(QStringLiteral("Deep work"));
    QCOMPARE(name.size(), 1);
    QCOMPARE(m_main->property("planBreakName").toString(), QStringLiteral("Deep work"));
    QVERIFY(m_main->setProperty("planBreakTimeLeft", 42));
    QCOMPARE(screens->planBreakTimeLeft(), 42);
    QCOMPARE(m_main->property("planBreakHidden").toBool(), screens->planBreakHidden());
    screens->setPlanBreakName(QString());
    screens->setPlanBreakTimeLeft(0);
}

void TestQmlEngines::appWindowFollowsTheMainWindow()
{
    QQmlEngine mainEngine;
    QmlSetup::setUpEngine(mainEngine, m_main.get());
    QQmlEngine *breakEngine = m_main->breakScreenEngine();
    QQmlComponent component(breakEngine);
    component.setData("import QtQml\nQtObject { property var window: appWindow }",
                      QUrl(QStringLiteral("qrc:/tst_qmlengines/appwindow.qml")));
    std::unique_ptr<QObject> reader(component.create());
    QVERIFY2(reader, qPrintable(component.errorString()));
    QCOMPARE(reader->property("window").value<QObject *>(), nullptr);

    m_window = std::make_unique<QQuickWindow>();
    m_main->setMainWindow(m_window.get());
    for (QQmlEngine *engine : {&mainEngine, breakEngine})
        QCOMPARE(engine->rootContext()->contextProperty(QStringLiteral("appWindow")).value<QObject *>(),
                 static_cast<QObject *>(m_window.get()));
    QCOMPARE(reader->property("window").value<QObject *>(), static_cast<QObject *>(m_window.get()));

    // An engine set up once the window is there has it from the start.
    QQmlEngine lateEngine;
    QmlSetup::setUpEngine(lateEngine, m_main.get());
    QCOMPARE(lateEngine.rootContext()->contextProperty(QStringLiteral("appWindow")).value<QObject *>(),
             static_cast<QObject *>(m_window.get()));
}

} // namespace tst_qmlengines

QTEST_MAIN(tst_qmlengines::TestQmlEngines)
#include "tst_qmlengines.moc"
