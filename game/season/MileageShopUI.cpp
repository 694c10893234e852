/*
 * Draws the event shop from the manager's state and turns reset clicks into a payment followed by
 * a new lineup. Init_UI fills the texts, slots and buttons and may run again, since existing slot
 * widgets are reused. Update reads the timer and currency count from the manager each frame, so
 * neither has to be pushed. Each reset path passes the m_canReset gate, is paid for in its own way
 * and ends in Do_Reset, which closes the gate for one second.
 */
#include "game/season/MileageShopUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/MoPubManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/EventQuestController.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopChat.h"
#include "game/season/MileageShopDraw.h"
#include "game/season/MileageShopItem.h"
#include "game/season/MileageShopManager.h"
#include "game/season/MileageShopPackageList.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/GetToastEffect.h"

namespace game {

namespace {
std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }
using Type = MileageShopManager::MileageShop_Type;
}  // namespace

void MileageShopUI::Init_UI(const std::vector<std::string>& keys) {
  m_canReset = true;
  Set_Text();
  Set_Slots(keys);
  Button_Active();
  if (m_packChat) m_packChat->Init();
  if (m_packageList) m_packageList->Init();
}

// Opening the screen counts as quest progress: each activation reports one "Go/Hall" to the
// current event quest.
void MileageShopUI::OnEnable() { QuestManager::instance()->EventQuestController().SetCondition_CurrentEventQuest("Go/Hall", 1); }

// A lock taken just before closing must not carry over to the next visit.
void MileageShopUI::OnDisable() { m_canReset = true; }

void MileageShopUI::Update() {
  MileageShopManager* shop = MileageShopManager::instance();
  if (m_remainTimeText)
    m_remainTimeText->text = TextFormat::Format(Text("system_0516"), {MileageShopDraw::TimerText(shop->TIME())});
  if (m_candyCount) m_candyCount->text = std::to_string(shop->MileageCount());
}

void MileageShopUI::OnClick_Back() { gameObject()->SetActive(false); }

void MileageShopUI::Set_Text() {
  MileageShopManager* shop = MileageShopManager::instance();
  std::string title, subTitle;
  // There is a case for each of the four event types and no default, so a type added without its
  // own case would leave both titles empty.
  switch (shop->Get_MileageShopType()) {
    case Type::HALLOWEEN: title = Text("system_0558"); subTitle = Text("system_0557"); break;
    // The other events name the days they run.
    case Type::NEWYEAR: title = Text("system_0880"); subTitle = shop->Get_DateText(); break;
    case Type::CHRISTMAS: title = Text("system_0586"); subTitle = shop->Get_DateText(); break;
    case Type::SUMMER: title = Text("system_0661"); subTitle = shop->Get_DateText(); break;
  }
  if (m_title) m_title->text = title;
  if (m_subTitle) m_subTitle->text = subTitle;
  if (m_warningText) m_warningText->text = Text("system_0515");
  if (m_candyCount) m_candyCount->text = std::to_string(shop->MileageCount());
}

void MileageShopUI::Set_Slots(const std::vector<std::string>& keys) {
  if (m_mileageSlotList.empty()) Create_Slots(keys);
  else Refresh_Slots(keys);
}

void MileageShopUI::Create_Slots(const std::vector<std::string>& keys) {
  if (!m_slotPrefab || !m_root) return;
  for (const std::string& key : keys) {
    MileageShopItem* slot = m_slotPrefab(m_root);
    slot->Init(key);
    slot->gameObject()->SetActive(true);
    m_mileageSlotList.emplace_back(slot);
  }
}

// Rebinds widgets by position. With nine widgets and seven keys, widgets 0 to 6 are shown and
// given their keys while 7 and 8 are hidden, ready for a longer lineup. With seven widgets and
// nine keys, the last loop builds the two that are lacking.
void MileageShopUI::Refresh_Slots(const std::vector<std::string>& keys) {
  // A lineup shorter than the widgets (a table too small to fill nine) hides the rest.
  for (size_t i = 0; i < m_mileageSlotList.size(); ++i) {
    MileageShopItem* slot = m_mileageSlotList[i].get();
    if (!slot) continue;
    slot->gameObject()->SetActive(i < keys.size());
    if (i < keys.size()) slot->Init(keys[i]);
  }
  if (keys.size() > m_mileageSlotList.size() && m_slotPrefab && m_root) {
    for (size_t i = m_mileageSlotList.size(); i < keys.size(); ++i) {
      MileageShopItem* slot = m_slotPrefab(m_root);
      slot->Init(keys[i]);
      slot->gameObject()->SetActive(true);
      m_mileageSlotList.emplace_back(slot);
    }
  }
}

void MileageShopUI::Button_Active() {
  if (m_warningSubText) m_warningSubText->text = Text("system_0589");
  if (m_dollorButton) {
    m_dollorButton->gameObject()->SetActive(false);
    m_dollorButton->Initiate(TextFormat::Format(Text("system_0518"), {int64_t{100}}), "", "button_normal", "icon_money");
  }
  // The words say what each costs; an icon beside them would cover the text on these buttons.
  if (m_heartButton) m_heartButton->Initiate(Text("system_0588"), "", "button_normal", "");
  if (m_heartResetButton) m_heartResetButton->Initiate(Text("system_0590"), "", "button_normal", "");
}

// The lock comes after the reset because Init_UI sets m_canReset to true; taken first, it would be
// undone by a refresh that passes through Init_UI.
void MileageShopUI::Do_Reset() {
  MileageShopManager::instance()->Reset_Time();
  Tick();
}

void MileageShopUI::Tick() {
  m_canReset = false;
  Invoke([this] { m_canReset = true; }, 1.0f, "Tick");
}

void MileageShopUI::OnClick_Reset_Heart() {
  if (!m_canReset) return;
  ItemManager* items = ItemManager::instance();
  // The balance is tested before anything is taken: with a price of 1, no hearts gives a toast and
  // keeps the lineup, while one heart leaves 0 and goes on to the reset.
  if (items->Heart() < m_heart) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0002");
    return;
  }
  items->Heart(items->Heart() - m_heart);
  // The main screen shows the cost when it exists; the second toast appears at this screen's own
  // anchor.
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast("Heart", -m_heart);
  Instantiate_Toast("Heart", -m_heart);
  Do_Reset();
}

void MileageShopUI::OnClick_Reset_Dollar() {
  if (!m_canReset) return;
  ItemManager* items = ItemManager::instance();
  // Exactly m_dollar is enough: 10000 leaves 0 and resets, 9999 stops here with nothing taken.
  if (items->Dollar() < m_dollar) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0001");
    return;
  }
  items->Dollar(items->Dollar() - m_dollar);
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast("Dollar", -m_dollar);
  Instantiate_Toast("Dollar", -m_dollar);
  Do_Reset();
}

void MileageShopUI::OnClick_Reset_AD() {
  if (!m_canReset) return;
  // The reward callback may come after this screen is gone, so it holds a Ref and tests it rather
  // than using this directly. The click itself resets nothing.
  engine::Ref<MileageShopUI> self(this);
  MoPubManager::instance()->Show_Reward_Ad([self] { if (self) self->Reset_AD(); }, nullptr, "mileage_reset",
                                           "mileage_reset_fail");
}

void MileageShopUI::Reset_AD() { Do_Reset(); }

void MileageShopUI::Instantiate_Toast(const std::string& type, int amount) {
  // A type other than "Dollar" uses the heart anchor. Without the effect or the anchor only the
  // toast is dropped; the payment has already been made.
  engine::Transform* anchor = type == "Dollar" ? m_dollarPos : m_heartPos;
  if (!m_moneyEffect || !anchor) return;
  GetToastEffect* toast = GetToastEffect::Instantiate_At(m_moneyEffect.get(), anchor->gameObject(), anchor->position());
  if (toast) toast->Init_Toast(type, amount);
}

}  // namespace game
