#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace stavell {

struct AircraftType {
    const char* typeKey;
    const char* picture; // shown in the main window
};

// The fourteen types, in the order they are listed.
const std::vector<AircraftType>& typeCatalogue();

// The main window's picture of a type; empty for a name outside the catalogue.
QString pictureFor(const QString& typeKey);

// The text of the main window's aircraft list at the moment of use: the typeKey.
QString typeKey();
void setTypeKeySource(std::function<QString()> source);

} // namespace stavell
