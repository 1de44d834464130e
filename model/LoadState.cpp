#include "LoadState.h"

#include <algorithm>
#include <memory>

namespace stavell {
namespace {

std::unique_ptr<LoadState>& instance()
{
    static std::unique_ptr<LoadState> s = std::make_unique<LoadState>();
    return s;
}

} // namespace

LoadState& state()
{
    return *instance();
}

void resetState()
{
    instance() = std::make_unique<LoadState>();
}

void clearStationVerticals(int first, int last)
{
    auto& v = state().stations.stationVertical;
    first = std::max(first, 0);
    last = std::min(last, kVerticalSlots - 1);
    for (int i = first; i <= last; ++i)
        v[static_cast<std::size_t>(i)] = 0;
}

} // namespace stavell
