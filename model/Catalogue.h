#pragma once

#include <QString>

#include <functional>
#include <span>

namespace stavell {

// Which load window serves a type.
enum class WindowKind {
    SeatLabels, // a seat plan of labels and markers, one window per type
    Crj200,     // a seat plan drawn on a picture
    Jet,        // the deck plan window of the jets
    Freighter,  // the deck plan window of the wide-body freighter
};

// One aircraft type, one line of model/AircraftTypes.inc. The window libraries hold
// its set-up and plan drawings keyed by this object, so the key is written only there.
struct AircraftType {
    const char* typeKey;
    const char* caption; // its load window's title; empty: the key
    const char* picture; // in the working folder
    WindowKind window;
    bool containerLine; // lblpass counts containers, not passengers
};

namespace types {
#define STAVELL_AIRCRAFT_TYPE(name, ...) extern const AircraftType name;
#include "model/AircraftTypes.inc"
#undef STAVELL_AIRCRAFT_TYPE
} // namespace types

// Every type, in the order they are listed.
std::span<const AircraftType* const> aircraftTypes();

// The type of a key; nullptr outside the registry.
const AircraftType* findType(const QString& typeKey);

// The main window's picture of a type; empty for a name outside the registry.
QString pictureFor(const QString& typeKey);

// The text of the main window's aircraft list at the moment of use: the typeKey.
QString typeKey();
void setTypeKeySource(std::function<QString()> source);

// The type of typeKey(); nullptr outside the registry.
const AircraftType* currentType();

} // namespace stavell
