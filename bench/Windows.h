#pragma once

#include "core/LoadWindow.h"

#include <QString>

namespace forms {
class PictureBox;
}

namespace bench {

// A load window as the program makes it (its registration, Form_Load), in a scratch
// working folder, with every station of its type loaded and the status evaluated as
// after a click, shown on the (offscreen) screen.
stavell::LoadWindow& fullyLoadedWindow(const char* key);

// The window's drawn plan, and the plot point of the loaded station the pointer rests
// on in the benchmarks.
struct Plan {
    forms::PictureBox* picture = nullptr;
    float x = 0;
    float y = 0;
};
Plan planOf(stavell::LoadWindow& window);

// Runs what the event loop has pending: the repaints the last action asked for.
void settle();

} // namespace bench
