#include "AircraftCfg.h"

#include "Status.h"

#include "forms/Numbers.h"
#include "forms/Random.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace stavell {
namespace {

constexpr char kHeader[] = "[WEIGHT_AND_BALANCE]";
constexpr qsizetype kHeaderLength = sizeof(kHeader) - 1;
// Persons above this count go into aircraft.cfg as one station.
constexpr float kMaxSeparatePersons = 55;

const QByteArray kDashes = QByteArrayLiteral("//                     -------------------");

// What a save writes for the empty line and the header added to a file without them.
constexpr char kAddedHeader[] = "\r\n[WEIGHT_AND_BALANCE]\r\n";

// Generated lines are one byte a character, like the load file their names come from:
// what Latin-1 lacks becomes "?".
void put(QByteArray& out, QLatin1String text)
{
    out.append(text.data(), text.size());
}

void put(QByteArray& out, const char* text)
{
    put(out, QLatin1String(text));
}

void put(QByteArray& out, const QString& text)
{
    for (const QChar c : text)
        out += c.unicode() > 0xff ? '?' : static_cast<char>(c.unicode());
}

void put(QByteArray& out, const forms::WholeNumber& number)
{
    put(out, number.text());
}

void put(QByteArray& out, const forms::FixedText& number)
{
    put(out, number.text());
}

// A name in a comment row. Any line holding "[" ends the section when the file is read
// again, so brackets become parentheses there; the load file keeps the name as it is.
struct Comment {
    const QString& text;
};

void put(QByteArray& out, const Comment& comment)
{
    for (const QChar c : comment.text) {
        const char16_t u = c.unicode();
        out += u == u'[' ? '(' : u == u']' ? ')' : u > 0xff ? '?' : static_cast<char>(u);
    }
}

// One line of the section, its parts one after another.
template <class... Parts>
QByteArray row(const Parts&... parts)
{
    QByteArray out;
    out.reserve(96);
    (put(out, parts), ...);
    return out;
}

forms::WholeNumber f0(double v)
{
    return forms::WholeNumber(v);
}

forms::FixedText f1(double v)
{
    return forms::FixedText(v, 1);
}

QByteArray stationLine(int number, float weight, float arm, float lateral, float vertical, const QString& name)
{
    return row("station_load.", f0(number), " = ", f0(weight), ", ", f1(arm), ", ", f1(lateral), ", ", f1(vertical),
               " // ", Comment{name});
}

int clampedCount(float count)
{
    return boundedCount(count, kStationSlots);
}

// Each line of file[from, to) with CR LF; `to` is where a line starts, or the file's end.
void putLines(QByteArray& out, const QByteArray& file, qsizetype from, qsizetype to)
{
    const char* const data = file.constData();
    while (from < to) {
        const auto* found = static_cast<const char*>(std::memchr(data + from, '\n', static_cast<std::size_t>(to - from)));
        const qsizetype end = found ? found - data : to;
        const qsizetype textEnd = end > from && data[end - 1] == '\r' ? end - 1 : end;
        out.append(data + from, textEnd - from);
        out += "\r\n";
        from = end + 1;
    }
}

struct LineEnds {
    qsizetype count = 0;
    bool bare = false; // one has no CR before it
};

// The line ends in [from, to) of a file that starts at `begin`. Thousands of short
// lines: counted sixteen bytes at a time rather than looked for one by one.
LineEnds countLineEnds(const char* begin, const char* from, const char* to)
{
    LineEnds found;
    const char* at = from;
    if (at < to && at == begin) {
        found.count = found.bare = *at == '\n';
        ++at;
    }
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    while (to - at >= 16) {
        // Each byte of `counts` counts up to 255 blocks before they are added up.
        const char* const stop = at + 16 * std::min<qsizetype>((to - at) / 16, 255);
        __m128i counts = zero;
        __m128i bare = zero;
        for (; at < stop; at += 16) {
            const __m128i isLf = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), lf);
            const __m128i afterCr = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 1)), cr);
            counts = _mm_sub_epi8(counts, isLf);
            bare = _mm_or_si128(bare, _mm_andnot_si128(afterCr, isLf));
        }
        const __m128i sums = _mm_sad_epu8(counts, zero);
        found.count += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
        found.bare = found.bare || _mm_movemask_epi8(bare) != 0;
    }
#endif
    for (; at < to; ++at) {
        if (*at == '\n') {
            ++found.count;
            found.bare = found.bare || at[-1] != '\r';
        }
    }
    return found;
}

} // namespace

bool isSectionHeader(QByteArrayView line)
{
    // Most lines hold no bracket at all: look for one rather than at every byte.
    if (line.size() < kHeaderLength)
        return false;
    const char* at = line.data();
    const char* const last = line.data() + line.size() - kHeaderLength;
    while (at <= last) {
        at = static_cast<const char*>(std::memchr(at, '[', static_cast<std::size_t>(last - at + 1)));
        if (!at)
            return false;
        if (qstrnicmp(at, kHeader, static_cast<size_t>(kHeaderLength)) == 0)
            return true;
        ++at;
    }
    return false;
}

CfgBuffer readCfgBuffer(const QByteArray& fileData)
{
    const char* const begin = fileData.constData();
    const char* const end = begin + fileData.size();
    const auto find = [end](const char* from, char c) {
        const auto* at = static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
        return at ? at : end;
    };

    // Only a line holding "[" can start or end the section: one scan of the file for
    // brackets finds both, and later sections are not looked at.
    const char* header = nullptr;
    const char* body = end;
    const char* rest = end;
    for (const char* bracket = find(begin, '['); bracket != end;) {
        const char* line = bracket;
        while (line > begin && line[-1] != '\n')
            --line;
        const char* lineEnd = find(bracket, '\n');
        const char* textEnd = lineEnd > line && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
        const bool isHeader = isSectionHeader(QByteArrayView(line, textEnd - line));
        if (!header && isHeader) {
            header = line;
            body = lineEnd == end ? end : lineEnd + 1;
        } else if (header && !isHeader) {
            rest = line;
            break;
        }
        if (lineEnd == end)
            break;
        bracket = find(lineEnd + 1, '[');
    }

    // Lines are counted by their line ends; a file ending in one ends there, and an
    // empty file has no line.
    bool crLfOnly = fileData.isEmpty() || end[-1] == '\n';
    const auto lineEnds = [&](const char* from, const char* to) {
        const LineEnds found = countLineEnds(begin, from, to);
        crLfOnly = crLfOnly && !found.bare;
        return found.count;
    };
    const char* const split = header ? header : end;
    const qsizetype before = lineEnds(begin, split);
    const qsizetype inSection = lineEnds(split, rest);
    const qsizetype after = lineEnds(rest, end);
    const qsizetype fileLines = before + inSection + after + (!fileData.isEmpty() && end[-1] != '\n' ? 1 : 0);

    CfgBuffer cfg;
    QList<QByteArray> added;
    if (header) {
        // The section runs to the next line that starts one, or to the last line.
        cfg.sectionLineCount = static_cast<float>(rest == end ? fileLines - before : inSection);
    } else {
        // None: an empty line and the header go after the file, so a save adds the
        // section at its end.
        added = {QByteArray(), QByteArray(kHeader)};
    }
    cfg.sectionBody = body - begin;
    cfg.sectionEnd = rest - begin;
    cfg.crLfOnly = crLfOnly;
    cfg.cfgLines = CfgLines(fileData, fileLines, std::move(added));
    cfg.cfgLineCount = static_cast<int>(cfg.cfgLines.size());
    return cfg;
}

QString configurationText(const StationLayout& lay)
{
    const float c1 = lay.classSeats1;
    const float c2 = lay.classSeats2;
    const float c3 = lay.classSeats3;
    const float t = c2 + c1 + c3;
    QString classes;
    if (t == 0)
        return QStringLiteral("Crago Configuration");
    if (t == c1 || t == c2 || t == c3)
        classes = QStringLiteral(" one class ");
    else if (t == c1 + c2 || t == c2 + c3 || t == c1 + c3)
        classes = QStringLiteral(" two class ");
    else
        classes = QStringLiteral(" three class ");
    return classes + forms::f0(t) + QStringLiteral(" passangers.");
}

namespace {

// As the comment adds it up.
float sectionTotal(const LoadState& st)
{
    return st.status.paxWeight + st.status.allowableFuel + st.limits.basicOperatingWeight;
}

} // namespace

bool sectionFiguresFinite(const LoadState& st)
{
    return loadIsFinite(st) && std::isfinite(st.status.allowableFuel) && std::isfinite(sectionTotal(st));
}

QList<QByteArray> generatedSection(const LoadState& st, const QString& typeKey, const QDate& date)
{
    const AircraftLimits& lim = st.limits;
    const StationLayout& lay = st.layout;
    const StationTable& s = st.stations;
    const LoadStatus& status = st.status;

    const int persons = clampedCount(lay.personStationCount);
    // In singles, and alongside in doubles, which hold any product and sum of singles:
    // where a single overflows (loads far beyond any aircraft) the file gets the double.
    float personW = 0, armMoment = 0, latMoment = 0, vertMoment = 0;
    double wideW = 0, wideArm = 0, wideLat = 0, wideVert = 0;
    for (int i = 0; i < persons; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float w = s.stationWeight[k];
        personW += w;
        armMoment += s.stationArm[k] * w;
        latMoment += s.stationLateral[k] * w;
        vertMoment += s.stationVertical[k] * w;
        wideW += w;
        wideArm += static_cast<double>(s.stationArm[k]) * w;
        wideLat += static_cast<double>(s.stationLateral[k]) * w;
        wideVert += static_cast<double>(s.stationVertical[k]) * w;
    }
    const double personWeight = std::isfinite(personW) ? personW : wideW;
    const auto centre = [&](float moment, double wideMoment) -> double {
        if (personW == 0)
            return 0;
        const float c = moment / personW;
        if (std::isfinite(c))
            return c;
        return wideW == 0 ? 0 : wideMoment / wideW;
    };
    const double personArm = centre(armMoment, wideArm);
    const double personLat = centre(latMoment, wideLat);
    const double personVert = centre(vertMoment, wideVert);

    const float total = sectionTotal(st);
    QList<QByteArray> out;
    out.reserve(20 + std::max(clampedCount(lay.stationCount), clampedCount(lay.cargoStationCount)));
    out.append(row("// Weight and Balance edited by Stavell 2.0 on ", forms::dateText(date)));
    out.append(row("// ", Comment{typeKey}, " configuration", configurationText(lay)));
    out.append(row("// MaxTakeoff Weight = ", f0(lim.maxTakeoffWeight), "lb"));
    out.append(row("// Max Landing Weight = ", f0(lim.maxLandingWeight), "lb"));
    out.append(row("// Max Fuel Capacity = ", f0(lim.fuelCapacity), "lb "));
    out.append(QByteArray());
    out.append(row("//         Empty Weight = ", f0(lim.basicOperatingWeight), " lb"));
    out.append(row("// Total Stavell Weight = ", f0(status.paxWeight), " lb"));
    out.append(row("//  Allowable Fuel load = ", f0(status.allowableFuel), " lb "));
    out.append(kDashes);
    out.append(row("//         Total weight = ", f0(total), " lb "));
    out.append(kDashes);
    out.append(QByteArray());
    out.append(row("Empty_weight = ", f0(lim.basicOperatingWeight), " // Weight in pounds "));
    out.append(QByteArrayLiteral("empty_weight_cg_position=0.0, 0, 0"));
    out.append(QByteArrayLiteral(" "));

    if (lay.personStationCount <= kMaxSeparatePersons) {
        out.append(row("max_number_of_stations = ", f0(lay.stationCount)));
        const int n = clampedCount(lay.stationCount);
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            out.append(stationLine(i, s.stationWeight[k], s.stationArm[k], s.stationLateral[k], s.stationVertical[k],
                                   s.stationName[k]));
        }
    } else {
        out.append(row("max_number_of_stations = ", f0(lay.cargoStationCount + 1)));
        out.append(row("station_load.0 = ", f0(personWeight), ", ", f1(personArm), ", ", f1(personLat), ", ",
                       f1(personVert), " // All Personel (Crew + Passengers)"));
        const int end = std::min(persons + clampedCount(lay.cargoStationCount), kStationSlots);
        for (int i = persons; i < end; ++i) {
            const auto k = static_cast<std::size_t>(i);
            out.append(stationLine(i - persons + 1, s.stationWeight[k], s.stationArm[k], s.stationLateral[k],
                                   s.stationVertical[k], s.stationName[k]));
        }
    }
    out.append(QByteArrayLiteral(" "));
    return out;
}

QByteArray sectionText(const QList<QByteArray>& rows)
{
    qsizetype size = 0;
    for (const QByteArray& row : rows)
        size += row.size() + 2;
    QByteArray out;
    out.reserve(size);
    for (const QByteArray& row : rows) {
        out += row;
        out += "\r\n";
    }
    return out;
}

QList<QByteArrayView> cfgFilePieces(const CfgBuffer& cfg, const QByteArray& section, QByteArray* scratch)
{
    if (cfg.cfgLineCount == 0)
        return {};
    const QByteArray& file = cfg.cfgLines.file();
    const qsizetype body = std::clamp<qsizetype>(cfg.sectionBody, 0, file.size());
    const qsizetype rest = std::clamp<qsizetype>(cfg.sectionEnd, body, file.size());
    // A file without the section had an empty line and the header added after it.
    const QByteArrayView added = cfg.sectionLineCount > 0 ? QByteArrayView() : QByteArrayView(kAddedHeader);
    if (cfg.crLfOnly) {
        QList<QByteArrayView> pieces;
        for (const QByteArrayView piece : {QByteArrayView(file).first(body), added, QByteArrayView(section),
                                           QByteArrayView(file).sliced(rest)})
            if (!piece.isEmpty())
                pieces.append(piece);
        return pieces;
    }
    scratch->clear();
    scratch->reserve(body + (file.size() - rest) + cfg.cfgLineCount + added.size() + section.size());
    putLines(*scratch, file, 0, body);
    scratch->append(added);
    scratch->append(section);
    putLines(*scratch, file, rest, file.size());
    return {QByteArrayView(*scratch)};
}

QByteArray cfgFileText(const CfgBuffer& cfg, const QList<QByteArray>& section)
{
    QByteArray scratch;
    const QByteArray rows = sectionText(section);
    const QList<QByteArrayView> pieces = cfgFilePieces(cfg, rows, &scratch);
    qsizetype size = 0;
    for (const QByteArrayView piece : pieces)
        size += piece.size();
    QByteArray out;
    out.reserve(size);
    for (const QByteArrayView piece : pieces)
        out.append(piece);
    return out;
}

} // namespace stavell
