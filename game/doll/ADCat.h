// The cat that sometimes sits in the doll workshop's room: it offers one Heart or some Dollar, and a
// tap on it plays a rewarded ad that pays the offer.
#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace game {

class GetToastEffect;

class ADCat : public engine::Cloneable<ADCat> {
 public:
  enum class ADCat_Mode { Dollar = 0, Heart = 1 };
  // The chance in percent that the offer is a Heart.
  static constexpr int m_heartPercent = 40;
  static constexpr int kDollarMin = 2000;
  static constexpr int kDollarMax = 4999;
  static constexpr float kAfterADSeconds = 2.5f;

  // The hidden cat under the room: its figure, the offer text above it, its tap box and its voice.
  static ADCat* Create(engine::GameObject* room);

  void RemapReferences(const engine::CloneMap& map) override;
  // Set-up, each time the cat shows: a new offer and mood; no taps during the first-play tutorial.
  void OnEnable() override;
  void OnMouseDown() override;

  // Rolls the offer and puts the look on.
  void Set_Cat();
  // The offer from its rolls: r below 40 a Heart, else amount Dollar hundredths.
  void Set_Offer(int roll, int amount);
  // The mood from its roll: above 4 the cat sleeps.
  void Set_Mood(int mood);
  // The look of that offer: the Halloween one during the mileage shop's Halloween event.
  const std::string& Get_Nya(ADCat_Mode mode) const;
  // The ad's two answers.
  void Reward();
  void Failed();
  // The money-gain effect above the cat.
  void Instantiate_Toast(const std::string& type, int amount);
  void Set_Moveale(bool moveable);
  // Hides the cat a moment after a reward.
  engine::Routine Timer_AfterAD();

  // Whether a tap now may ask for an ad (no popup, book, shop or workshop screen in the way).
  static bool CanTap();
  // The voice of a tap: the sleeping cat's or the awake cat's.
  const char* Tap_Sound() const { return m_StateNum > 4 ? "sfx_cat2" : "sfx_cat1"; }
  bool IsHeart() const { return m_isHeart; }
  int Amount() const { return m_amount; }
  ADCat_Mode Mode() const { return m_isHeart ? ADCat_Mode::Heart : ADCat_Mode::Dollar; }

  // The animation playing: "zzz" (looping) or "mya".
  std::string m_mya;
  std::array<std::string, 2> m_basicNya{"adcat_dollar", "adcat_heart"};
  std::array<std::string, 2> m_halloweenMya{"adcat_halloween_dollar", "adcat_halloween_heart"};
  engine::Ref<engine::TextMesh> m_dollarText;
  engine::Ref<GetToastEffect> m_moneyEffect;
  engine::Ref<engine::SpriteRenderer> m_body;
  engine::Ref<engine::BoxCollider2D> m_collider;
  engine::Ref<engine::AudioSource> m_sound;
  int m_StateNum = 0;
  bool m_isHeart = false;
  int m_amount = 0;

 private:
  void Play(const std::string& animation, bool loop);
  void Voice(const char* clip);
};

}  // namespace game
