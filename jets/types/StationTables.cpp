#include "StationTables.h"

#include "core/LoadState.h"

namespace stavell::jets {

void storeLimits(const TypeLimits& limits, std::int16_t& drawScale)
{
    auto& s = state();
    s.limits.maxTakeoffWeight = limits.maxTakeoffWeight;
    s.limits.maxLandingWeight = limits.maxLandingWeight;
    s.limits.basicOperatingWeight = limits.basicOperatingWeight;
    s.limits.fuelCapacity = limits.fuelCapacity;
    s.limits.maxZeroFuelWeight = limits.maxZeroFuelWeight;
    s.layout.maxPassengers = limits.maxPassengers;
    s.status.paxWeight = 0;
    s.layout.stationCount = limits.stationCount;
    s.layout.classSeats1 = limits.classSeats1;
    s.layout.classSeats2 = limits.classSeats2;
    s.layout.classSeats3 = limits.classSeats3;
    s.layout.personStationCount = limits.personStationCount;
    s.layout.cargoStationCount = limits.cargoStationCount;
    s.layout.holdCount = limits.holdCount;
    s.layout.crewStationCount = limits.crewStationCount;
    drawScale = limits.drawScale;
}

void storeStation(int station, const QString& name, double arm, double lateral)
{
    auto& st = state().stations;
    const auto i = static_cast<std::size_t>(station);
    st.stationName[i] = name;
    st.stationArm[i] = static_cast<float>(arm);
    st.stationLateral[i] = static_cast<float>(lateral);
}

void storeCargo(int station, const QString& name, double arm, double lateral, float maxWeight)
{
    storeStation(station, name, arm, lateral);
    auto& st = state().stations;
    const auto i = static_cast<std::size_t>(station);
    st.stationMaxWeight[i] = maxWeight;
    st.stationWarning[i].clear();
}

void storeSizedContainer(int station, double arm, float maxWeight, double length, double width)
{
    storeCargo(station, QStringLiteral("Container %1").arg(station - 2), arm, 0, maxWeight);
    auto& rect = state().stations.stationRect[static_cast<std::size_t>(station)];
    rect[2] = static_cast<float>(length);
    rect[3] = static_cast<float>(width);
}

void storeSeatBlocks(std::span<const SeatBlock> blocks)
{
    for (const SeatBlock& block : blocks) {
        const int perRow = static_cast<int>(block.seats.size());
        for (int row = block.firstRow; row <= block.lastRow; ++row) {
            const int offset = row - block.firstRow;
            for (int k = 0; k < perRow; ++k) {
                const SeatPlace& seat = block.seats[static_cast<std::size_t>(k)];
                storeStation(block.firstStation + offset * perRow + k,
                             QStringLiteral("Passenger %1%2").arg(row).arg(QLatin1Char(seat.letter)),
                             seat.firstRowArm - offset * block.pitch, seat.lateral);
            }
        }
    }
}

void storeCrew(int firstStation, std::span<const CrewPlace> crew)
{
    for (std::size_t k = 0; k < crew.size(); ++k)
        storeStation(firstStation + static_cast<int>(k), QString::fromLatin1(crew[k].name), crew[k].arm,
                     crew[k].lateral);
}

void clearTypeVerticals()
{
    const auto& layout = state().layout;
    clearStationVerticals(0, layout.typeStationCount() - 1);
}

} // namespace stavell::jets
