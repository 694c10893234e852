/*
 * Runs the special shop screen: it switches between categories, shows their offers or locked
 * state, and drives the one button that counts down and refreshes. ChangeUI sets up a category,
 * Open_Pack or Open_Pack_None fills the item area, and Update copies the category's cooling time
 * into m_time, which OnClick_Button reads to choose between a refresh and the ways to end the
 * wait. Bought codes and sold-out flags live in SaveManager under keys per category, so a refresh
 * clears them before Open_Pack reads them. Callbacks given to popups, ads and the delayed call
 * hold a Ref and test it before use.
 */
#include "game/store/SpecialShopUI.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextFormat.h"
#include "game/data/TableReader.h"
#include "game/online/MoPubManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/season/ReproductManager.h"
#include "game/store/Button_SpecialStoreItem.h"
#include "game/store/Button_SpecialStoreItem_AD.h"
#include "game/store/PackageController.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

namespace {
// The same name finds the player's phone item and, when none is left, scrolls the store to it.
constexpr const char* kPhone = "item_SpecialShop_1";

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

// Both overloads skip a missing reference, so callers can switch parts of the screen without
// testing each one.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void Show(const engine::Ref<engine::Text>& text, bool on) {
  if (text) text->gameObject()->SetActive(on);
}

// "#RRGGBB" as a colour; white for a text that is none.
engine::Color FromHtml(const std::string& html) {
  if (html.size() != 7 || html[0] != '#') return engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  // Reads two hex digits and scales them to 0 to 1. In "#ffa153" the pairs are 255, 161 and 83,
  // giving about 1.0, 0.63 and 0.33.
  auto channel = [&](size_t at) { return static_cast<float>(std::stoi(html.substr(at, 2), nullptr, 16)) / 255.0f; };
  return engine::Color{channel(1), channel(3), channel(5), 1.0f};
}

// Holds text codes, not finished texts; ChangeUI passes them through Text(). The locked code is
// empty for a category that has no line of its own for that state.
struct CategoryTexts {
  const char* penguin;
  const char* name;
  const char* locked;
};

// The final return serves NONE with the same greeting that Awake shows. ChangeUI turns NONE away
// before it gets here.
CategoryTexts TextsOf(SpecialShopUI::CATEGORY category) {
  using C = SpecialShopUI::CATEGORY;
  switch (category) {
    case C::FREE: return {"toast_0086", "system_0095", ""};
    case C::DOLL: return {"toast_0087", "system_0082", "toast_0218"};
    case C::TEA: return {"toast_0087", "system_0080", ""};
    case C::HARVEST: return {"toast_0087", "system_0081", "toast_0219"};
    case C::NONE: break;
  }
  return {"toast_0085", "", ""};
}
}  // namespace

// NONE falls through to kFirstColor, the colour Awake gives the panel before a category is chosen.
std::string SpecialShopUI::BaseColor(CATEGORY category) {
  switch (category) {
    case CATEGORY::FREE: return "#fdfaf7";
    case CATEGORY::DOLL: return "#ffa153";
    case CATEGORY::TEA: return "#75d4c2";
    case CATEGORY::HARVEST: return "#ffa7b6";
    case CATEGORY::NONE: break;
  }
  return kFirstColor;
}

// The value under this key is a comma-separated list of bought item codes, written by Set_BuyList
// and read by CanBuyItem.
std::string SpecialShopUI::BuyListKey(CATEGORY category) { return SpecialShop_CategoryButton::Name(category) + "_buy"; }

// FREE has a fixed key that does not follow the pattern of the others. Changing any of these keys
// would leave flags already saved under the old one unread.
std::string SpecialShopUI::SoldOutKey(CATEGORY category) {
  return category == CATEGORY::FREE ? "Buy_FreeShopItem" : "Buy_" + SpecialShop_CategoryButton::Name(category);
}

void SpecialShopUI::Awake() {
  // m_category starts as FREE with the object; the store may already have chosen the first one.
  if (m_subText) {
    m_subText->text = Text("system_0546");
    Show(m_subText, false);
  }
  // Set_ItemList does nothing while the list has entries, so it must be emptied first for the
  // children to be collected anew.
  m_itemObjectList.clear();
  Set_ItemList();
  if (m_buttonText) m_buttonText->text = Text("system_0104");
  if (m_buttonSmallText) m_buttonSmallText->text = "";
  if (m_titleText) m_titleText->text = Text("toast_0083");
  if (m_categoryText) m_categoryText->text = "";
  if (m_penguinContextText) m_penguinContextText->text = Text("toast_0085");
  Set_BaseColor(kFirstColor);
}

// Starts from a neutral state with both rows hidden and the not-open line showing. Init_Packs has
// to run before the last line, because it fills m_packs, where Pack looks up the current tab.
void SpecialShopUI::OnEnable() {
  Show(m_buttonImage, false);
  Show(m_warningText, false);
  Show(m_itemListRoot1, false);
  Show(m_itemListRoot2, false);
  Show(m_notOpenText, true);
  Init_Packs();
  if (m_packAnimator) m_packAnimator->Rebind();
  CheckAndDisplay_Season();
  if (SpecialShop_CategoryButton* pack = Pack(m_category)) pack->OnClick();
}

// Open_Pack removes the same tutorial objects; this covers a screen closed before any pack was
// opened.
void SpecialShopUI::OnDisable() { TutorialManager::instance()->Destroy_Objects(TutorialManager::STATE::penguin); }

void SpecialShopUI::Update() {
  // The back key closes the shop as its close button does, and only the shop.
  PopupManager* popups = PopupManager::instance();
  if (popups->BackKeyUp() && popups->IsTurnOff_All()) {
    popups->Take_BackKey();
    StoreManager::instance()->Close_SpecialShop();
    return;
  }
  // A locked category keeps the button that Set_NotOpen gave it; without this return the timer
  // would overwrite it in every update.
  if (m_isNotOpen) return;
  // A category without a cooling time gives null, and the button and m_time then stay as they are.
  const float* cool = SpecialShop_CategoryButton::CoolTimeOf(m_category);
  if (!cool) return;
  m_time = *cool;
  SetTimerText(m_time);
}

// Switches texts, colour, tab and button to the category but fills in no offers; that is left to
// Open_Pack. NONE changes nothing.
void SpecialShopUI::ChangeUI(CATEGORY category) {
  if (category == CATEGORY::NONE) return;
  const CategoryTexts texts = TextsOf(category);
  m_isNotOpen = false;
  Show(m_notOpenText, false);
  if (!SpecialShop_CategoryButton::Is_Open(category)) {
    // The flag also stops Update from running the timer and Open_Pack_None from showing its empty
    // line. The line's text is set after Set_NotOpen has made it visible.
    m_isNotOpen = true;
    Set_NotOpen();
    if (m_notOpenText) m_notOpenText->text = Text(texts.locked);
  }
  Change_baseColor(category);
  if (m_button) m_button->gameObject()->SetActive(true);
  Show(m_buttonImage, false);
  if (m_warningText) {
    m_warningText->text = Text("system_0300");
    Show(m_warningText, true);
  }
  m_category = category;
  // All tabs are switched off before the chosen one is switched on below, so one selection at most
  // remains.
  for (const engine::Ref<SpecialShop_CategoryButton>& pack : m_packs) {
    if (pack) pack->TurnOff_Selected();
  }
  if (m_penguinContextText) m_penguinContextText->text = Text(texts.penguin);
  if (m_categoryText) m_categoryText->text = Text(texts.name);
  if (SpecialShop_CategoryButton* pack = Pack(category)) pack->TurnOn_Selected();
  engine::Ref<SpecialShopUI> self(this);
  // The category is read when the delayed call runs, not when it is set up, so after a quick
  // change of tabs the gift slot gets the latest one.
  Invoke([self] {
    if (self && self->m_specialItem_AD) self->m_specialItem_AD->Initiate(self->m_category);
  }, 0.3f, "SpecialShop_AdGift");
}

// Hides both offer rows and the empty line, then gives the button its locked text. ChangeUI is the
// caller and supplies the wording of the not-open line.
void SpecialShopUI::Set_NotOpen() {
  Show(m_itemListRoot1, false);
  Show(m_itemListRoot2, false);
  Show(m_subText, false);
  if (m_button) m_button->Initiate(Text("toast_0195"), "", "button_null", "");
  Show(m_buttonImage, false);
  Show(m_notOpenText, true);
}

void SpecialShopUI::SetTimerText(float seconds) {
  if (!m_button) return;
  // OnClick_Button tests m_time against the same limit, so the green button appears exactly when a
  // tap would refresh.
  if (seconds <= 0.0f) {
    m_button->Initiate(Text("system_0105"), "", "button_green", "");
    Show(m_buttonImage, false);
    return;
  }
  m_button->Initiate(SpecialShopRules::CountdownText(seconds), Text("system_0408"), "button_null", "");
  Show(m_buttonImage, true);
}

// A tap has three outcomes: a refresh when the time is up, a plain toast for FREE while it cools,
// and for the other categories a popup offering an ad or a phone to end the wait.
void SpecialShopUI::OnClick_Button() {
  if (!SpecialShop_CategoryButton::Is_Open(m_category) || m_category == CATEGORY::NONE) return;
  PopupManager* popups = PopupManager::instance();
  if (m_time <= 0.0f) {
    engine::Log::Info("SpecialShop: " + SpecialShop_CategoryButton::Name(m_category) + " refreshed");
    // The bought codes and the sold-out flag must go before Open_Pack runs, because it reads both
    // and would mark the new offers as sold.
    Reset_BuyList(m_category);
    SaveManager::instance()->Save_GeneralInfo(SoldOutKey(m_category), "False");
    SpecialShop_CategoryButton* pack = Pack(m_category);
    if (!pack) return;
    // New data is set before DATA() is read below, so the screen shows the fresh offers and not
    // the last ones.
    pack->Set_Data();
    pack->Reset_CoolTime();
    // Read at once, so a second tap in this frame finds the category cooling.
    if (const float* cool = SpecialShop_CategoryButton::CoolTimeOf(m_category)) m_time = *cool;
    if (pack->DATA().empty()) Open_Pack_None();
    else Open_Pack(m_category, pack->DATA());
    // Open_Pack already ends with this call; here it also serves the branch without offers.
    Open_PackAnim();
    SoundManager::instance()->Play_Audio("sfx_button1");
    if (m_category == CATEGORY::FREE) QuestManager::instance()->Check_ClearQuest("MQuest_0021");
    PackageController::instance()->Set_Count_fromSaveData(PackageController::TYPE::SPECIAL_SHOP);
    return;
  }
  if (m_category == CATEGORY::FREE) {
    popups->Initiate_ToastPopup("toast_0193");
    return;
  }
  popups->Initiate_ToastPopup("toast_0134");
  engine::Ref<SpecialShopUI> self(this);
  // The first callback leads to the ad and the second to the phone. Both end in a cleared cooling
  // time, not in a refresh.
  popups->Initiate_SimplePopup("simplepopup17", [self] { if (self) self->Show_AD(); },
                               [self] { if (self) self->Use_PenguinPhone(); }, ResourceManager::ATLAS::Item_Dummy, "", 0, "");
  Analytics("click");
}

void SpecialShopUI::Show_AD() {
  MoPubManager* ads = MoPubManager::instance();
  // While the ad's own wait runs, a toast tells the seconds left, cut to a whole number: 12.7
  // shows as 12. No ad is requested.
  if (ads->m_fCoolTimePanguin > 0.0f) {
    PopupManager* popups = PopupManager::instance();
    popups->Initiate_ToastPopup(TextFormat::Format(popups->GetOutputContext("toast_0171"), {int64_t{static_cast<int>(ads->m_fCoolTimePanguin)}}));
    return;
  }
  engine::Ref<SpecialShopUI> self(this);
  ads->Show_Reward_Ad([self] { if (self) self->Init_Time(); }, [self] { if (self) self->Show_Fail(); }, "", "");
}

// Runs when the ad has paid out. It only ends the cooling; the player still taps the button to get
// new offers. Setting m_time and the button here makes that possible without waiting for the next
// Update.
void SpecialShopUI::Init_Time() {
  MoPubManager::instance()->Panguin_CoolTime_Init();
  SpecialShop_CategoryButton::Clear_CoolTime(m_category);
  Analytics("show");
  Analytics("reward");
  engine::Log::Info("SpecialShop: analytics ADCheck AD_Reset_Special");
  m_time = 0.0f;
  SetTimerText(0.0f);
}

void SpecialShopUI::Show_Fail() { Analytics("adfail"); }

void SpecialShopUI::Use_PenguinPhone() {
  if (m_isNotOpen) return;
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* phone = items->Get_ItemInfo(std::string(kPhone));
  // Without a phone the player is taken to its place in the currency shop, and the cooling time
  // stays untouched.
  if (!phone || phone->m_iItemCount <= 0) {
    StoreManager* store = StoreManager::instance();
    store->Open_Shop(ItemManager::SHOP_TYPE::currency);
    store->ChangeCategory("Item2");
    store->ChangeSubCategory("Item2", "c_etc");
    store->ChangeScrollValue_ItemName_currency(kPhone);
    return;
  }
  // Checked before the phone is removed, so none is spent when there is no category to reset.
  if (m_category == CATEGORY::NONE) return;
  SpecialShop_CategoryButton::Clear_CoolTime(m_category);
  m_time = 0.0f;
  SetTimerText(0.0f);
  items->Remove_Item(phone, 1);
  PopupManager::instance()->Initiate_ToastPopup("toast_0180");
}

// Puts offer i into entry i and reuses the same entries each time. Sold-out marks come from the
// save in two steps: first per bought code, then for the whole category.
void SpecialShopUI::Open_Pack(CATEGORY category, const Offers& offers) {
  Set_ItemList();
  // A locked category never shows offers, whatever its save holds.
  if (!SpecialShop_CategoryButton::Is_Open(category)) return;
  Show(m_itemListRoot1, true);
  Show(m_itemListRoot2, true);
  // Hiding every entry first leaves those beyond the last offer hidden, and ShownItems relies on
  // that.
  for (const engine::Ref<engine::GameObject>& entry : m_itemObjectList) Show(entry, false);
  Show(m_subText, false);
  for (size_t i = 0; i < offers.size() && i < m_itemObjectList.size(); ++i) {
    const SpecialShopRules::Offer& offer = offers[i];
    engine::GameObject* entry = m_itemObjectList[i].get();
    if (!entry) continue;
    entry->SetActive(true);
    auto* button = entry->GetComponent<Button_SpecialStoreItem>();
    if (!button) continue;
    button->Initiate(category, offer.code, offer.count, offer.priceType, offer.price);
    // A reused entry may still carry the mark of its previous offer, so it is cleared before the
    // bought list is consulted.
    button->Set_SoldOut(false);
    if (!CanBuyItem(category, offer.code)) button->Set_SoldOut(true);
  }
  Full_AllItem();
  // The category flag comes last and overrides the result for single codes. A refresh sets it back
  // to "False".
  if (SaveManager::instance()->Get_GeneralInfo(SoldOutKey(category)) == "True") SoldOut_AllItem();
  TutorialManager::instance()->Destroy_Objects(TutorialManager::STATE::penguin);
  Open_PackAnim();
}

void SpecialShopUI::Open_Pack_None() {
  Show(m_itemListRoot1, false);
  Show(m_itemListRoot2, false);
  // The locked line already stands where the empty line would.
  Show(m_subText, !m_isNotOpen);
}

void SpecialShopUI::Open_PackAnim() {
  if (m_packAnimator) m_packAnimator->SetBool("isClose", false);
}

void SpecialShopUI::Close_PackAnim() {
  if (m_packAnimator) m_packAnimator->SetBool("isClose", true);
}

// Marks hidden entries too, unlike Full_AllItem. That does no harm, since Open_Pack clears the
// mark when it fills an entry again.
void SpecialShopUI::SoldOut_AllItem() {
  for (const engine::Ref<engine::GameObject>& entry : m_itemObjectList) {
    if (!entry) continue;
    if (auto* button = entry->GetComponent<Button_SpecialStoreItem>()) button->Set_SoldOut(true);
  }
}

void SpecialShopUI::Full_AllItem() {
  for (Button_SpecialStoreItem* button : ShownItems()) button->Set_Full();
}

bool SpecialShopUI::CanBuyItem(CATEGORY category, int itemCode) const {
  const std::string bought = SaveManager::instance()->Get_GeneralInfo(BuyListKey(category));
  // Reset_BuyList saves an empty text, which is read here as nothing bought.
  if (bought.empty()) return true;
  const std::vector<std::string> codes = TableReader::Split(bought);
  // Whole codes: 101 is not bought because 1014 was.
  return std::find(codes.begin(), codes.end(), std::to_string(itemCode)) == codes.end();
}

// Appends to the saved list: "101" and then 1014 gives "101,1014". A code added twice changes
// nothing for CanBuyItem, which only looks for its presence.
void SpecialShopUI::Set_BuyList(CATEGORY category, int itemCode) {
  SaveManager* save = SaveManager::instance();
  const std::string bought = save->Get_GeneralInfo(BuyListKey(category));
  save->Save_GeneralInfo(BuyListKey(category), bought.empty() ? std::to_string(itemCode) : bought + "," + std::to_string(itemCode));
}

void SpecialShopUI::Reset_BuyList(CATEGORY category) { SaveManager::instance()->Save_GeneralInfo(BuyListKey(category), ""); }

void SpecialShopUI::Change_baseColor(CATEGORY category) { Set_BaseColor(BaseColor(category)); }

void SpecialShopUI::Set_BaseColor(const std::string& htmlColor) {
  if (m_baseImage) m_baseImage->color = FromHtml(htmlColor);
}

void SpecialShopUI::Init_Packs() {
  // The search runs once and only when the root is set; the Init calls below are repeated each
  // time the screen is enabled.
  if (!m_packsFound && m_packRoot) {
    m_packsFound = true;
    for (SpecialShop_CategoryButton* pack : m_packRoot->GetComponentsInChildren<SpecialShop_CategoryButton>(true)) {
      // The category's number is the tab's place in m_packs, the same rule Pack uses for its
      // lookup. A number outside the array is skipped.
      const auto index = static_cast<size_t>(pack->m_category);
      if (index < m_packs.size()) m_packs[index] = pack;
    }
  }
  for (const engine::Ref<SpecialShop_CategoryButton>& pack : m_packs) {
    if (pack) pack->Init();
  }
}

void SpecialShopUI::Set_ItemList() {
  if (!m_itemObjectList.empty()) return;
  // The first root's children come before the second's, so offers fill the first row before the
  // second.
  for (const engine::Ref<engine::GameObject>& root : {m_itemListRoot1, m_itemListRoot2}) {
    if (!root) continue;
    engine::Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i) m_itemObjectList.emplace_back(t->GetChild(i)->gameObject());
  }
}

void SpecialShopUI::CheckAndDisplay_Season() {
  const std::string code = ReproductManager::instance()->CurrentPackageCode();
  // Both an empty code and "end" mean that there is no season to announce.
  if (code == "end" || code.empty()) return;
  // The flag is kept per code, so a new season's code brings the popup up again. Only DontSee sets
  // it, so without that callback the popup returns the next time the shop is enabled.
  if (!SaveManager::instance()->Get_GeneralInfo("SpecialFirstOpen_" + code).empty()) return;
  engine::Ref<SpecialShopUI> self(this);
  PopupManager::instance()->Initiate_SimplePopup_changeIcon("simplepopup116", [self] { if (self) self->DontSee(); }, nullptr,
                                                            ResourceManager::ATLAS::Item_Dummy, "SeasonPass_SP_" + code);
}

void SpecialShopUI::DontSee() {
  SaveManager::instance()->Save_GeneralInfo("SpecialFirstOpen_" + ReproductManager::instance()->CurrentPackageCode(), "True");
}

// Gives null for a category outside the array and for a tab that was not found, so callers test
// the result.
SpecialShop_CategoryButton* SpecialShopUI::Pack(CATEGORY category) const {
  const auto index = static_cast<size_t>(category);
  return index < m_packs.size() ? m_packs[index].get() : nullptr;
}

std::vector<Button_SpecialStoreItem*> SpecialShopUI::ShownItems() const {
  std::vector<Button_SpecialStoreItem*> shown;
  for (const engine::Ref<engine::GameObject>& entry : m_itemObjectList) {
    // Being active is what marks an entry as holding an offer, because Open_Pack switches on just
    // the ones it fills.
    if (!entry || !entry->activeSelf()) continue;
    if (auto* button = entry->GetComponent<Button_SpecialStoreItem>()) shown.push_back(button);
  }
  return shown;
}

void SpecialShopUI::Analytics(const std::string& what) const {
  const char* pack = m_category == CATEGORY::DOLL ? "plushiepack" : m_category == CATEGORY::TEA ? "teapack"
                     : m_category == CATEGORY::HARVEST ? "gardeningpack" : nullptr;
  // FREE and NONE have no pack name and log nothing. For TEA a tap gives
  // "iaa_refresh_teapack_click".
  if (!pack) return;
  // Analytics has no service yet; its events go to the log.
  engine::Log::Info(std::string("SpecialShop: analytics iaa_refresh_") + pack + "_" + what);
}

}  // namespace game
