// The plan wizard's websites step on a real window under Xvfb, over a plan
// whose block list holds 20,000 targets: a paste of 20,000 lines into "Add
// Your Own", its Done into that list (one appendTargets), a keystroke in the
// table's filter over the 20,000 rows, and a keystroke in a value cell (the
// row changes in place: the counter resets stays 0). See FrameTiming.h for
// what is timed.
#include "FrameTiming.h"

#include "model/Plan.h"
#include "model/targets/TargetListHandler.h"
#include "plans/list/PlanList.h"
#include "wizard/ControllerPlanWizard.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kTargets = 20000;
constexpr int kPasted = 20000;

// The main window's share of the wizard: the frame while it is shown.
const char *kScene = R"(
import QtQuick

Item {
    width: 1000
    height: 700

    Loader {
        anchors.fill: parent
        active: !controllerPlanWizard.isHidden
        source: "qrc:/QML/Zelmora/UI/Pages/PlanWizard/PlanWizard.qml"
    }
}
)";

struct Rig : FrameTiming::SceneRig {
    std::unique_ptr<TargetListHandler> pristine; // the list as it was, put back between runs
    QObject *frame = nullptr;
    QString paste;
};

Rig *g_rig = nullptr;

QObject *child(QObject *parent, const char *name)
{
    return parent ? parent->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
}

QObject *stepPage()
{
    QObject *stack = child(g_rig->frame, "planWizardMainStack");
    return stack ? stack->property("currentItem").value<QObject *>() : nullptr;
}

TargetListHandler *planList()
{
    return g_rig->main->getControllerPlanWizard()->currentPlan()->websitesHandler();
}

bool settle(const std::function<bool()> &done)
{
    return QTest::qWaitFor([&] {
        g_rig->window->update();
        return done();
    }, 10000);
}

// "Add Site" opened on "Add Your Own", at rest.
QObject *openTypedPanel()
{
    QMetaObject::invokeMethod(stepPage(), "addTargetPageOpen");
    QObject *overlays = child(g_rig->frame, "planWizardOverlayStack");
    if (!settle([&] { return overlays->property("depth").toInt() == 1 && !overlays->property("busy").toBool(); }))
        return nullptr;
    QObject *overlay = overlays->property("currentItem").value<QObject *>();
    child(overlay, "addTargetTabs")->setProperty("currentIndex", 1);
    FrameTiming::waitForFrame(*g_rig->window);
    return overlay;
}

void restoreList()
{
    planList()->updateFrom(g_rig->pristine.get());
    FrameTiming::waitForFrame(*g_rig->window);
}

void BM_Paste(benchmark::State &state)
{
    QObject *overlay = openTypedPanel();
    QObject *field = child(overlay, "typedTargetsField");
    QObject *panel = field ? field->parent() : nullptr;
    if (!panel) {
        state.SkipWithError("no typed panel");
        return;
    }
    FrameTiming::timeToFrame(state, *g_rig->window, [&] { field->setProperty("text", g_rig->paste); },
                             [&] { QMetaObject::invokeMethod(panel, "clearAll"); });
    if (panel->property("count").toInt() != 0)
        state.SkipWithError("the typed list was not emptied");
    QMetaObject::invokeMethod(overlay, "closing");
}
BENCHMARK(BM_Paste)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DoneIntoTheList(benchmark::State &state)
{
    QObject *overlay = nullptr;
    const auto prepare = [&] {
        restoreList();
        overlay = openTypedPanel();
        child(overlay, "typedTargetsField")->setProperty("text", g_rig->paste);
        FrameTiming::waitForFrame(*g_rig->window);
    };
    prepare();
    FrameTiming::timeToFrame(state, *g_rig->window, [&] { QMetaObject::invokeMethod(overlay, "doneRequested"); }, [&] {
        if (planList()->getTargetListCount(true) != kTargets + kPasted)
            state.SkipWithError("the pasted lines did not reach the list");
        prepare();
    });
    QMetaObject::invokeMethod(overlay, "closing");
    restoreList();
}
BENCHMARK(BM_DoneIntoTheList)->UseManualTime()->Unit(benchmark::kMillisecond);

QQuickItem *tableItem()
{
    auto *page = qobject_cast<QQuickItem *>(stepPage());
    return page ? page->findChild<QQuickItem *>(QStringLiteral("targetsTable")) : nullptr;
}

void BM_FilterKeystroke(benchmark::State &state)
{
    QQuickItem *field = FrameTiming::findItem(tableItem(), [](QQuickItem *item) {
        return item->property("placeholderText").toString() == QLatin1String("Filter...");
    });
    field->forceActiveFocus();
    QQuickWindow &window = *g_rig->window;
    // A character that drops most rows, then taken back: all 20,000 rows again.
    bool typed = false;
    FrameTiming::timeToFrame(state, window, [&] {
        QTest::keyClick(&window, typed ? Qt::Key_Backspace : Qt::Key_7);
        typed = !typed;
    });
    field->setProperty("text", QString());
    FrameTiming::waitForFrame(window);
}
// The first keystroke over the table on its own: it met shaders and code
// that no frame had needed yet.
BENCHMARK(BM_FilterKeystroke)->Name("BM_FirstFilterKeystroke")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ValueKeystroke(benchmark::State &state)
{
    QQuickWindow &window = *g_rig->window;
    QQuickItem *table = tableItem();
    auto *model = table->property("model").value<QAbstractItemModel *>();
    QQuickItem *editor = FrameTiming::findItem(table, [](QQuickItem *item) {
        return item->inherits("QQuickTextInput") && item->property("text").toString().startsWith(QLatin1String("site-1.example.com"));
    });
    if (!editor || !model) {
        state.SkipWithError("no value field");
        return;
    }
    editor->forceActiveFocus();
    int resets = 0;
    const auto connection = QObject::connect(model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    bool typed = false;
    FrameTiming::timeToFrame(state, window, [&] {
        QTest::keyClick(&window, typed ? Qt::Key_Backspace : Qt::Key_X);
        typed = !typed;
    });
    QObject::disconnect(connection);
    state.counters["resets"] = resets;
}
BENCHMARK(BM_ValueKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);

bool setUp(Rig &rig, int &argc, char **argv)
{
    if (!rig.start(QStringLiteral("zelmora-bench-targetpages"), argc, argv))
        return false;
    rig.main->loadPlans();

    auto *plan = new Plan();
    plan->setName(QStringLiteral("Many sites"));
    plan->websitesHandler()->appendTargets(true, FrameTiming::siteTargets(kTargets));
    rig.main->planList()->appendPlan(plan);
    QStringList lines;
    for (int i = 0; i < kPasted; ++i)
        lines.append(QStringLiteral("pasted-%1.example.org").arg(i));
    rig.paste = lines.join(QLatin1Char('\n'));

    if (!rig.show(kScene, QStringLiteral("qrc:/bench/WizardScene.qml"), QSize(1000, 700)))
        return false;
    g_rig = &rig;
    rig.main->editPlan(int(rig.main->planList()->items().indexOf(plan)), ControllerPlanWizard::WEBSITES);
    if (!settle([&] { return (rig.frame = rig.root->findChild<QObject *>(QStringLiteral("planWizard"))) && tableItem(); })) {
        std::fprintf(stderr, "the websites step was not shown\n");
        return false;
    }
    rig.pristine = std::make_unique<TargetListHandler>(planList(), nullptr);
    // What opening leaves to do is done before a keystroke is timed, as it
    // is long before a user types: the list's save, the step's icons (read
    // on a thread, then tinted) and the wizard's snapshot of the plan 200 ms
    // after it opened.
    bool saved = false;
    rig.main->planList()->savePlansNow([&saved](bool) { saved = true; });
    const auto loaded = [&rig] {
        return !FrameTiming::findItem(rig.root, [](QQuickItem *item) {
            return item->inherits("QQuickImageBase") && item->property("status").toInt() == 2; // Image.Loading
        });
    };
    if (!settle([&] { return saved && loaded(); })) {
        std::fprintf(stderr, "the websites step did not come to rest\n");
        return false;
    }
    QTest::qWait(250);
    FrameTiming::waitForFrame(*rig.window);
    return planList()->getTargetListCount(true) == kTargets;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Rig rig;
    if (!setUp(rig, argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rig.main->getControllerPlanWizard()->revertPlan();
    QTest::qWait(50);
    g_rig = nullptr;
    rig.stop();
    return 0;
}
