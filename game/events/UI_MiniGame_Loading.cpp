/*
 * Runs a countdown that starts with Init and ends in Update, which hides the cover and then tries
 * the starter gift. The gift is tried each time the cover lifts, and an entry in the save's
 * general info keeps it from being given twice.
 */
#include "game/events/UI_MiniGame_Loading.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/events/MiniGameController.h"
#include "game/events/MiniGameTexts.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"

namespace game {

void UI_MiniGame_Loading::Init(const std::string& dateText) {
  gameObject()->SetActive(true);
  PopupManager* words = PopupManager::instance();
  if (m_titleText) m_titleText->text = words->GetOutputContext(MiniGameTexts::kTitle);
  if (m_dateText) m_dateText->text = dateText;
  if (m_loading) m_loading->text = words->GetOutputContext(MiniGameTexts::kLoading);
  if (m_tip) m_tip->text = words->GetOutputContext(MiniGameTexts::kTip);
  // m_loading_time is the full length and stays as set; m_loadingTime is the part still to run.
  m_loadingTime = m_loading_time;
}

void UI_MiniGame_Loading::Update() {
  m_loadingTime -= engine::Time::deltaTime();
  if (m_loadingTime > 0.0f) return;
  m_loadingTime = m_loading_time;
  // Hidden before the gift, so the gift popup is not raised while the cover is still up.
  gameObject()->SetActive(false);
  Doll_Exception();
}

void UI_MiniGame_Loading::Doll_Exception() {
  SaveManager* save = SaveManager::instance();
  // Whatever non-empty value is stored counts as already given; the text "True" itself is not
  // compared.
  if (!save->Get_GeneralInfo(MiniGameController::kKeyException).empty()) return;
  ItemManager* items = ItemManager::instance();
  // Collects the codes of items that were found, so the popup names just what was handed out. An
  // unknown name is skipped, and the entry is saved all the same.
  std::vector<int> codes;
  if (ItemManager::ItemInfo* set = items->Get_ItemInfo(std::string("paper_set_1"))) {
    StoreManager::instance()->Pack_DollItems(set->m_iItemCode, 1);
    codes.push_back(set->m_iItemCode);
  }
  for (const char* name : {"spethread_27", "Cotton_Special"}) {
    if (ItemManager::ItemInfo* info = items->Get_ItemInfo(std::string(name))) {
      items->Add_Item(info, 5);
      codes.push_back(info->m_iItemCode);
    }
  }
  save->Save_GeneralInfo(MiniGameController::kKeyException, "True");
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_GettingPopup(popups->GetOutputContext(MiniGameTexts::kGiftTitle), MiniGameTexts::kGiftText, codes,
                                PopupNotice::POPUP_TYPE::NORMAL, "");
}

}  // namespace game
