// Every QML registration the program makes at start: each module imports,
// and every enum holder (and every registered type's enum) gives its values
// to QML under the name the screens use.
#include "app/QmlSetup.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

class TestQmlRegistrations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A registration Qt refuses is reported as a warning, never as an error.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QmlSetup::registerTypes();
    }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }

    void moduleImports_data()
    {
        QTest::addColumn<QString>("module");
        for (const char *module :
             {"Zelmora.Controllers.PlanWizard", "Zelmora.WindowControllers.CommonSettings",
              "Zelmora.WindowControllers.HistoryTarget", "Zelmora.WindowControllers.PlanTemplate", "Zelmora.Controllers.Tabs",
              "Zelmora.Utils.Functions", "Zelmora.Common.Plan", "Zelmora.Utils.TimeLine", "Zelmora.Common.TargetListHandler",
              "Zelmora.Common.PlanRuleHandler", "Zelmora.Utils.TimeLineInterval", "Zelmora.Controllers.ControllerStatistic",
              "Zelmora.Controllers.ControllerParseServer", "Zelmora.Controllers.WindowControllerMain", "Zelmora.Models.Common",
              "Zelmora.Controllers.ControllerSettings", "Zelmora.Controllers.ControllerUI", "Zelmora.Models.Plan",
              "Zelmora.Models.PlanScheduleHandler", "Zelmora.Models.PlanRuleHandler", "Zelmora.Models.PlanProtectionHandler",
              "Zelmora.Models.Platform", "Zelmora.Utils.SteadyTimer", "Zelmora.Utils.FontFile", "Zelmora.WindowControllers.Main"})
            QTest::newRow(module) << QString::fromLatin1(module);
    }
    void moduleImports()
    {
        QFETCH(QString, module);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQml 2.15\nimport %1 1.0\nQtObject {}").arg(module).toUtf8(), QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
    }

    void enumValueReadFromQml_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        const auto row = [](const char *module, const char *holder, const char *key, int value) {
            QTest::addRow("%s.%s", holder, key) << QString::fromLatin1(module) << QString::fromLatin1(holder)
                                               << QString::fromLatin1(key) << value;
        };
        row("Zelmora.Controllers.WindowControllerMain", "folderDeviceSyncDirection", "Out", 2);
        row("Zelmora.Controllers.WindowControllerMain", "WindowControllerMain", "COMPUTER", 2);
        row("Zelmora.Controllers.ControllerParseServer", "ControllerParseServer", "LoggedIn", 1);
        row("Zelmora.Controllers.ControllerSettings", "startWithSystemPolicy", "AllUsers", 2);
        row("Zelmora.Controllers.ControllerUI", "fontScaleLevel", "ExtraLarge", 2);
        row("Zelmora.Models.Plan", "pages", "Details", 6);
        row("Zelmora.Models.Plan", "blockingType", "BlockComputer", 1);
        row("Zelmora.Models.Plan", "planStatus", "Break", 6);
        row("Zelmora.Models.Plan", "applicationBlockAction", "Hide", 3);
        row("Zelmora.Models.Plan", "websiteBlockAction", "CloseWindow", 5);
        row("Zelmora.Models.PlanScheduleHandler", "scheduleStyle", "Pomodoro", 2);
        row("Zelmora.Models.PlanScheduleHandler", "pomodoroState", "Expired", 5);
        row("Zelmora.Models.PlanRuleHandler", "ruleType", "ScreenBreak", 3);
        row("Zelmora.Models.PlanRuleHandler", "limitUnits", "PerWeek", 2);
        row("Zelmora.Models.PlanProtectionHandler", "protectionType", "Enforced", 3);
        row("Zelmora.Models.Platform", "osType", "Linux", 2);
        row("Zelmora.WindowControllers.Main", "WindowControllerMain", "WEBSITES", 3);
    }
    void enumValueReadFromQml()
    {
        QFETCH(QString, module);
        QFETCH(QString, holder);
        QFETCH(QString, key);
        QFETCH(int, value);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQml 2.15\nimport %1 1.0 as M\n"
                                         "QtObject { property var value: M.%2.%3 }")
                              .arg(module, holder, key)
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        const QVariant read = object->property("value");
        QVERIFY2(read.isValid() && read.canConvert<int>(), qPrintable(read.typeName()));
        QCOMPARE(read.toInt(), value);

        // The enum holders only carry values: QML cannot make one.
        if (!holder.at(0).isLower())
            return;
        QQmlComponent creating(&engine);
        creating.setData(QStringLiteral("import %1 1.0 as M\nM.%2 {}").arg(module, holder).toUtf8(), QUrl());
        QVERIFY(creating.isError());
    }
};

ZELMORA_TEST_MAIN(argc, argv)
{
    QApplication app(argc, argv);
    TestQmlRegistrations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qmlregistrations.moc"
