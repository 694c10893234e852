// The re-release check-in: the day calendar on up to three pages of 15 days beside the re-release
// panel; confirm always closes it.
#pragma once
#include "game/events/Popup_DailyCheck_Paged.h"

namespace game {

class Popup_DailyCheck_Reproduct : public Popup_DailyCheck_Paged {
 public:
  void Init_DailyCheck() override;
  void Init_DailyPopup() override;
  void Check_ConfirmButton() override;
  int PageCap(int page) const override;
  void OnClick_Confirm() override { Close(); }
};

}  // namespace game
