/*
 * Fills the mini-quest popup from a theme and keeps it running while it is shown. Initialize
 * copies the theme, sends the served teas, fills texts, slots and rewards, and last asks the
 * server for the shared count. The reply lands in Update_TotalCount, which adds the teas sent by
 * this opening and brings up the gauge, the stamp and the result layers. Update refreshes the
 * remaining time and turns the back key into Back, which closes one layer at a time.
 */
#include "game/events/Popup_MiniQuest.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/events/Button_MiniQuest.h"
#include "game/events/MiniQuestController.h"
#include "game/events/MiniQuestServer.h"
#include "game/events/MiniQuest_DrinkList.h"
#include "game/events/MiniQuest_PrevResultPopup.h"
#include "game/events/MiniQuest_QuestList.h"
#include "game/events/MiniQuest_ResultPopup.h"
#include "game/events/MiniQuest_RewardItemSlot.h"
#include "game/events/MiniQuest_ThemeItemSlot.h"
#include "game/events/MiniQuest_WarningPopup.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {
std::string Word(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }
// Reads the object's own active flag, and a null component counts as not shown.
bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
}  // namespace

// The fraction is cut, not rounded: 2 of 3 gives "66%", and 250 of 200 gives 125, capped to
// "100%". A total below 1 or a goal of 0 gives "0%" without dividing.
std::string Popup_MiniQuest::Percent(int total, int goal) {
  const float part = total < 1 || goal <= 0 ? 0.0f : static_cast<float>(total) / static_cast<float>(goal);
  const int whole = static_cast<int>(part * 100.0f);
  return std::to_string(whole > 100 ? 100 : whole) + "%";
}

// A null theme hides the whole popup and leaves the earlier theme data as it was.
void Popup_MiniQuest::Initialize(const Database_MiniQuest::ThemeData* theme) {
  if (!theme) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // TrySet_PrevEventPopup may have hidden the card while the root stayed active, so it is switched
  // on separately.
  if (m_base) m_base->SetActive(true);
  // m_themeData points at the popup's own copy, so the server reply and later calls do not depend
  // on how long the caller keeps its theme.
  m_themeCopy = *theme;
  m_themeData = &m_themeCopy;
  if (m_title) m_title->text = Word(theme->m_titleCode);
  if (m_context) m_context->text = Word(theme->m_contextCode);
  if (m_context_subcontext) m_context_subcontext->text = Word(theme->m_contextSub);
  if (m_ribbonImage) m_ribbonImage->color = Constant::Convert_HexToColor(theme->m_colorCode);
  // Must come before Set_GoalSlider, because the reply adds the m_teaCount that is set here.
  Send_TeaValue();
  Refresh_Count();
  if (m_questList) m_questList->Initalize(theme->m_colorCode);
  // All slots are hidden first, so a theme with one item does not leave the previous theme's
  // second item on view.
  for (const auto& slot : m_themeItemSlots)
    if (slot) slot->gameObject()->SetActive(false);
  engine::Ref<Popup_MiniQuest> self(this);
  const std::string items[] = {theme->m_themeItem1, theme->m_themeItem2};
  // Bounded by the two items a theme has and by the slots that were built; an empty item code
  // skips its slot.
  for (size_t i = 0; i < 2 && i < m_themeItemSlots.size(); ++i) {
    if (items[i].empty() || !m_themeItemSlots[i]) continue;
    m_themeItemSlots[i]->Initialize(items[i], [self](const std::string& item) {
      if (self) self->Display_Drink(item);
    });
  }
  Initialize_Pack();
  Set_ItemList();
  Set_GoalSlider();
}

void Popup_MiniQuest::Send_TeaValue() {
  MiniQuestController* mini = MiniQuestController::instance();
  // What this opening sends: the teas served since the last send, and a send that failed before.
  m_teaCount = mini->Get_CurrentTeaCount() + mini->Get_SendingTeaCount();
  // Sent only after the sum is taken, since sending may change the counters it is read from. With
  // 5 teas current and 3 still sending, m_teaCount is 8.
  mini->Send_DataToServer();
}

void Popup_MiniQuest::Refresh_Count() {
  if (m_teaCountText)
    m_teaCountText->text = TextFormat::Format(Word("system_0624"), {static_cast<int64_t>(MiniQuestController::instance()->Get_TotalTeaCount())});
}

// The package code is the theme's code behind "package_". If no such item exists, the offer's
// corner is hidden and OnClick_Package does nothing.
void Popup_MiniQuest::Initialize_Pack() {
  if (!m_themeData) return;
  m_packageCode = "package_" + m_themeData->m_code;
  const ItemManager::ItemInfo* pack = ItemManager::instance()->Get_ItemInfo(m_packageCode);
  if (m_packParent) m_packParent->SetActive(pack != nullptr);
  if (pack && m_packImage)
    m_packImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_SpecialShop, pack->m_strMainSpriteName);
}

void Popup_MiniQuest::OnClick_Package() {
  const ItemManager::ItemInfo* pack = ItemManager::instance()->Get_ItemInfo(m_packageCode);
  if (!pack) return;
  // Nothing is bought by this tap: Buy is handed over as a callback, and the ref turns it into
  // nothing if the popup is gone by then.
  engine::Ref<Popup_MiniQuest> self(this);
  PopupManager::instance()->Initiate_SimplePopup(pack, "simplepopup85", nullptr, [self] { if (self) self->Buy(); }, "cash",
                                                 std::vector<std::string>{"", ""}, ResourceManager::ATLAS::Item_Dummy);
}

void Popup_MiniQuest::Buy() { PurchaseManager::instance()->BuyProductID(m_packageCode); }

void Popup_MiniQuest::Set_ItemList() {
  if (m_itemListTitle) m_itemListTitle->text = Word("system_0200");
  // Cells of the previous opening are destroyed and their refs dropped before the early return, so
  // a call without a theme leaves an empty list rather than old rewards.
  for (const auto& cell : m_itemCells)
    if (cell) engine::GameObject::Destroy(cell->gameObject());
  m_itemCells.clear();
  if (!m_themeData || !m_itemListRoot) return;
  int i = 0;
  for (const auto& [key, quest] : m_themeData->m_questDataDict) {
    MiniQuest_RewardItemSlot* cell = MiniQuest_RewardItemSlot::Layout(m_itemListRoot.get(), "Reward" + std::to_string(i));
    // Cells run to the right from the root's top left corner in steps of 170: x is 40, 210, 380
    // and so on.
    engine::UiBuilder::Place(engine::UiBuilder::RectOf(cell), {0.0f, 1.0f}, {40.0f + 170.0f * static_cast<float>(i), 0.0f});
    cell->Initiazlie(quest.m_rewardItem, quest.m_rewardCount);
    m_itemCells.emplace_back(cell);
    ++i;
  }
}

void Popup_MiniQuest::Set_GoalSlider() {
  // The gauge is shrunk to nothing until the reply brings it back, so no count of an earlier
  // opening shows meanwhile.
  if (m_sliderObject) m_sliderObject->transform()->setLocalScale({0.0f, 0.0f, 1.0f});
  if (!m_themeData) return;
  engine::Ref<Popup_MiniQuest> self(this);
  MiniQuestController::instance()->Server().Get_MiniQuestEvent(m_themeData->m_code, [self](const std::string& key, int count, int goal) {
    if (self) self->Update_TotalCount(key, count, goal);
  });
}

void Popup_MiniQuest::Update_TotalCount(const std::string& /*key*/, int count, int goal) {
  // A negative count or goal changes nothing, and the gauge stays at the zero scale that
  // Set_GoalSlider gave it.
  if (count < 0 || goal < 0 || !m_themeData) return;
  if (m_sliderObject) engine::Tweens::Scale(m_sliderObject->transform(), 1.0f, 0.3f).SetTarget(m_sliderObject.get());
  if (m_sliderFill) m_sliderFill->color = Constant::Convert_HexToColor(m_themeData->m_colorCode);
  // The server's count is topped up with this opening's teas: 90 from the server and 10 sent make
  // 100, which is "50%" of a goal of 200.
  const int total = count + m_teaCount;
  const float part = total < 1 || goal <= 0 ? 0.0f : static_cast<float>(total) / static_cast<float>(goal);
  // Both numbers are stored before Refresh_GetButton, which reads them from the fields.
  m_goalCount = goal;
  m_serverCount = total;
  if (m_slider_total) m_slider_total->setValue(part);
  if (m_totalCount_percent) m_totalCount_percent->text = Percent(total, goal);
  if (m_totalCount) m_totalCount->text = TextFormat::Format(Word("system_0625"), {static_cast<int64_t>(total)});
  if (m_itemImage_total) {
    // Hidden first and shown again only when the reward item is found, so an unknown code leaves
    // no stale picture.
    m_itemImage_total->gameObject()->SetActive(false);
    if (const ItemManager::ItemInfo* reward = ItemManager::instance()->Get_ItemInfo(MiniQuestController::instance()->RewardItemCode())) {
      m_itemImage_total->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Interior, reward->m_strMainSpriteName);
      m_itemImage_total->gameObject()->SetActive(true);
    }
  }
  Refresh_GetButton();
  if (m_resultPopup) m_resultPopup->Initialize(*m_themeData, total);
  Set_PrevEventPopup();
  if (!m_stamp) return;
  // The stamp marks a reached goal: 99 of 100 hides it, 100 of 100 shows it.
  if (total < goal) {
    m_stamp->SetActive(false);
    return;
  }
  m_stamp->SetActive(true);
  // Starts from zero at every reply, waits 0.5 seconds, by which time the gauge's 0.3 second
  // growth is over, and then grows to 0.55 of its size.
  m_stamp->transform()->setLocalScale({0.0f, 0.0f, 1.0f});
  engine::Tweens::Scale(m_stamp->transform(), 0.55f, 0.3f).SetDelay(0.5f).SetEase(engine::Ease::InBack).SetTarget(m_stamp.get());
}

void Popup_MiniQuest::Refresh_GetButton() { MiniQuestController::instance()->Can_Recive_RewardItem(m_serverCount, m_goalCount); }

void Popup_MiniQuest::Set_PrevEventPopup() {
  // No callback here, unlike TrySet_PrevEventPopup: the running theme's card stays underneath, so
  // the popup need not close along with this layer.
  if (m_prevResult) m_prevResult->Try_Initialize(MiniQuestController::instance()->PrevTheme(), nullptr);
}

// Shows the last theme's result on its own: the card is hidden, and the callback closes the whole
// popup since nothing else is left on it. Returns false, with the card untouched, when there is no
// result to show.
bool Popup_MiniQuest::TrySet_PrevEventPopup() {
  if (!m_prevResult) return false;
  engine::Ref<Popup_MiniQuest> self(this);
  const bool shown = m_prevResult->Try_Initialize(MiniQuestController::instance()->PrevTheme(), [self] {
    if (self) self->Disable_Popup();
  });
  if (shown && m_base) m_base->SetActive(false);
  return shown;
}

void Popup_MiniQuest::Disable_Popup() { gameObject()->SetActive(false); }

void Popup_MiniQuest::OnClick_Gauge() {
  if (m_warning) m_warning->Initalize();
}

void Popup_MiniQuest::Display_Drink(const std::string& themeItem) {
  engine::Ref<Popup_MiniQuest> self(this);
  // The tea list gets Disable_Drink as its callback, which clears the tails on all theme item
  // slots without needing to know which one was tapped.
  if (m_drinkList) m_drinkList->Initalize(themeItem, [self] { if (self) self->Disable_Drink(); });
}

void Popup_MiniQuest::Disable_Drink() {
  for (const auto& slot : m_themeItemSlots)
    if (slot) slot->Disable_Tail();
}

void Popup_MiniQuest::Set_TimeText(double seconds) {
  if (m_timeText) m_timeText->text = Button_MiniQuest::TimeText(seconds, false);
}

bool Popup_MiniQuest::Back() {
  // The order decides what a press closes. With the goal's info and the tea list both open, the
  // first press hides the info, the second the list and the third the popup.
  for (engine::Component* layer : {static_cast<engine::Component*>(m_warning.get()), static_cast<engine::Component*>(m_prevResult.get()),
                                   static_cast<engine::Component*>(m_resultPopup.get()), static_cast<engine::Component*>(m_drinkList.get())}) {
    if (Shown(layer)) {
      engine::Log::Info("MiniQuest: the back key closes " + layer->gameObject()->name());
      layer->gameObject()->SetActive(false);
      return true;
    }
  }
  engine::Log::Info("MiniQuest: the back key closes the popup");
  gameObject()->SetActive(false);
  return true;
}

void Popup_MiniQuest::Update() {
  Set_TimeText(MiniQuestController::instance()->EndTime());
  PopupManager* popups = PopupManager::instance();
  // The key is left alone while PopupManager reports that not all of its popups are off.
  if (!popups->BackKeyUp() || !popups->IsTurnOff_All()) return;
  // The key is the popup's: the quit question must not follow the closing.
  popups->Take_BackKey();
  Back();
}

}  // namespace game
