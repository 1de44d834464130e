/*
 * Writes an aircraft type's constant description into the shared state that the drawing code
 * reads. applySetUp copies limits and counts, then places seats, crew and holds at station numbers
 * worked out from those counts. Main-deck cargo goes through the same cargo writer, but its
 * station numbers are chosen by the type itself. Values are worked out in double and narrowed when
 * stored.
 */
#include "StationTables.h"

#include "model/LoadState.h"

namespace stavell::jets {
namespace {

float single(double v) { return static_cast<float>(v); }

// Fills name, arm and lateral for a block of rows; the weight limit and warning of these stations
// are left as they were.
void writeSeatBlock(const SeatBlock& block)
{
    auto& t = state().stations;
    const int perRow = static_cast<int>(block.seats.size());
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        // Counted from the first row each time, so rounding does not build up from row to row.
        const double rowArm = block.firstArm - (row - block.firstRow) * block.pitch;
        for (int k = 0; k < perRow; ++k) {
            const SeatLetter& seat = block.seats[static_cast<std::size_t>(k)];
            // Stations run seat by seat, then row by row. For the MD-90 block from row 4, seat 5C
            // is 12 + 1 * 5 + 2 = 19, with arm 45 - 2.6 = 42.4.
            const auto i = static_cast<std::size_t>(block.firstStation + (row - block.firstRow) * perRow + k);
            t.stationName[i] = QStringLiteral("Passenger ") + QString::number(row) + QLatin1Char(seat.letter);
            // A positive offset moves the seat forward: the MD-90's 32D stands at -31.4 + 1.8 =
            // -29.6.
            t.stationArm[i] = single(rowArm + seat.armOffset);
            t.stationLateral[i] = single(seat.lateral);
        }
    }
}

void writePerson(int station, const NamedStation& s)
{
    auto& t = state().stations;
    const auto i = static_cast<std::size_t>(station);
    t.stationName[i] = QString::fromLatin1(s.name);
    t.stationArm[i] = single(s.arm);
    t.stationLateral[i] = single(s.lateral);
}

} // namespace

void writeCargoStation(int station, const QString& name, double arm, double lateral, double maxWeight)
{
    auto& t = state().stations;
    const auto i = static_cast<std::size_t>(station);
    t.stationName[i] = name;
    t.stationArm[i] = single(arm);
    t.stationLateral[i] = single(lateral);
    t.stationMaxWeight[i] = single(maxWeight);
    // Clears the text so that a warning from an earlier use of this station does not stay with the
    // new cargo.
    t.stationWarning[i].clear();
}

// Containers stand on the centre line, with lateral 0. Only elements 2 and 3 of the drawing row
// are set, so its first two keep their values, and the station number must lie within both tables.
void writeSizedContainer(int station, int number, double arm, double maxWeight, double length, double width)
{
    writeCargoStation(station, QStringLiteral("Container ") + QString::number(number), arm, 0, maxWeight);
    auto& rect = state().stations.stationRect[static_cast<std::size_t>(station)];
    rect[2] = single(length);
    rect[3] = single(width);
}

void applySetUp(const TypeSetUp& type, std::int16_t& drawScale)
{
    auto& s = state();
    s.limits.maxTakeoffWeight = single(type.maxTakeoffWeight);
    s.limits.maxLandingWeight = single(type.maxLandingWeight);
    s.limits.basicOperatingWeight = single(type.basicOperatingWeight);
    s.limits.fuelCapacity = single(type.fuelCapacity);
    s.limits.maxZeroFuelWeight = single(type.maxZeroFuelWeight);
    s.layout.maxPassengers = static_cast<float>(type.maxPassengers);
    // Not taken from the type: passenger weight starts again from zero with each set-up.
    s.status.paxWeight = 0;
    s.layout.stationCount = static_cast<float>(type.stationCount);
    s.layout.personStationCount = static_cast<float>(type.personStationCount);
    s.layout.cargoStationCount = static_cast<float>(type.cargoStationCount);
    s.layout.holdCount = static_cast<float>(type.holdCount);
    s.layout.crewStationCount = static_cast<float>(type.crewStationCount);
    s.layout.classSeats1 = static_cast<float>(type.classSeats1);
    s.layout.classSeats2 = static_cast<float>(type.classSeats2);
    s.layout.classSeats3 = static_cast<float>(type.classSeats3);
    drawScale = type.drawScale;

    for (const SeatBlock& block : type.seatBlocks)
        writeSeatBlock(block);

    // Crew take the last person stations, so this start is right only if the crew list has
    // crewStationCount entries; 164 - 6 gives 158 for the MD-90.
    int station = type.personStationCount - type.crewStationCount;
    for (const NamedStation& c : type.crew)
        writePerson(station++, c);

    // Holds take the last cargo stations. The DC-9 gets 3 + 12 - 2 = 13, which leaves the
    // containers at 3..12 untouched.
    station = type.personStationCount + type.cargoStationCount - type.holdCount;
    for (const NamedStation& h : type.holds)
        writeCargoStation(station++, QString::fromLatin1(h.name), h.arm, h.lateral, h.maxWeight);

    // The second argument is the index of the type's last station, 14 for the DC-9's 3 + 12
    // stations.
    clearStationVerticals(0, type.personStationCount + type.cargoStationCount - 1);
}

} // namespace stavell::jets
