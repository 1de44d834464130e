#pragma once

namespace bench {

// The X window benchmark runs this binary again as the program with its shown 767
// window: when argv asks for it, runs that window until killed; otherwise -1.
int runXWindowChild(int argc, char** argv);

} // namespace bench
