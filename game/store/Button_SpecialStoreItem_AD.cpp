/*
 * Runs one category's gift that is paid for by watching an ad, and replaces it at each renewal
 * moment. The gift, its renewal time and the received flag are saved under keys built from the
 * category, so they outlast a restart. Initiate restores or redraws the gift, and Update then
 * watches the clock and renews it. A tap goes through the confirm popup to the ad, whose outcome
 * ends in Buy or Fail. Initiate must come first, since the keys depend on m_category and Update
 * waits for m_isInit.
 */
#include "game/store/Button_SpecialStoreItem_AD.h"

#include <chrono>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/online/MoPubManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupSimple.h"
#include "game/season/ReproductManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/PackGranter.h"
#include "game/store/StoreClock.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

namespace {
std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }
// Gives DrawGift its random source as a plain function, so the drawing rule gets its numbers
// through an argument.
int EngineRange(int min, int max) { return engine::Random::Range(min, max); }
}  // namespace

// These names select the store's ad gift list. The save keys use SpecialShop_CategoryButton::Name
// instead, so the two must not be mixed up.
std::string Button_SpecialStoreItem_AD::Get_Category(CATEGORY category) {
  switch (category) {
    case CATEGORY::FREE: return "Free";
    case CATEGORY::DOLL: return "doll";
    case CATEGORY::TEA: return "tea_mat";
    case CATEGORY::HARVEST: return "harvest";
    case CATEGORY::NONE: break;
  }
  return "";
}

// Collects the current season, reproduct package and local date at the moment of the draw, for
// DrawGift to judge the rows by.
SpecialShopRules::NoteClock Button_SpecialStoreItem_AD::GiftNoteClock() {
  SpecialShopRules::NoteClock clock;
  clock.seasonCode = SeasonPassManager::instance()->m_currentSeasonCode;
  clock.reproductCode = ReproductManager::instance()->CurrentPackageCode();
  clock.today = StoreClock::Parse_Date(TimeManager::instance()->Get_LocalTime_By_String());
  return clock;
}

// Changing a category's name or a suffix would cut players off from what is already saved under
// the old key.
std::string Button_SpecialStoreItem_AD::Key(const char* suffix) const { return SpecialShop_CategoryButton::Name(m_category) + suffix; }

void Button_SpecialStoreItem_AD::Initiate(CATEGORY category) {
  m_category = category;
  // Holds Update back until the gift and the renewal time are both loaded.
  m_isInit = false;
  m_isRecive = Get_ReciveState();
  // Has to precede Set_Item, which compares the saved renewal text with m_resetTime.
  Set_ResetTime();
  Set_Item();
  Style_Button("button_normal");
  Refresh_Item();
  m_isInit = true;
}

bool Button_SpecialStoreItem_AD::Get_ReciveState() const {
  const std::string state = SaveManager::instance()->Get_GeneralInfo(Key("_AD_GIFT_RECIVE"));
  // An empty value and "false" in any letter case mean not received; anything else, such as
  // "True", means received.
  return !state.empty() && TextUtil::ToLower(state) != "false";
}

void Button_SpecialStoreItem_AD::Save_ReciveState() {
  SaveManager::instance()->Save_GeneralInfo(Key("_AD_GIFT_RECIVE"), m_isRecive ? "True" : "False");
}

void Button_SpecialStoreItem_AD::Set_ResetTime() {
  // The clock is read once, so the renewal moment and the seconds left belong to the same instant.
  const SpecialShopRules::TimePoint now = engine::DeviceClock::LocalNow();
  m_resetTime = SpecialShopRules::NextGiftRenewal(now);
  m_time = std::chrono::duration<float>(m_resetTime - now).count();
}

void Button_SpecialStoreItem_AD::Set_Item() {
  // The saved text names the renewal that ends the gift. As long as that is still the next one,
  // the gift stands; once it has passed, the next renewal has another text and a new gift is
  // drawn. On a first start nothing is saved, which differs as well.
  if (Get_Time() == SpecialShopRules::RenewalText(m_resetTime)) {
    Get_Item();
    return;
  }
  // A renewal moment has passed since the gift was drawn, maybe while the game was closed.
  Reset_Item();
  Refresh_Item();
  Save_Time();
}

void Button_SpecialStoreItem_AD::Get_Item() {
  const std::string saved = SaveManager::instance()->Get_GeneralInfo(Key("_AD_GIFT"));
  const std::optional<std::pair<int, int>> gift = SpecialShopRules::ParseGift(saved);
  // An entry that is merely empty, as Reset_Item leaves it when nothing could be drawn, brings a
  // new draw without a warning. So a slot without a gift tries again the next time it is loaded.
  if (!gift) {
    if (!saved.empty()) engine::Log::Warning("SpecialShop: the saved ad gift \"" + saved + "\" cannot be read; a new one is drawn");
    // The renewal time need not be saved here: Set_Item calls this only when the saved one already
    // matches.
    Reset_Item();
    return;
  }
  m_itemCode = gift->first;
  m_itemCount = gift->second;
  // The tea of that name is no gift of its own: it is the special cotton.
  ItemManager* items = ItemManager::instance();
  const ItemManager::ItemInfo* info = items->Get_ItemInfo(m_itemCode);
  if (info && info->m_strVariableName == "Cotton_SpecialTea") {
    // Changes the code in memory only. The saved entry keeps the old code, so the swap is repeated
    // at each load, and the count stays as it was.
    if (const ItemManager::ItemInfo* cotton = items->Get_ItemInfo(std::string("Cotton_Special"))) m_itemCode = cotton->m_iItemCode;
  }
}

void Button_SpecialStoreItem_AD::Reset_Item() {
  SaveManager* save = SaveManager::instance();
  const std::optional<std::pair<int, int>> gift =
      SpecialShopRules::DrawGift(StoreManager::instance()->Get_SpecialItemList_AD_Category(Get_Category(m_category)), GiftNoteClock(), EngineRange);
  if (gift) {
    m_itemCode = gift->first;
    m_itemCount = gift->second;
    // Saved as "code,count", the form Get_Item has parsed again: code 120 with count 3 becomes
    // "120,3".
    save->Save_GeneralInfo(Key("_AD_GIFT"), std::to_string(m_itemCode) + "," + std::to_string(m_itemCount));
  } else {
    // Nothing to draw (no rows, or none let in now): the slot holds no gift rather than a made-up one.
    engine::Log::Warning("SpecialShop: no ad gift for \"" + Get_Category(m_category) + "\" now");
    m_itemCode = 0;
    m_itemCount = 0;
    save->Save_GeneralInfo(Key("_AD_GIFT"), "");
  }
  // A new gift must clear the saved flag too: Refresh reads it back from the save and would
  // otherwise cover the new gift as already received.
  m_isRecive = false;
  Save_ReciveState();
  m_isReset = true;
}

std::string Button_SpecialStoreItem_AD::Get_Time() const { return SaveManager::instance()->Get_GeneralInfo(Key("_AD_GIFT_TIME")); }

void Button_SpecialStoreItem_AD::Save_Time() {
  SaveManager::instance()->Save_GeneralInfo(Key("_AD_GIFT_TIME"), SpecialShopRules::RenewalText(m_resetTime));
}

void Button_SpecialStoreItem_AD::Refresh_Item() {
  const bool gift = Has_Gift();
  if (m_itemUI) {
    m_itemUI->gameObject()->SetActive(gift);
    if (gift) m_itemUI->Initialize_StoreItem(m_itemCode);
  }
  // Without a gift the item info is reset, so the previous gift does not linger behind the hidden
  // picture.
  if (gift) Item::Initialize(m_itemCode);
  else Reset_ItemInfo();
  if (m_itemCountText) {
    // Read after the initialization above, so the info belongs to the current gift. A "Dollar"
    // gift is written as money, other counts as plain whole numbers.
    const ItemManager::ItemInfo* info = gift ? ITEM_INFO() : nullptr;
    if (!info) m_itemCountText->text = "";
    else if (info->m_strVariableName == "Dollar") m_itemCountText->text = TextFormat::Money(m_itemCount);
    else m_itemCountText->text = std::to_string(m_itemCount);
  }
  Refresh();
}

void Button_SpecialStoreItem_AD::Refresh() {
  // The member is refreshed from the save, which decides over the cover and the button style
  // below.
  m_isRecive = Get_ReciveState();
  if (m_soldOut) m_soldOut->SetActive(m_isRecive);
  Style_Button(m_isRecive || !Has_Gift() ? "button_null" : "button_normal");
}

void Button_SpecialStoreItem_AD::Style_Button(const std::string& style) {
  if (!m_button) return;
  m_button->Initiate(Text("system_0543"), "", style, "icon_ad");
  // The icon comes at its own size; on this small button it stands at half.
  if (m_button->m_imageIcon) m_button->m_imageIcon->transform()->setLocalScale({0.5f, 0.5f, 1.0f});
}

void Button_SpecialStoreItem_AD::SetTimerText(float seconds) {
  if (!m_timeText) return;
  // Zero or less is written as fixed zeros and never reaches CountdownText.
  m_timeText->text = Text("system_0408") + "\n" + (seconds > 0.0f ? SpecialShopRules::CountdownText(seconds) : "00 : 00 : 00");
}

void Button_SpecialStoreItem_AD::Update() {
  if (!m_isInit) return;
  // Read from the wall clock each frame, so a clock moved on or a phone asleep still renews on time.
  m_time = std::chrono::duration<float>(m_resetTime - engine::DeviceClock::LocalNow()).count();
  if (m_time > 0.0f) {
    SetTimerText(m_time);
    return;
  }
  // The next renewal must be worked out first, because Save_Time stores it. Without saving it, the
  // next Initiate would find the old text and replace the gift just drawn.
  Set_ResetTime();
  Save_Time();
  Reset_Item();
  Refresh_Item();
  engine::Log::Info("SpecialShop: the " + SpecialShop_CategoryButton::Name(m_category) + " ad gift renewed");
}

void Button_SpecialStoreItem_AD::OnClick() {
  // A gift already received and a slot without one get the same toast.
  if ((m_soldOut && m_soldOut->activeSelf()) || !Has_Gift()) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0134");
    return;
  }
  // The popup may be confirmed after this button is gone; the callback then does nothing.
  engine::Ref<Button_SpecialStoreItem_AD> self(this);
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_SimplePopup(ITEM_INFO(), "simplepopup171", nullptr, [self] { if (self) self->Show_RewardAD(); },
                               ResourceManager::ATLAS::Item_Dummy, "", 0);
  // Nothing is charged, so the popup opened with an empty price type and a cost of 0 hides its
  // price part.
  if (PopupSimple* popup = popups->Get_CurrentSimplePopup()) popup->Disable_Price();
}

void Button_SpecialStoreItem_AD::Show_RewardAD() {
  engine::Ref<Button_SpecialStoreItem_AD> self(this);
  // Exactly one of the steps is meant to follow an ad: Buy when it paid, Fail when it did not.
  // Both callbacks test the reference, as the button may disappear while the ad plays.
  MoPubManager::instance()->Show_Reward_Ad([self] { if (self) self->Buy(); }, [self] { if (self) self->Fail(); }, "", "");
}

void Button_SpecialStoreItem_AD::Fail() {
  // The ad did not pay; no cool-down runs to count down, so the toast names no wait.
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_ToastPopup(TextFormat::Without_Placeholders(popups->GetOutputContext("toast_0171")));
}

void Button_SpecialStoreItem_AD::Buy() {
  // One gift per renewal: an answer for a gift already taken (or renewed away meanwhile) gives nothing.
  if (Get_ReciveState() || !Has_Gift()) return;
  StoreManager* store = StoreManager::instance();
  ItemManager* items = ItemManager::instance();
  const ItemManager::ItemInfo* info = items->Get_ItemInfo(m_itemCode);
  // Leaves before the received flag is set, so a code without an item does not use up the gift.
  if (!info) return;
  const std::string name = info->m_strVariableName;
  // The flag is saved before any goods are handed out, so a repeated answer from the ad stops at
  // the test above and cannot grant the gift twice.
  m_isRecive = true;
  Save_ReciveState();
  // A product unpacks into its goods; only a package row shows the store's own getting popup.
  bool ownPopup = false;
  if (store->Is_PackDollItem(m_itemCode)) {
    store->Pack_DollItems(m_itemCode, m_itemCount);
  } else if (store->m_catalogue.m_packageDataDict.Contains(store->Revert_IOS(m_itemCode))) {
    store->Pack_Item(m_itemCode);
    ownPopup = true;
  } else if (!PackGranter::Grant_BuiltIn(name)) {
    // Grant_BuiltIn both tests the name and hands out its goods; the plain item is added only when
    // it returns false.
    items->Add_Item(m_itemCode, m_itemCount);
  }
  store->Display_Item(name);
  engine::Log::Info("SpecialShop: the ad gift gave " + std::to_string(m_itemCount) + " " + name);
  if (m_soldOut) m_soldOut->SetActive(true);
  if (!ownPopup) {
    PopupManager::instance()->Initiate_GettingPopup(Text("toast_0083"), "toast_0106", m_itemCode, PopupNotice::POPUP_TYPE::NORMAL);
    PopupManager::instance()->Set_GettingCounts({m_itemCount});
  }
  // Reads back the flag saved above and turns the button to its inactive style.
  Refresh();
  UIManager::instance()->Refresh();
}

}  // namespace game
