/*
 * Opens the load window of every aircraft type in the catalogue and checks two things on each. The
 * first test compares the full menu bar, captions, names and order, with a written list. The
 * second makes unsaved automatic loads and expects the saved figures back, once through the
 * re-load entry and once through closing the window. Both take their types from aircraftTypes(),
 * so a type added there is tested without further code, though a window that is not a jet needs
 * its menus listed.
 */
#include "ProgramFixture.h"

#include "model/Catalogue.h"
#include "model/LoadState.h"

#include "forms/Random.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace stavell::apptest {
namespace {

using LoadWindowsTest = ProgramTest;

// The menu bar top to bottom: each menu's title and name, then its entries', a
// separator as "-".
QStringList menusOf(LoadWindow& window)
{
    // Entries are indented by two spaces to set them apart from titles, so a separator named
    // mnuline becomes "  -|mnuline".
    QStringList out;
    for (QAction* bar : window.menuBar()->actions()) {
        // Null for a bar entry without a menu; it gets a line of its own, so the comparison fails
        // readably.
        QMenu* menu = bar->menu();
        if (!menu) {
            out << bar->text() + QStringLiteral(" (no menu)");
            continue;
        }
        out << menu->title() + QLatin1Char('|') + menu->objectName();
        for (QAction* a : menu->actions())
            out << QStringLiteral("  ") + (a->isSeparator() ? QStringLiteral("-") : a->text()) + QLatin1Char('|') +
                       a->objectName();
    }
    return out;
}

// The captions keep the design's spellings.
TEST_F(LoadWindowsTest, EveryWindowHasItsMenusInTheirOrder)
{
    // One list serves all types whose window kind is Jet.
    const QStringList jet = {"&File|mnufile",         "  &Re-load Configuration|mnuload",
                             "  &Save configuration|mnusave", "&Auto Load|mnuauto",
                             "  &Empty Aircraft|mnuempty",    "  -|mnuline",
                             "  &Light Load|mnulight",        "  &Medium Load|mnumed",
                             "  &Heavy Load|mnuheav"};
    // Looked up by the catalogue's type key, so the keys must match it letter for letter.
    const std::map<QString, QStringList> others = {
        {"Beech 1900D",
         {"&File|mnufile", "  &Re-Load Existing Config|mnuload", "  &Save Configuration|mnusave",
          "&Auto Load|mnuauto", "  &Light Load|mnulight", "  &Meduim Load|mnumed", "  &Heavy Load|mnuheav"}},
        {"Empraer EMB_120",
         {"&File|mnufile", "  &Relaod configuration|mnuload", "  &Save Configuration|mnusave",
          "&Auto Load|mnuauto", "  &Light Load|mnulight", "  &Medium Load|mnumed", "  &Heavey Load|mnuhev"}},
        {"DHC-8-300",
         {"&File|mnufile", "  &Reload Configuration|mnuload", "  &Save Configuration|mnusave",
          "&AutoLoad|mnuauto", "  &Light Load|mnulight", "  &Medium Load|mnumed", "  &Heavy Load|mnuheav"}},
        {"CRJ-200ER",
         {"&File|mnufile", "  &Reload Configuration|mnuload", "  &Save Configuration|mnusave",
          "&AutoLoad|mnuautoload", "  &Light Load|mnulight", "  &Medium Load|mnumed", "  &Heavy Load|mnuheav"}},
        {"DC-10-30F",
         {"&File|mnufile", "  &Re-load Configuration|mnuload", "  &Save Configuration|mnusave",
          "&Auto Load|mnuauto", "  &Light Load|mnulight", "  &Medium Load|mnumed", "  &Heavy Load|mnuheav"}},
    };
    for (const AircraftType* type : aircraftTypes()) {
        const QString key = QLatin1String(type->typeKey);
        SCOPED_TRACE(key.toStdString());
        const auto listed = others.find(key);
        // Has to stop the test here, because the comparison below reads listed->second, which does
        // not exist at end().
        ASSERT_TRUE(type->window == WindowKind::Jet || listed != others.end()) << "no menus listed";
        LoadWindow& window = adjust(key);
        EXPECT_EQ(menusOf(window), type->window == WindowKind::Jet ? jet : listed->second);
        close(window);
    }
}

TEST_F(LoadWindowsTest, UnsavedLoadsAreGoneAfterClosingAndReloadRestoresTheSavedOnes)
{
    // A fixed second makes any load that reads the clock give the same figures on every run.
    forms::setSecondsSource([] { return 12; });
    for (const AircraftType* type : aircraftTypes()) {
        const QString key = QLatin1String(type->typeKey);
        SCOPED_TRACE(key.toStdString());
        LoadWindow& window = adjust(key);
        // Taken straight after opening, before any load, so these are the figures that both ways
        // back must restore.
        const float saved = state().status.paxWeight;
        const int savedPassengers = state().status.passengerCount;
        const int savedCargo = state().status.occupiedCargoCount;
        const QString savedLine = window.lblpass->text();

        // Found by position, as the entry is named mnuhev in one window and mnuheav in the others.
        // This relies on the load menu coming last and the heavy load last within it.
        window.menuBar()->actions().back()->menu()->actions().back()->trigger(); // the heavy load
        // Shows that the load changed something; otherwise the re-load below could pass without
        // doing anything.
        EXPECT_GT(state().status.paxWeight, saved);
        trigger(window, "mnuload"); // "Re-load Configuration"
        // Exact equality is meant: if 340 was saved and the heavy load made it 5000, the re-load
        // must give 340 again.
        EXPECT_EQ(state().status.paxWeight, saved);
        EXPECT_EQ(window.lblpass->text(), savedLine);

        // A second unsaved load, this time dropped by closing the window instead of re-loading.
        trigger(window, "mnulight");
        EXPECT_GT(state().status.paxWeight, saved);
        close(window);
        EXPECT_EQ(state().status.paxWeight, saved);
        EXPECT_EQ(state().status.passengerCount, savedPassengers);
        EXPECT_EQ(state().status.occupiedCargoCount, savedCargo);
    }
    // Takes the fixed second away again, so that it does not carry over into later tests.
    forms::setSecondsSource({});
    // Checked once after the loop, so a message from any of the types fails the test.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace stavell::apptest
