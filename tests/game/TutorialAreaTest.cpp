// The area walkthroughs: the chat boxes' sizing from their lines, and the six scripts against the
// shipped texts (every line in both languages, each fitting its box).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/tutorial/HowtoScript.h"
#include "game/tutorial/Tutorial_Area.h"

namespace {

using game::HowtoScript;
using game::Tutorial_Area;
using AREA = HowtoScript::AREA;

TEST(TutorialAreaTest, LineWidthsCountMarkupOnlyByItsClosingMarkAndNarrowCharactersByAThird) {
  struct Case {
    const char* text;
    int width;
  };
  const Case cases[] = {
      {"", 0},
      {"AB", 72},
      {"1. 2", 48},
      // One estimate per character, whatever its bytes.
      {"차를", 72},
      {"<b>", 36},
      {"<color=#ff0000>가</color>", 108},
      // A '<' with no '>' after it hides the rest of the line.
      {"가<b", 36},
  };
  for (const Case& c : cases) EXPECT_EQ(Tutorial_Area::CalculateStringLength(c.text, 36.0f), c.width) << c.text;
}

TEST(TutorialAreaTest, ChatBoxesGrowARowForEveryWidthStepOfTheWidestLineSoFar) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    float fontSize;
    int width, height;
    float textWidth, textHeight;
  };
  const Case cases[] = {
      {"short line: the smallest box", {"가"}, 36.0f, 380, 100, 36.0f, 50.0f},
      // 31 x 40 = 1240 units: two more rows, the widths at their caps.
      {"one line of 1240", {std::string(31, 'A')}, 40.0f, 660, 200, 560.0f, 50.0f},
      // 700 then 100: the widest line is counted again after the second line.
      {"700 then 100", {std::string(14, 'A'), std::string(2, 'A')}, 50.0f, 660, 250, 560.0f, 100.0f},
      {"just under a row", {std::string(17, 'A')}, 36.0f, 652, 100, 560.0f, 50.0f},
      {"exactly a row", {std::string(31, 'A')}, 20.0f, 660, 150, 560.0f, 50.0f},
  };
  for (const Case& c : cases) {
    const Tutorial_Area::ChatBoxSize size = Tutorial_Area::ChatBoxLayout(c.lines, c.fontSize, 20.0f);
    EXPECT_EQ(size.boxWidth, c.width) << c.name;
    EXPECT_EQ(size.boxHeight, c.height) << c.name;
    EXPECT_FLOAT_EQ(size.textWidth, c.textWidth) << c.name;
    EXPECT_FLOAT_EQ(size.textHeight, c.textHeight) << c.name;
  }
}

TEST(TutorialAreaTest, EachWalkthroughHasItsTitleFeatureAndLastStep) {
  struct Case {
    AREA area;
    const char* title;
    const char* toast;
    int lastStep;
  };
  const Case cases[] = {{AREA::TeaShop, "Howto_1012", "", 12},   {AREA::Harvest, "Howto_1101", "toast_0219", 10},
                        {AREA::CreateDoll, "Howto_1201", "toast_0218", 10}, {AREA::Adventure, "Howto_1301", "toast_0223", 9},
                        {AREA::Spin, "Howto_1401", "toast_0221", 10},  {AREA::FixDoll, "Howto_1501", "toast_0225", 9}};
  for (const Case& c : cases) {
    const HowtoScript::Walk& walk = HowtoScript::Of(c.area);
    EXPECT_EQ(walk.titleCode, c.title);
    EXPECT_EQ(walk.closedToast, c.toast) << c.title;
    EXPECT_EQ(walk.feature.has_value(), c.area != AREA::TeaShop) << c.title;
    EXPECT_EQ(walk.LastStep(), c.lastStep) << c.title;
    EXPECT_EQ(HowtoScript::LineAt(c.area, 0), nullptr) << c.title;
    EXPECT_EQ(HowtoScript::LineAt(c.area, c.lastStep), nullptr) << c.title;
    // Every line names one of the five boxes each overlay has.
    EXPECT_LE(HowtoScript::MaxBox(c.area), 5) << c.title;
    for (const HowtoScript::Line& line : walk.lines) EXPECT_GE(line.box, 1) << line.code;
  }
  // Doll repair shows its last line twice, in two boxes.
  const HowtoScript::Line* seventh = HowtoScript::LineAt(AREA::FixDoll, 7);
  const HowtoScript::Line* eighth = HowtoScript::LineAt(AREA::FixDoll, 8);
  ASSERT_TRUE(seventh && eighth);
  EXPECT_EQ(seventh->code, "Howto_1508");
  EXPECT_EQ(eighth->code, "Howto_1508");
  EXPECT_EQ(seventh->box, 4);
  EXPECT_EQ(eighth->box, 5);
}

TEST(TutorialAreaTest, EveryLineIsWrittenInBothLanguagesAndFitsItsBoxUnwrapped) {
  engine::Engine engine;
  for (const char* table : {"JsonOutput_kor.json", "JsonOutput_jp.json"}) {
    const game::JsonNode texts = game::JsonManager::instance()->Get_JsonData(table, true);
    ASSERT_TRUE(texts.IsObject()) << table;
    for (int i = 0; i < HowtoScript::kAreaCount; ++i) {
      const HowtoScript::Walk& walk = HowtoScript::Of(static_cast<AREA>(i));
      // The title has its banner and the toast its own popup; only the lines go into chat boxes.
      for (const std::string& code : {walk.titleCode, walk.closedToast}) {
        if (!code.empty()) {
          EXPECT_FALSE(texts[code]["Context"].Value().empty()) << table << " " << code;
        }
      }
      for (const HowtoScript::Line& line : walk.lines) {
        const std::string& code = line.code;
        const std::string text = texts[code]["Context"].Value();
        EXPECT_FALSE(text.empty()) << table << " " << code;
        // A line wider than the text area would wrap onto a row its box has no room for.
        std::stringstream in(text);
        for (std::string line; std::getline(in, line, '\n');)
          EXPECT_LE(Tutorial_Area::CalculateStringLength(line, 36.0f), 560) << table << " " << code << ": " << line;
      }
    }
  }
}

}  // namespace
