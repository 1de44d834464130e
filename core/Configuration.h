#pragma once

namespace stavell {

// Reads <typeKey>.cfg (creating it from the set-up the first time) into the shared
// state and aircraft.cfg into the CfgBuffer, after a one-time backup; ends with the
// status evaluation of the type's load window.
void loadConfiguration();

// Writes the load into aircraft.cfg's [WEIGHT_AND_BALANCE] section and <typeKey>.cfg.
// Returns whether both files were written.
bool saveConfiguration();

} // namespace stavell
