/*
 * Runs the shop tutorial from both sides. Play_Script_Shop sets up the overlay, the store and the
 * more menu for the step at m_index and then shows its row; the OnClick hooks take the player's
 * taps and call Play_Tutorial to go on. Each hook records its call first and then leaves unless
 * the shop tutorial is running. Both sides share the pointing hand in overlay group 1, which is
 * emptied before a new target is set.
 */
#include "game/tutorial/TutorialShopScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/core/Transform.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Main_More.h"
#include "game/online/AnalyticsManager.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/Tutorial_UI.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

namespace {
using STATE = TutorialManager::STATE;

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void TutorialShopScript::Play_Script_Shop(TutorialManager& t, const TutorialManager::TutorialDataData& row) {
  Tutorial_UI* ui = t.m_overlay;
  UI_Main* main = UIManager::instance()->UI_MAIN();
  StoreManager* store = StoreManager::instance();
  // A null target still clears the group, so a step whose button can't be found shows no hand
  // rather than the last step's.
  auto point = [ui](int index, engine::GameObject* target) {
    if (!ui) return;
    ui->Clear_Group(1);
    if (target) ui->Point_At(1, index, target);
  };
  switch (t.m_index) {
    case 2:
    case 4:
      if (ui) ui->Clear_Chat();
      if (t.m_index == 4) {
        if (ui) ui->Show_Buttons(false, true);
        point(0, main ? main->m_btnSpecial.get() : nullptr);
      }
      break;
    case 6:
      if (ui) ui->Show_Buttons(false, true);
      point(2, BuyButton());
      break;
    case 7:
      if (ui) ui->Clear_Chat();
      store->Close_Shop();
      break;
    case 8:
      // The more menu is tapped from code first, so that it is out when MoreEntry looks for the
      // bag's entry below.
      if (main && main->m_more) main->m_more->OnClick_More();
      if (ui) {
        ui->Clear_Chat_head(true);
        ui->Clear_Chat();
      }
      // Our menu keeps the bag as its third entry; the next step opens it.
      point(1, MoreEntry(2));
      break;
    case 9:
      if (ui) {
        ui->Clear_Chat();
        ui->Show_Buttons(true, true);
        ui->Clear_Group(1);
      }
      // The bag the hand pointed at opens, and the menu under it folds away.
      if (main && main->m_more && main->m_more->IsOpen()) main->m_more->Disable_More();
      store->Open_Bag();
      break;
    case 10:
    case 11:
      if (ui) {
        if (t.m_index == 10) ui->Clear_Chat(); else ui->Clear_Chat_head(true);
        ui->Show_Buttons(true, true);
        ui->Clear_Group(1);
      }
      break;
    case 12:
      if (ui) ui->Clear_Group(1);
      store->Close_Bag();
      break;
    default: break;
  }
  // The row comes last, so the Clear_Chat calls above remove the previous step's text and not this
  // one's. Steps without a case come straight here.
  t.Show_Row(row);
}

engine::GameObject* TutorialShopScript::MoreEntry(int index) {
  engine::GameObject* menu = engine::GameObject::Find("MoreButtons");
  if (!menu) return nullptr;
  const auto& entries = menu->transform()->children();
  // With two children in the menu, index 2 gives null, and the callers then point at nothing.
  return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index]->gameObject() : nullptr;
}

engine::GameObject* TutorialShopScript::BuyButton() {
  engine::GameObject* shop = StoreManager::instance()->m_storePopup.get();
  PopupShopInfo* info = shop ? shop->GetComponentInChildren<PopupShopInfo>(true) : nullptr;
  return info && info->m_button ? info->m_button->gameObject() : nullptr;
}
void TutorialShopScript::OnClick_Bag(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "OnClick_Bag");
  // The index names the next step to play: while step 8's hand is on the bag it already stands at
  // 9, and Play_Tutorial then runs case 9, which opens the bag.
  if (!t.Is(STATE::shop) || t.m_index != 9) return;
  t.Play_Tutorial();
}

void TutorialShopScript::OnClick_Menu(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "OnClick_Menu");
  // Past index 5 a tap on the menu leaves the hand where the later steps put it.
  if (!t.Is(STATE::shop) || t.m_index > 5 || !t.m_overlay) return;
  t.m_overlay->Clear_Group(1);
  // The menu is opening: its shop entry is the second.
  if (engine::GameObject* entry = MoreEntry(1)) t.m_overlay->Point_At(1, 1, entry);
}

void TutorialShopScript::OnClick_Shop(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "OnClick_Shop");
  if (!t.Is(STATE::shop)) return;
  if (t.m_overlay) {
    SetActive(t.m_overlay->m_character_L.get(), false);
    t.m_overlay->Clear_Group(1);
    t.m_overlay->Clear_Chat();
  }
  t.Grant(STATE::shop);
  StoreManager* store = StoreManager::instance();
  // The shop is turned to the lesson's item before the tutorial goes on, because step 6 puts the
  // hand on the buy button of this same info panel.
  store->ChangeCategory("tea_mat");
  store->ChangeSubCategory("tea_mat", "nontea");
  if (engine::GameObject* shop = store->m_storePopup.get())
    if (PopupShopInfo* info = shop->GetComponentInChildren<PopupShopInfo>(true)) info->DisplayItemInfo(1501);
  t.Play_Tutorial();
  // Called after Play_Tutorial so that it overrides the buttons a step sets, such as the (false,
  // true) of step 6.
  if (t.m_overlay) t.m_overlay->Show_Buttons(true, true);
}

void TutorialShopScript::OnClick_Buy(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "OnClick_Buy");
  if (!t.Is(STATE::shop)) return;
  AnalyticsManager::instance()->Analytics("act_newbie_purchasecoffee", "");
  if (t.m_overlay) {
    t.m_overlay->Show_Buttons(true, true);
    // The old hand goes before Play_Tutorial, since clearing afterwards would also remove one that
    // the new step sets.
    t.m_overlay->Clear_Group(1);
  }
  t.Play_Tutorial();
}
}  // namespace game
