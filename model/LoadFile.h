#pragma once

#include "LoadState.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace stavell {

// What a load file <typeKey>.cfg holds: limits, layout counts (all but maxPassengers)
// and one record per station of the type.
struct LoadFileData {
    struct Station {
        QString name;
        float arm = 0;
        float lateral = 0;
        float vertical = 0;
        float weight = 0;
    };
    AircraftLimits limits;
    StationLayout layout;
    std::vector<Station> stations;
};

struct LoadFileProblem {
    int line = 0; // 1-based
    QString text;
};

// The file text for the state's type: CR LF lines; limits and counts as held, positions
// to 3 decimals and weights to 1, halves to even.
QByteArray loadFileText(const LoadState& st);

// Reads a load file's text. A file that does not fit the tables is refused whole, with
// the first problem found, so a half-read file never reaches the state.
bool parseLoadFile(const QByteArray& text, LoadFileData* data, LoadFileProblem* problem);

// Puts a parsed file into the state; maxPassengers and everything else the file does not
// hold stay as the set-up left them.
void applyLoadFile(const LoadFileData& data, LoadState& st);

} // namespace stavell
