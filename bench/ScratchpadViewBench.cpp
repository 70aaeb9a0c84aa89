// The scratchpad tab in the real panel with a note of a few MB: opening the
// panel (the view is made anew each time) and one key typed at the end of
// the note, for a note that is one long line and for one of many lines.
// Run it on a display (xvfb-run).
#include "FeatureOver.h"
#include "TestDatabase.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "app/NotchPanel.h"
#include "features/scratchpad/ScratchpadFeature.h"
#include "features/scratchpad/ScratchpadStore.h"
#include "panel/NotchCoordinator.h"
#include "panel/NotchTab.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <benchmark/benchmark.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

QQuickItem* findNamed(QQuickItem* from, const QString& name)
{
    for (QQuickItem* child : from->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// Minified JSON on one line, or the same text broken into lines of about
// 80 characters.
QString note(qsizetype bytes, bool oneLine)
{
    const QString record = QStringLiteral(R"({"id":12345,"name":"Ann Example","tags":["a","b","c"],"score":0.875},)");
    QString text;
    text.reserve(bytes + record.size());
    text += u'[';
    while (text.size() < bytes) {
        text += record;
        if (!oneLine)
            text += u'\n';
    }
    return text;
}

struct Panel {
    explicit Panel(const QString& text)
    {
        defaults.values = {{"reduceMotion", true}};
        db = vantrel::test::openDatabase(dir.path(), clock);
        store = std::make_unique<vantrel::ScratchpadStore>(*db, clock);
        store->setText(text);
        store->saveNow();
        tab = vantrel::test::featureTab<vantrel::ScratchpadFeature>(store.get());
        coordinator = std::make_unique<vantrel::NotchCoordinator>(
            vantrel::NotchGeometry{"s", QRectF(860, 0, 200, 32), false}, QList<vantrel::NotchTab*>{tab.get()},
            defaults, clock);
        panel = std::make_unique<vantrel::NotchPanel>(*coordinator, qml);
        coordinator->applyFrame = [this](const QRect& r) { panel->applyFrame(r); };
        panel->show();
        if (!QTest::qWaitForWindowExposed(panel.get()))
            qFatal("the panel never showed");
    }
    ~Panel()
    {
        panel.reset();
        coordinator.reset();
    }
    QQuickItem* editor() const { return findNamed(panel->contentItem(), QStringLiteral("scratchpadEditor")); }
    // Until the window has drawn a frame with what changed.
    void drawn()
    {
        QSignalSpy frame(panel.get(), &QQuickWindow::afterRendering);
        panel->update();
        if (!frame.wait(600'000))
            qFatal("no frame was drawn");
    }
    void open()
    {
        coordinator->setOpen(true);
        if (!QTest::qWaitFor([&] { return editor() != nullptr; }, 600'000))
            qFatal("the scratchpad never showed");
        drawn();
    }
    void close()
    {
        coordinator->setOpen(false);
        clock.advance(0ms);
        if (!QTest::qWaitFor([&] { return editor() == nullptr; }, 600'000))
            qFatal("the panel never closed");
    }

    vantrel::SystemLog::Capture quiet;
    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    vantrel::test::MemoryDefaults defaults;
    std::unique_ptr<vantrel::Database> db;
    std::unique_ptr<vantrel::ScratchpadStore> store;
    std::unique_ptr<vantrel::NotchTab> tab;
    std::unique_ptr<vantrel::NotchCoordinator> coordinator;
    QQmlEngine qml;
    std::unique_ptr<vantrel::NotchPanel> panel;
};

} // namespace

// Opening the panel on the scratchpad until its first frame is drawn.
// Arguments: the note's size in KB, and 1 for one line.
static void BM_OpenWithLargeNote(benchmark::State& state)
{
    Panel p(note(state.range(0) * 1000, state.range(1) == 1));
    for (auto _ : state) {
        p.open();
        state.PauseTiming();
        p.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWithLargeNote)
    ->ArgsProduct({{1, 20, 50, 100, 1000, 3000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

// One key typed at the end of the note until the frame that shows it.
static void BM_TypeAtTheEndOfLargeNote(benchmark::State& state)
{
    Panel p(note(state.range(0) * 1000, state.range(1) == 1));
    p.open();
    QQuickItem* editor = p.editor();
    QTest::mouseClick(p.panel.get(), Qt::LeftButton, {}, editor->mapToScene(QPointF(10, 5)).toPoint());
    if (!QTest::qWaitForWindowActive(p.panel.get()))
        state.SkipWithError("the panel never took the keyboard");
    QTest::keyClick(p.panel.get(), Qt::Key_End, Qt::ControlModifier);
    p.drawn();
    for (auto _ : state) {
        QTest::keyClick(p.panel.get(), Qt::Key_X);
        p.drawn();
    }
    if (!p.store->text().endsWith(QString(state.iterations(), u'x')))
        state.SkipWithError("the keys did not reach the note");
}
BENCHMARK(BM_TypeAtTheEndOfLargeNote)
    ->ArgsProduct({{1, 20, 50, 100, 1000, 3000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
