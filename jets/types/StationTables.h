#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace stavell::jets {

// A seat of a row: its letter, its lateral (ft) and how far it stands forward of the
// row's arm (ft; negative = aft).
struct SeatLetter {
    char letter;
    double lateral;
    double armOffset = 0;
};

// Consecutive rows that share their seats. The row's stations follow one another
// from firstStation; a row's arm falls by pitch per row, computed in double and
// stored as a single like every table value.
struct SeatBlock {
    int firstRow;
    int lastRow;
    int firstStation;
    double firstArm;
    double pitch;
    std::span<const SeatLetter> seats;
};

// The seat letters most cabins share.
inline constexpr SeatLetter kFirstClassFour[] = {{'A', -4.2}, {'C', -2}, {'D', 2}, {'F', 4.2}};
inline constexpr SeatLetter kEconomySix[] = {{'A', -4.5}, {'B', -3}, {'C', -1.5}, {'D', 1.5}, {'E', 3}, {'F', 4.5}};

struct NamedStation {
    const char* name;
    double arm;
    double lateral;
    double maxWeight = 0; // cargo only
};

struct TypeSetUp {
    double maxTakeoffWeight;
    double maxLandingWeight;
    double maxZeroFuelWeight;
    double basicOperatingWeight;
    double fuelCapacity;
    int maxPassengers;
    int stationCount;
    int personStationCount;
    int cargoStationCount;
    int holdCount;
    int crewStationCount;
    int classSeats1;
    int classSeats2;
    int classSeats3;
    std::int16_t drawScale;
    std::span<const SeatBlock> seatBlocks;
    std::span<const NamedStation> crew; // the last crewStationCount person stations
    std::span<const NamedStation> holds; // the last holdCount cargo stations
};

// Writes a type's limits, counts, scale, seats, crew and holds into the shared state,
// then zeroes the verticals of all the type's stations so none is carried over from
// another type. Main-deck cargo positions, where a type has them, are written by the
// type before this.
void applySetUp(const TypeSetUp& type, std::int16_t& drawScale);

// Writes one cargo station: name, arm, lateral, limit and an empty warning.
void writeCargoStation(int station, const QString& name, double arm, double lateral, double maxWeight);

// Writes one main-deck container "Container <number>" as writeCargoStation does, with
// its box length along and width across the fuselage (ft) in stationRect.
void writeSizedContainer(int station, int number, double arm, double maxWeight, double length, double width);

} // namespace stavell::jets
