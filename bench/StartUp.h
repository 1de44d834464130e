#pragma once

namespace bench {

// The start-up benchmarks run this binary again as the program's start: when argv asks
// for one, runs it to the main window mapped and returns the exit code; otherwise -1.
int runStartUpChild(int argc, char** argv);

} // namespace bench
