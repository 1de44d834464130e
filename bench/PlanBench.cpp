#include "core/LoadWindow.h"
#include "core/LoadWindows.h"
#include "forms/Dialogs.h"
#include "freighter/Freighter.h"
#include "freighter/FreighterWindow.h"
#include "jets/JetWindow.h"
#include "jets/Jets.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"
#include "regional/Crj200.h"
#include "regional/Regional.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Every pointer movement over a drawn plan clears and repaints all of it; this is
// the cost of one such movement with a full load, pointer over a loaded station.
template <typename Window>
void runHover(benchmark::State& bench, const char* key, void (Window::*move)(std::int16_t, std::int16_t, float, float))
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    forms::setMessageHandler([](const QString&, const QString&) {});
    stavell::resetState();
    stavell::setTypeKeySource([key] { return QLatin1String(key); });
    stavell::clearLoadWindows();
    stavell::regional::registerWindows();
    stavell::jets::registerWindows();
    stavell::freighter::registerWindows();

    auto* window = dynamic_cast<Window*>(stavell::loadWindowFor(QLatin1String(key)));
    window->Form_Load();
    auto& st = stavell::state();
    const int stations = st.layout.typeStationCount();
    for (int i = 0; i < stations; ++i)
        st.stations.stationWeight[static_cast<std::size_t>(i)] = 150.0f;
    (window->*move)(1, 0, 0, 0);
    const float x = st.stations.stationPlotX[0];
    const float y = st.stations.stationPlotY[0];
    for (auto _ : bench)
        (window->*move)(0, 0, x, y);

    stavell::setTypeKeySource({});
    forms::setMessageHandler({});
    QDir::setCurrent(previous);
}

void BM_JetHover767(benchmark::State& bench)
{
    runHover<stavell::jets::JetWindow>(bench, stavell::types::b767300ER.typeKey, &stavell::jets::JetWindow::Picture1_MouseMove);
}
BENCHMARK(BM_JetHover767);

void BM_CrjHover(benchmark::State& bench)
{
    runHover<stavell::regional::CRJ200>(bench, stavell::types::crj200ER.typeKey, &stavell::regional::CRJ200::Picture2_MouseMove);
}
BENCHMARK(BM_CrjHover);

void BM_FreighterHover(benchmark::State& bench)
{
    runHover<stavell::freighter::FreighterWindow>(bench, stavell::types::dc1030F.typeKey, &stavell::freighter::FreighterWindow::Picture1_MouseMove);
}
BENCHMARK(BM_FreighterHover);

} // namespace
