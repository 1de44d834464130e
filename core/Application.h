#pragma once

namespace stavell {

// The aircraft choice: prepares the main list's type in its hidden load window and
// writes the main window's weight summary.
void selectAircraft();

// A load window closing: the typeKey is the main list's text again.
void endAdjust();

// Shows the main window again (a load window closing).
void showMainWindow();

// Every load window's re-load: <typeKey>.cfg and aircraft.cfg into the shared state,
// then the status of the type's load window.
void loadConfiguration();

// Every load window's save: the load into aircraft.cfg and <typeKey>.cfg. Returns
// whether both files were written.
bool saveConfiguration();

} // namespace stavell
