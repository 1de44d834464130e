#include "Allocations.h"
#include "Windows.h"

#include "core/StatusDisplay.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"

#include <QLabel>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// One status evaluation of the fully loaded 767 window, as after a click: the labels,
// the 401-entry pass and both balance charts.
void BM_ShowStatus767(benchmark::State& state)
{
    stavell::LoadWindow& window = bench::fullyLoadedWindow(stavell::types::b767300ER.typeKey);
    // Each evaluation follows the repaint of the last one, as clicks do.
    stavell::showStatus(window);
    bench::settle();
    std::size_t allocations = 0;
    {
        const bench::AllocationCounter counter;
        stavell::showStatus(window);
        allocations = counter.count();
    }
    bench::settle();
    for (auto _ : state) {
        stavell::showStatus(window);
        state.PauseTiming();
        bench::settle();
        state.ResumeTiming();
    }

    // Seven labels always, the warning once for the zero-fuel weight and once more
    // when out of balance.
    const auto& st = stavell::state();
    int texts = 7;
    if (st.limits.maxZeroFuelWeight < st.limits.basicOperatingWeight + st.status.paxWeight)
        ++texts;
    if (window.warning->text() == QLatin1String("Warning aircraft out of balance"))
        ++texts;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["label_texts"] = texts;
    window.hide();
}
BENCHMARK(BM_ShowStatus767)->Unit(benchmark::kMicrosecond);

// Anchor: the evaluation's arithmetic alone, the sums and extents over 401 entries of
// the same table.
void BM_StatusArithmetic(benchmark::State& state)
{
    bench::fullyLoadedWindow(stavell::types::b767300ER.typeKey).hide();
    const auto& s = stavell::state().stations;
    for (auto _ : state) {
        float sumArm = 0, sumLat = 0;
        double sumW = 0.01;
        float maxArm = 0, minArm = 0, maxLat = 0, minLat = 0;
        for (int i = 0; i < stavell::kStatusRange; ++i) {
            const auto k = static_cast<std::size_t>(i);
            sumArm += s.stationArm[k] * s.stationWeight[k];
            sumLat += s.stationLateral[k] * s.stationWeight[k];
            sumW += s.stationWeight[k];
            maxArm = std::max(maxArm, s.stationArm[k]);
            minArm = std::min(minArm, s.stationArm[k]);
            maxLat = std::max(maxLat, s.stationLateral[k]);
            minLat = std::min(minLat, s.stationLateral[k]);
        }
        benchmark::DoNotOptimize(sumArm / sumW + sumLat / sumW + maxArm + minArm + maxLat + minLat);
    }
}
BENCHMARK(BM_StatusArithmetic)->Unit(benchmark::kMicrosecond);

} // namespace
