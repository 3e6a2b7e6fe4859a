#include "app/AppQml.h"
#include "app/ControllerTabs.h"
#include "app/ControllerUI.h"
#include "app/SettingsAccess.h"

#include <QSignalSpy>
#include <QtQml/qqml.h>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_controllerui {

class TestControllerUI : public QObject
{
    Q_OBJECT

private slots:
    void scaledFontSizes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("scaled");
        QTest::newRow("normal 13") << 0 << 13 << 13;
        QTest::newRow("large 15") << 1 << 15 << 18;
        QTest::newRow("large 11 rounds down") << 1 << 11 << 13;
        QTest::newRow("extra large 13 rounds half up") << 2 << 13 << 20;
        QTest::newRow("extra large 10") << 2 << 10 << 15;
        QTest::newRow("extra large -3 is only cut") << 2 << -3 << -4;
        QTest::newRow("unknown level 7 keeps 1.0") << 7 << 13 << 13;
    }
    void scaledFontSizes()
    {
        QFETCH(int, level);
        QFETCH(int, size);
        QFETCH(int, scaled);
        ControllerUI ui;
        ui.setFontScaleLevel(FontScaleLevelEnum::Type(level));
        QCOMPARE(ui.fnt(size), scaled);
        QCOMPARE(ui.dp(37), 37);
    }

    void scaleFollowsLevelChanges()
    {
        ControllerUI ui;
        QCOMPARE(ui.objectName(), QStringLiteral("UI"));
        QCOMPARE(ui.fontScale(), 1.0);
        QCOMPARE(ui.nightMode(), -1);
        QSignalSpy scale(&ui, &ControllerUI::fontScaleChanged);
        QSignalSpy level(&ui, &ControllerUI::fontScaleLevelChanged);
        ui.setFontScaleLevel(FontScaleLevelEnum::Large);
        ui.setFontScaleLevel(FontScaleLevelEnum::Large);
        QCOMPARE(level.count(), 1);
        ui.setFontScaleLevel(FontScaleLevelEnum::ExtraLarge);
        ui.setFontScaleLevel(FontScaleLevelEnum::Large);
        QCOMPARE(scale.count(), 3);
        QCOMPARE(scale.at(1).at(0).toDouble(), 1.5);
        QCOMPARE(scale.at(2).at(0).toDouble(), 1.2);
        // The scale is already new for the level's other receivers.
        double seen = 0;
        connect(&ui, &ControllerUI::fontScaleLevelChanged, this, [&] { seen = ui.fontScale(); });
        QVERIFY(ui.setProperty("fontScaleLevel", QVariant())); // property reset is Normal
        ui.resetFontScaleLevel();
        QCOMPARE(ui.fontScaleLevel(), FontScaleLevelEnum::Normal);
        QCOMPARE(seen, 1.0);
    }

    void startValuesFromSettings_data()
    {
        QTest::addColumn<QVariant>("fontScale");
        QTest::addColumn<QVariant>("nightMode");
        QTest::addColumn<QVariant>("watcherInfo");
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("night");
        QTest::newRow("new installation") << QVariant() << QVariant() << QVariant() << 0 << 1.0 << -1;
        QTest::newRow("before the theme choice") << QVariant() << QVariant() << QVariant(true) << 0 << 1.0 << 0;
        QTest::newRow("large, TRUE") << QVariant(1) << QVariant(QStringLiteral(" TRUE ")) << QVariant() << 1 << 1.2 << 1;
        QTest::newRow("level 7, dark 2") << QVariant(QStringLiteral("7")) << QVariant(QStringLiteral("2")) << QVariant() << 7
                                         << 1.0 << 2;
        QTest::newRow("not a number, false") << QVariant(QStringLiteral("big")) << QVariant(QStringLiteral("false"))
                                             << QVariant() << 0 << 1.0 << 0;
    }
    void startValuesFromSettings()
    {
        QFETCH(QVariant, fontScale);
        QFETCH(QVariant, nightMode);
        QFETCH(QVariant, watcherInfo);
        QFETCH(int, level);
        QFETCH(double, scale);
        QFETCH(int, night);
        MemorySettingsAccess settings;
        if (fontScale.isValid())
            settings.save(SettingsAccess::COMMON_FONT_SCALE, fontScale);
        if (nightMode.isValid())
            settings.save(SettingsAccess::COMMON_NIGHT_MODE, nightMode);
        if (watcherInfo.isValid())
            settings.save(SettingsAccess::COMMON_DISPLAY_WATCHER_INFO, watcherInfo);
        ControllerUI ui;
        ui.loadSettings(settings);
        QCOMPARE(int(ui.fontScaleLevel()), level);
        QCOMPARE(ui.fontScale(), scale);
        QCOMPARE(ui.nightMode(), night);
    }

    void laterChangesAreStored()
    {
        MemorySettingsAccess settings;
        ControllerUI ui;
        ui.loadSettings(settings);
        QVERIFY(!settings.contains(SettingsAccess::COMMON_FONT_SCALE));
        QObject context;
        ui.storeChanges(settings, &context);
        ui.setFontScaleLevel(FontScaleLevelEnum::ExtraLarge);
        ui.setNightMode(1);
        QCOMPARE(settings.load(SettingsAccess::COMMON_FONT_SCALE), QVariant(2));
        QCOMPARE(settings.load(SettingsAccess::COMMON_NIGHT_MODE), QVariant(1));
    }

    void levelsAreKnownToQml()
    {
        AppQml::registerQml();
        QVERIFY(qmlTypeId("Zelmora.Controllers.ControllerUI", 1, 0, "fontScaleLevel") >= 0);
    }

    void tabs()
    {
        ControllerTabs tabs;
        QCOMPARE(tabs.objectName(), QStringLiteral("controllerTabs"));
        QCOMPARE(tabs.currentTab(), QStringLiteral("Groups"));
        QSignalSpy changed(&tabs, &ControllerTabs::currentTabChanged);
        tabs.setCurrentTab(QStringLiteral("Groups"));
        QCOMPARE(changed.count(), 0);
        tabs.setCurrentTab(QStringLiteral("Plans"));
        tabs.setCurrentTab(QStringLiteral("Plans"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(tabs.currentTab(), QStringLiteral("Plans"));
    }
};

} // namespace tst_controllerui

QTEST_GUILESS_MAIN(tst_controllerui::TestControllerUI)
#include "tst_controllerui.moc"
