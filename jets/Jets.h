#pragma once

namespace stavell::jets {

// Registers the jet load window for its nine types.
void registerWindows();

} // namespace stavell::jets
