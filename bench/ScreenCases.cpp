#include "bench/ScreenCases.h"

#include <utility>

namespace bench {

namespace {

constexpr const char* kMenu = "tap UIManager/UI_Main/BtnSpecial";

std::string MenuEntry(int n) { return "tap UIManager/UI_Main/MoreButtons/More_" + std::to_string(n); }

// Every area open, the second hall owned: each of the strip's buttons and the menu's entries leads on.
const std::vector<std::string> kOpenAreas = {"set general OpenArea \"255\""};

std::vector<std::string> With(std::vector<std::string> lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// The edit mode without its first-time question and how-to, which a player sees once.
const std::vector<std::string> kInteriorSeen = {"set general InteriorReset \"False\"", "set general INTERIOR \"True\""};
const std::vector<std::string> kInteriorOpen = {kMenu, "wait 10", MenuEntry(0), "wait 2s"};

// The runner's days, doll making open, special dolls to run (more than the four seats may order) and the
// first visit's gift taken.
const char* kRunnerDay = "2024-05-10T01:00:00Z";
const std::vector<std::string> kRunnerBefore = {
    "shelf make 1 thread_1 \"토순이\" special", "shelf make 1 thread_1 \"토돌이\" special",
    "shelf make 1 thread_1 \"토실이\" special", "shelf make 1 thread_1 \"토끼\" special",
    "shelf make 1 thread_1 \"산토끼\" special", "shelf make 1 thread_1 \"집토끼\" special", "tap UIManager/UI_Main/BtnMiniGame", "wait 2s", "close popup", "wait 1s",
    "back", "wait 1s"};
const std::vector<std::string> kRunnerOpen = {"tap UIManager/UI_Main/BtnMiniGame", "wait 2s"};
// Whatever the cover left over the window (its gift, a notice) is closed first, as a player would.
const std::vector<std::string> kRunnerStart = {
    "close popup", "wait 10", "tap UIManager/UI_MiniGame/DollSelect/BtnAdd", "wait 30",
    "tap UIManager/UI_MiniGame/DollPicker/Scroll/Viewport/Root/Doll(Clone)", "wait 30",
    "tap UIManager/UI_MiniGame/DollSelect/BtnStart", "wait 30"};

std::vector<ScreenCase> MakeCases() {
  std::vector<ScreenCase> cases;
  auto add = [&](std::string name, std::vector<std::string> open) {
    ScreenCase c;
    c.name = std::move(name);
    c.before = kOpenAreas;
    c.open = std::move(open);
    cases.push_back(std::move(c));
    return &cases.back();
  };
  add("book", {"tap UIManager/UI_Main/BtnNote", "wait 1s"});
  add("achievements", {"tap UIManager/UI_Main/BtnAchive", "wait 1s"});
  add("camera preview", {"tap UIManager/UI_Main/BtnCamera", "wait 1s"});
  add("options", {"tap UIManager/UI_Main/BtnOption", "wait 1s"});
  add("season pass", {"tap UIManager/UI_Main/BtnSeasonPass", "wait 1s"})->clock = "2026-12-29T03:00:00Z";
  add("first top-up reward", {"tap UIManager/UI_Main/BtnFirstTopup", "wait 1s"});
  add("currency shop", {"tap UIManager/UI_Main_Money/Dollar", "wait 1s"});
  add("more menu", {kMenu, "wait 1s"});
  ScreenCase* interior = add("interior edit mode", kInteriorOpen);
  interior->before = With(kOpenAreas, kInteriorSeen);
  ScreenCase* drag = add("interior item dragged", kInteriorOpen);
  drag->before = With(kOpenAreas, kInteriorSeen);
  drag->heldDrag = "Interior_funiture_chair_1";
  ScreenCase* package = add("interior package shop",
                            With(kInteriorOpen, {"tap UIManager/UI_Interior/Panel/Shops/Switch/PackageButton", "wait 1s"}));
  package->before = With(kOpenAreas, kInteriorSeen);
  add("material shop", {kMenu, "wait 10", MenuEntry(1), "wait 1s"});
  add("bag", {kMenu, "wait 10", MenuEntry(2), "wait 1s"});
  add("season pass from the menu", {kMenu, "wait 10", MenuEntry(3), "wait 1s"})->clock = "2026-12-29T03:00:00Z";
  add("mailbox", {kMenu, "wait 10", MenuEntry(4), "wait 1s"});
  add("cloud save", {kMenu, "wait 10", MenuEntry(5), "wait 1s"});
  add("options from the menu", {kMenu, "wait 10", MenuEntry(6), "wait 1s"});
  add("yarn bowl", {kMenu, "wait 10", MenuEntry(7), "wait 1s"})->clock = "2026-12-20T01:00:00Z";
  add("re-release sale", {kMenu, "wait 10", MenuEntry(9), "wait 1s"})->clock = "2025-07-17T03:00:00Z";
  ScreenCase* runner = add("runner ready screen", kRunnerOpen);
  runner->clock = kRunnerDay;
  runner->before = With(kOpenAreas, kRunnerBefore);
  ScreenCase* run = add("runner run", With(kRunnerOpen, kRunnerStart));
  run->clock = kRunnerDay;
  run->before = With(kOpenAreas, kRunnerBefore);
  add("mini-quest", {"tap UIManager/UI_Main/BtnMiniQuest", "wait 1s"});
  const std::pair<const char*, const char*> areas[] = {{"the kitchen", "Kitchen"},          {"the garden", "Tea_Harvest"},
                                                       {"the roasting room", "Tea_Roasting"}, {"the doll workshop", "Doll_Create"},
                                                       {"the spinning wheel", "Doll_Spnning"}};
  for (const auto& [name, flag] : areas) {
    add(name, {std::string("tap UIManager/UI_Main/NavigationBar/Viewport/Navigation/Navi_") + flag, "wait 2s"});
  }
  return cases;
}

}  // namespace

const std::vector<ScreenCase>& ScreenCases() {
  static const std::vector<ScreenCase> cases = MakeCases();
  return cases;
}

std::string PrepareScript(const ScreenCase& screen) {
  std::string script = "fresh\nseed 5\nlanguage kor\nzone +09:00\nclock " + screen.clock + "\npast-first-run\n";
  script += "launch Main\nwait until area Hall_First timeout 30s\n";
  // The seat-closing tutorial played too, as the other benchmarks' save has it: none holds the seats.
  script += "set general seatclose_Play \"True\"\n";
  for (const std::string& line : screen.before) script += line + "\n";
  // The second hall bought, so the full hall is both halls' seats; it opens at the next start.
  script += "give item item_addhall 1\nwait 1s\n";
  return script;
}

}  // namespace bench
