// A first start as the user meets it: the real root window on an empty data
// folder, on a private X server with a window manager; the onboarding wizard
// clicked through to "Create Plans", and the plans read back from the
// settings file.
#include "app/WindowControllerMain.h"
#include "wizard/ControllerOnboarding.h"
#include "app/ControllerUI.h"
#include "plans/list/PlanList.h"
#include "model/Plan.h"
#include "model/PlanStrings.h"
#include "store/settings/SettingsManager.h"
#include "support/ProgramInProcess.h"
#include "support/QuickItems.h"
#include "support/TestDataDir.h"
#include "support/XvfbTestMain.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
XvfbSession *g_display = nullptr;
} // namespace

class TestOnboardingRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstStartCreatesTheChosenPlans();

private:
    QQuickItem *find(const QString &name) const;
    // A pointer click on the centre of an item, once it is placed.
    void click(const QString &name);

    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<ProgramInProcess> m_program;
    QQuickWindow *m_window = nullptr;
};

void TestOnboardingRun::initTestCase()
{
    m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_onboardingrun"));
    QVERIFY(ProgramInProcess::prepareProcess(*m_data));
}

QQuickItem *TestOnboardingRun::find(const QString &name) const
{
    for (QQuickItem *item : visualDescendants(m_window->contentItem()))
        if (item->objectName() == name && item->isVisible())
            return item;
    return nullptr;
}

void TestOnboardingRun::click(const QString &name)
{
    QQuickItem *target = nullptr;
    QTRY_VERIFY2((target = find(name)), qPrintable(name));
    QSignalSpy frames(m_window, &QQuickWindow::frameSwapped);
    QVERIFY(QTest::qWaitFor([&] {
        m_window->update();
        return frames.count() >= 2;
    }, 10000));
    const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre);
}

void TestOnboardingRun::firstStartCreatesTheChosenPlans()
{
    SettingsManager *store = SettingsManager::instance();
    QVERIFY(!store->load(SettingsManager::ONBOARDING_COMPLETED, QVariant()).isValid());
    m_program = std::make_unique<ProgramInProcess>();
    WindowControllerMain *main = m_program->main();
    main->getControllerUI()->setNightMode(0);
    m_window = m_program->showRootWindow();
    QVERIFY(m_window);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isExposed(), 10000);
    QTRY_VERIFY(main->getControllerOnboarding()->visible());
    QTRY_VERIFY(find(QStringLiteral("onboardingWizard")));

    click(QStringLiteral("useCaseCard1"));
    click(QStringLiteral("useCaseCard32"));
    click(QStringLiteral("onboardingNextButton"));
    click(QStringLiteral("severityCard2"));
    click(QStringLiteral("onboardingNextButton"));
    click(QStringLiteral("scheduleCard1"));
    click(QStringLiteral("onboardingNextButton"));
    click(QStringLiteral("summarySwitch32"));
    QTRY_VERIFY(main->getControllerOnboarding()->isPlanEnabled(32));
    // What the summary promises for the work plan, which has a site in two of its lists.
    QQuickItem *promised = find(QStringLiteral("summaryTargets1"));
    QVERIFY(promised);
    const QString promisedText = promised->property("text").toString();
    click(QStringLiteral("onboardingNextButton"));

    QTRY_VERIFY(!find(QStringLiteral("onboardingWizard")));
    QVERIFY(main->getControllerOnboarding()->completed());
    QCOMPARE(main->planList()->planCount(), 2);

    // The plan list saves after its delay; the file then holds both plans.
    const QString path = SettingsManager::SETTINGS_PATH + SettingsManager::getSettingsFileName();
    QList<QPointer<Plan>> saved;
    bool imported = false;
    QObject owner;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
        QSettings file(path, QSettings::IniFormat);
        saved = PlanStrings::parsePlansFromStringList(file.value(SettingsManager::settingKey(SettingsManager::PLANS)).toList(),
                                                      &owner, false, imported);
        return saved.size() == 2;
    }()), 15000);
    QSettings file(path, QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Onboarding/completed")).toBool(), true);

    Plan *focus = saved.at(0);
    Plan *gaming = saved.at(1);
    QCOMPARE(focus->name(), QStringLiteral("Focus at Work"));
    // The summary's count is the plan's, and the plan reads back as it was made.
    const auto sites = [](Plan *plan) {
        QStringList names;
        for (int i = 0; i < plan->websitesHandler()->getTargetListCount(true); ++i)
            names << plan->websitesHandler()->getTargetName(true, i);
        return names;
    };
    Plan *live = main->planList()->getPlan(0);
    QCOMPARE(promisedText, QStringLiteral("32 target(s)"));
    QCOMPARE(live->websitesHandler()->getTargetListCount(true), 32);
    QCOMPARE(sites(focus), sites(live));
    QCOMPARE(sites(live).count(QStringLiteral("youtube.com")), 1);
    QVERIFY(sites(live).contains(QStringLiteral("x.com")));
    QVERIFY(!sites(live).contains(QStringLiteral("twitter.com")));
    QCOMPARE(focus->rule()->type(), RuleTypeEnum::JustBlock);
    QCOMPARE(focus->protectionAllowlist()->type(), protectionType::Enforced);
    QCOMPARE(focus->schedule()->style(), scheduleStyle::Weekly);
    QCOMPARE(focus->planStatus(), PlanStatusEnum::Disabled);
    QCOMPARE(gaming->name(), QStringLiteral("Limit Gaming"));
    QCOMPARE(gaming->applicationsHandler()->getTargetName(true, 0), QStringLiteral("Steam"));
    QVERIFY(gaming->planStatus() != PlanStatusEnum::Disabled);
    m_window = nullptr;
    m_program.reset();
}

int main(int argc, char *argv[])
{
    qputenv("USER", QByteArray("zelmora-onboardingrun-") + QByteArray::number(qint64(QCoreApplication::applicationPid())));
    return execOnXvfb<TestOnboardingRun, QApplication>(argc, argv, g_display);
}

#include "tst_onboardingrun.moc"
