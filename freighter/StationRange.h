#pragma once

namespace stavell::freighter {

// Exclusive end of a walk over stations 0 .. count - 1, kept inside shared arrays of
// `size` entries whatever count a load file gave.
inline int stationEnd(float count, int size)
{
    if (!(count > 0))
        return 0;
    if (count >= static_cast<float>(size))
        return size;
    return static_cast<int>(count);
}

} // namespace stavell::freighter
