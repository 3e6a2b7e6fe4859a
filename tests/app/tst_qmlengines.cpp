// Every QML engine of the program is set up the same way: the break-screen
// engine of a real main controller has the import path and the context
// objects of the main engine, the theme binds there, and the break members
// the break window reads are the main controller's.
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
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestQmlEngines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void breakEngineMatchesTheMainEngine();
    void themeBindsInTheBreakEngine();
    void breakMembersForward();
    void cleanupTestCase();

private:
    std::unique_ptr<TestDataDir> m_data;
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

QTEST_MAIN(TestQmlEngines)
#include "tst_qmlengines.moc"
