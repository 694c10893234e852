#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// The distinct baselines of a layout, top line first.
std::vector<float> LineBottoms(const TextLayoutResult& r) {
  std::set<float, std::greater<float>> ys;
  for (const TextRun& run : r.runs) ys.insert(run.position.y);
  return {ys.begin(), ys.end()};
}

std::string LineText(const TextLayoutResult& r, float y) {
  std::string s;
  for (const TextRun& run : r.runs) {
    if (run.position.y == y) s += run.text;
  }
  return s;
}

TextStyle Style(int size = 36) {
  TextStyle s;
  s.fontSize = size;
  s.color = Color::white();
  return s;
}

}  // namespace

TEST(TextLayoutMarkupTest, StripsKnownTagsAndKeepsTheRest) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"<color=#FF0000>red</color> and <b>bold</b>", "red and bold"},
      {"<size=50>big <color=red>both</color></size>", "big both"},
      {"<color=#11223344>alpha</color>", "alpha"},
      {"<foo>x</foo>", "<foo>x</foo>"},
      {"</b>x", "</b>x"},
      {"<color=#GGHHII>bad</color>", "<color=#GGHHII>bad</color>"},
      {"a < b > c", "a < b > c"},
      {"open <b", "open <b"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextLayout::StripMarkup(c.in), c.out) << c.in;
}

TEST(TextLayoutMarkupTest, TagsGiveColouredBoldAndSizedRuns) {
  TextLayoutResult r = TextLayout::Layout("a<color=#FF0000>b<b>c</b></color><size=60>d</size><color=blue>e</color>",
                                          Style(), {0, 0});
  ASSERT_EQ(r.runs.size(), 5u);
  EXPECT_EQ(r.runs[0].text, "a");
  EXPECT_EQ(r.runs[0].color, Color::white());
  EXPECT_FALSE(r.runs[0].bold);
  EXPECT_EQ(r.runs[1].color, Color(1, 0, 0, 1));
  EXPECT_FALSE(r.runs[1].bold);
  EXPECT_EQ(r.runs[2].color, Color(1, 0, 0, 1));
  EXPECT_TRUE(r.runs[2].bold);
  EXPECT_EQ(r.runs[3].fontSize, 60);
  EXPECT_EQ(r.runs[3].color, Color::white());
  EXPECT_EQ(r.runs[4].color, Color(0, 0, 1, 1));
  // Runs follow one another along the line.
  for (size_t i = 1; i < r.runs.size(); ++i) EXPECT_GT(r.runs[i].position.x, r.runs[i - 1].position.x);
}

TEST(TextLayoutMarkupTest, PlainStyleKeepsMarkupAsText) {
  TextStyle s = Style();
  s.richText = false;
  TextLayoutResult r = TextLayout::Layout("<b>x</b>", s, {0, 0});
  ASSERT_EQ(r.runs.size(), 1u);
  EXPECT_EQ(r.runs[0].text, "<b>x</b>");
  EXPECT_FALSE(r.runs[0].bold);
}

TEST(TextLayoutWrapTest, NarrowerBoxMakesMoreLines) {
  const char* text = "The quick brown fox jumps over the lazy dog near the tea shop";
  size_t wide = LineBottoms(TextLayout::Layout(text, Style(), {1000, 0})).size();
  size_t narrow = LineBottoms(TextLayout::Layout(text, Style(), {300, 0})).size();
  EXPECT_GT(narrow, wide);
  TextLayoutResult r = TextLayout::Layout(text, Style(), {300, 0});
  EXPECT_LE(r.size.x, 300.0f);
  // Words stay whole: every line ends at a word's end.
  for (float y : LineBottoms(r)) {
    std::string line = LineText(r, y);
    EXPECT_NE(line.back(), ' ') << line;
    EXPECT_NE(std::string(text).find(line), std::string::npos) << line;
  }
}

TEST(TextLayoutWrapTest, NoWrapWithoutWidthOrWhenOff) {
  const char* text = "one two three four five six seven";
  EXPECT_EQ(LineBottoms(TextLayout::Layout(text, Style(), {0, 0})).size(), 1u);
  TextStyle s = Style();
  s.wrap = false;
  EXPECT_EQ(LineBottoms(TextLayout::Layout(text, s, {100, 0})).size(), 1u);
}

TEST(TextLayoutWrapTest, KoreanAndJapaneseWrapWithoutSpaces) {
  for (const char* text : {"찻집에오신것을환영합니다찻집에오신것을환영합니다", "ようこそ茶屋へようこそ茶屋へようこそ茶屋へ"}) {
    TextLayoutResult r = TextLayout::Layout(text, Style(), {300, 0});
    EXPECT_GE(LineBottoms(r).size(), 3u) << text;
    EXPECT_LE(r.size.x, 300.0f) << text;
    EXPECT_EQ(TextLayout::StripMarkup(text), [&] {
      std::string all;
      for (const TextRun& run : r.runs) all += run.text;
      return all;
    }()) << text;
  }
}

TEST(TextLayoutWrapTest, ClosingMarkNeverStartsALine) {
  // A box exactly three glyphs wide: the full stop after them must take the last glyph along.
  float three = TextLayout::Measure("あああ", Style()).x;
  TextLayoutResult r = TextLayout::Layout("あああ。あ", Style(), {three + 0.5f, 0});
  auto lines = LineBottoms(r);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(LineText(r, lines[0]), "ああ");
  EXPECT_EQ(LineText(r, lines[1]), "あ。あ");
}

TEST(TextLayoutWrapTest, LastLineNeverHoldsOneLoneGlyphWhenTheLineBeforeCanGiveOne) {
  struct Case {
    const char* text;
    const char* fits;  // what exactly fills the box's width
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      // Five glyphs in a four-glyph box: not "ああああ" / "あ" but "あああ" / "ああ".
      {"あああああ", "ああああ", "あああ", "ああ"},
      // A lone word after a full line takes the word before it along.
      {"aa bb cc d", "aa bb cc", "aa bb ", "cc d"},
  };
  for (const Case& c : cases) {
    TextLayoutResult r = TextLayout::Layout(c.text, Style(), {TextLayout::Measure(c.fits, Style()).x + 0.5f, 0});
    auto lines = LineBottoms(r);
    ASSERT_EQ(lines.size(), 2u) << c.text;
    EXPECT_EQ(LineText(r, lines[0]), std::string(c.first).substr(0, std::string(c.first).find_last_not_of(' ') + 1)) << c.text;
    EXPECT_EQ(LineText(r, lines[1]), c.last) << c.text;
  }
  // Two glyphs that cannot share a line stay one a line: nothing is gained by moving.
  TextLayoutResult two = TextLayout::Layout("必須", Style(), {TextLayout::Measure("必", Style()).x + 0.5f, 0});
  EXPECT_EQ(LineBottoms(two).size(), 2u);
}

TEST(TextLayoutWrapTest, KoreanBreaksBetweenWordsNotInsideThem) {
  // "포근한 겨울 마을 초대장" in a box a little narrower than the whole: the last word moves down whole.
  const char* text = "포근한 겨울 마을 초대장";
  TextLayoutResult r = TextLayout::Layout(text, Style(), {TextLayout::Measure("포근한 겨울 마을 초대", Style()).x, 0});
  auto lines = LineBottoms(r);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(LineText(r, lines[0]), "포근한 겨울 마을");
  EXPECT_EQ(LineText(r, lines[1]), "초대장");
}

TEST(TextLayoutWrapTest, WordLongerThanTheBoxBreaksAtGlyphs) {
  TextLayoutResult r = TextLayout::Layout("Supercalifragilisticexpialidocious", Style(), {150, 0});
  EXPECT_GE(LineBottoms(r).size(), 3u);
  EXPECT_LE(r.size.x, 150.0f);
}

TEST(TextLayoutWrapTest, NewlinesBreakAndEmptyLinesTakeRoom) {
  float one = TextLayout::Measure("a", Style()).y;
  EXPECT_FLOAT_EQ(TextLayout::Measure("a\nb", Style()).y, one * 2);
  EXPECT_FLOAT_EQ(TextLayout::Measure("a\n\nb", Style()).y, one * 3);
  TextStyle spaced = Style();
  spaced.lineSpacing = 2.0f;
  EXPECT_GT(TextLayout::Measure("a\nb", spaced).y, TextLayout::Measure("a\nb", Style()).y);
}

TEST(TextLayoutMeasureTest, SizeGrowsWithTextAndFontSize) {
  Vector2 shortText = TextLayout::Measure("tea", Style());
  Vector2 longText = TextLayout::Measure("tea and cake", Style());
  EXPECT_GT(shortText.x, 0.0f);
  EXPECT_GT(longText.x, shortText.x);
  EXPECT_FLOAT_EQ(longText.y, shortText.y);
  EXPECT_GT(TextLayout::Measure("tea", Style(72)).x, shortText.x * 1.5f);
  EXPECT_GT(TextLayout::Measure("<size=72>tea</size>", Style()).y, shortText.y);
  // Markup takes no room.
  EXPECT_FLOAT_EQ(TextLayout::Measure("<color=red>tea</color>", Style()).x, shortText.x);
  // Wrapping at a width answers a taller, narrower size.
  Vector2 wrapped = TextLayout::Measure("tea and cake and more tea", Style(), 200);
  EXPECT_LE(wrapped.x, 200.0f);
  EXPECT_GT(wrapped.y, shortText.y);
}

TEST(TextLayoutAlignTest, AnchorsPlaceTheTextInTheBox) {
  const Vector2 box{600, 400};
  const Vector2 size = TextLayout::Measure("tea", Style());
  struct Case {
    TextAnchor anchor;
    float left;    // expected x of the text
    float bottom;  // expected lower edge of the line
  } cases[] = {
      {TextAnchor::UpperLeft, 0, box.y - size.y},
      {TextAnchor::UpperRight, box.x - size.x, box.y - size.y},
      {TextAnchor::MiddleCenter, (box.x - size.x) / 2, (box.y - size.y) / 2},
      {TextAnchor::LowerCenter, (box.x - size.x) / 2, 0},
      {TextAnchor::LowerRight, box.x - size.x, 0},
  };
  const TextLayoutResult top = TextLayout::Layout("tea", Style(), {box.x, 0});
  const float runAboveLineBottom = top.runs[0].position.y;  // the run's offset inside its line
  for (const Case& c : cases) {
    TextStyle s = Style();
    s.alignment = c.anchor;
    TextLayoutResult r = TextLayout::Layout("tea", s, box);
    ASSERT_EQ(r.runs.size(), 1u);
    EXPECT_NEAR(r.runs[0].position.x, c.left, 0.01f) << static_cast<int>(c.anchor);
    EXPECT_NEAR(r.runs[0].position.y - runAboveLineBottom, c.bottom, 0.01f) << static_cast<int>(c.anchor);
  }
}

namespace {

// Faces are few and set to each size in turn: a face taken over from another size measures as a face
// opened at its own size would, and the open faces stay few however many sizes are asked for.
TEST(FontLibraryTest, ManySizesShareAFewFacesAndMeasureAsTheirOwn) {
  FontLibrary& fonts = FontLibrary::Get();
  if (!fonts.available()) GTEST_SKIP() << "no font file on this machine";
  const std::string text = "가나다 こんにちは 123";
  std::vector<float> first;
  for (int size = 10; size < 40; ++size) first.push_back(fonts.MeasureRun(text, size, false).x);
  // Widths grow with the size, so no size was measured on a face still set to another.
  for (size_t i = 1; i < first.size(); ++i) EXPECT_GE(first[i], first[i - 1]) << "size " << 10 + i;
  EXPECT_GT(first.back(), first.front() * 3.0f);
  // Asked again in another order, every size measures the same.
  for (int size = 39; size >= 10; size -= 3) {
    EXPECT_EQ(fonts.MeasureRun(text, size, false).x, first[static_cast<size_t>(size - 10)]) << "size " << size;
    EXPECT_GT(fonts.Ascent(size, true), 0.0f);
  }
  EXPECT_LE(fonts.openFaces(), 12u);
}

// The faces are opened on a worker from the first use, a full share of each weight, so the sizes most
// texts use are served without opening another, while the main thread measures in the meantime.
TEST(FontLibraryTest, FacesOpenedAheadServeTheCommonSizesWithoutMore) {
  FontLibrary& fonts = FontLibrary::Get();
  if (!fonts.available()) GTEST_SKIP() << "no font file on this machine";
  EXPECT_GT(fonts.MeasureRun("가나다", 30, true).x, 0.0f);  // while the worker may still be opening
  fonts.WaitForOpened();
  // Two faces a weight: the other common sizes are set on them, never opened.
  EXPECT_EQ(fonts.openFaces(), 4u);
  for (int size : {24, 26, 28, 30, 32, 34, 36}) {
    for (bool bold : {false, true}) {
      EXPECT_NE(fonts.Font(size, bold), nullptr) << size << (bold ? " bold" : "");
      EXPECT_GT(fonts.MeasureRun("こんにちは", size, bold).x, 0.0f);
    }
  }
  EXPECT_EQ(fonts.openFaces(), 4u);
}

}  // namespace
