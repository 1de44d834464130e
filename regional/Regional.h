#pragma once

namespace stavell::regional {

// Registers the Beech 1900D, EMB-120, DHC-8-300 and CRJ-200ER load windows.
void registerWindows();

// Each window family registers its own types.
void registerLabelWindows();
void registerCrj200Window();

} // namespace stavell::regional
