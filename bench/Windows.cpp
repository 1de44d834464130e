/*
 * Brings a load window into a loaded, painted state for the benchmarks to act on.
 * fullyLoadedWindow sets the type key, loads the window, fills the station weights in the shared
 * stavell::state() and lets the event loop catch up. planOf reads plot points from that same
 * state, so call it for the window prepared last.
 */
#include "Windows.h"

#include "core/LoadWindows.h"
#include "core/StatusDisplay.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"
#include "forms/Dialogs.h"
#include "forms/PictureBox.h"
#include "forms/Random.h"
#include "freighter/Freighter.h"
#include "freighter/FreighterWindow.h"
#include "jets/JetWindow.h"
#include "jets/Jets.h"
#include "regional/Crj200.h"
#include "regional/Regional.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace bench {
namespace {

// Kept outside the key source's lambda, so the source reads whichever key was set last.
QString& currentKey()
{
    static QString key;
    return key;
}

void prepareProgram()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Static because it is the working folder for the rest of the run.
    static QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    forms::setMessageHandler([](const QString&, const QString&) {});
    // The automatic loads read the clock; a fixed second keeps every run's loads alike.
    stavell::regional::registerWindows();
    stavell::jets::registerWindows();
    stavell::freighter::registerWindows();
}

bool isCargo(const QString& key, int i)
{
    const auto& layout = stavell::state().layout;
    // The freighter window numbers its containers first.
    const stavell::AircraftType* type = stavell::findType(key);
    if (type && type->window == stavell::WindowKind::Freighter)
        return i < static_cast<int>(layout.cargoStationCount);
    // Persons come first here: with 134 person stations, 0 to 133 are persons and 134 is the first
    // cargo station.
    return i >= static_cast<int>(layout.personStationCount);
}

} // namespace

stavell::LoadWindow& fullyLoadedWindow(const char* key)
{
    prepareProgram();
    // Other benchmarks replace these; set them again for every window.
    // The automatic loads read the clock; a fixed second keeps every run's loads alike.
    forms::setSecondsSource([] { return 7; });
    stavell::setTypeKeySource([] { return currentKey(); });
    // The key must be in place before Form_Load, as the key source returns it. It must also name a
    // registered type, since the result of loadWindowFor is dereferenced unchecked.
    currentKey() = QLatin1String(key);
    stavell::LoadWindow& window = *stavell::loadWindowFor(currentKey());
    window.Form_Load();

    auto& st = stavell::state();
    float sum = 0;
    for (int i = 0; i < st.layout.typeStationCount(); ++i) {
        float& w = st.stations.stationWeight[static_cast<std::size_t>(i)];
        const float limit = st.stations.stationMaxWeight[static_cast<std::size_t>(i)];
        // A cargo station with a limit of 1000 gets 900; persons, and cargo stations without a
        // positive limit, get 170.
        w = isCargo(currentKey(), i) && limit > 0 ? limit * 0.9f : 170.0f;
        sum += w;
    }
    // Stored before showStatus so the evaluation sees the new total, which includes cargo.
    st.status.paxWeight = sum;
    stavell::showStatus(window);
    window.show();
    settle();
    const Plan plan = planOf(window);
    if (plan.picture) {
        // The first movement marks the overloads the next ones show.
        emit plan.picture->mouseMove(0, 0, plan.x, plan.y);
        settle();
    }
    return window;
}

Plan planOf(stavell::LoadWindow& window)
{
    const auto& st = stavell::state().stations;
    auto at = [&](forms::PictureBox* picture, int station) {
        return Plan{picture, static_cast<float>(st.stationPlotX[static_cast<std::size_t>(station)]),
                    static_cast<float>(st.stationPlotY[static_cast<std::size_t>(station)])};
    };
    if (auto* jet = qobject_cast<stavell::jets::JetWindow*>(&window))
        return at(jet->Picture1, static_cast<int>(stavell::state().layout.personStationCount));
    if (auto* dc10 = qobject_cast<stavell::freighter::FreighterWindow*>(&window))
        return at(dc10->Picture1, 0);
    if (auto* crj = qobject_cast<stavell::regional::CRJ200*>(&window))
        return at(crj->Picture2, 5);
    // For other window kinds the picture is null, which callers must test before use.
    return {};
}

void settle()
{
    // Delivers what is already posted, then handles pending events without waiting for new ones.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace bench
