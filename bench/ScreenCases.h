// The screens the main screen's buttons reach, each as the scenario lines that bring a player to it: the
// device and save it needs (a day its event runs, the areas open), what is done once before (a first
// visit's gift), and the taps that open it. The headless and the window benchmarks open the same list.
#pragma once
#include <string>
#include <vector>

namespace bench {

struct ScreenCase {
  std::string name;
  // The device clock (UTC) of the run: a day the screen's event or season is on.
  std::string clock = "2026-12-27T01:00:00Z";
  // Scenario lines run after the first launch of a save past the first run, before the hall is filled
  // (each line of a case is one scenario line).
  std::vector<std::string> before;
  // The taps and waits that open the screen over the full hall (`tap PATH`, `wait N`, `wait Xs`,
  // `close popup`); the frames after them are the screen's.
  std::vector<std::string> open;
  // Headless: the pointer held on this object and swept to and fro while the frames are measured
  // (dragging an interior item), instead of leaving it alone.
  std::string heldDrag;
};

const std::vector<ScreenCase>& ScreenCases();

// The scenario that prepares the data folder for a case: a fresh save past the first run on the case's
// clock, launched once with the case's `before` lines, then quit.
std::string PrepareScript(const ScreenCase& screen);

}  // namespace bench
