#pragma once

namespace stavell::freighter {

// Registers the DC-10-30F load window.
void registerWindows();

} // namespace stavell::freighter
