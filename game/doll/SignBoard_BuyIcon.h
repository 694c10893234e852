// The buy icon beside a closed FAST X2 sign: offers the rewarded ad or buying "item_faster" for
// 100 Heart, or the shop while a boost runs. It holds the workshop screen's buy flow until that
// screen is built.
#pragma once
#include "engine/core/Component.h"

namespace game {

class SignBoard;

class SignBoard_BuyIcon : public engine::Component {
 public:
  static constexpr int kFasterPrice = 100;

  // A tap on the icon, unless over a screen widget.
  void OnMouseUp() override;

  // No boost running: "simplepopup71" (left: the ad, right: buying); during a boost: "simplepopup52"
  // offering the shop.
  void OnClick_BuyIcon();
  // "simplepopup72" at 100 Heart; its right button buys.
  void Buy_Popup();
  // One "item_faster" for 100 Heart, or "toast_0002" when the player has fewer.
  void Buy();
  // A rewarded ad: success starts the boost, failure only reports it.
  void Show_AD();
  void Show_Fail();
  void Hall_Faster();
  // The currency shop at its hall items.
  void Open_Shop();

  SignBoard* Board() const;
};

}  // namespace game
