/*
 * Holds the walkthroughs in one constant table and answers lookups by area and step. Of picks the
 * walk, and LineAt and MaxBox both work through it. The table is built on the first lookup and
 * lives until the program ends, so the references and pointers handed out stay valid.
 */
#include "game/tutorial/HowtoScript.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using Line = HowtoScript::Line;
using Walk = HowtoScript::Walk;

// Lines whose speaker is the same on every line.
std::vector<Line> OneSpeaker(const char* head, std::initializer_list<std::pair<const char*, int>> lines) {
  // The pairs carry code and box only; the shared head is put between them to match the order of
  // Line's fields.
  std::vector<Line> out;
  for (const auto& [code, box] : lines) out.push_back({code, head, box});
  return out;
}

const std::array<Walk, HowtoScript::kAreaCount>& Table() {
  // The entries must follow the order of AREA, because Of uses the enum value as the index. An
  // entry left out would still compile and leave an empty walk at the end.
  static const std::array<Walk, HowtoScript::kAreaCount> table = {
      Walk{std::nullopt, "", "Howto_1012",
           {{"Howto_1001", "tutohead2", 3}, {"Howto_1002", "tutohead1", 4}, {"Howto_1003", "tutohead1", 2},
            {"Howto_1004", "tutohead1", 5}, {"Howto_1005", "tutohead2", 4}, {"Howto_1006", "tutohead1", 5},
            {"Howto_1007", "tutohead2", 2}, {"Howto_1008", "tutohead1", 2}, {"Howto_1009", "tutohead1", 3},
            {"Howto_1010", "tutohead1", 1}, {"Howto_1011", "tutohead2", 2}}},
      Walk{QuestOpen::HARVEST, "toast_0219", "Howto_1101",
           {{"Howto_1102", "tutohead2", 1}, {"Howto_1103", "tutohead1", 4}, {"Howto_1104", "tutohead1", 2},
            {"Howto_1105", "tutohead2", 4}, {"Howto_1106", "tutohead1", 2}, {"Howto_1107", "tutohead1", 2},
            {"Howto_1108", "tutohead2", 1}, {"Howto_1109", "tutohead1", 2}, {"Howto_1110", "tutohead2", 2}}},
      Walk{QuestOpen::MAKE_DOLL, "toast_0218", "Howto_1201",
           {{"Howto_1202", "tutohead1", 1}, {"Howto_1203", "tutohead2", 2}, {"Howto_1204", "tutohead1", 4},
            {"Howto_1205", "tutohead1", 4}, {"Howto_1206", "tutohead2", 4}, {"Howto_1207", "tutohead1", 2},
            {"Howto_1208", "tutohead1", 1}, {"Howto_1209", "tutohead2", 2}, {"Howto_1210", "tutohead2", 3}}},
      Walk{QuestOpen::ADVENTURE, "toast_0223", "Howto_1301",
           OneSpeaker("questman", {{"Howto_1302", 3}, {"Howto_1303", 2}, {"Howto_1304", 5}, {"Howto_1305", 3},
                                   {"Howto_1306", 1}, {"Howto_1307", 1}, {"Howto_1308", 2}, {"Howto_1309", 5}})},
      Walk{QuestOpen::SPINNING, "toast_0221", "Howto_1401",
           OneSpeaker("questman", {{"Howto_1402", 1}, {"Howto_1403", 2}, {"Howto_1404", 4}, {"Howto_1405", 5},
                                   {"Howto_1406", 2}, {"Howto_1407", 2}, {"Howto_1408", 2}, {"Howto_1409", 4},
                                   {"Howto_1410", 2}})},
      // The last two steps show the same line, the second time in another box.
      Walk{QuestOpen::FIX_DOLL, "toast_0225", "Howto_1501",
           OneSpeaker("questman", {{"Howto_1502", 1}, {"Howto_1503", 2}, {"Howto_1504", 4}, {"Howto_1505", 2},
                                   {"Howto_1506", 2}, {"Howto_1507", 3}, {"Howto_1508", 4}, {"Howto_1508", 5}})},
  };
  return table;
}

}  // namespace

// There is no range check: area must be one of the six enumerators.
const HowtoScript::Walk& HowtoScript::Of(AREA area) { return Table()[static_cast<size_t>(area)]; }

// The tea shop has 11 lines: step 1 gives "Howto_1001", step 11 gives "Howto_1011", and step 12,
// its LastStep, gives none. For the doll repair, steps 7 and 8 both give "Howto_1508", in box 4
// and then box 5.
const HowtoScript::Line* HowtoScript::LineAt(AREA area, int step) {
  const Walk& walk = Of(area);
  // The size is cast to int so that a negative step compares as negative and is rejected.
  if (step < 1 || step > static_cast<int>(walk.lines.size())) return nullptr;
  return &walk.lines[static_cast<size_t>(step - 1)];
}

// The tea shop's lines reach box 5 and the harvest's reach box 4; a walk without lines gives 0.
int HowtoScript::MaxBox(AREA area) {
  int most = 0;
  for (const Line& line : Of(area).lines) most = std::max(most, line.box);
  return most;
}

}  // namespace game
