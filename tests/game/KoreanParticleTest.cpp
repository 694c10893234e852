// Korean particles chosen by the word they follow, and the shipped Korean texts that take one: each writes
// its particle in the paired form after its place, so the filled text reads right whatever fills it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/KoreanParticle.h"
#include "game/core/TextFormat.h"

namespace {

using game::KoreanParticle;
using game::TextFormat;

struct Case {
  const char* pattern;
  const char* word;
  const char* expected;
};

TEST(KoreanParticleTest, EachPairTakesTheFormOfTheWordItFollows) {
  const std::vector<Case> cases = {
      // 을/를: a final consonant, a vowel.
      {"{0}을(를) 받았어요!", "골드", "골드를 받았어요!"},
      {"{0}을(를) 받았어요!", "하트 60개", "하트 60개를 받았어요!"},
      {"{0}을(를) 받았어요!", "녹차", "녹차를 받았어요!"},
      {"{0}을(를) 받았어요!", "커피콩", "커피콩을 받았어요!"},
      {"{0}를(을) 샀어요!", "우유", "우유를 샀어요!"},
      // 이/가, 은/는, 과/와.
      {"{0}이(가) 다 떨어졌어요.", "찻잎", "찻잎이 다 떨어졌어요."},
      {"{0}이(가) 다 떨어졌어요.", "우유", "우유가 다 떨어졌어요."},
      {"{0}은(는) 어때요?", "홍차", "홍차는 어때요?"},
      {"{0}은(는) 어때요?", "밀크티", "밀크티는 어때요?"},
      {"{0}은(는) 어때요?", "레몬청", "레몬청은 어때요?"},
      {"{0}와(과) 모험 떠나기", "토끼 인형", "토끼 인형과 모험 떠나기"},
      {"{0}와(과) 모험 떠나기", "곰돌이", "곰돌이와 모험 떠나기"},
      // 으로/로: the final ㄹ takes 로 like a vowel does.
      {"{0}(으)로 바꿀까요?", "녹차", "녹차로 바꿀까요?"},
      {"{0}(으)로 바꿀까요?", "레몬청", "레몬청으로 바꿀까요?"},
      {"{0}(으)로 바꿀까요?", "별빛 케이크 한 술", "별빛 케이크 한 술로 바꿀까요?"},
      // Numbers as Korean reads them: 영, 일, 이, 삼 ... and 십, 백 for whole tens and hundreds.
      {"골드 {0}을(를) 드렸어요.", "1.50", "골드 1.50을 드렸어요."},
      {"골드 {0}을(를) 드렸어요.", "70.02", "골드 70.02를 드렸어요."},
      {"{0}을(를) 받았어요!", "하트 x1", "하트 x1을 받았어요!"},
      {"{0}을(를) 받았어요!", "하트 x60", "하트 x60을 받았어요!"},
      {"{0}을(를) 받았어요!", "하트 x4", "하트 x4를 받았어요!"},
      {"{0}(으)로 바꿀까요?", "7", "7로 바꿀까요?"},
      {"{0}(으)로 바꿀까요?", "3", "3으로 바꿀까요?"},
      {"{0}(으)로 바꿀까요?", "100", "100으로 바꿀까요?"},
      // Markup, brackets and quotes after the word are passed over.
      {"{0}을(를) 받았어요!", "<color=#ff8800>골드</color>", "<color=#ff8800>골드</color>를 받았어요!"},
      {"{0}이(가) 열렸어요.", "'로스팅실'", "'로스팅실'이 열렸어요."},
      {"{0}이(가) 열렸어요.", "인형 공방(2층)", "인형 공방(2층)이 열렸어요."},
      // Latin letters by their Korean names.
      {"{0}(으)로 로그인했어요.", "Google", "Google로 로그인했어요."},
      {"{0}을(를) 받았어요!", "VIP", "VIP를 받았어요!"},
      // Japanese needs none: its texts pass unchanged.
      {"{0}を受け取りました！", "ゴールド", "ゴールドを受け取りました！"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextFormat::Format(c.pattern, {std::string(c.word)}), c.expected) << c.pattern << " with " << c.word;
  }
}

TEST(KoreanParticleTest, MarkersWithoutAWordOrBeforeTheirFillingAreHandledAndBracketsAreFlagged) {
  // Before its place is filled the pair stays written, for the filling to choose.
  EXPECT_EQ(KoreanParticle::Resolve("{0}을(를) 받았어요!"), "{0}을(를) 받았어요!");
  // A fixed word chooses at once.
  EXPECT_EQ(KoreanParticle::Resolve("선물을(를) 받았어요!"), "선물을 받았어요!");
  // Nothing to go by: the form after a consonant, never the brackets.
  EXPECT_EQ(KoreanParticle::Resolve("을(를) 받았어요!"), "을 받았어요!");
  EXPECT_EQ(KoreanParticle::Choose(KoreanParticle::Ending::Vowel, "을"), "를");
  EXPECT_EQ(KoreanParticle::Choose(KoreanParticle::Ending::Rieul, "(으)로"), "로");
  EXPECT_EQ(KoreanParticle::Choose(KoreanParticle::Ending::Consonant, "에서"), "에서");
  EXPECT_FALSE(KoreanParticle::EndingOf("").has_value());
  EXPECT_FALSE(KoreanParticle::EndingOf("★").has_value());

  EXPECT_TRUE(KoreanParticle::HasUnfilled("골드을(를) 받았어요!"));
  EXPECT_TRUE(KoreanParticle::HasUnfilled("녹차(으)로 바꿀까요?"));
  EXPECT_FALSE(KoreanParticle::HasUnfilled("골드를 받았어요! (3/5)"));
  EXPECT_FALSE(KoreanParticle::HasUnfilled("ゴールド（1）"));
}

// A place ("{0}", "{1:N2}") followed by one form of a pair standing alone, not by the paired form nor
// as the start of a longer word.
bool BareAfterPlace(const std::string& text) {
  static const char* const kForms[] = {"으로", "을", "를", "이", "가", "은", "는", "와", "과", "로"};
  for (size_t close = text.find('}'); close != std::string::npos; close = text.find('}', close + 1)) {
    if (text.rfind('{', close) == std::string::npos) continue;
    for (const char* form : kForms) {
      const std::string f(form);
      if (text.compare(close + 1, f.size(), f) != 0) continue;
      const size_t next = close + 1 + f.size();
      if (next >= text.size()) return true;
      const auto lead = static_cast<unsigned char>(text[next]);
      // A Hangul syllable (lead bytes EA-ED) goes on with the word; "(" opens the pair.
      const bool wordGoesOn = lead >= 0xEA && lead <= 0xED;
      if (!wordGoesOn && text[next] != '(') return true;
      break;
    }
  }
  return false;
}

// Every Korean text that puts a particle right after a place writes it paired, so the word filled in
// picks it; a bare "{0}를" reads wrong after a word with a final consonant.
TEST(KoreanParticleTest, ShippedKoreanTextsWriteTheirParticlesPairedAfterAPlace) {
  engine::Engine engine;
  const game::JsonNode table = game::JsonManager::instance()->Get_JsonData("JsonOutput_kor.json", true);
  ASSERT_TRUE(table.IsObject());
  int paired = 0;
  for (const std::string& code : table.Keys()) {
    const std::string text = table[code]["Context"].Value();
    EXPECT_FALSE(BareAfterPlace(text)) << code << ": " << text;
    if (text.find("}을(를)") != std::string::npos || text.find("}이(가)") != std::string::npos) ++paired;
    // And each one reads without brackets once filled with a word of either ending.
    for (const char* word : {"골드", "커피콩"}) {
      const std::string filled = TextFormat::Format(text, {std::string(word), std::string(word), std::string(word)});
      EXPECT_FALSE(KoreanParticle::HasUnfilled(filled)) << code << ": " << filled;
    }
  }
  EXPECT_GT(paired, 10);
}

}  // namespace
