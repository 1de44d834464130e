/*
 * Ties each label window's type key to a function that fetches the window when called, not to a
 * window already fetched.
 */
#include "Regional.h"

#include "Beech.h"
#include "DHC8.h"
#include "Emb120.h"

#include "core/LoadWindows.h"

namespace stavell::regional {

void registerLabelWindows()
{
    registerLoadWindow(emb120Type().typeKey, [] { return &Emb120(); });
    registerLoadWindow(beechType().typeKey, [] { return &Beech(); });
    registerLoadWindow(dhc8Type().typeKey, [] { return &DHC8(); });
}

} // namespace stavell::regional
