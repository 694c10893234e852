/*
 * Checks the speech bubble sizing and the text measures of TextCalculater on fixed strings, with
 * no engine or fixture needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/widgets/TextCalculater.h"

using game::TextCalculater;

namespace {

TEST(TextCalculater, BubbleSizes) {
  struct Case {
    std::string text;
    float boxW, boxH, textW, textH;
  };
  // In each row the box is 100 wider and 40 taller than its text area. Going from 40 to 70 letters
  // keeps the width at 660 and adds 50 to both heights. The tagged row has 33 characters but 10
  // visible ones, so it sizes like Hello.
  const Case cases[] = {
      {"", 410, 140, 310, 100},
      {"Hello", 410, 140, 310, 100},
      {std::string(40, 'a'), 660, 140, 560, 100},
      {std::string(70, 'a'), 660, 190, 560, 150},
      {"<color=#ff0000>" + std::string(10, 'a') + "</color>", 410, 140, 310, 100},
  };
  for (const Case& c : cases) {
    engine::Vector2 box, area;
    TextCalculater::TextBoxSizeCalculate(box, area, c.text);
    EXPECT_FLOAT_EQ(box.x, c.boxW) << c.text;
    EXPECT_FLOAT_EQ(box.y, c.boxH) << c.text;
    EXPECT_FLOAT_EQ(area.x, c.textW) << c.text;
    EXPECT_FLOAT_EQ(area.y, c.textH) << c.text;
  }
}

TEST(TextCalculater, AWideFirstLineMakesLaterLinesGrowTheBubble) {
  engine::Vector2 wideFirst, wideLast, area;
  // Both strings hold the same two lines, so only their order can explain the difference in
  // height.
  TextCalculater::TextBoxSizeCalculate(wideFirst, area, std::string(40, 'a') + "\nhi");
  TextCalculater::TextBoxSizeCalculate(wideLast, area, "hi\n" + std::string(40, 'a'));
  EXPECT_GT(wideFirst.y, wideLast.y);
}

TEST(TextCalculater, KoreanCountsDoubleAndTagsNotAtAll) {
  EXPECT_EQ(TextCalculater::GetByte("가나다"), 6);
  // The result is 3 and not 5: the lines ab and abc are not added together.
  EXPECT_EQ(TextCalculater::GetByte("<b>ab</b>\nabc"), 3);
  EXPECT_EQ(TextCalculater::CalculateStringLength("a1 ?"), 10 + 6 + 6 + 20);
}

}  // namespace
