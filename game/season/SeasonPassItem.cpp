/*
 * Builds one reward cell of the season pass ladder, shows its state and answers taps. The reached,
 * claimable and locked flags are handed in through Init_PassItem or Refresh, and the cell does not
 * work them out itself. Try_TakeItem decides by the same flags that Show draws: it either records
 * the claim and grants the reward, or, if popups are wanted, explains the refusal. Refusals on the
 * paid track can lead through Buy and Buy_SeasonPass to the store.
 */
#include "game/season/SeasonPassItem.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/data/CurrencyShopData.h"
#include "game/store/StoreManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/data/OutputManager.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/PopupManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::UiBuilder;

namespace {
// Gives an empty string for code 0, a negative code or one the catalogue lacks; Show relies on
// this to leave such codes out of the label.
std::string ItemName(int code) {
  ItemManager::ItemInfo* info = code > 0 ? ItemManager::instance()->Get_ItemInfo(code) : nullptr;
  return info ? OutputManager::instance()->Get_ItemOutput(info->m_strKorName) : std::string();
}
}  // namespace

SeasonPassItem* SeasonPassItem::Layout(engine::GameObject* parent, const std::string& name, bool pay) {
  engine::Image* back = UiBuilder::CreatePanel(parent, name, {330.0f, 150.0f},
                                               pay ? engine::Color{0.93f, 0.88f, 1.0f, 1.0f} : engine::Color{1.0f, 0.96f, 0.85f, 1.0f});
  auto* cell = back->gameObject()->AddComponent<SeasonPassItem>();
  cell->m_back = back;
  cell->m_isPay = pay;
  // The reward on top, its state under it, inside a row of the ladder.
  cell->m_label = UiBuilder::CreateText(back->gameObject(), "Reward", "", 22, engine::TextAnchor::MiddleCenter, {250.0f, 44.0f});
  UiBuilder::Place(UiBuilder::RectOf(cell->m_label.get()), {0.5f, 1.0f}, {34.0f, -4.0f});
  // The picture at the cell's left, the texts beside it.
  engine::Image* icon = UiBuilder::CreateImage(back->gameObject(), "Icon", engine::SpritePtr{}, {60.0f, 60.0f});
  icon->preserveAspect = true;
  // Picture and shade are both left out of hit testing, so a tap on them lands on the card that
  // carries the button.
  icon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 0.5f}, {40.0f, 0.0f});
  cell->m_icon = icon;
  cell->m_state = UiBuilder::CreateText(back->gameObject(), "State", "", 24, engine::TextAnchor::MiddleCenter, {250.0f, 40.0f});
  UiBuilder::Place(UiBuilder::RectOf(cell->m_state.get()), {0.5f, 0.0f}, {34.0f, 4.0f});
  // Only paid cells get a shade. On a free cell m_locker stays empty, and the code that shows or
  // tests the lock has to allow for that.
  if (pay) {
    const engine::Color shade{0.2f, 0.15f, 0.3f, 0.35f};
    engine::Image* lock = UiBuilder::CreateImage(back->gameObject(), "Lock", shade, {330.0f, 150.0f});
    // The shade takes the card's own round shape.
    FramePicture::Dress(lock, "panel_card", shade);
    UiBuilder::Fill(UiBuilder::RectOf(lock));
    lock->raycastTarget = false;
    cell->m_locker = lock->gameObject();
  }
  auto* button = back->gameObject()->AddComponent<engine::Button>();
  // The raw pointer is enough here because button and cell are components of the same object.
  button->onClick.AddListener([cell] { cell->OnClick_Receive(); });
  return cell;
}

// The reward is stored before Refresh, because Refresh redraws at once from these fields. The
// single count applies to each code in the list.
void SeasonPassItem::Init_PassItem(const std::vector<int>& itemCodes, int count, int stage, bool reached, bool claimable,
                                   bool locked, bool lastItem) {
  m_itemCodes = itemCodes;
  m_itemCount = count;
  m_stageNum = stage;
  m_isLastItem = lastItem;
  Refresh(reached, claimable, locked);
}

void SeasonPassItem::Refresh(bool reached, bool claimable, bool locked) {
  m_isActive = reached;
  m_canRecive = claimable;
  m_locked = locked;
  Show();
}

void SeasonPassItem::Show() {
  std::string names;
  // Names are joined with " + " and followed by one shared count, so rewards A and B with a count
  // of 3 read "A + B 3". The first code alone decides whether that count is written as money or as
  // a quantity.
  for (int code : m_itemCodes)
    if (std::string n = ItemName(code); !n.empty()) names += (names.empty() ? "" : " + ") + n;
  // Money reads as money everywhere, in hundredths with two decimals ("골드 10.00"); goods by how many.
  const ItemManager::ItemInfo* first = m_itemCodes.empty() ? nullptr : ItemManager::instance()->Get_ItemInfo(m_itemCodes.front());
  const bool money = first && first->m_strVariableName == "Dollar";
  const std::string count = money ? TextFormat::N2(m_itemCount * 0.01) : TextFormat::Count(m_itemCount);
  if (m_label) m_label->text = names.empty() ? std::string() : names + " " + count;
  if (m_icon) {
    ItemManager::ItemInfo* info =
        m_itemCodes.empty() || m_itemCodes.front() <= 0 ? nullptr : ItemManager::instance()->Get_ItemInfo(m_itemCodes.front());
    // Money has no item picture; its name says it.
    m_icon->sprite = info ? ResourceManager::instance()->Get_Sprite_By_Category(ResourceManager::CATEGORY::ITEM,
                                                                               info->m_strMainSpriteName, true)
                          : engine::SpritePtr{};
    // Without a sprite the whole icon object is hidden, so no blank square is drawn.
    m_icon->gameObject()->SetActive(m_icon->sprite != nullptr);
  }
  // Reached is tested before claimable, so an unreached stage keeps its own text whatever the
  // claimable flag says.
  if (m_state) {
    // Reached and waiting reads "receive"; a claimed stage reads "received"; an unreached one its stars.
    m_state->text = !m_isActive ? PopupCalls::Text("seasonpass_0003")
                    : m_canRecive ? PopupCalls::Text("system_0496")
                                  : PopupCalls::Text("seasonpass_0004");
  }
  if (m_back) m_back->color.a = m_isActive ? 1.0f : 0.55f;
  if (m_locker) m_locker->SetActive(m_locked);
}

bool SeasonPassItem::Try_TakeItem(bool showPopups) {
  SeasonPassManager* season = SeasonPassManager::instance();
  ItemManager* items = ItemManager::instance();
  const int main = m_itemCodes.empty() ? 0 : m_itemCodes.front();
  // The lock counts only where a shade exists, so m_locked set on a free cell would not block its
  // reward.
  const bool lockShown = m_locker && m_locked;
  if (m_canRecive && m_isActive && !lockShown) {
    // The claim is recorded before the goods are added. For the repeating last reward this order
    // also matters to the numbers: the count already held is read before Add_Item raises it. That
    // reward is recorded by count, the others by stage and track.
    if (m_isLastItem) {
      ItemManager::ItemInfo* info = main > 0 ? items->Get_ItemInfo(main) : nullptr;
      season->CheckAndSave_StickerCount(info ? info->m_iItemCount : 0, m_itemCount);
    } else {
      season->Save_Receive(m_stageNum, m_isPay ? SeasonPassManager::TYPE::pay : SeasonPassManager::TYPE::free);
    }
    // Take_CoasterStage reads the front code and then the extras, so it needs a list with more
    // than one entry. A single reward on that stage takes the ordinary path below.
    if (season->m_currentSeasonCode == "SP_2112" && m_stageNum == kCoasterStage && m_itemCodes.size() > 1) {
      Take_CoasterStage();
      return false;
    }
    // Every valid code receives the full count: two codes with a count of 3 add three of each.
    // Codes of 0 or below are placeholders and are skipped.
    for (int code : m_itemCodes)
      if (code > 0) items->Add_Item(code, m_itemCount);
    if (showPopups && main > 0)
      PopupManager::instance()->Initiate_GettingPopup(PopupCalls::Text("system_0021"), "system_0022", main,
                                                      PopupNotice::POPUP_TYPE::NORMAL);
    if (m_onTaken) m_onTaken();
    UIManager::instance()->Refresh();
    return true;
  }
  if (!showPopups) return false;
  PopupManager* popups = PopupManager::instance();
  // The order of these cases picks the message. Claimable behind the lock offers the pass;
  // otherwise a reached stage gets the plain notice; an unreached paid stage offers the pass, and
  // an unreached free one answers with a toast.
  if (m_canRecive && lockShown) {
    popups->Initiate_ItemPopup("ItemPopup0023", main, nullptr, nullptr, [] { Buy(); }, false, {}, {});
  } else if (m_isActive) {
    popups->Initiate_ItemPopup("ItemPopup0025", main, nullptr, nullptr, nullptr, false, {}, {});
  } else if (m_isPay) {
    popups->Initiate_ItemPopup("ItemPopup0029", main, nullptr, nullptr, [] { Buy(); }, false, {}, {});
  } else {
    popups->Initiate_ItemPopup("ItemPopup0028", main, nullptr, nullptr,
                               [] { PopupManager::instance()->Initiate_ToastPopup(PopupCalls::Text("toast_0145")); }, false, {}, {});
  }
  return false;
}

// The first reward is added as usual, and each extra is then looked up so that a coaster already
// owned can be exchanged. Extras the catalogue lacks are passed over.
void SeasonPassItem::Take_CoasterStage() {
  ItemManager* items = ItemManager::instance();
  if (m_itemCodes.front() > 0) items->Add_Item(m_itemCodes.front(), m_itemCount);
  for (size_t i = 1; i < m_itemCodes.size(); ++i) {
    ItemManager::ItemInfo* extra = m_itemCodes[i] > 0 ? items->Get_ItemInfo(m_itemCodes[i]) : nullptr;
    if (!extra) continue;
    // A second Christmas coaster would be lost: 20 hearts come in its place.
    if (extra->m_strVariableName == "coaster_21xmas" && extra->m_iItemCount > 0) {
      // The hearts are a flat amount, not multiplied by m_itemCount: a player with 5 hearts ends
      // at 25.
      items->Heart(items->Heart() + kCoasterHearts);
      if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast("Heart", kCoasterHearts);
      UIManager::instance()->Refresh();
      std::string text = PopupCalls::Text("toast_0260");
      // Puts 20 in place of the first "{0}"; a text without that mark is shown unchanged.
      if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(kCoasterHearts));
      PopupManager::instance()->Initiate_ToastPopup(text);
    } else {
      items->Add_Item(extra, m_itemCount);
    }
  }
  SaveManager::instance()->Save_GeneralInfo("SP_2112_ReciveCoster", "True");
}

// Static and free of any cell pointer, so a popup's button can call it even after the cell that
// opened the popup is gone.
void SeasonPassItem::Buy() {
  if (SeasonPassManager::HasPass()) {
    PopupManager::instance()->Initiate_ToastPopup(PopupCalls::Text("system_0061"));
    return;
  }
  ItemManager::ItemInfo* pass = ItemManager::instance()->Get_ItemInfo(std::string("SeasonPass"));
  // A pass missing from the catalogue and a pass without a shop row both end in the same warning,
  // with no popup.
  const CurrencyShopData* row = pass ? StoreManager::instance()->Get_CurrencyShopData(pass->m_iItemCode) : nullptr;
  if (!row) {
    engine::Log::Warning("SeasonPass: the pass has no currency-shop row");
    return;
  }
  std::vector<std::string> prices = row->price;
  // Ensures the popup receives at least one price entry, even if that entry is blank.
  if (prices.empty()) prices.push_back("");
  PopupManager::instance()->Initiate_SimplePopup(pass, "simplepopup35", nullptr, [] { Buy_SeasonPass(); }, row->pricetype, prices,
                                                 ResourceManager::ATLAS::Item_Dummy);
}

void SeasonPassItem::Buy_SeasonPass() {
  // The pass may have been gained while the confirmation stood open, so ownership is checked again
  // before the store is called.
  if (SeasonPassManager::HasPass()) {
    PopupManager::instance()->Initiate_ToastPopup(PopupCalls::Text("system_0061"));
    return;
  }
  PurchaseManager::instance()->BuyProductID("seasonpass");
  SeasonPassManager::instance()->Refresh_SeasonPassUI();
}

}  // namespace game
