/*
 * Turns numbers and dates into text by patterns, and reads dates back. A number first becomes a
 * sign and a plain decimal text of its magnitude; rounding, grouping and padding then work on
 * those digits as characters, and the minus sign is added last, unless only zeros remain. Format
 * finds the numbered places of a pattern and passes each argument through FormatValue, which
 * chooses between plain, standard and custom output. Dates take a separate path, where FormatDate
 * and ParseDate walk the pattern one run of equal letters at a time.
 */
#include "game/core/TextFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/core/KoreanParticle.h"

namespace game {

namespace {

// Digits of |value| rounded to `significant` digits, as a plain decimal text ("1234.5").
std::string Significant(double value, int significant) {
  // One digit stands before the point in this notation, so the precision is one less than the
  // significant digits wanted; snprintf does the rounding.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(value));
  // buf: d.ddddde±XX -> shift into plain form.
  std::string s(buf);
  size_t e = s.find('e');
  // The exponent tells where the point belongs among the digits: 1234.5 at 7 digits prints as
  // 1.234500e+03, which gives the digits 1234500 and exponent 3, hence "1234.500".
  int exp = std::atoi(s.c_str() + e + 1);
  std::string digits;
  for (size_t i = 0; i < e; ++i) {
    if (s[i] != '.') digits += s[i];
  }
  std::string out;
  if (exp >= 0) {
    // A number with fewer digits than integer places is filled with zeros: 1e10 at 7 digits has
    // exponent 10 and needs 11 places, so four zeros follow.
    if (static_cast<int>(digits.size()) <= exp + 1) {
      out = digits + std::string(static_cast<size_t>(exp + 1) - digits.size(), '0');
    } else {
      out = digits.substr(0, static_cast<size_t>(exp + 1)) + "." + digits.substr(static_cast<size_t>(exp + 1));
    }
  } else {
    // Exponent -2 puts one zero after the point: 0.05 at 7 digits becomes "0.05000000".
    out = "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
  }
  return out;
}

// Rounds a plain decimal text half away from zero to `decimals` places.
std::string RoundDecimal(const std::string& plain, int decimals) {
  std::string intPart = plain;
  std::string frac;
  if (size_t dot = plain.find('.'); dot != std::string::npos) {
    intPart = plain.substr(0, dot);
    frac = plain.substr(dot + 1);
  }
  // Only the first dropped digit decides. The test must come before the resize, which cuts that
  // digit off.
  bool roundUp = static_cast<int>(frac.size()) > decimals && frac[static_cast<size_t>(decimals)] >= '5';
  frac.resize(static_cast<size_t>(decimals), '0');
  std::string all = intPart + frac;
  if (roundUp) {
    // The carry runs through the integer and fraction digits as one string: "9.996" at 2 places
    // gives "999", which turns into "000" and then "1000", cut again into "10.00".
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0) {
      if (all[static_cast<size_t>(i)] == '9') {
        all[static_cast<size_t>(i)] = '0';
        --i;
      } else {
        ++all[static_cast<size_t>(i)];
        break;
      }
    }
    if (i < 0) all = "1" + all;
  }
  std::string head = all.substr(0, all.size() - static_cast<size_t>(decimals));
  std::string tail = all.substr(all.size() - static_cast<size_t>(decimals));
  // Leading zeros go, but a zero integer part keeps one digit, so the head is never empty.
  size_t nz = head.find_first_not_of('0');
  head = nz == std::string::npos ? "0" : head.substr(nz);
  return decimals > 0 ? head + "." + tail : head;
}

// A comma follows a digit when the count of digits still to come is a multiple of three: "1234567"
// gets one with 6 left and one with 3 left, giving "1,234,567". Expects digits only, without sign
// or point.
std::string Group(const std::string& intDigits) {
  std::string out;
  int n = static_cast<int>(intDigits.size());
  for (int i = 0; i < n; ++i) {
    out += intDigits[static_cast<size_t>(i)];
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

// Callers test the rounded text with this, so that -0.001 at 2 places prints "0.00" and not
// "-0.00".
bool IsZeroText(const std::string& plain) { return plain.find_first_not_of("0.") == std::string::npos; }

struct Number {
  bool negative = false;
  std::string plain;  // |value| as plain decimal digits
  bool integral = false;
};

Number ToNumber(const TextFormat::Arg& v) {
  Number n;
  if (const auto* i = std::get_if<int64_t>(&v)) {
    n.negative = *i < 0;
    // Negating in unsigned arithmetic also holds for the lowest int64_t, whose magnitude does not
    // fit in the signed type.
    uint64_t mag = n.negative ? 0 - static_cast<uint64_t>(*i) : static_cast<uint64_t>(*i);
    n.plain = std::to_string(mag);
    n.integral = true;
  } else if (const auto* f = std::get_if<float>(&v)) {
    n.negative = std::signbit(*f) && *f != 0.0f;
    // Seven digits hide the noise of widening to double: 0.1f would otherwise show as
    // 0.10000000149.
    n.plain = Significant(static_cast<double>(*f), 7);
  } else if (const auto* d = std::get_if<double>(&v)) {
    n.negative = std::signbit(*d) && *d != 0.0;
    n.plain = Significant(*d, 15);
  }
  return n;
}

// Custom numeric patterns: zeros are required digits, '#' optional, ',' groups, '.' the point.
std::string Custom(const Number& n, std::string_view pattern) {
  // Traced with "#,##0.##" and 1234.5: one required integer digit, grouping on, at most two
  // decimals. Rounding gives "1234.50", the optional last zero is dropped, and the result is
  // "1,234.5".
  size_t dot = pattern.find('.');
  std::string_view intPat = pattern.substr(0, dot);
  std::string_view fracPat = dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);
  int minInt = 0;
  bool grouping = false;
  for (char c : intPat) {
    if (c == '0') ++minInt;
    if (c == ',') grouping = true;
  }
  int required = 0, optional = 0;
  for (char c : fracPat) {
    if (c == '0') ++required;
    if (c == '#') ++optional;
  }
  std::string rounded = RoundDecimal(n.plain, required + optional);
  std::string head = rounded.substr(0, rounded.find('.'));
  std::string tail = rounded.find('.') == std::string::npos ? "" : rounded.substr(rounded.find('.') + 1);
  while (static_cast<int>(tail.size()) > required && !tail.empty() && tail.back() == '0') tail.pop_back();
  // Without a required integer digit a zero head disappears: 0.5 under "#.##" gives ".5", and 0
  // under "#" gives the empty text.
  if (head == "0" && minInt == 0) head.clear();
  while (static_cast<int>(head.size()) < minInt) head = "0" + head;
  // Grouping comes after the zero padding, so padded zeros are grouped too: 5 under "0,000" gives
  // "0,005".
  if (grouping && !head.empty()) head = Group(head);
  std::string out = head;
  if (!tail.empty()) out += "." + tail;
  bool zero = IsZeroText(rounded);
  if (n.negative && !zero) out = "-" + out;
  return out;
}

}  // namespace

std::string TextFormat::FormatValue(const Arg& value, std::string_view specifier) {
  // Text arguments ignore the specifier.
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  Number n = ToNumber(value);
  if (specifier.empty()) {
    // Plain: integers as they are, floats with their significant digits and no trailing zeros.
    std::string p = n.plain;
    // Only a text with a point may lose zeros; otherwise the integer 100 would shrink to "1".
    if (p.find('.') != std::string::npos) {
      while (p.back() == '0') p.pop_back();
      if (p.back() == '.') p.pop_back();
    }
    return (n.negative && !IsZeroText(p) ? "-" : "") + p;
  }
  // Clearing this bit turns an ASCII lower-case letter into upper case, so "n0" works like "N0".
  // Anything but one of the three letters followed solely by digits is read as a custom pattern.
  char kind = static_cast<char>(specifier[0] & ~0x20);
  bool standard = (kind == 'N' || kind == 'F' || kind == 'D') &&
                  specifier.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
  if (standard) {
    // The number after D is a minimum width, after N and F a count of decimals: 7 under "D3" gives
    // "007", 2.25 under "F1" gives "2.3". Left out, it is 0 for D and 2 for the others.
    int digits = specifier.size() > 1 ? std::atoi(std::string(specifier.substr(1)).c_str()) : (kind == 'D' ? 0 : 2);
    if (kind == 'D') {
      std::string p = RoundDecimal(n.plain, 0);
      while (static_cast<int>(p.size()) < digits) p = "0" + p;
      return (n.negative && !IsZeroText(p) ? "-" : "") + p;
    }
    std::string r = RoundDecimal(n.plain, digits);
    std::string head = r.substr(0, r.find('.'));
    // The tail keeps its point here, so it can be joined to the head directly.
    std::string tail = r.find('.') == std::string::npos ? "" : r.substr(r.find('.'));
    std::string out = (kind == 'N' ? Group(head) : head) + tail;
    return (n.negative && !IsZeroText(r) ? "-" : "") + out;
  }
  return Custom(n, specifier);
}

std::string TextFormat::Without_Placeholders(std::string_view text) {
  static constexpr std::string_view kEnds[] = {".", "!", "?", "\xE3\x80\x82", "\xEF\xBC\x81", "\xEF\xBC\x9F"};
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    // The sentence runs to its first end mark (taken with it), or to the end of the text.
    size_t end = text.size();
    // The nearest mark wins, whichever it is in the list. Adding the mark's size keeps a mark of
    // several bytes whole.
    for (std::string_view mark : kEnds) {
      const size_t at = text.find(mark, start);
      if (at != std::string_view::npos && at + mark.size() <= end) end = at + mark.size();
    }
    std::string_view sentence = text.substr(start, end - start);
    start = end;
    const size_t open = sentence.find('{');
    // A closing brace counts only after the opening one. "Hello. You have {0} items. Bye!" loses
    // its middle sentence and gives "Hello. Bye!".
    const bool placeholder = open != std::string_view::npos && sentence.find('}', open) != std::string_view::npos;
    if (!placeholder) out += sentence;
  }
  // The space that led into a dropped sentence goes with it.
  const size_t last = out.find_last_not_of(' ');
  out.erase(last == std::string::npos ? 0 : last + 1);
  const size_t first = out.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : out.substr(first);
}

std::string TextFormat::Format(std::string_view pattern, const std::vector<Arg>& args) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // Doubled braces are tested before places, so "{{0}}" comes out as "{0}" and takes no
    // argument.
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    size_t close = pattern.find('}', i);
    // An opening brace that is never closed ends the scan, and the rest is copied as it stands.
    if (close == std::string_view::npos) {
      out += pattern.substr(i);
      break;
    }
    std::string_view inner = pattern.substr(i + 1, close - i - 1);
    std::string_view indexText = inner.substr(0, inner.find(':'));
    std::string_view specifier = inner.find(':') == std::string_view::npos ? std::string_view() : inner.substr(inner.find(':') + 1);
    bool numeric = !indexText.empty() && indexText.find_first_not_of("0123456789") == std::string_view::npos;
    size_t index = numeric ? static_cast<size_t>(std::atoi(std::string(indexText).c_str())) : 0;
    // A place without a plain number, or with one past the arguments, stays in the text with its
    // braces.
    if (!numeric || index >= args.size()) {
      out += pattern.substr(i, close - i + 1);
    } else {
      out += FormatValue(args[index], specifier);
    }
    // The loop's own step then passes the closing brace. Inserted text is not scanned again, so
    // braces inside an argument stay as they are.
    i = close;
  }
  // A Korean particle written after a place ("{0}을(를)") takes the form of the word put there.
  return KoreanParticle::Resolve(out);
}

std::string TextFormat::Money(int64_t hundredths) {
  bool negative = hundredths < 0;
  // Integer arithmetic throughout, so no amount is rounded: 123456 gives "1,234.56" and -5 gives
  // "-0.05".
  uint64_t mag = negative ? 0 - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
  std::string cents = std::to_string(mag % 100);
  if (cents.size() < 2) cents = "0" + cents;
  return (negative ? "-" : "") + Group(std::to_string(mag / 100)) + "." + cents;
}

std::string TextFormat::Hearts(int64_t hearts) { return FormatValue(hearts, "N0"); }

namespace {
struct Fields {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// Length of the run of the same letter at i.
size_t Run(std::string_view p, size_t i) {
  size_t j = i;
  while (j < p.size() && p[j] == p[i]) ++j;
  return j - i;
}

// The width is a minimum and nothing is cut: 5 at width 2 gives "05", 12 at width 1 stays "12".
std::string Pad(int v, size_t width) {
  std::string s = std::to_string(v);
  while (s.size() < width) s = "0" + s;
  return s;
}
}  // namespace

std::string TextFormat::FormatDate(TimePoint t, std::string_view pattern) {
  using namespace std::chrono;
  // Rounding down rather than toward zero keeps the time of day from going negative for moments
  // before 1970. No time zone is applied.
  auto days = floor<std::chrono::days>(t);
  year_month_day ymd{days};
  hh_mm_ss<milliseconds> hms{t - days};
  Fields f{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
           static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(hms.hours().count()),
           static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count())};
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    size_t n = Run(pattern, i);
    switch (c) {
      case 'y':
        // One or two letters give the last two digits of the year, so 2024 becomes "24"; longer
        // runs give the full year padded to the run's length.
        out += n <= 2 ? Pad(f.year % 100, 2) : Pad(f.year, n);
        break;
      case 'M':
        out += Pad(f.month, n);
        break;
      case 'd':
        out += Pad(f.day, n);
        break;
      case 'H':
        out += Pad(f.hour, n);
        break;
      case 'm':
        out += Pad(f.minute, n);
        break;
      case 's':
        out += Pad(f.second, n);
        break;
      default:
        out.append(n, c);
        break;
    }
    i += n;
  }
  return out;
}

std::optional<TextFormat::TimePoint> TextFormat::ParseDate(std::string_view text, std::string_view pattern) {
  using namespace std::chrono;
  // Fields the pattern does not name keep their defaults, so a pattern with only a time yields
  // that time on 1 January of year 1.
  Fields f;
  size_t pos = 0;
  for (size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    size_t n = Run(pattern, i);
    // Any other character must appear in the text exactly as often as in the pattern.
    if (std::string_view("yMdHms").find(c) == std::string_view::npos) {
      for (size_t k = 0; k < n; ++k) {
        if (pos >= text.size() || text[pos] != c) return std::nullopt;
        ++pos;
      }
      i += n;
      continue;
    }
    // A field takes exactly as many digits as it has letters, except that a single y takes two:
    // "M" reads one digit, so months from 10 on need "MM".
    size_t width = (c == 'y' && n <= 2) ? 2 : n;
    if (pos + width > text.size()) return std::nullopt;
    int v = 0;
    for (size_t k = 0; k < width; ++k) {
      char d = text[pos + k];
      if (d < '0' || d > '9') return std::nullopt;
      v = v * 10 + (d - '0');
    }
    pos += width;
    switch (c) {
      case 'y':
        // Two-digit years belong to this century: the game runs long past 2029.
        f.year = (n <= 2) ? 2000 + v : v;
        break;
      case 'M':
        f.month = v;
        break;
      case 'd':
        f.day = v;
        break;
      case 'H':
        f.hour = v;
        break;
      case 'm':
        f.minute = v;
        break;
      case 's':
        f.second = v;
        break;
    }
    i += n;
  }
  // Text left over after the pattern is refused, not ignored.
  if (pos != text.size()) return std::nullopt;
  year_month_day ymd{year{f.year}, month{static_cast<unsigned>(f.month)}, day{static_cast<unsigned>(f.day)}};
  // The calendar check refuses days such as 30 February. The fields were built from digits alone,
  // so only their upper limits need testing.
  if (!ymd.ok() || f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
  return sys_days{ymd} + hours{f.hour} + minutes{f.minute} + seconds{f.second};
}

}  // namespace game
