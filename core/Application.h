#pragma once

namespace stavell {

// The aircraft choice: prepares the main list's type in its hidden load window and
// writes the main window's weight summary.
void selectAircraft();

// Shows the main window again (a load window closing).
void showMainWindow();

} // namespace stavell
