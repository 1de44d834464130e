/*
 * Turns one list of aircraft types into constants and an array of their addresses, and answers
 * lookups by key from that array. The current type isn't stored: each request asks a callback for
 * the key, which is empty until a source has been set.
 */
#include "Catalogue.h"

namespace stavell {
namespace {

std::function<QString()>& typeKeySource()
{
    // Built on first use, so a source can be set even while other files' globals are still being
    // constructed.
    static std::function<QString()> s;
    return s;
}

} // namespace

namespace types {
#define STAVELL_AIRCRAFT_TYPE(name, key, caption, picture, window, containerLine) \
    const AircraftType name = {key, caption, picture, WindowKind::window, containerLine};
#include "model/AircraftTypes.inc"
#undef STAVELL_AIRCRAFT_TYPE
} // namespace types

std::span<const AircraftType* const> aircraftTypes()
{
    // Static, so that the span returned stays valid after the call.
    static constexpr const AircraftType* all[] = {
#define STAVELL_AIRCRAFT_TYPE(name, ...) &types::name,
#include "model/AircraftTypes.inc"
#undef STAVELL_AIRCRAFT_TYPE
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
