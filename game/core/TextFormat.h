// The number, composite and date formats the game shows, as the original runtime wrote them
// with its invariant culture ("{0:N2}", "{0:00}", "{1}", "yyyyMMddHHmmss").
#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

class TextFormat {
 public:
  // A float keeps the seven significant digits the runtime gives a single; a double fifteen.
  using Arg = std::variant<int64_t, float, double, std::string>;
  using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

  // Composite formatting: "{0}", "{1:N2}", "{0:00}", "{0:D2}", "{0:#,###}", "{0:0.#####}".
  // A placeholder without an argument is left as written; "{{" and "}}" are braces.
  static std::string Format(std::string_view pattern, const std::vector<Arg>& args);
  // The text without its sentences that hold a placeholder ("{0}"), for a message shown without the
  // value it names; sentences end at ".", "!", "?" or their full-width forms.
  static std::string Without_Placeholders(std::string_view text);
  // One value with one format specifier ("N2", "D2", "00", "0.##", "#,###", "F1", "" for plain).
  static std::string FormatValue(const Arg& value, std::string_view specifier);

  static std::string N2(double value) { return FormatValue(value, "N2"); }
  // Money is counted in hundredths: 123456 shows as "1,234.56".
  static std::string Money(int64_t hundredths);
  // Hearts are whole: 1234 shows as "1,234".
  static std::string Hearts(int64_t hearts);
  // A count beside an item, in the one form every screen writes: 9 shows as "x9".
  static std::string Count(int64_t count) { return "x" + std::to_string(count); }

  // Date texts: "yyyyMMddHHmmss", "yy-MM-dd HH:mm:ss", "yyyyMMdd", "yyMMdd", "HH:mm" and the like.
  static std::string FormatDate(TimePoint t, std::string_view pattern);
  // Reads a text of exactly the pattern's shape; nothing when it does not fit or names no real date.
  static std::optional<TimePoint> ParseDate(std::string_view text, std::string_view pattern);
};

}  // namespace game
