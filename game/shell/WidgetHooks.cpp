/*
 * Connects the shared widgets to the features in two ways: small callback bundles for timers and
 * tutorial state, and static objects for the interfaces with several questions. Both look up the
 * manager when a widget asks, not when they are wired, so the answers follow the current state.
 */
#include "game/shell/WidgetHooks.h"

#include "engine/core/Component.h"
#include "game/doll/DollLook.h"
#include "game/doll/SignBoard.h"
#include "game/doll/UI_Spinning.h"
#include "game/hall/Area.h"
#include "game/hall/AreaManager.h"
#include "game/online/MoPubManager.h"
#include "game/season/MileageShopManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/ButtonStoreItem.h"
#include "game/store/ShopAccess.h"
#include "game/store/StoreManager.h"
#include "game/story/ItemPopupUI.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/IButtonTimers.h"
#include "game/widgets/IDollLook.h"
#include "game/widgets/IItemSlotContext.h"
#include "game/widgets/IRoulettePrize.h"
#include "game/widgets/IShopAccess.h"
#include "game/widgets/ITutorialState.h"

namespace game {

namespace {

// The lambdas capture nothing, so wiring again installs callbacks that behave the same.
void WireButtonTimers() {
  IButtonTimers timers;
  timers.adCoolTime = [] { return MoPubManager::Instance()->m_fCoolTimeHarvest; };
  timers.signBoardTime = [] {
    Area* area = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create);
    auto* board = area->GetComponentInChildren<SignBoard>(true);
    return board->m_currentTime;  // the doll workshop always holds its sign board
  };
  IButtonTimers::Set(std::move(timers));
}

// The three placement answers come from searching upward from the slot, so one slot widget can
// behave differently by where it sits, with no flag to set on it.
class ItemSlotContext : public IItemSlotContext {
 public:
  bool InItemPopup(const engine::Component& slot) const override { return slot.GetComponentInParent<ItemPopupUI>(true) != nullptr; }
  bool InSpinningWheel(const engine::Component& slot) const override { return slot.GetComponentInParent<UI_Spinning>(true) != nullptr; }
  bool InStoreButton(const engine::Component& slot) const override { return slot.GetComponentInParent<ButtonStoreItem>(true) != nullptr; }
  std::string SeasonCode() const override { return SeasonPassManager::instance()->m_currentSeasonCode; }
};

class RoulettePrize : public IRoulettePrize {
 public:
  bool Is_PackDollItem(int itemCode) const override { return StoreManager::instance()->Is_PackDollItem(itemCode); }
  void Pack_DollItems(int itemCode, int count) override { StoreManager::instance()->Pack_DollItems(itemCode, count); }
  // The star call with 2 is made for each counted spin, the mileage just while its event runs: a
  // count of 40 becomes 45 during the event and stays 40 outside it.
  void Count_QuestRoulette() override {
    SeasonPassManager::instance()->Get_Star_forPopup(2);
    MileageShopManager* mileage = MileageShopManager::instance();
    if (mileage->m_isEvent) {
      SeasonPassManager::instance()->Get_Mileage_forPopup(5);
      // The same 5 goes to the season pass call above and to the shop's own count, so a changed
      // amount has to be written in both lines.
      mileage->MileageCount(mileage->MileageCount() + 5);
    }
  }
};

}  // namespace

void Wire_WidgetHooks() {
  WireButtonTimers();
  static ItemSlotContext slots;
  IItemSlotContext::Set(&slots);
  static DollLook dolls;
  IDollLook::Set(&dolls);
  static RoulettePrize prize;
  IRoulettePrize::Set(&prize);
  static ShopAccess shops;
  IShopAccess::Set(&shops);
  // The flag is read inside the callback; reading it here would freeze the value it had at wiring
  // time.
  ITutorialState::Set({[] { return TutorialManager::instance()->m_isTuto; }});
}

}  // namespace game
