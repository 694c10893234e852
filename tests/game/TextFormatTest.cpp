/*
 * Checks TextFormat against tables of inputs and the exact texts they must give: single values,
 * composite strings, money held in hundredths, sentences dropped around placeholders, and dates
 * written and read back. The tests share no state and need no engine.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/core/TextFormat.h"

using game::TextFormat;
using namespace std::chrono;

namespace {

// The literal's type is part of the case: a float is held to seven digits and a double to fifteen
// before rounding, so changing 0.3f to 0.3 tests another rule.
struct FormatCase {
  TextFormat::Arg value;
  const char* specifier;
  const char* expected;
};

TEST(TextFormatTest, NumberSpecifiers) {
  const FormatCase cases[] = {
      {int64_t{1234567}, "N2", "1,234,567.00"},
      {12.5, "N2", "12.50"},
      {2.675, "N2", "2.68"},       // fifteen digits first, then half away from zero
      {0.3f * 3.0f, "N2", "0.90"}, // a single keeps seven digits
      {-0.001, "N2", "0.00"},      // no negative zero
      {int64_t{-1500}, "N0", "-1,500"},
      {int64_t{7}, "00", "07"},
      {int64_t{123}, "00", "123"},
      {int64_t{5}, "D2", "05"},
      {int64_t{1234}, "#,###", "1,234"},
      {int64_t{0}, "#,###", ""},
      {1.5, "0.#####", "1.5"},
      {1.0 / 3.0, "0.#####", "0.33333"},
      {12.25, "N1", "12.3"},
      {std::string("tea"), "N2", "tea"},
      {12.5f, "", "12.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextFormat::FormatValue(c.value, c.specifier), c.expected) << c.specifier << " -> " << c.expected;
  }
}

TEST(TextFormatTest, CompositeAndMoney) {
  EXPECT_EQ(TextFormat::Format("{0} has {1:N2} and {2:00}", {std::string("Mia"), 1234.5, int64_t{3}}),
            "Mia has 1,234.50 and 03");
  // A placeholder past the last argument stays in the text as written; it neither throws nor turns
  // empty.
  EXPECT_EQ(TextFormat::Format("{0} {1}", {std::string("only")}), "only {1}");
  EXPECT_EQ(TextFormat::Format("{{0}} {0}", {int64_t{1}}), "{0} 1");
  EXPECT_EQ(TextFormat::Money(123456), "1,234.56");
  EXPECT_EQ(TextFormat::Money(5), "0.05");
  EXPECT_EQ(TextFormat::Money(-250), "-2.50");
}

TEST(TextFormatTest, SentencesNamingAValueGoWhenTheValueIsNotShown) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The whole sentence around a placeholder goes, with the blank that joined it to its neighbour.
  // A text that is one such sentence, ended or not, becomes empty.
  const Case cases[] = {
      {"No ad now. Try again in {0} s.", "No ad now."},
      {"Wait {0} s. Then watch.", "Then watch."},
      {"Plain words!", "Plain words!"},
      {"{0}", ""},
      {"\xE4\xBB\x8A\xE3\x81\xAF\xE3\x80\x82{0}\xE7\xA7\x92\xE5\xBE\x8C\xE3\x80\x82", "\xE4\xBB\x8A\xE3\x81\xAF\xE3\x80\x82"},
      {"A sentence without its end {0}", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextFormat::Without_Placeholders(c.text), c.expected) << c.text;
}

TEST(TextFormatTest, DatesRoundTripAndRejectWhatIsNotADate) {
  TextFormat::TimePoint t = sys_days{year{2024} / 2 / 1} + hours{0} + minutes{5};
  EXPECT_EQ(TextFormat::FormatDate(t, "yyyyMMddHHmmss"), "20240201000500");
  EXPECT_EQ(TextFormat::ParseDate("20240201000500", "yyyyMMddHHmmss"), t);
  EXPECT_EQ(TextFormat::ParseDate("24-05-03 07:01:02", "yy-MM-dd HH:mm:ss"),
            sys_days{year{2024} / 5 / 3} + hours{7} + minutes{1} + seconds{2});
  // Two-digit years stay in this century (30 is 2030, not 1930).
  EXPECT_EQ(TextFormat::ParseDate("30-01-01 00:00:00", "yy-MM-dd HH:mm:ss"), sys_days{year{2030} / 1 / 1});
  // In order: empty, one digit short, separators the format lacks, 30 February, and a letter in
  // the last place.
  for (const char* bad : {"", "2024020100050", "2024-02-01", "20240230000000", "2024020124000a"}) {
    EXPECT_FALSE(TextFormat::ParseDate(bad, "yyyyMMddHHmmss").has_value()) << bad;
  }
}

}  // namespace
