#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace stavell::jets {

// A type's limits, counts and plan scale, as a set-up stores them.
struct TypeLimits {
    float maxTakeoffWeight;
    float maxLandingWeight;
    float basicOperatingWeight;
    float fuelCapacity;
    float maxZeroFuelWeight;
    float maxPassengers;
    float stationCount;
    float classSeats1;
    float classSeats2;
    float classSeats3;
    float personStationCount;
    float cargoStationCount;
    float holdCount;
    float crewStationCount;
    std::int16_t drawScale;
};

// Stores the limits and counts, clears paxWeight and sets the plan scale.
void storeLimits(const TypeLimits& limits, std::int16_t& drawScale);

// One seat of a row: its letter, lateral and the arm of the block's first row.
struct SeatPlace {
    char letter;
    double lateral;
    double firstRowArm;
};

// Rows firstRow..lastRow with the same seats, numbered from firstStation row by row;
// each row stands `pitch` ft aft of the one before.
struct SeatBlock {
    int firstRow;
    int lastRow;
    int firstStation;
    double pitch;
    std::span<const SeatPlace> seats;
};

void storeSeatBlocks(std::span<const SeatBlock> blocks);

struct CrewPlace {
    const char* name;
    double arm;
    double lateral;
};

// Crew from firstStation on, one record a station.
void storeCrew(int firstStation, std::span<const CrewPlace> crew);

void storeStation(int station, const QString& name, double arm, double lateral);
// A cargo position: also its load limit, with no warning.
void storeCargo(int station, const QString& name, double arm, double lateral, float maxWeight);

// A main-deck container "Container <station - 2>" with its box length along and
// width across the fuselage, ft.
void storeSizedContainer(int station, double arm, float maxWeight, double length, double width);

// Last step of every set-up: the verticals of the type's stations start at 0, so an
// earlier type's never reach a new load file or aircraft.cfg.
void clearTypeVerticals();

} // namespace stavell::jets
