#include "game/core/KoreanParticle.h"

#include <array>
#include <cstdint>

namespace game {

namespace {

using Ending = KoreanParticle::Ending;

struct Pair {
  std::string_view afterConsonant;  // also after ㄹ, except for 으로/로
  std::string_view afterVowel;
  std::string_view afterRieul;
};

constexpr Pair kObject{"을", "를", "을"};
constexpr Pair kSubject{"이", "가", "이"};
constexpr Pair kTopic{"은", "는", "은"};
constexpr Pair kWith{"과", "와", "과"};
constexpr Pair kToward{"으로", "로", "로"};

struct Marker {
  std::string_view text;
  const Pair* pair;
};

// Longest first, so that "으로(로)" is not read as "으로" followed by "(로)".
constexpr std::array<Marker, 11> kMarkers{{
    {"으로(로)", &kToward},
    {"로(으로)", &kToward},
    {"(으)로", &kToward},
    {"을(를)", &kObject},
    {"를(을)", &kObject},
    {"이(가)", &kSubject},
    {"가(이)", &kSubject},
    {"은(는)", &kTopic},
    {"는(은)", &kTopic},
    {"과(와)", &kWith},
    {"와(과)", &kWith},
}};

// The bare forms a caller may name in Choose.
constexpr std::array<Marker, 9> kBareForms{{
    {"으로", &kToward},
    {"로", &kToward},
    {"을", &kObject},
    {"를", &kObject},
    {"이", &kSubject},
    {"가", &kSubject},
    {"은", &kTopic},
    {"는", &kTopic},
    {"과", &kWith},
}};

constexpr std::array<std::string_view, 11> kUnfilled{"(을)", "(를)", "(이)", "(가)", "(은)", "(는)",
                                                     "(와)", "(과)", "(으)", "(로)", "(으로)"};

std::string_view Form(const Pair& pair, Ending ending) {
  switch (ending) {
    case Ending::Vowel: return pair.afterVowel;
    case Ending::Rieul: return pair.afterRieul;
    case Ending::Consonant: break;
  }
  return pair.afterConsonant;
}

const Pair* PairOf(std::string_view marker) {
  for (const Marker& m : kMarkers)
    if (m.text == marker) return m.pair;
  for (const Marker& m : kBareForms)
    if (m.text == marker) return m.pair;
  if (marker == "와") return &kWith;
  return nullptr;
}

// The code point that ends text[0, end) and where it starts; nothing for broken UTF-8.
std::optional<std::pair<char32_t, size_t>> LastCodePoint(std::string_view text, size_t end) {
  if (end == 0) return std::nullopt;
  size_t start = end - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  const auto lead = static_cast<unsigned char>(text[start]);
  const size_t length = end - start;
  char32_t cp = 0;
  if (lead < 0x80 && length == 1) {
    cp = lead;
  } else if ((lead & 0xE0) == 0xC0 && length == 2) {
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0 && length == 3) {
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0 && length == 4) {
    cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  for (size_t i = start + 1; i < end; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  return std::make_pair(cp, start);
}

bool Closing(char32_t cp) {
  switch (cp) {
    case U')': case U']': case U'"': case U'\'': case U' ': case U'\u300D': case U'\u300F': case U'\u300B':
    case U'\u3009': case U'\u201D': case U'\u2019': case U'\uFF09': return true;
    default: return false;
  }
}

// A digit as Korean reads it: 영 일 이 삼 사 오 육 칠 팔 구.
constexpr std::array<Ending, 10> kDigits{Ending::Consonant, Ending::Rieul, Ending::Vowel, Ending::Consonant, Ending::Vowel,
                                         Ending::Vowel,     Ending::Consonant, Ending::Rieul, Ending::Rieul, Ending::Vowel};

Ending NumberEnding(std::string_view text, size_t end) {
  // The run of digits, commas and points that ends the number.
  size_t start = end;
  while (start > 0) {
    const char c = text[start - 1];
    if ((c >= '0' && c <= '9') || c == ',' || c == '.') --start;
    else break;
  }
  const std::string_view number = text.substr(start, end - start);
  const char last = text[end - 1];
  // After a decimal point every digit is read alone ("1.50": 일 점 오 영).
  if (number.find('.') != std::string_view::npos || last != '0') return kDigits[static_cast<size_t>(last - '0')];
  // A whole number ending in zeros ends on 십, 백, 천 or 만 (and 영 for a bare zero): all closed.
  return Ending::Consonant;
}

}  // namespace

std::optional<Ending> KoreanParticle::EndingOf(std::string_view text) {
  size_t end = text.size();
  while (end > 0) {
    // Markup closes a coloured or sized word: the word is before it.
    if (text[end - 1] == '>') {
      const size_t open = text.rfind('<', end - 1);
      if (open == std::string_view::npos) return std::nullopt;
      end = open;
      continue;
    }
    const auto last = LastCodePoint(text, end);
    if (!last) return std::nullopt;
    const auto [cp, start] = *last;
    if (Closing(cp)) {
      end = start;
      continue;
    }
    if (cp >= 0xAC00 && cp <= 0xD7A3) {
      const int final = static_cast<int>(cp - 0xAC00) % 28;
      if (final == 0) return Ending::Vowel;
      return final == 8 ? Ending::Rieul : Ending::Consonant;
    }
    if (cp >= U'0' && cp <= U'9') return NumberEnding(text, end);
    if ((cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z')) {
      // Letters by their Korean names: 엘 and 알 close on ㄹ, 엠 and 엔 on a consonant, the rest on a vowel.
      const char letter = static_cast<char>(cp >= U'a' ? cp - U'a' + U'A' : cp);
      if (letter == 'L' || letter == 'R') return Ending::Rieul;
      if (letter == 'M' || letter == 'N') return Ending::Consonant;
      return Ending::Vowel;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

std::string KoreanParticle::Choose(Ending ending, std::string_view marker) {
  const Pair* pair = PairOf(marker);
  return std::string(pair ? Form(*pair, ending) : marker);
}

std::string KoreanParticle::Resolve(std::string_view text) {
  // Every marker holds "(" : a text without one has nothing to choose.
  if (text.find('(') == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const Marker* found = nullptr;
    for (const Marker& m : kMarkers) {
      if (text.compare(i, m.text.size(), m.text) == 0) {
        found = &m;
        break;
      }
    }
    if (!found) {
      out.push_back(text[i++]);
      continue;
    }
    // After a place still to be filled ("{0}"), the choice waits for the word that fills it.
    if (!out.empty() && out.back() == '}') {
      out += found->text;
      i += found->text.size();
      continue;
    }
    out += Form(*found->pair, EndingOf(out).value_or(Ending::Consonant));
    i += found->text.size();
  }
  return out;
}

bool KoreanParticle::HasUnfilled(std::string_view text) {
  for (std::string_view mark : kUnfilled)
    if (text.find(mark) != std::string_view::npos) return true;
  return false;
}

}  // namespace game
