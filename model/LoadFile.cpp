#include "LoadFile.h"

#include "Status.h"

#include "forms/Numbers.h"

#include <QByteArrayView>
#include <QChar>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <utility>

namespace stavell {
namespace {

constexpr int kLimitFields = 6;
constexpr int kCountFields = 7;
constexpr int kStationFields = 5;
// The windows' plot arrays hold 401 entries, and every station of the type has one.
constexpr int kMaxTypeStations = kPlotSlots;

QString number(float v)
{
    return forms::shortestText(v);
}

// The file's numbers, written in place.
forms::ShortestText numberText(float v)
{
    return forms::ShortestText(v);
}

forms::ShortestText roundedText(float v, int decimals)
{
    return forms::ShortestText(static_cast<float>(forms::roundHalfEven(v, decimals)));
}

// A name goes in double quotes. One that holds a quote was read from a field without
// them, so it holds no comma and no blanks at its ends, and goes back that way: in
// quotes, the reader would end it at its own quote. Written at `to`, with room for the
// name and its quotes; returns the end.
char* putName(char* to, const QString& name)
{
    const bool quoted = !name.contains(QLatin1Char('"'));
    if (quoted)
        *to++ = '"';
    // One byte a character, as it is read back: a name from a hand-edited file in a
    // one-byte code page comes back unchanged; what Latin-1 lacks becomes "?".
    for (const QChar c : name)
        *to++ = c.unicode() > 0xff ? '?' : static_cast<char>(c.unicode());
    if (quoted)
        *to++ = '"';
    return to;
}

// The file is one byte a character: blanks are those of its characters as text.
bool isBlank(char c)
{
    return QChar::isSpace(static_cast<uchar>(c));
}

QString latin1Text(QByteArrayView v)
{
    return QString::fromLatin1(v.data(), v.size());
}

// Views into the file's text: a field makes a string only for a station's name.
struct Field {
    QByteArrayView text;
    bool quoted = false;
};

// A line's fields: the first kMaxFields kept, all of them counted.
constexpr int kMaxFields = 8;
struct Fields {
    std::array<Field, kMaxFields> kept{};
    int count = 0;
    const Field& operator[](int index) const { return kept[static_cast<std::size_t>(index)]; }
};

// Comma-separated fields; a field in double quotes is taken without them and may hold
// commas. Blanks around a field are dropped.
bool splitFields(QByteArrayView line, Fields* fields)
{
    fields->count = 0;
    const char* const end = line.data() + line.size();
    const char* at = line.data();
    const auto skipBlanks = [&at, end] {
        while (at < end && isBlank(*at))
            ++at;
    };
    const auto find = [end](const char* from, char c) {
        if (from >= end)
            return end;
        const auto* found = static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
        return found ? found : end;
    };
    skipBlanks();
    if (at == end)
        return true; // a blank line has no field
    for (;;) {
        Field f;
        if (at < end && *at == '"') {
            const char* const close = find(at + 1, '"');
            if (close == end)
                return false;
            f.text = QByteArrayView(at + 1, close);
            f.quoted = true;
            at = close + 1;
            skipBlanks();
            if (at < end && *at != ',')
                return false;
        } else {
            const char* const comma = find(at, ',');
            const char* last = comma;
            while (last > at && isBlank(last[-1]))
                --last;
            f.text = QByteArrayView(at, last);
            at = comma;
        }
        if (fields->count < kMaxFields)
            fields->kept[static_cast<std::size_t>(fields->count)] = f;
        ++fields->count;
        if (at >= end)
            return true;
        ++at; // the comma
        skipBlanks();
    }
}

std::optional<double> numberField(QByteArrayView bytes)
{
    return forms::parseNumberField(QLatin1String(bytes.data(), bytes.size()));
}

class Reader {
public:
    explicit Reader(const QByteArray& text)
    {
        // Lines end in CR LF as written; a bare LF from a hand edit is accepted too.
        const char* at = text.constData();
        const char* const end = at + text.size();
        lines_.reserve(static_cast<std::size_t>(std::count(at, end, '\n')) + 1);
        for (;;) {
            const auto* newline = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            QByteArrayView l(at, newline ? newline : end);
            if (l.endsWith('\r'))
                l.chop(1);
            lines_.push_back(l);
            if (!newline)
                break;
            at = newline + 1;
        }
        if (lines_.back().isEmpty())
            lines_.pop_back();
    }

    // The fields of line `number` (1-based), exactly `count` of them.
    bool fields(int number, int count, Fields* out, LoadFileProblem* problem) const
    {
        if (number > static_cast<int>(lines_.size()))
            return fail(problem, number, QStringLiteral("the file ends before this line"));
        if (!splitFields(lines_[static_cast<std::size_t>(number - 1)], out))
            return fail(problem, number, QStringLiteral("a quoted name is not closed properly"));
        if (out->count != count)
            return fail(problem, number,
                        QStringLiteral("%1 fields are needed, %2 found").arg(count).arg(out->count));
        return true;
    }

    static bool number(const Fields& fields, int index, int line, float* out, LoadFileProblem* problem)
    {
        const Field& f = fields[index];
        const auto v = f.quoted ? std::nullopt : numberField(f.text);
        if (!v)
            return fail(problem, line,
                        QStringLiteral("field %1 (\"%2\") is no number").arg(index + 1).arg(latin1Text(f.text)));
        *out = static_cast<float>(*v);
        return true;
    }

    static bool fail(LoadFileProblem* problem, int line, const QString& text)
    {
        if (problem)
            *problem = {line, text};
        return false;
    }

private:
    std::vector<QByteArrayView> lines_;
};

bool checkCounts(const StationLayout& lay, LoadFileProblem* problem)
{
    const std::array<std::pair<const char*, float>, 8> counts = {{
        {"stationCount", lay.stationCount},
        {"personStationCount", lay.personStationCount},
        {"cargoStationCount", lay.cargoStationCount},
        {"holdCount", lay.holdCount},
        {"crewStationCount", lay.crewStationCount},
        {"classSeats1", lay.classSeats1},
        {"classSeats2", lay.classSeats2},
        {"classSeats3", lay.classSeats3},
    }};
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const auto [name, v] = counts[k];
        const int line = k == 0 ? 1 : 2;
        if (v < 0)
            return Reader::fail(problem, line, QStringLiteral("%1 is negative").arg(QLatin1String(name)));
        if (v != std::floor(v))
            return Reader::fail(problem, line, QStringLiteral("%1 is not a whole number").arg(QLatin1String(name)));
    }
    if (lay.stationCount > kStationSlots)
        return Reader::fail(problem, 1, QStringLiteral("stationCount %1 is above %2")
                                            .arg(number(lay.stationCount))
                                            .arg(kStationSlots));
    if (lay.personStationCount + lay.cargoStationCount > kMaxTypeStations)
        return Reader::fail(problem, 2, QStringLiteral("%1 persons and %2 cargo stations are more than %3")
                                            .arg(number(lay.personStationCount), number(lay.cargoStationCount))
                                            .arg(kMaxTypeStations));
    if (lay.crewStationCount > lay.personStationCount)
        return Reader::fail(problem, 2, QStringLiteral("more crew stations than person stations"));
    if (lay.holdCount > lay.cargoStationCount)
        return Reader::fail(problem, 2, QStringLiteral("more holds than cargo stations"));
    return true;
}

} // namespace

QByteArray loadFileText(const LoadState& st)
{
    const AircraftLimits& lim = st.limits;
    const StationLayout& lay = st.layout;
    const StationTable& s = st.stations;
    const int n = std::clamp(lay.typeStationCount(), 0, kStationSlots);

    // Written in place; before each line there is room made for the longest text its
    // fields can have.
    constexpr qsizetype kNumberRoom = 64 + 2; // a number and its comma or line end
    QByteArray out(64 * (n + 2) + 2 * kCountFields * kNumberRoom, Qt::Uninitialized);
    char* at = out.data();
    const auto makeRoom = [&out, &at](qsizetype needed) {
        const qsizetype used = at - out.constData();
        if (out.size() - used < needed) {
            out.resize(std::max(2 * out.size(), used + needed));
            at = out.data() + used;
        }
    };
    const auto put = [&at](QLatin1String text) {
        std::memcpy(at, text.data(), static_cast<std::size_t>(text.size()));
        at += text.size();
    };
    const auto fields = [&](std::initializer_list<QLatin1String> values) {
        bool first = true;
        for (const QLatin1String& v : values) {
            if (!first)
                *at++ = ',';
            put(v);
            first = false;
        }
        *at++ = '\r';
        *at++ = '\n';
    };
    fields({numberText(lay.stationCount).text(), numberText(lim.maxTakeoffWeight).text(), numberText(lim.maxLandingWeight).text(),
            numberText(lim.basicOperatingWeight).text(), numberText(lim.maxZeroFuelWeight).text(),
            numberText(lim.fuelCapacity).text()});
    fields({numberText(lay.personStationCount).text(), numberText(lay.cargoStationCount).text(), numberText(lay.holdCount).text(),
            numberText(lay.crewStationCount).text(), numberText(lay.classSeats1).text(), numberText(lay.classSeats2).text(),
            numberText(lay.classSeats3).text()});
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        makeRoom(s.stationName[k].size() + 3 + (kStationFields - 1) * kNumberRoom);
        at = putName(at, s.stationName[k]);
        *at++ = ',';
        fields({roundedText(s.stationArm[k], 3).text(), roundedText(s.stationLateral[k], 3).text(),
                roundedText(s.stationVertical[k], 3).text(), roundedText(s.stationWeight[k], 1).text()});
    }
    out.truncate(at - out.constData());
    return out;
}

bool parseLoadFile(const QByteArray& text, LoadFileData* data, LoadFileProblem* problem)
{
    const Reader reader(text);
    LoadFileData d;
    Fields f;

    if (!reader.fields(1, kLimitFields, &f, problem))
        return false;
    float* limits[kLimitFields] = {&d.layout.stationCount,          &d.limits.maxTakeoffWeight,
                                   &d.limits.maxLandingWeight,      &d.limits.basicOperatingWeight,
                                   &d.limits.maxZeroFuelWeight,     &d.limits.fuelCapacity};
    for (int k = 0; k < kLimitFields; ++k)
        if (!Reader::number(f, k, 1, limits[k], problem))
            return false;

    if (!reader.fields(2, kCountFields, &f, problem))
        return false;
    float* counts[kCountFields] = {&d.layout.personStationCount, &d.layout.cargoStationCount,
                                   &d.layout.holdCount,          &d.layout.crewStationCount,
                                   &d.layout.classSeats1,        &d.layout.classSeats2,
                                   &d.layout.classSeats3};
    for (int k = 0; k < kCountFields; ++k)
        if (!Reader::number(f, k, 2, counts[k], problem))
            return false;
    if (!checkCounts(d.layout, problem))
        return false;
    // Figures that no single holds could be neither shown nor saved.
    if (!figuresFinite(d.limits, 0))
        return Reader::fail(problem, 1, QStringLiteral("the limits add up beyond the range of a single"));

    const int n = d.layout.typeStationCount();
    d.stations.resize(static_cast<std::size_t>(n));
    float weightSum = 0; // in station order, as the load adds it up
    for (int i = 0; i < n; ++i) {
        const int line = i + 3;
        if (!reader.fields(line, kStationFields, &f, problem))
            return false;
        LoadFileData::Station& st = d.stations[static_cast<std::size_t>(i)];
        st.name = latin1Text(f[0].text);
        if (!Reader::number(f, 1, line, &st.arm, problem) || !Reader::number(f, 2, line, &st.lateral, problem) ||
            !Reader::number(f, 3, line, &st.vertical, problem) || !Reader::number(f, 4, line, &st.weight, problem))
            return false;
        weightSum += st.weight;
        if (!std::isfinite(weightSum))
            return Reader::fail(problem, line,
                                QStringLiteral("the weights up to here add up beyond the range of a single"));
    }
    if (!figuresFinite(d.limits, weightSum))
        return Reader::fail(problem, 1,
                            QStringLiteral("with these limits the weights give a total beyond the range of a single"));
    *data = std::move(d);
    return true;
}

void applyLoadFile(const LoadFileData& data, LoadState& st)
{
    st.limits = data.limits;
    const float maxPassengers = st.layout.maxPassengers;
    st.layout = data.layout;
    st.layout.maxPassengers = maxPassengers;
    for (std::size_t k = 0; k < data.stations.size(); ++k) {
        const LoadFileData::Station& s = data.stations[k];
        st.stations.stationName[k] = s.name;
        st.stations.stationArm[k] = s.arm;
        st.stations.stationLateral[k] = s.lateral;
        st.stations.stationVertical[k] = s.vertical;
        st.stations.stationWeight[k] = s.weight;
    }
}

} // namespace stavell
