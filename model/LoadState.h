#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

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

// The settings file as last read, line by line: a write keeps every line the program
// holds no value for, so a file read with a problem never goes back with less than it held.
struct SettingsDocument {
    bool read = false;       // a file was read, with or without a problem
    bool problem = false;    // read with a problem: written only to store a change
    bool unreadable = false; // there, but could not be read: never written over
    QList<QByteArray> lines; // without their line ends
    int entries = 0;         // lines 2 .. entries + 1 were read as the entries
};

struct Settings {
    QString simFolder;
    float aircraftCount = 0;
    std::array<SettingsEntry, kSettingsSlots> entries;
    std::optional<QByteArray> simFolderLine{}; // the settings file's first line, kept as an entry's
    SettingsDocument document;
};

// aircraft.cfg's lines without their line ends (CR LF or LF), read off the file's bytes
// as they are asked for: a file of thousands of lines is held as the one block it was
// read into, not as a line list. Lines added after the file's own come last.
class CfgLines {
public:
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = QByteArray;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QByteArray;

        const_iterator() = default;
        // A view into the held file, valid while the lines are.
        QByteArray operator*() const;
        const_iterator& operator++();
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }

    private:
        friend class CfgLines;
        const_iterator(const CfgLines* lines, qsizetype index, qsizetype at)
            : lines_(lines)
            , index_(index)
            , at_(at)
        {
        }
        const CfgLines* lines_ = nullptr;
        qsizetype index_ = 0;
        qsizetype at_ = 0; // where the line starts in the file
    };

    CfgLines() = default;
    CfgLines(QByteArray file, qsizetype fileLines, QList<QByteArray> added)
        : file_(std::move(file))
        , fileLines_(fileLines)
        , added_(std::move(added))
    {
    }

    const QByteArray& file() const { return file_; }
    qsizetype size() const { return fileLines_ + added_.size(); }
    bool isEmpty() const { return size() == 0; }
    QByteArray back() const;
    const_iterator begin() const { return const_iterator(this, 0, 0); }
    const_iterator end() const { return const_iterator(this, size(), file_.size()); }

    friend bool operator==(const CfgLines& a, const CfgLines& b);

private:
    QByteArray file_;
    qsizetype fileLines_ = 0;
    QList<QByteArray> added_;
};

// The chosen aircraft's aircraft.cfg in memory, each line as the bytes it has on disk
// without its line end, so text in any encoding goes back unchanged.
struct CfgBuffer {
    CfgLines cfgLines;
    int cfgLineCount = 0;
    float sectionLineCount = 0;
    // Where the section lies in the file: the lines after its header start at byte
    // sectionBody, the lines kept after it at sectionEnd; both the file's size when it
    // has none.
    qsizetype sectionBody = 0;
    qsizetype sectionEnd = 0;
    // Every line of the file ends in CR LF, the last one too: its bytes outside the
    // section are then what a save writes.
    bool crLfOnly = false;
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
