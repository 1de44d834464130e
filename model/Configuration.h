#pragma once

#include "LoadState.h"
#include "Problem.h"

#include <QDate>
#include <QString>

namespace stavell {

// The files behind loadConfiguration: reads <typeKey>.cfg of the working folder
// (creating it from the set-up the first time) into the state and aircraft.cfg into
// the CfgBuffer, after a one-time backup. What it could not read leaves the set-up or
// an empty buffer, and is returned.
Problems readConfiguration(LoadState& st, const QString& typeKey);

// The files behind saveConfiguration: the load into aircraft.cfg's
// [WEIGHT_AND_BALANCE] section, dated `date`, and into <typeKey>.cfg. Both were
// written when nothing is returned.
Problems writeConfiguration(const LoadState& st, const QString& typeKey, const QDate& date);

} // namespace stavell
