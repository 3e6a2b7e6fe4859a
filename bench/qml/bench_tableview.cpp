// The target table with 5,000 targets on a real window under Xvfb: the work
// from a user's action to the next frame on screen, for a scroll step, a
// keystroke in the filter field and a keystroke in a value cell (see
// FrameTiming.h for what is timed).
#include "FrameTiming.h"

#include "model/Plan.h"
#include "model/targets/TargetListHandler.h"
#include "model/targets/TargetListModel.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kTargets = 5000;

// The table as the wizard's websites page places it, with its callbacks
// writing through the model at once.
const char *kScene = R"(
import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.Models.Common 1.0

Item {
    width: 900
    height: 700
    property alias table: _table

    ZMUIC.ZelmoraTableView {
        id: _table

        anchors.fill: parent
        isTargetsPage: true
        model: targetModel
        columnsCount: 4
        columns: [
            {text: "Type", proportion: 2, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeComboBox,
             callback: (row, column, text) => targetModel.updateTarget(row, text, targetModel.getValue(row))},
            {text: "Value", proportion: 5, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeTextInput,
             callback: (row, column, text) => targetModel.updateTarget(row, targetModel.getType(row), text)},
            {text: "Match", proportion: 2, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeComboBox,
             callback: (row, column, text) => targetModel.setMatchType(row, ["Contains", "Regex", "Exact", "Starts With", "Ends With"].indexOf(text))},
            {text: "", proportion: 1, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeIcon,
             callback: (row) => targetModel.removeTarget(row)}
        ]
    }
}
)";

struct Rig : FrameTiming::SceneRig {
    std::unique_ptr<TargetListHandler> handler;
    std::unique_ptr<TargetListModel> model;
    QObject *table = nullptr;
    QQuickItem *list = nullptr;
};

Rig *g_rig = nullptr;

using FrameTiming::findItem;
using FrameTiming::waitForFrame;

template <typename Action>
void timeToFrame(benchmark::State &state, Action action)
{
    FrameTiming::timeToFrame(state, *g_rig->window, action);
}

void BM_TableScrollStep(benchmark::State &state)
{
    QQuickItem *list = g_rig->list;
    const qreal step = state.range(0);
    qreal y = 0;
    timeToFrame(state, [&] {
        y += step;
        if (y > list->property("contentHeight").toReal() - list->height())
            y = 0;
        list->setProperty("contentY", y);
    });
    list->setProperty("contentY", 0);
}
BENCHMARK(BM_TableScrollStep)->Arg(50)->Arg(150)->Arg(700)->UseManualTime()->Unit(benchmark::kMillisecond);

QQuickItem *filterField()
{
    return findItem(g_rig->root, [](QQuickItem *item) {
        return item->property("placeholderText").toString() == QLatin1String("Filter...");
    });
}

void BM_TableFilterKeystroke(benchmark::State &state)
{
    QQuickItem *field = filterField();
    field->forceActiveFocus();
    QQuickWindow &window = *g_rig->window;
    // Alternates typing a character and taking it back: from no filter to a
    // one-character filter (argument 0), or narrowing "site-4" (argument 1).
    // "7" drops rows in either case ("e" would drop none: every value has one).
    bool typed = false;
    const char letter = '7';
    if (state.range(0)) {
        for (const char c : {'s', 'i', 't', 'e', '-', '4'})
            QTest::keyClick(&window, c);
    }
    timeToFrame(state, [&] {
        if (typed)
            QTest::keyClick(&window, Qt::Key_Backspace);
        else
            QTest::keyClick(&window, letter);
        typed = !typed;
    });
    field->setProperty("text", QString());
}
// The first keystroke over the table on its own: it met shaders and code
// that no frame had needed yet.
BENCHMARK(BM_TableFilterKeystroke)->Name("BM_TableFirstFilterKeystroke")->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableFilterKeystroke)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TableEditKeystroke(benchmark::State &state)
{
    QQuickWindow &window = *g_rig->window;
    QQuickItem *list = g_rig->list;
    list->setProperty("contentY", 0);
    waitForFrame(window);
    // The value field of the second row.
    QQuickItem *editor = findItem(list, [](QQuickItem *item) {
        return item->inherits("QQuickTextInput") && item->property("text").toString().startsWith(QLatin1String("site-1.example.com"));
    });
    if (!editor) {
        state.SkipWithError("no value field");
        return;
    }
    editor->forceActiveFocus();
    // Each run of the benchmark goes on from the text the last one left.
    bool typed = editor->property("text").toString().endsWith(QLatin1Char('x'));
    timeToFrame(state, [&] {
        if (typed)
            QTest::keyClick(&window, Qt::Key_Backspace);
        else
            QTest::keyClick(&window, Qt::Key_X);
        typed = !typed;
    });
    if (g_rig->model->getValue(1) != editor->property("text").toString())
        state.SkipWithError("the edit did not reach the model");
}
BENCHMARK(BM_TableEditKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);

bool setUp(Rig &rig, int &argc, char **argv)
{
    if (!rig.start(QStringLiteral("zelmora-bench-table"), argc, argv))
        return false;
    rig.handler = std::make_unique<TargetListHandler>();
    rig.handler->appendTargets(true, FrameTiming::siteTargets(kTargets));
    rig.model = std::make_unique<TargetListModel>();
    rig.model->setTypeOptions({QStringLiteral("URL"), QStringLiteral("Title")});
    rig.model->setHandler(rig.handler.get());
    if (rig.model->count() != kTargets) {
        std::fprintf(stderr, "the list holds %d targets\n", rig.model->count());
        return false;
    }

    if (!rig.show(kScene, QStringLiteral("qrc:/bench/TableScene.qml"), QSize(900, 700), [&rig](QQmlEngine &engine) {
            engine.rootContext()->setContextProperty(QStringLiteral("targetModel"), rig.model.get());
        }))
        return false;
    rig.table = rig.root->property("table").value<QObject *>();
    rig.list = rig.table->property("contentItem").value<QQuickItem *>();
    waitForFrame(*rig.window);
    return rig.list != nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Rig rig;
    if (!setUp(rig, argc, argv))
        return 1;
    g_rig = &rig;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_rig = nullptr;
    rig.stop();
    rig.model.reset();
    rig.handler.reset();
    return 0;
}
