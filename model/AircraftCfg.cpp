#include "AircraftCfg.h"

#include "forms/Numbers.h"
#include "forms/Random.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace stavell {
namespace {

constexpr char kHeader[] = "[WEIGHT_AND_BALANCE]";
constexpr qsizetype kHeaderLength = sizeof(kHeader) - 1;
// Persons above this count go into aircraft.cfg as one station.
constexpr float kMaxSeparatePersons = 55;

const QByteArray kDashes = QByteArrayLiteral("//                     -------------------");

bool startsSection(QByteArrayView line)
{
    return line.contains('[') && !isSectionHeader(line);
}

// Generated lines are one byte a character, like the load file their names come from.
QByteArray bytes(const QString& text)
{
    return text.toLatin1();
}

// A name in a comment row. Any line holding "[" ends the section when the file is read
// again, so brackets become parentheses there; the load file keeps the name as it is.
QString commentText(QString text)
{
    text.replace(QLatin1Char('['), QLatin1Char('('));
    text.replace(QLatin1Char(']'), QLatin1Char(')'));
    return text;
}

QByteArray stationLine(int number, float weight, float arm, float lateral, float vertical, const QString& name)
{
    return bytes(QStringLiteral("station_load.") + forms::f0(number) + QStringLiteral(" = ") + forms::f0(weight) +
                 QStringLiteral(", ") + forms::f1(arm) + QStringLiteral(", ") + forms::f1(lateral) +
                 QStringLiteral(", ") + forms::f1(vertical) + QStringLiteral(" // ") + commentText(name));
}

int clampedCount(float count)
{
    return boundedCount(count, kStationSlots);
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

int sectionLength(const QList<QByteArray>& lines)
{
    const auto start = std::find_if(lines.begin(), lines.end(), [](const QByteArray& l) { return isSectionHeader(l); });
    if (start == lines.end())
        return 0;
    const auto end = std::find_if(start + 1, lines.end(), [](const QByteArray& l) { return startsSection(l); });
    return static_cast<int>(end - start);
}

CfgBuffer readCfgBuffer(const QByteArray& fileData)
{
    CfgBuffer cfg;
    // Thousands of lines: each one a view into the kept file rather than a copy of its own.
    cfg.cfgBytes = fileData;
    const char* const begin = cfg.cfgBytes.constData();
    const char* const end = begin + cfg.cfgBytes.size();
    const auto find = [end](const char* from, char c) {
        const auto* at = static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
        return at ? at : end;
    };
    qsizetype lines = 3; // the last line, and an appended header
    for (const char* at = find(begin, '\n'); at != end; at = find(at + 1, '\n'))
        ++lines;
    cfg.cfgLines.reserve(lines);

    // Only a line holding "[" can start or end the section: one scan of the file for
    // brackets tells which lines to look at.
    const char* bracket = find(begin, '[');
    int start = -1;
    int length = 0;
    int index = 0;
    for (const char* line = begin; line < end; ++index) {
        const char* lineEnd = find(line, '\n');
        const char* textEnd = lineEnd > line && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
        const QByteArrayView text(line, textEnd - line);
        if (bracket < lineEnd) {
            if (start < 0) {
                if (isSectionHeader(text))
                    start = index;
            } else if (!isSectionHeader(text)) {
                length = index - start;
                bracket = end; // later sections are not measured
            }
            if (bracket != end)
                bracket = lineEnd == end ? end : find(lineEnd + 1, '[');
        }
        cfg.cfgLines.append(QByteArray::fromRawData(line, text.size()));
        line = lineEnd == end ? end : lineEnd + 1;
    }
    if (start >= 0 && length == 0)
        length = index - start; // the section runs to the last line
    // A file ending in a line end ends there; an empty file has no line.
    cfg.sectionLineCount = static_cast<float>(length);
    cfg.sectionStart = start;
    if (start < 0) {
        cfg.cfgLines.append(QByteArray());
        cfg.cfgLines.append(QByteArray(kHeader));
        cfg.sectionStart = static_cast<int>(cfg.cfgLines.size()) - 1;
    }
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

    const float total = status.paxWeight + status.allowableFuel + lim.basicOperatingWeight;
    QList<QByteArray> out;
    const auto add = [&out](const QString& line) { out.append(bytes(line)); };
    add(QStringLiteral("// Weight and Balance edited by Stavell 2.0 on ") + forms::dateText(date));
    add(QStringLiteral("// ") + commentText(typeKey) + QStringLiteral(" configuration") + configurationText(lay));
    add(QStringLiteral("// MaxTakeoff Weight = ") + forms::f0(lim.maxTakeoffWeight) + QStringLiteral("lb"));
    add(QStringLiteral("// Max Landing Weight = ") + forms::f0(lim.maxLandingWeight) + QStringLiteral("lb"));
    add(QStringLiteral("// Max Fuel Capacity = ") + forms::f0(lim.fuelCapacity) + QStringLiteral("lb "));
    add(QString());
    add(QStringLiteral("//         Empty Weight = ") + forms::f0(lim.basicOperatingWeight) + QStringLiteral(" lb"));
    add(QStringLiteral("// Total Stavell Weight = ") + forms::f0(status.paxWeight) + QStringLiteral(" lb"));
    add(QStringLiteral("//  Allowable Fuel load = ") + forms::f0(status.allowableFuel) + QStringLiteral(" lb "));
    out.append(kDashes);
    add(QStringLiteral("//         Total weight = ") + forms::f0(total) + QStringLiteral(" lb "));
    out.append(kDashes);
    add(QString());
    add(QStringLiteral("Empty_weight = ") + forms::f0(lim.basicOperatingWeight) +
        QStringLiteral(" // Weight in pounds "));
    add(QStringLiteral("empty_weight_cg_position=0.0, 0, 0"));
    add(QStringLiteral(" "));

    if (lay.personStationCount <= kMaxSeparatePersons) {
        add(QStringLiteral("max_number_of_stations = ") + forms::f0(lay.stationCount));
        const int n = clampedCount(lay.stationCount);
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            out.append(stationLine(i, s.stationWeight[k], s.stationArm[k], s.stationLateral[k], s.stationVertical[k],
                                   s.stationName[k]));
        }
    } else {
        add(QStringLiteral("max_number_of_stations = ") + forms::f0(lay.cargoStationCount + 1));
        out.append(bytes(QStringLiteral("station_load.0 = ") + forms::f0(personWeight) + QStringLiteral(", ") +
                         forms::f1(personArm) + QStringLiteral(", ") + forms::f1(personLat) + QStringLiteral(", ") +
                         forms::f1(personVert) + QStringLiteral(" // All Personel (Crew + Passengers)")));
        const int end = std::min(persons + clampedCount(lay.cargoStationCount), kStationSlots);
        for (int i = persons; i < end; ++i) {
            const auto k = static_cast<std::size_t>(i);
            out.append(stationLine(i - persons + 1, s.stationWeight[k], s.stationArm[k], s.stationLateral[k],
                                   s.stationVertical[k], s.stationName[k]));
        }
    }
    add(QStringLiteral(" "));
    return out;
}

QByteArray cfgFileText(const CfgBuffer& cfg, const QList<QByteArray>& section)
{
    QByteArray out;
    const int count = std::min(cfg.cfgLineCount, static_cast<int>(cfg.cfgLines.size()));
    qsizetype size = 0;
    for (int i = 0; i < count; ++i)
        size += cfg.cfgLines[i].size() + 2;
    for (const QByteArray& row : section)
        size += row.size() + 2;
    // Written in place into room for every line; the old section's lines go, so the
    // text ends up shorter.
    out.resize(size);
    char* at = out.data();
    auto put = [&at](const QByteArray& line) {
        std::memcpy(at, line.constData(), static_cast<std::size_t>(line.size()));
        at += line.size();
        *at++ = '\r';
        *at++ = '\n';
    };
    // The header as the load found it, unless the buffer was made some other way.
    const int known = cfg.sectionStart >= 0 && cfg.sectionStart < count && isSectionHeader(cfg.cfgLines[cfg.sectionStart])
                          ? cfg.sectionStart
                          : -1;
    bool replaced = false;
    for (int i = 0; i < count; ++i) {
        const QByteArray& line = cfg.cfgLines[i];
        put(line);
        if (replaced || (known >= 0 ? i != known : !isSectionHeader(line)))
            continue;
        replaced = true;
        for (const QByteArray& row : section)
            put(row);
        // The rest of the old section goes; when the header was appended there is none.
        if (const int skip = boundedCount(cfg.sectionLineCount, count); skip > 0)
            i += skip - 1;
    }
    out.truncate(at - out.constData());
    return out;
}

} // namespace stavell
