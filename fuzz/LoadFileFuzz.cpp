/*
 * Takes one input through parse, state, text and parse again, then compares the two parsed forms
 * and the two written texts. The helpers loaded and written turn parsed data into a filled state
 * and that state into bytes, so both passes go through identical steps. Checks run from coarse to
 * fine and a failed one aborts, which lets later checks rely on earlier ones. Nothing declared
 * here outlives a run.
 */
#include "Check.h"

#include "model/AircraftCfg.h"
#include "model/LoadFile.h"
#include "model/Status.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

using stavell::LoadFileData;

namespace {

// The writer rounds positions to 3 decimals and weights to 1 and holds them as singles.
bool nearRounded(float readBack, float read, int decimals)
{
    // Half a unit of the last written decimal, plus a share of the value for single precision. A
    // weight of 170.26 written as 170.3 is off by 0.04, within 0.05. A NaN on either side fails
    // the comparison.
    const double slack = 0.5 * std::pow(10.0, -decimals) + std::ldexp(std::fabs(read), -22);
    return std::fabs(static_cast<double>(readBack) - static_cast<double>(read)) <= slack;
}

bool sameLayout(const stavell::StationLayout& a, const stavell::StationLayout& b)
{
    return a.stationCount == b.stationCount && a.personStationCount == b.personStationCount &&
           a.cargoStationCount == b.cargoStationCount && a.holdCount == b.holdCount &&
           a.crewStationCount == b.crewStationCount && a.classSeats1 == b.classSeats1 &&
           a.classSeats2 == b.classSeats2 && a.classSeats3 == b.classSeats3;
}

bool sameLimits(const stavell::AircraftLimits& a, const stavell::AircraftLimits& b)
{
    return a.maxTakeoffWeight == b.maxTakeoffWeight && a.maxLandingWeight == b.maxLandingWeight &&
           a.maxZeroFuelWeight == b.maxZeroFuelWeight && a.fuelCapacity == b.fuelCapacity &&
           a.basicOperatingWeight == b.basicOperatingWeight;
}

// The state as a load leaves it: the weights added up, and the fuel they leave.
std::unique_ptr<stavell::LoadState> loaded(const LoadFileData& data)
{
    // Order matters: the weight sum reads the stations that applyLoadFile puts in, and the
    // allowable fuel needs that sum.
    auto st = std::make_unique<stavell::LoadState>();
    stavell::applyLoadFile(data, *st);
    st->status.paxWeight = stavell::typeWeightSum(*st);
    st->status.allowableFuel = stavell::allowableFuelFor(st->limits, st->status.paxWeight);
    return st;
}

QByteArray written(const LoadFileData& data)
{
    return stavell::loadFileText(*loaded(data));
}

QString stationText(const LoadFileData::Station& s)
{
    // Nine significant digits tell any two singles apart, so a mismatch shows in the report.
    return QStringLiteral("\"%1\" %2 %3 %4 %5")
        .arg(fuzz::shown(s.name.toLatin1()))
        .arg(s.arm, 0, 'g', 9)
        .arg(s.lateral, 0, 'g', 9)
        .arg(s.vertical, 0, 'g', 9)
        .arg(s.weight, 0, 'g', 9);
}

} // namespace

// A load file that reads, put into the state and written out, reads back with the same
// names and numbers; writing that again gives the same file. Its load can be saved
// into aircraft.cfg too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    LoadFileData first;
    // Rejected input is no finding; the properties cover only what the parser accepts.
    if (!stavell::parseLoadFile(text, &first, nullptr))
        return 0;

    const QByteArray out = written(first);
    LoadFileData again;
    stavell::LoadFileProblem problem;
    fuzz::require(stavell::parseLoadFile(out, &again, &problem), "the written file reads back", [&] {
        return QStringLiteral("line %1: %2\n  written: \"%3\"")
            .arg(problem.line)
            .arg(problem.text, fuzz::shown(out.split('\n').value(problem.line - 1)));
    });
    const auto head = [&] { return QStringLiteral("written: \"%1\"").arg(fuzz::shown(out.left(300))); };
    fuzz::require(stavell::sectionFiguresFinite(*loaded(first)), "the load's figures can be saved into aircraft.cfg",
                  head);
    fuzz::require(sameLimits(again.limits, first.limits), "the limits read back as held", head);
    fuzz::require(sameLayout(again.layout, first.layout), "the counts read back as held", head);
    // Must come before the loop, which indexes both lists by the first one's size.
    fuzz::require(again.stations.size() == first.stations.size(), "every station reads back", head);
    for (std::size_t i = 0; i < first.stations.size(); ++i) {
        const LoadFileData::Station& a = first.stations[i];
        const LoadFileData::Station& b = again.stations[i];
        const auto both = [&] {
            return QStringLiteral("station %1\n  read:      %2\n  read back: %3").arg(i).arg(stationText(a), stationText(b));
        };
        fuzz::require(b.name == a.name, "each station's name reads back", both);
        fuzz::require(nearRounded(b.arm, a.arm, 3) && nearRounded(b.lateral, a.lateral, 3) &&
                          nearRounded(b.vertical, a.vertical, 3) && nearRounded(b.weight, a.weight, 1),
                      "each station's numbers read back as rounded", both);
    }
    // These values are already rounded once, so no slack is allowed here: 170.3 has to come out as
    // 170.3 again.
    const QByteArray outAgain = written(again);
    fuzz::require(outAgain == out, "writing what was read back gives the same file",
                  [&] { return fuzz::difference(out, outAgain); });
    return 0;
}
