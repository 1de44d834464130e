#include "LoadWindows.h"

#include <map>

namespace stavell {
namespace {

std::map<WindowKind, WindowProvider>& providers()
{
    static std::map<WindowKind, WindowProvider> p;
    return p;
}

} // namespace

void registerLoadWindows(WindowKind kind, WindowProvider provider)
{
    providers()[kind] = std::move(provider);
}

LoadWindow* loadWindowFor(const AircraftType& type)
{
    const auto it = providers().find(type.window);
    if (it == providers().end() || !it->second)
        return nullptr;
    return it->second(type);
}

LoadWindow* loadWindowFor(const QString& typeKey)
{
    const AircraftType* type = findType(typeKey);
    return type ? loadWindowFor(*type) : nullptr;
}

void clearLoadWindows()
{
    providers().clear();
}

} // namespace stavell
