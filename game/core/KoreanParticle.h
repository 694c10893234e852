// Korean particles that change with the sound they follow (을/를, 이/가, 은/는, 과/와, 으로/로): a text
// writes them as "을(를)" after a filled-in place, and the form that fits the word before it is chosen here.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

class KoreanParticle {
 public:
  // How a word ends when read aloud: on a vowel, on a final consonant, or on the final ㄹ (which takes
  // "로" where other finals take "으로").
  enum class Ending { Vowel, Consonant, Rieul };

  // The ending of the text's last word: its last Hangul syllable, a number read in Korean ("1" 일,
  // "10" 십, "1.50" ...영), or a Latin letter by its Korean name. Markup tags, spaces and closing
  // brackets or quotes after the word are passed over. Nothing when no such word ends the text.
  static std::optional<Ending> EndingOf(std::string_view text);

  // The particle for a word of that ending; marker is any written form of a pair ("을(를)", "를",
  // "(으)로", "이(가)"...). A marker that names no pair comes back as it is.
  static std::string Choose(Ending ending, std::string_view marker);

  // The text with every paired marker ("을(를)", "이(가)", "은(는)", "와(과)", "(으)로" and their
  // reversed forms) replaced by the form its preceding word takes; a marker with no word before it
  // takes the form after a final consonant, and one right after a place still to fill ("{0}을(를)")
  // is kept for the filled text. Text without markers (every Japanese text) is unchanged.
  static std::string Resolve(std::string_view text);

  // The text still holds a particle left in brackets ("(를)", "(이)", "(으)"): one a player should
  // never see.
  static bool HasUnfilled(std::string_view text);
};

}  // namespace game
