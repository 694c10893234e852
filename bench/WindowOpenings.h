// The window benchmark's opening mode: every screen of the list opened over the full hall in a window,
// each in a process of its own, and the worst main-thread frame of its opening.
#pragma once

namespace bench {

// Runs every case (each as `window_bench opening-one N`) and prints the table; answers 0 when each
// screen opened.
int WindowOpenings(int argc, char** argv);
// One case in this process: prepares its save headless, then opens it in the window and prints one
// line "opening\\tNAME\\tHALL_WORST\\tWORST\\tMEAN\\tWHERE\\tPROBLEM" (WHERE: the worst frame's split and the step before it).
int WindowOpeningOne(int index);

}  // namespace bench
