#pragma once

namespace stavell {

// The program's start: every load window family registered, the main window loaded and
// shown, and the Configure window brought to the front when the start opened it. Needs
// the QApplication already made.
void startProgram();

} // namespace stavell
