#pragma once

namespace stavell::regional {

// Registers the Beech 1900D, EMB-120, DHC-8-300 and CRJ-200ER load windows.
void registerWindows();

} // namespace stavell::regional
