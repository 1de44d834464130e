#pragma once

#include "forms/PictureBox.h"

#include <cstdint>

namespace stavell {
struct AircraftType;
} // namespace stavell

namespace stavell::jets {

// A type's set-up: fills limits, counts and the station table, and sets the plan
// scale (twips per foot).
using SetUp = void (*)(std::int16_t& drawScale);

// One of a type's three plan drawings on the jet window's plan picture. originX and
// originY are in feet; drawScale in twips per foot. Person and cargo counts are read
// from the shared state where a drawing needs them.
using DeckDrawing = void (*)(forms::PictureBox& plan, double originX, double originY, double drawScale);

// Which cargo stations stand on the lower deck of a type's plan.
enum class LowerDeckStations {
    LastHolds,  // the last holdCount cargo stations; the others on the main deck
    FirstTwo,   // the first two; any others on the main deck
    FirstThree, // the first three; any others are not plotted
    AllCargo,
};

// A cargo hold split in two zones at a station number, each with its own limit.
struct CargoZones {
    int forwardFirst;
    int forwardStations;
    float forwardLimit;
    float aftLimit;
};

// Everything the jet window needs to know about one of its types: how to set it up
// and how to draw and plot its plan.
struct JetType {
    const AircraftType* type;
    SetUp setUp;
    // The plan's origin is (85, 10) ft times these.
    double originFactorX;
    double originFactorY;
    LowerDeckStations lowerDeck;
    // How far below the main deck's centre line lower-deck stations are plotted, and
    // where the lower deck's own centre line is drawn (ft). Not always the same.
    double lowerPlotOffset;
    double lowerDrawOffset;
    DeckDrawing drawMainDeck;
    DeckDrawing drawStations;
    DeckDrawing drawLowerDeck;
    // Recomputes the overload marks before filling the loaded positions.
    bool checksBeforeFill = false;
    // Zone limits the overload check adds to the positions' own; nullptr: none.
    const CargoZones* zones = nullptr;
};

} // namespace stavell::jets
