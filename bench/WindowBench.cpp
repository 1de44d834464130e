#include "Windows.h"

#include "forms/PictureBox.h"
#include "model/Catalogue.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWindow>

#include <benchmark/benchmark.h>

// The window system's entry for mouse events, which QtTest's mouse functions use: the
// event takes the platform's road into the application, as a real pointer movement.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace {

// Real motion events sent to the shown 767 window, one pixel to and fro, each followed
// by the event loop's repaint and flush: the program's CPU time per event. Over the
// plan each event repaints it; off the plan (the status block) it shows what any
// motion costs.
void BM_WindowMotion(benchmark::State& state, bool overPlan)
{
    stavell::LoadWindow& window = bench::fullyLoadedWindow(stavell::types::b767300ER.typeKey);
    const bench::Plan plan = bench::planOf(window);
    QWindow* handle = window.windowHandle();
    const QPoint pixel(static_cast<int>(plan.x / 15), static_cast<int>(plan.y / 15));
    const QPointF at = overPlan ? QPointF(plan.picture->mapTo(&window, pixel))
                                : QPointF(window.lblbow->mapTo(&window, QPoint(10, 5)));
    bool aside = false;
    int timestamp = 0;
    for (auto _ : state) {
        aside = !aside;
        const QPointF pos = at + QPointF(aside ? 1 : 0, 0);
        qt_handleMouseEvent(handle, pos, handle->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, QEvent::MouseMove,
                            Qt::NoModifier, ++timestamp);
        bench::settle();
    }
    window.hide();
}
BENCHMARK_CAPTURE(BM_WindowMotion, over_plan, true)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowMotion, off_plan, false)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

} // namespace
