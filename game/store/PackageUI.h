// The button of a time-limited package offer: the offered product's picture and the time left; a tap
// opens the product's buy popup, whose buy hands the product to the purchase manager.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/ItemManager.h"
#include "game/store/PackageController.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PackageUI : public engine::Cloneable<PackageUI> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;
  // While shown, an offer with a countdown runs down on the plain frame time and hides its button once
  // its time is over.
  void Update() override;

  // Shows or hides the button, then binds the offer's product (hidden when the catalogue lacks it):
  // its picture at 0.6 of its native size and, when seconds are left, the countdown.
  void Init_PackageUI(bool isActive, PackageController::Packages package, float time);
  void SetTimerText(float time);
  // "{0:00}:{1:00}:{2:00}" of the whole seconds left plus one; empty for no time left.
  static std::string TimerText(float time);
  // The buy popup of the product ("simplepopup86" with a countdown, "simplepopup85" without).
  void OnClick();
  // Starts the product's real-money purchase, then the buttons' refresh.
  void Buy_CurrencyItem();
  // One fixed step later the offer buttons hide, one more and the offers show theirs again. Runs on the
  // package offers, which outlive the hidden buttons.
  static engine::Routine RefreshTick();

  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_text;
  ItemManager::ItemInfo* m_itemInfo = nullptr;
  PackageController::Packages m_type = PackageController::Packages::end;
  float m_time = 0.0f;
  bool m_isUseTime = false;
};

}  // namespace game
