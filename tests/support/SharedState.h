#pragma once

// The process-wide state and hooks the libraries keep, reset for one test: at the
// start, so no earlier test leaks in, and at the end, so this one leaks nothing.
// A test program resets only the hooks of the libraries it links (set by
// stavell_test in tests/CMakeLists.txt).

#include "forms/Random.h"

#ifdef STAVELL_TEST_DIALOGS
#include "forms/Dialogs.h"
#endif
#ifdef STAVELL_TEST_MODEL
#include "model/Catalogue.h"
#include "model/LoadState.h"
#endif
#ifdef STAVELL_TEST_CORE
#include "core/LoadWindows.h"
#endif

namespace testsupport {

// Declare it as a fixture's first member: it is then made before, and undone after,
// the windows the fixture holds.
class SharedState {
public:
    SharedState() { reset(); }
    ~SharedState() { reset(); }
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;

    static void reset()
    {
        forms::setRndSource({}); // and the generator's start state
        forms::setSecondsSource({});
        forms::setTodaySource({});
#ifdef STAVELL_TEST_DIALOGS
        forms::setInputBoxHandler({});
        forms::setMessageHandler({});
#endif
#ifdef STAVELL_TEST_MODEL
        stavell::resetState();
        stavell::setTypeKeySource({});
#endif
#ifdef STAVELL_TEST_CORE
        stavell::clearLoadWindows();
#endif
    }
};

} // namespace testsupport
