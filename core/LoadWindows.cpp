/*
 * Maps type keys to window providers, so a load window can be opened by key without its class
 * being known.
 */
#include "LoadWindows.h"

#include <map>

namespace stavell {
namespace {

std::map<QString, WindowProvider>& providers()
{
    // Built on the first call, so even registrations made during static initialisation find the
    // map ready.
    static std::map<QString, WindowProvider> p;
    return p;
}

} // namespace

void registerLoadWindow(const QString& typeKey, WindowProvider provider)
{
    providers()[typeKey] = std::move(provider);
}

LoadWindow* loadWindowFor(const QString& typeKey)
{
    const auto it = providers().find(typeKey);
    if (it == providers().end() || !it->second)
        return nullptr;
    return it->second();
}

void clearLoadWindows()
{
    providers().clear();
}

} // namespace stavell
