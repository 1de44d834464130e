#include "Allocations.h"
#include "Windows.h"

#include "forms/PictureBox.h"
#include "jets/JetWindow.h"
#include "model/Catalogue.h"

#include <QAction>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// One pointer movement over a fully loaded plan, as the plan picture hands it to the
// window: the whole plan cleared and drawn again, the loads marked (flood fills on the
// jets), the hover box of the station under the pointer. The repaint of the screen
// that follows is left out here (see BM_WindowMotion).
void BM_PlanMove(benchmark::State& state, const char* key)
{
    stavell::LoadWindow& window = bench::fullyLoadedWindow(key);
    const bench::Plan plan = bench::planOf(window);
    std::size_t allocations = 0;
    {
        const bench::AllocationCounter counter;
        emit plan.picture->mouseMove(0, 0, plan.x, plan.y);
        allocations = counter.count();
    }
    bench::settle();
    for (auto _ : state) {
        emit plan.picture->mouseMove(0, 0, plan.x, plan.y);
        state.PauseTiming();
        bench::settle();
        state.ResumeTiming();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    window.hide();
}
BENCHMARK_CAPTURE(BM_PlanMove, B767_300ER, stavell::types::b767300ER.typeKey)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlanMove, DC_8_71F, stavell::types::dc871F.typeKey)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlanMove, B757_200F, stavell::types::b757200F.typeKey)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlanMove, DC_10_30F, stavell::types::dc1030F.typeKey)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlanMove, CRJ_200ER, stavell::types::crj200ER.typeKey)->Unit(benchmark::kMicrosecond);

// Anchor: one fill of a picture the size of the 767's plan, the least a repaint of the
// whole plan can cost.
void BM_FillPlanPicture(benchmark::State& state)
{
    stavell::LoadWindow& window = bench::fullyLoadedWindow(stavell::types::b767300ER.typeKey);
    QImage picture(bench::planOf(window).picture->image().size(), QImage::Format_RGB32);
    window.hide();
    for (auto _ : state) {
        picture.fill(0xFFFFFFFFu);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["pixels"] = picture.width() * picture.height();
}
BENCHMARK(BM_FillPlanPicture)->Unit(benchmark::kMicrosecond);

// The 767's heavy automatic load from its menu: the loads drawn, the checks, the
// repaint of the plan and the status evaluation.
void BM_HeavyLoad767(benchmark::State& state)
{
    auto& window = dynamic_cast<stavell::jets::JetWindow&>(bench::fullyLoadedWindow(stavell::types::b767300ER.typeKey));
    for (auto _ : state) {
        window.mnuheav->trigger();
        state.PauseTiming();
        bench::settle();
        state.ResumeTiming();
    }
    window.hide();
}
BENCHMARK(BM_HeavyLoad767)->Unit(benchmark::kMicrosecond);

} // namespace
