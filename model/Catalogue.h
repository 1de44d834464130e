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

// A cargo hold split in two zones at a station number, each with its own limit.
struct CargoZones {
    int forwardFirst;
    int forwardStations;
    float forwardLimit;
    float aftLimit;
};

// One aircraft type. The window libraries hold its set-up and plan drawings keyed by
// this object, so the key is written only here.
struct AircraftType {
    const char* typeKey;
    const char* caption; // its load window's title; empty: the key
    const char* picture; // in the working folder
    WindowKind window;
    bool containerLine;      // lblpass counts containers, not passengers
    const CargoZones* zones; // nullptr: no zones
};

namespace types {
extern const AircraftType beech1900D;
extern const AircraftType emb120;
extern const AircraftType dhc8300;
extern const AircraftType crj200ER;
extern const AircraftType b727212ADV;
extern const AircraftType b737200ADV;
extern const AircraftType b737300;
extern const AircraftType b757200;
extern const AircraftType b757200F;
extern const AircraftType b767300ER;
extern const AircraftType dc871F;
extern const AircraftType dc930F;
extern const AircraftType md9030;
extern const AircraftType dc1030F;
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
