#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace stavell {

inline constexpr int kStationSlots = 501;  // stations 0..500
inline constexpr int kVerticalSlots = 601; // verticals 0..600
inline constexpr int kPlotSlots = 401;     // plot points 0..400
inline constexpr int kRectSlots = 51;      // drawing boxes 0..50
inline constexpr int kStatusRange = 401;   // the status evaluation walks 0..400
inline constexpr int kSettingsSlots = 21;

struct StationTable {
    std::array<QString, kStationSlots> stationName;
    std::array<float, kStationSlots> stationWeight{};
    std::array<float, kStationSlots> stationArm{};
    std::array<float, kStationSlots> stationLateral{};
    std::array<float, kVerticalSlots> stationVertical{};
    std::array<float, kStationSlots> stationMaxWeight{};
    std::array<QString, kStationSlots> stationWarning;
    std::array<std::int16_t, kPlotSlots> stationPlotX{};
    std::array<std::int16_t, kPlotSlots> stationPlotY{};
    // Columns: centre x, centre y, length along, width across (ft).
    std::array<std::array<float, 4>, kRectSlots> stationRect{};
};

struct AircraftLimits {
    float maxTakeoffWeight = 0;
    float maxLandingWeight = 0;
    float maxZeroFuelWeight = 0;
    float fuelCapacity = 0;
    float basicOperatingWeight = 0;
};

struct StationLayout {
    float stationCount = 0;
    float personStationCount = 0;
    float cargoStationCount = 0;
    float holdCount = 0;
    float crewStationCount = 0;
    float classSeats1 = 0;
    float classSeats2 = 0;
    float classSeats3 = 0;
    float maxPassengers = 0;

    // Stations 0 .. personStationCount + cargoStationCount - 1 belong to the type.
    int typeStationCount() const { return static_cast<int>(personStationCount) + static_cast<int>(cargoStationCount); }
};

struct LoadStatus {
    float paxWeight = 0;
    float allowableFuel = 0;
    float passengerCount = 0;
    std::int16_t occupiedCargoCount = 0;
    float totalWeight = 0;
};

struct SettingsEntry {
    QString aircraftName;
    QString aircraftFolder;
    bool aircraftActive = false;
    // The entry's line as the settings file holds it, without its line end; its bytes
    // go back unchanged, and name the folder on disk, while the entry still reads so.
    std::optional<QByteArray> fileLine{};
};

struct Settings {
    QString simFolder;
    float aircraftCount = 0;
    std::array<SettingsEntry, kSettingsSlots> entries;
    std::optional<QByteArray> simFolderLine{}; // the settings file's first line, kept as an entry's
};

// The chosen aircraft's aircraft.cfg in memory, each line as the bytes it has on disk
// without its line end, so text in any encoding goes back unchanged.
struct CfgBuffer {
    QList<QByteArray> cfgLines;
    int cfgLineCount = 0;
    float sectionLineCount = 0;
    // The file as read, kept while lines may be views into it rather than copies.
    QByteArray cfgBytes;
    // The line of the first header, found or appended, so a save need not look again.
    int sectionStart = -1;
};

// Everything more than one window touches. One instance for the run, zero-filled.
struct LoadState {
    StationTable stations;
    AircraftLimits limits;
    StationLayout layout;
    LoadStatus status;
    Settings settings;
    CfgBuffer cfg;
};

LoadState& state();

// Back to the zero-filled start (tests).
void resetState();

// The number of stations a walk over 0 .. count - 1 may visit in arrays of `size`
// entries: counts come from load files, so a huge, negative or not-a-number count
// never reaches past the tables.
inline int boundedCount(float count, int size)
{
    if (!(count > 0))
        return 0;
    return count >= static_cast<float>(size) ? size : static_cast<int>(count);
}

// Zeroes the verticals of stations first..last, for set-ups that write their stations
// but would otherwise inherit another type's verticals.
void clearStationVerticals(int first, int last);

} // namespace stavell
