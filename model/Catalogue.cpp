#include "Catalogue.h"

#include <array>

namespace stavell {
namespace {

std::function<QString()>& typeKeySource()
{
    static std::function<QString()> s;
    return s;
}

constexpr CargoZones k767Zones = {269, 16, 45000, 37800};

using W = WindowKind;

} // namespace

namespace types {
// A new type: its entry here and in aircraftTypes() below; its window holds the rest.
const AircraftType beech1900D = {"Beech 1900D", "Stavell - Beech 1900D", "beech.gif", W::SeatLabels, false, nullptr};
const AircraftType emb120 = {"Empraer EMB_120", "Stavell - Embraer EMB-120", "emb120.gif", W::SeatLabels, false,
                             nullptr};
const AircraftType dhc8300 = {"DHC-8-300", "Stavell - Bombardier DHC-8-300", "dhc8.gif", W::SeatLabels, false,
                              nullptr};
const AircraftType crj200ER = {"CRJ-200ER", "Stavell - Bombardier CRJ-200ER", "crj200.gif", W::Crj200, false,
                               nullptr};
const AircraftType b727212ADV = {"B727-212ADV", "", "B727-212ADV.gif", W::Jet, false, nullptr};
const AircraftType b737200ADV = {"B737-200ADV", "", "B737-200ADV.gif", W::Jet, false, nullptr};
const AircraftType b737300 = {"B737-300", "", "B737-300.gif", W::Jet, false, nullptr};
const AircraftType b757200 = {"B757-200", "", "B757-200.gif", W::Jet, false, nullptr};
const AircraftType b757200F = {"B757-200F", "", "B757-200F.gif", W::Jet, true, nullptr};
const AircraftType b767300ER = {"B767-300ER", "", "B767-300ER.gif", W::Jet, false, &k767Zones};
const AircraftType dc871F = {"DC-8-71F", "", "DC-8-71F.gif", W::Jet, false, nullptr};
const AircraftType dc930F = {"DC-9-30F", "", "DC-9-30F.gif", W::Jet, true, nullptr};
const AircraftType md9030 = {"MD-90-30", "", "MD-90-30.gif", W::Jet, false, nullptr};
const AircraftType dc1030F = {"DC-10-30F", "Halvo DC-10-30F", "DC-10-30F.gif", W::Freighter, true, nullptr};
} // namespace types

std::span<const AircraftType* const> aircraftTypes()
{
    using namespace types;
    static constexpr std::array<const AircraftType*, 14> all = {
        &beech1900D, &emb120,  &dhc8300, &crj200ER, &b727212ADV, &b737200ADV, &b737300,
        &b757200,    &b757200F, &b767300ER, &dc871F, &dc930F,     &md9030,     &dc1030F,
    };
    return all;
}

const AircraftType* findType(const QString& typeKey)
{
    for (const AircraftType* t : aircraftTypes())
        if (typeKey == QLatin1String(t->typeKey))
            return t;
    return nullptr;
}

QString pictureFor(const QString& typeKey)
{
    const AircraftType* t = findType(typeKey);
    return t ? QLatin1String(t->picture) : QString();
}

QString typeKey()
{
    return typeKeySource() ? typeKeySource()() : QString();
}

void setTypeKeySource(std::function<QString()> source)
{
    typeKeySource() = std::move(source);
}

const AircraftType* currentType()
{
    return findType(typeKey());
}

} // namespace stavell
