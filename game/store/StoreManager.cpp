/*
 * Opens, closes and refreshes the shop screens and is the single door through which other code
 * buys, unpacks and pays. Awake reads the tables and hooks up the real-money purchases, Start
 * queues the item slots, and Update builds those slots a few at a time until a list is opened,
 * which finishes the rest at once. The list on screen is remembered in m_currentSlotScroll, and
 * category changes, refreshes and closing all work on that one. Opening a list stops the game time
 * and Close_Shop starts it again, so the two belong together. Purchases, packs and pattern sets
 * are worked out by helpers, to which this class mostly forwards.
 */
#include "game/store/StoreManager.h"

#include "game/season/ReproductManager.h"
#include "game/season/ReproductUI.h"
#include "game/season/MileageShop_DollAccShop.h"

#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorModeUI.h"
#include "game/interior/InteriorPackageController.h"
#include "game/interior/InteriorShopController.h"
#include "game/interior/InteriorShop_Table.h"
#include "game/interior/RecycleShopScroll_Interior.h"

#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveManager.h"
#include "game/garden/SelectScroll_Harvest.h"
#include "game/online/PurchaseManager.h"
#include "game/store/ButtonFilter.h"
#include "game/store/StoreItemRules.h"
#include "game/core/TimeManager.h"
#include "game/core/TextUtil.h"
#include "game/data/TableReader.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/core/UIManager.h"
#include "game/garden/UI_Harvest.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/mainscreen/InventoryScroll.h"
#include "game/doll/UI_Doll.h"
#include "game/mainscreen/UI_Main.h"
#include "game/quest/QuestManager.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/PackGranter.h"
#include "game/store/PaperPatternSets.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/PackageController.h"
#include "game/store/ShopScroll.h"
#include "game/store/SpecialShopUI.h"
#include "game/widgets/NewIcon.h"
#include "game/store/StorePurchase.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// Tests the whole parent chain: an object that is active under a hidden parent counts as not
// shown.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
UI_Main* Main() { return UIManager::instance()->UI_MAIN(); }

// The title and text codes of the getting popup of a slot upgrade or machine; none for other items.
const std::pair<const char*, const char*>* UpgradeGreeting(const std::string& variableName) {
  // The map is static, so the pointer handed out stays valid for the rest of the run.
  static const std::map<std::string, std::pair<const char*, const char*>> greetings = {
      {"item_addtea1", {"system_0035", "system_0036"}},     {"item_addtea2", {"system_0035", "system_0036"}},
      {"item_adddoll1", {"system_0050", "system_0051"}},    {"item_adddoll2", {"system_0050", "system_0051"}},
      {"item_addharvest1", {"system_0043", "system_0044"}}, {"item_addharvest2", {"system_0043", "system_0044"}},
      {"machine_roast", {"system_0047", "system_0048"}},    {"machine_ice", {"system_0039", "system_0040"}},
      {"machine_dry", {"system_0045", "system_0046"}},
  };
  auto it = greetings.find(variableName);
  return it == greetings.end() ? nullptr : &it->second;
}
void Show_ChatBadge(engine::GameObject* chat, bool on) {
  if (!chat) return;
  if (NewIcon* badge = chat->GetComponentInChildren<NewIcon>(true)) badge->IsActive(on);
}
}  // namespace

// Finds the controller on this object or adds it on first demand, so repeated calls share one
// component.
InteriorPackageController* StoreManager::InteriorPackController() {
  if (auto* found = GetComponent<InteriorPackageController>()) return found;
  return gameObject()->AddComponent<InteriorPackageController>();
}

// The tables come first because the daily list and the heart packs below are both read from the
// catalogue.
void StoreManager::Awake() {
  m_catalogue.Read_Tables();
  m_clock.Restore_CoolTimes();
  m_dailyShopController.Initialize(m_catalogue.Get_CurrencyShopItemCode_SubCategory("daily"));
  Offer_HeartPacks();
  // What a finished real-money purchase grants and starts goes through the store.
  PurchaseManager* purchases = PurchaseManager::instance();
  // The hook captures nothing and looks the store up when it runs, so it holds no pointer to this
  // particular object.
  purchases->m_packGrant = [](int itemCode) {
    StoreManager::instance()->Pack_Item(itemCode);
    // Bought set slots show in the set list at once, scrolled to its end.
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
    if (info && info->m_strVariableName == "pack_interior_addslot") {
      if (InteriorShopController* shops = InteriorShopController::Current()) {
        shops->Refresh_SetUI();
        shops->SetUI_Scroll();
      }
    }
  };
  // Runs once a purchase has been counted: the first-purchase controller is told before the
  // achievements are checked.
  purchases->m_onCounted = [] {
    StoreManager::instance()->FirstTopChekcer().Buy_FirstItem();
    StoreManager::instance()->Achivement();
  };
}

void StoreManager::Offer_HeartPacks() {
  // The heart packs show their table prices in the player's language and grant through the store's packs.
  for (int code : m_catalogue.Get_CurrencyShopItemCode_SubCategory("currency", "heart")) {
    const CurrencyShopData* row = m_catalogue.Get_CurrencyShopData(code);
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    // A code without a table row or item record, or one not sold for real money, is left out and
    // gets no offer.
    if (!row || !info || row->pricetype != "cash") continue;
    // The prices are copied because the offer's callbacks run long after this loop. The language,
    // by contrast, is read inside the callback, so a later change of language changes the price
    // text.
    const std::vector<std::string> prices = row->price;
    PurchaseManager::instance()->Offer_Local(
        info->m_strVariableName,
        [prices] {
          return StoreItemRules::Local_Price(
              prices, LanguageManager::instance()->CURRENT_LANGUAGE() == LanguageManager::Language::kor);
        },
        [code] { StoreManager::instance()->Pack_Item(code); });
  }
}

// Init_Stores merely queues the slot work, so it costs nothing here. The clock starts after Awake
// has restored the cool-downs, and its first step may mail the kit or raise the quitting popup.
void StoreManager::Start() {
  Init_Stores();
  if (m_dollMileageShop) m_dollMileageShop->Init();
  m_clock.Start();
  FirstTopChekcer().Add_Today();
}

// The clock runs in every frame, before the early returns of the slot work. It uses unscaled time,
// so the cool-downs go on while an open shop has stopped the game.
void StoreManager::Update() {
  m_clock.Frame(engine::Time::unscaledDeltaTime(), TimeManager::instance()->Get_LocalTime_By_String(), SpecialShopChat());
  if (m_pendingSlotFills <= 0) return;
  // The slots are not begun until this delay has run out, measured in real time as well.
  if (m_slotsAheadIn > 0.0f) {
    m_slotsAheadIn -= engine::Time::unscaledDeltaTime();
    return;
  }
  // Building ahead pauses while a list is visible; opening a list has already finished the queue,
  // and a round queued later waits until the list is hidden.
  if (!Lists_Hidden()) return;
  // The limit spreads the work over frames, and the loop ends early once nothing is pending.
  for (size_t i = 0; i < kSlotsAheadPerFrame && Make_PendingSlot(); ++i) {
  }
}

// ---- catalogue lists the store remembers ----

const std::vector<int>& StoreManager::Get_MateriorShopItemCodes() {
  // Filled on first use and then kept, so a later reading of the tables does not show here until
  // Init_MateriorShopData runs. An empty list is asked for again on each call.
  if (m_matItemCodeList.empty()) m_matItemCodeList = m_catalogue.Get_MateriorShopItemCodeData();
  return m_matItemCodeList;
}

// Replaces the remembered codes with the catalogue's present ones. Categories that no longer exist
// there keep their old entry.
void StoreManager::Init_MateriorShopData() {
  m_matItemCodeList = m_catalogue.Get_MateriorShopItemCodeData();
  for (const std::string& category : m_catalogue.Get_MateriorShop_Category())
    m_matCategoryItemCodes[category] = m_catalogue.Get_MateriorShopItemCodeData_Category(category);
}

std::vector<int> StoreManager::Get_MateriorShopItemCode_Category(const std::string& category) {
  // The brackets create an empty entry for an unknown category, so such a name leads to a full
  // refill on each call and still returns an empty list.
  if (m_matCategoryItemCodes[category].empty()) Init_MateriorShopData();
  return m_matCategoryItemCodes[category];
}

std::vector<int> StoreManager::Get_InteriorShopItemCodes_Type(const std::string& type) const {
  // Season rules depend on the day, so this list is worked out anew on each call instead of being
  // remembered.
  return m_catalogue.Get_InteriorShopItemCodes_Type(type, StoreClock::Parse_Date(DailyShopController::Get_CurrentTime()));
}

// ---- shop screens ----

void StoreManager::Cover_Game() {
  // A shop opened this way is not meant for a display slot, so an earlier wish for one is dropped;
  // otherwise the next new material would go to that slot.
  m_isOpenForDisplay = false;
  TimeManager::instance()->Pause();
  PackageController::instance()->Clear_UI();
  if (UI_Main* main = Main()) main->Set_MainUI(true, false);
  // The garden's item picker would stand over the shop and take its taps.
  if (UI_Harvest* harvest = UIManager::instance()->UI_HARVEST(); harvest && harvest->m_select &&
                                                                  harvest->m_select->gameObject()->activeSelf())
    harvest->m_select->gameObject()->SetActive(false);
  Show(m_shopUI, true);
}

void StoreManager::Open_Shop(ItemManager::SHOP_TYPE type) {
  engine::Recorder::Record("StoreManager", "Open_Shop", ItemManager::Name(type));
  // During a tutorial no shop opens, and nothing has been changed yet when the call returns.
  if (UIManager::instance()->IsTutorialActive()) return;
  if (type == ItemManager::SHOP_TYPE::special) {
    // The special shop is a screen of its own, not a list of the shop frame.
    Open_SpecialShop();
    return;
  }
  if (type == ItemManager::SHOP_TYPE::interior || type == ItemManager::SHOP_TYPE::interior_deco) {
    // Decorating happens in the hall itself, under the edit mode's screen, with the money alone above it.
    if (UI_Main* main = Main()) main->Set_MainUI(true, false);
    // This path neither calls Cover_Game nor shows the shop frame; the edit mode brings its own
    // screen.
    InteriorManager::instance()->Open_Screen();
    if (type == ItemManager::SHOP_TYPE::interior_deco && m_interiorShopController) m_interiorShopController->Open_InteriorTableShop();
    return;
  }
  if (!Has_List(type)) {
    // The interior and special lists come with their own screens; an empty frame with the time
    // stopped and nothing to close it by would leave the player stuck.
    engine::Log::Info("StoreManager: no list yet for the shop " + ItemManager::Name(type));
    return;
  }
  // The answer is not needed here, because a negative count raises its own popup, which ends the
  // game.
  Is_IOS_Package_Server();
  Cover_Game();
  // The currency shop uses the long list and has no info panel beside it; the other lists use the
  // basic one with the panel.
  if (type == ItemManager::SHOP_TYPE::currency) {
    Show(m_storePopup, false);
    Open_LongShopScroll(type);
  } else {
    Show(m_storePopup, true);
    Open_BasicShopScroll(type);
  }
}

// The name is compared with those of the two shops that have a list in the frame. Any other name,
// or one in different case, opens nothing and is logged.
void StoreManager::Open_Shop(const std::string& shopType) {
  for (ItemManager::SHOP_TYPE type : {ItemManager::SHOP_TYPE::currency, ItemManager::SHOP_TYPE::material}) {
    if (shopType != ItemManager::Name(type)) continue;
    engine::Recorder::Record("StoreManager", "Open_Shop", shopType);
    if (UIManager::instance()->IsTutorialActive()) return;
    Cover_Game();
    if (type == ItemManager::SHOP_TYPE::currency) Open_LongShopScroll(type);
    else Open_BasicShopScroll(type);
    // The list was just set as the current one, so this refresh reaches the shop that was opened.
    Refresh();
    return;
  }
  engine::Log::Warning("StoreManager: no shop is named \"" + shopType + "\"");
}

// The title is looked up by name under the frame; without a frame, a "Title" child or a text on it
// the call does nothing.
void StoreManager::Show_ListTitle(const char* code) {
  engine::GameObject* frame = ListFrame();
  engine::Transform* title = frame ? frame->transform()->Find("Title") : nullptr;
  if (!title) return;
  if (auto* text = title->gameObject()->GetComponent<engine::Text>()) text->text = PopupManager::instance()->GetOutputContext(code);
}

void StoreManager::Open_LongShopScroll(ItemManager::SHOP_TYPE type) {
  m_prevSlotScroll = nullptr;
  // A list opens on its first tab, never on the daily one.
  m_dailyShopController.Disable_InfoText();
  Show(m_cautionButton, true);
  if (engine::GameObject* frame = ListFrame()) frame->SetActive(true);
  Show(m_basicShopScroll, false);
  Show_ListTitle("system_0066");
  Show(m_longShopScroll, true);
  // All slots must exist before the list is filled, so whatever Update has not built yet is built
  // now, in this one frame.
  Make_PendingSlots();
  if (m_longShopScroll) {
    if (auto* list = m_longShopScroll->GetComponent<ShopScroll>()) list->InitStoreSlotList(type);
  }
  // From here on category changes, refreshes and closing work on this list.
  m_currentSlotScroll = m_longShopScroll;
}

// The counterpart of the long list: the same steps with the two lists swapped and the caution
// button hidden. Showing one list and hiding the other keeps them from standing in the frame
// together.
void StoreManager::Open_BasicShopScroll(ItemManager::SHOP_TYPE type) {
  m_dailyShopController.Disable_InfoText();
  if (engine::GameObject* frame = ListFrame()) frame->SetActive(true);
  Show(m_cautionButton, false);
  Show(m_basicShopScroll, true);
  Show_ListTitle("system_0079");
  Show(m_longShopScroll, false);
  Make_PendingSlots();
  if (m_basicShopScroll) {
    if (auto* list = m_basicShopScroll->GetComponent<ShopScroll>()) list->InitStoreSlotList(type);
  }
  m_currentSlotScroll = m_basicShopScroll;
  m_prevSlotScroll = nullptr;
}

void StoreManager::Close_Shop() {
  // While a popup is open the shop stays, so nothing closes underneath it.
  if (!PopupManager::instance()->IsTurnOff_All()) return;
  engine::Recorder::Record("StoreManager", "Close_Shop");
  m_displayIndex = 0;
  m_isOpenForDisplay = false;
  // A shop opened over an interior shop (the currency shop from the buy list) gives the interior
  // shop back, the game time staying stopped for the edit mode.
  InteriorShopController* interior = m_interiorShopController.get();
  engine::GameObject* closing = m_currentSlotScroll.get();
  // Comparing the current list with the interior shop's own one tells a shop laid over the edit
  // mode from the interior shop itself. In the second case the normal closing below applies.
  if (interior && interior->IsActive() && InteriorManager::instance()->MODE() && closing && closing != interior->Get_CurrentActiveShop()) {
    closing->SetActive(false);
    // The list and the frame around it are hidden separately, since opening a shop activates both.
    if (engine::Transform* parent = closing->transform()->parent()) parent->gameObject()->SetActive(false);
    switch (interior->Get_Type()) {
      case InteriorShopController::TYPE::coaster: interior->Open_InteriorTableShop(); break;
      case InteriorShopController::TYPE::package: interior->Open_InteriorPackageShop(); break;
      default: interior->Open_InteriorItemShop(); break;
    }
    if (UI_Main* main = Main()) main->Set_MainUI(true, false);
    return;
  }
  // Undoes the Pause of Cover_Game. The interior branch above returns before this, which is why
  // the time stays stopped there.
  TimeManager::instance()->Resume();
  if (engine::GameObject* list = m_currentSlotScroll.get()) {
    list->SetActive(false);
    if (engine::Transform* parent = list->transform()->parent()) parent->gameObject()->SetActive(false);
  }
  Show(m_specialShop, false);
  if (Shown(m_inven)) {
    // The bag keeps the main screen reduced and shows what the shop changed.
    if (InventoryScroll* bag = m_inven->GetComponent<InventoryScroll>()) bag->Init_Datas();
    return;
  }
  if (UI_Main* main = Main()) main->Set_MainUI(true, true);
  // Reached when the player is really back on the main screen, not when the bag or an interior
  // shop is still open.
  FirstTopChekcer().Display_Event();
}

// Opens the special shop on the given category, or leaves the category as it is for NONE. It stops
// the game time, and Close_SpecialShop starts it again.
void StoreManager::Open_SpecialShop(SpecialShop_CategoryButton::CATEGORY category) {
  engine::Recorder::Record("StoreManager", "Open_SpecialShop", SpecialShop_CategoryButton::Name(category));
  Is_IOS_Package_Server();
  if (UIManager::instance()->IsTutorialActive()) return;
  if (UI_Main* main = Main()) main->Set_MainUI(true, false);
  TimeManager::instance()->Pause();
  Show_ChatBadge(SpecialShopChat(), false);
  SpecialShopUI* ui = m_specialShop ? m_specialShop->GetComponent<SpecialShopUI>() : nullptr;
  // Has to be read before the screen is shown below. It decides whether the category is set in
  // advance or changed on the living screen.
  const bool wasShown = Shown(m_specialShop);
  // Chosen before the screen shows, so its first tap opens that category's offers.
  if (ui && !wasShown && category != SpecialShop_CategoryButton::CATEGORY::NONE) ui->m_category = category;
  // The parent may have been hidden with the shop, and a child under a hidden parent would not
  // appear.
  if (m_specialShop && m_specialShop->transform()->parent()) m_specialShop->transform()->parent()->gameObject()->SetActive(true);
  Show(m_specialShop, true);
  // A screen that was already visible does not open anew, so it is told to switch.
  if (ui && wasShown && category != SpecialShop_CategoryButton::CATEGORY::NONE) ui->ChangeUI(category);
  PackageController::instance()->Init_PackageUI(PackageController::TYPE::SPECIAL_SHOP);
}

void StoreManager::Close_SpecialShop() {
  engine::Recorder::Record("StoreManager", "Close_SpecialShop");
  TimeManager::instance()->Resume();
  Show_ChatBadge(SpecialShopChat(), false);
  Show(m_specialShop, false);
  PackageController::instance()->Clear_UI();
  if (UI_Main* main = Main()) main->Set_MainUI(true, true);
}

// The button is looked up until it is found and then remembered. Before the workshop exists the
// result is null, which both badge helpers accept.
engine::GameObject* StoreManager::SpecialShopChat() {
  // The special shop's entry is the doll workshop's button, once the workshop screen is built.
  if (!m_specialShopChat) {
    if (UI_Doll* doll = UIManager::instance()->UI_DOLL(); doll && doll->m_specialShopButton)
      m_specialShopChat = doll->m_specialShopButton->gameObject();
  }
  return m_specialShopChat.get();
}

void StoreManager::OnClick_Terms() { PopupManager::instance()->Display_Terms_ForShop(); }

void StoreManager::Open_Bag() {
  PackageController::instance()->Clear_UI();
  Show(m_inven, true);
}

// Closing the bag also gives up the display slot it was opened for, so a later purchase is not
// placed there.
void StoreManager::Close_Bag() {
  m_displayIndex = 0;
  m_isOpenForDisplay = false;
  Show(m_inven, false);
}

void StoreManager::Open_DollDecoShop() {
  engine::Recorder::Record("StoreManager", "Open_DollDecoShop");
  Show(m_dollDecoShop, true);
}

void StoreManager::Open_DollDeco() {
  // While the feature is still closed a toast says so, and neither the screen opens nor the
  // new-item mark goes out.
  if (!QuestManager::instance()->CanUseHere(QuestOpen::DOLL_DECO)) {
    PopupManager::instance()->Initiate_ToastPopup(PopupManager::instance()->GetOutputContext("toast_0226"));
    return;
  }
  if (UI_Doll* doll = UIManager::instance()->UI_DOLL(); doll && doll->m_dollAccUI) doll->m_dollAccUI->SetActive(true);
  UIManager::instance()->TurnOff_NewIcon_Store(ItemManager::SHOP_TYPE::doll_deco);
}

// Opens the bag on the tea materials and notes which display slot asked for it. Init_Popup reads
// the note when a new material is bought, and Place_NewMaterial then fills that slot.
void StoreManager::Open_Shop_forKitchenDisplay(int slotIndex) {
  PackageController::instance()->Clear_UI();
  Open_Bag();
  if (InventoryScroll* bag = m_inven ? m_inven->GetComponent<InventoryScroll>() : nullptr) bag->ChangeCategory("tea_mat");
  m_displayIndex = slotIndex;
  m_isOpenForDisplay = true;
  engine::Log::Info("StoreManager: bag opened for display slot " + std::to_string(slotIndex));
}

void StoreManager::Close_AllShopUI() {
  Show(m_shopUI, false);
  Show(m_specialShop, false);
  Show(m_inven, false);
  Show(m_dollDecoShop, false);
  UIManager::instance()->Set_Active_MainUI(true);
  if (UI_Main* main = Main()) main->Set_MainUI(true, true);
}

// Adds one round, meaning one pass over the slots of both lists. Calls add up, so two calls before
// any work lead to two passes.
void StoreManager::Init_Stores() { ++m_pendingSlotFills; }

// Empties the queue in one go. It ends because each step moves the index on and each finished
// round lowers the counter.
void StoreManager::Make_PendingSlots() {
  while (Make_PendingSlot()) {
  }
}

// Makes one slot and returns false when nothing is pending. One index runs through both lists:
// with 3 material and 2 currency slots the steps 0 to 2 fill material 0 to 2, and the steps 3 and
// 4 fill currency 0 and 1. The fifth step ends the round.
bool StoreManager::Make_PendingSlot() {
  if (m_pendingSlotFills <= 0) return false;
  ShopScroll* basic = m_basicShopScroll ? m_basicShopScroll->GetComponent<ShopScroll>() : nullptr;
  ShopScroll* currency = m_longShopScroll ? m_longShopScroll->GetComponent<ShopScroll>() : nullptr;
  // The counts are taken at the start of a round and kept, so the border between the two lists
  // does not move while the index runs.
  if (m_pendingSlotsMade == 0) {
    m_roundBasicSlots = basic ? basic->Init_SlotCount(ItemManager::SHOP_TYPE::material) : 0;
    m_roundCurrencySlots = currency ? currency->Init_SlotCount(ItemManager::SHOP_TYPE::currency) : 0;
  }
  const size_t basicSlots = m_roundBasicSlots, currencySlots = m_roundCurrencySlots;
  if (m_pendingSlotsMade < basicSlots) {
    basic->Init_Slot(ItemManager::SHOP_TYPE::material, m_pendingSlotsMade);
  } else if (m_pendingSlotsMade < basicSlots + currencySlots) {
    currency->Init_Slot(ItemManager::SHOP_TYPE::currency, m_pendingSlotsMade - basicSlots);
  }
  // With no slots in either list the first step already ends the round, so an empty store cannot
  // keep the queue alive.
  if (++m_pendingSlotsMade >= basicSlots + currencySlots) {
    m_pendingSlotsMade = 0;
    --m_pendingSlotFills;
  }
  return true;
}

bool StoreManager::Lists_Hidden() const {
  return !Shown(m_basicShopScroll) && !Shown(m_longShopScroll);
}

void StoreManager::Reset_Filter() {
  // The interior item list's filter stands with the edit mode's shops, not under the store.
  engine::GameObject* list = m_currentSlotScroll.get();
  InteriorShopController* interior = m_interiorShopController.get();
  if (interior && list && interior->m_interiorItemShop && list == interior->m_interiorItemShop->gameObject()) {
    if (auto* filter = interior->m_filterButtonObject ? interior->m_filterButtonObject->GetComponent<ButtonFilter>() : nullptr) filter->InitFilter();
    return;
  }
  // The loop returns after its first pass, so it resets just the first filter found among the
  // active children.
  for (ButtonFilter* filter : gameObject()->GetComponentsInChildren<ButtonFilter>(false)) {
    filter->InitFilter();
    return;
  }
}

// The new category is set before the filter is reset, so the reset already meets the new list
// content. Without a current ShopScroll the filter is still reset.
void StoreManager::ChangeCategory(const std::string& category) {
  engine::Recorder::Record("StoreManager", "ChangeCategory", category);
  m_dailyShopController.Disable_InfoText();
  engine::GameObject* list = Get_CurrentSlotScroll();
  // The component is used without a test because Get_CurrentSlotScroll returns a list only when it
  // has one.
  if (list) list->GetComponent<ShopScroll>()->ChangeCategory(category);
  Reset_Filter();
  if (list) list->GetComponent<ShopScroll>()->TurnOff_Category(category);
}

void StoreManager::ChangeSubCategory(const std::string& category, const std::string& subCategory) {
  engine::Recorder::Record("StoreManager", "ChangeSubCategory", engine::Recorder::Join({category, subCategory}));
  // The daily tab is the one place where the info text shows; any other choice switches it off.
  if (category == "package" && subCategory == "daily") m_dailyShopController.Enable_InfoText();
  else m_dailyShopController.Disable_InfoText();
  engine::GameObject* list = Get_CurrentSlotScroll();
  if (list) list->GetComponent<ShopScroll>()->ChangeSubCategory(category, subCategory);
  Reset_Filter();
  if (list) {
    list->GetComponent<ShopScroll>()->TurnOff_Category(category);
    list->GetComponent<ShopScroll>()->TurnOff_SubCategory(subCategory);
  }
}

// filled in by the store item button work
void StoreManager::Display_Reproduct(const std::string& code) {
  engine::Recorder::Record("StoreManager", "Display_Reproduct", code);
  // Without a screen registered at the manager the call is recorded and nothing opens.
  if (ReproductUI* screen = ReproductManager::instance()->m_reproductUI.get()) screen->Enable_UI(code);
}

// filled in by the store item button work
void StoreManager::Refresh_ReproductUI() { engine::Recorder::Record("StoreManager", "Refresh_ReproductUI"); }

// The steps build on each other: the shop makes the currency list current, the category and
// sub-category select its content, and the scroll then looks for the item in that content.
void StoreManager::Open_HarvestItemShop(const std::string& variableName) {
  Open_Shop(ItemManager::SHOP_TYPE::currency);
  ChangeCategory("Item2");
  ChangeSubCategory("Item2", "c_harvest");
  ChangeScrollValue_ItemName_currency(variableName);
}

void StoreManager::ChangeScrollValue_ItemName_currency(const std::string& variableName) {
  engine::Recorder::Record("StoreManager", "ChangeScrollValue_ItemName_currency", variableName);
  if (engine::GameObject* list = Get_CurrentSlotScroll()) list->GetComponent<ShopScroll>()->ChangeScrollValue_ItemName_currency(variableName);
}

// Redraws the current list if it is visible; a hidden one is left alone because opening it fills
// it anyway.
void StoreManager::Refresh() {
  engine::GameObject* list = Get_CurrentSlotScroll();
  if (list && list->activeInHierarchy()) list->GetComponent<ShopScroll>()->ResetDatas();
  // The wall, table and coaster shop is a list of its own kind.
  engine::GameObject* deco = m_currentSlotScroll.get();
  // Read from m_currentSlotScroll directly, since Get_CurrentSlotScroll gives null for a list
  // without a ShopScroll.
  if (InteriorShop_Table* shop = deco && deco->activeInHierarchy() ? deco->GetComponent<InteriorShop_Table>() : nullptr) shop->ResetDatas();
}

void StoreManager::OnClick_Cancle() {
  if (InteriorModeUI* screen = InteriorManager::instance()->m_screen.get()) screen->OnClick_Leave();
}

// Gives the current list only if it carries a ShopScroll, and null otherwise. Callers rely on this
// and use the component unchecked.
engine::GameObject* StoreManager::Get_CurrentSlotScroll() const {
  engine::GameObject* list = m_currentSlotScroll.get();
  if (!list || !list->GetComponent<ShopScroll>()) return nullptr;
  return list;
}

engine::Vector3 StoreManager::Get_Pos(const std::string& variableName) const {
  engine::GameObject* list = Get_CurrentSlotScroll();
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(variableName);
  // Without a list or a known item the position is the default vector, which a caller cannot tell
  // from a real position of that value.
  if (!list || !info) return {};
  return list->GetComponent<ShopScroll>()->Get_Pos(info->m_iItemCode);
}

// The frame is the parent of the long list, or of the basic list when there is no long one. It is
// found afresh on each call and may be null.
engine::GameObject* StoreManager::ListFrame() const {
  engine::GameObject* list = m_longShopScroll ? m_longShopScroll.get() : m_basicShopScroll.get();
  engine::Transform* parent = list ? list->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

// True when no shop screen, bag or doll decoration shop is visible. A hidden shop root settles it
// at once.
bool StoreManager::IsTurnOff_All() const {
  if (!Shown(m_shopUI)) return true;
  engine::GameObject* frame = ListFrame();
  if (Shown(m_specialShop) || (frame && frame->activeInHierarchy()) || Shown(m_inven)) return false;
  return !Shown(m_dollDecoShop);
}

// Narrower than IsTurnOff_All: an open bag or doll decoration shop does not count as a shop here.
bool StoreManager::IsTurnOff_Shop() const {
  if (!Shown(m_shopUI)) return true;
  engine::GameObject* frame = ListFrame();
  return !Shown(m_specialShop) && !(frame && frame->activeInHierarchy());
}

// Greets a purchase and plans the placing of a new tea material. It must be called before the item
// is added, because "new" is read from a count that is still zero.
void StoreManager::Init_Popup(const std::string& variableName, bool isHarvest) {
  engine::Recorder::Record("StoreManager", "Init_Popup", engine::Recorder::Join({variableName, engine::Recorder::Flag(isHarvest)}));
  engine::Log::Info("StoreManager: bought " + variableName + (isHarvest ? " in the garden" : ""));
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* info = items->Get_ItemInfo(variableName);
  if (const auto* greeting = UpgradeGreeting(variableName); greeting && info) {
    // Slot upgrades and machines are greeted at every purchase.
    PopupManager* popups = PopupManager::instance();
    popups->Initiate_GettingPopup(popups->GetOutputContext(greeting->first), popups->GetOutputContext(greeting->second),
                                  info->m_iItemCode, PopupNotice::POPUP_TYPE::NORMAL);
  }
  // A tea material is new until it was first held; callers greet before they add. The item's record in
  // memory answers this, so the purchase never waits on a read of the item file.
  if (info && info->m_strCategory == "tea_mat" && !info->m_isBuying && info->m_iItemCount <= 0) {
    PopupManager* popups = PopupManager::instance();
    popups->Initiate_GettingPopup(popups->GetOutputContext(isHarvest ? "system_0029" : "system_0031"),
                                  popups->GetOutputContext(isHarvest ? "system_0030" : "system_0032"), info->m_iItemCode,
                                  PopupNotice::POPUP_TYPE::NORMAL);
    if (!CannotDisplay(variableName)) {
      // The caller adds the material after this greeting, and a display slot keeps only what is held:
      // the material goes onto the display once the caller's step is over.
      const bool forSlot = m_isOpenForDisplay;
      // Flag and slot are copied now, since closing the bag before the delayed step runs would
      // reset both members.
      const int slot = m_displayIndex;
      // The reference lets the delayed step notice that the store is gone and do nothing. The item
      // record is held by plain pointer and has to stay in place until then.
      engine::Ref<StoreManager> self(this);
      Invoke([self, info, isHarvest, forSlot, slot]() {
        if (self) self->Place_NewMaterial(info, isHarvest, forSlot, slot);
      }, 0.0f);
    }
  }
  UIManager::instance()->Refresh();
}

// Runs after the buyer's own step, when the item count is already raised. The material goes to the
// slot the bag was opened for, or else to a place the kitchen chooses; garden purchases take the
// second way even when a slot was asked for.
void StoreManager::Place_NewMaterial(ItemManager::ItemInfo* info, bool isHarvest, bool forSlot, int slot) {
  // A purchase that was refused after the greeting leaves nothing to place.
  if (info->m_iItemCount <= 0 && !info->m_isBuying) return;
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  if (!kitchen) return;
  Kitchen_Display* display = kitchen->m_display.get();
  if (!isHarvest && forSlot && display) {
    // The bag was opened for this slot: the new material goes there and the bag closes.
    const bool placed = display->Display_Menu(slot, info->m_iItemCode);
    engine::Log::Info("StoreManager: " + info->m_strVariableName + (placed ? " placed on slot " : " refused by slot ") + std::to_string(slot));
    // The bag closes even when the slot refused the material; the log line tells the two cases
    // apart.
    Close_Bag();
    display->Set_AllAddButton(true);
  } else if (!kitchen->Set_Display_Menu(info->m_iItemCode, true, ItemManager::instance()->Is_RefrigeratorMat(info))) {
    PopupManager::instance()->Initiate_ToastPopup(PopupManager::instance()->GetOutputContext("toast_0170"));
  }
  // A new material may make new teas orderable.
  kitchen->Initialize_Recipe();
  // The purchase drew the list and the info panel before the material stood on the display.
  Refresh();
  PopupShopInfo* panel = m_storePopup ? m_storePopup->GetComponent<PopupShopInfo>() : nullptr;
  // The panel is redrawn with the item it already shows, which need not be the one just placed.
  if (panel && panel->gameObject()->activeInHierarchy()) panel->DisplayItemInfo(panel->m_itemCode);
}

// Places a tea material by name at once, without greeting or delay. Unknown items, other
// categories and materials barred from display are passed over silently.
void StoreManager::Display_Item(const std::string& itemName) {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* info = items->Get_ItemInfo(itemName);
  if (!info || info->m_strCategory != "tea_mat" || CannotDisplay(itemName)) return;
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  if (!kitchen) return;
  if (!kitchen->Set_Display_Menu(info->m_iItemCode, true, items->Is_RefrigeratorMat(info)))
    PopupManager::instance()->Initiate_ToastPopup(PopupManager::instance()->GetOutputContext("toast_0170"));
  kitchen->Initialize_Recipe();
}

// A name with "_permanent" is judged by its base item: "mint_permanent" loses its last ten
// characters and is looked up as "mint". An unknown base counts as not displayable, so callers
// skip it.
bool StoreManager::CannotDisplay(const std::string& name) {
  static const std::string kPermanent = "_permanent";
  std::string base = name;
  if (base.find(kPermanent) != std::string::npos && base.size() >= kPermanent.size()) base.resize(base.size() - kPermanent.size());
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(base);
  if (!info) return true;
  // Lower case on both sides, so the table may write the word in any case.
  return TextUtil::ToLower(info->m_strPrerequisite) == "impossible";
}

// Creates the controller on first use, wherever that comes from, and checks the purchase
// achievement in the same step. Later calls return the same object.
FirstTopupCheckController& StoreManager::FirstTopChekcer() {
  if (!m_firstTopCheckerController) {
    m_firstTopCheckerController.emplace();
    // The controller exists and is set up before the check, so a call that came back here during
    // it would not create a second one.
    m_firstTopCheckerController->Init();
    Check_FirstBuyItem();
  }
  return *m_firstTopCheckerController;
}

// Reports the achievement for purchases saved in earlier runs too. A missing or unreadable count
// is treated like no purchase.
void StoreManager::Check_FirstBuyItem() {
  auto count = TableReader::WholeNumber(SaveManager::instance()->Get_GeneralInfo("BuyCount"));
  if (count && *count > 0) ServerManager::instance()->Acheive(AchieveController::ACHICVE::FIRST_CURRENCY);
}

// This form leaves the currency to StorePurchase; the overloads below let the caller name it, and
// the last one the cost as well.
bool StoreManager::Purchase_Item(int itemCode, int itemCount) { return StorePurchase::Purchase(itemCode, itemCount); }

bool StoreManager::Purchase_Item(int itemCode, MoneyType type, int itemCount) {
  return StorePurchase::Purchase(ItemManager::instance()->Get_ItemInfo(itemCode), type, itemCount);
}

bool StoreManager::Purchase_Item(ItemManager::ItemInfo* itemInfo, MoneyType type, int itemCount) {
  return StorePurchase::Purchase(itemInfo, type, itemCount);
}

bool StoreManager::Purchase_Item(ItemManager::ItemInfo* itemInfo, MoneyType type, int itemCount, int cost) {
  return StorePurchase::Purchase(itemInfo, type, itemCount, cost);
}

// The flag true stands for gold and false for hearts in the call below; the two Try_Buy methods
// differ in nothing else.
bool StoreManager::Try_Buy_By_Dollar(ItemManager::ItemInfo* itemInfo, int itemPrice, int itemCount) {
  return StorePurchase::TryBuy(itemInfo, true, itemPrice, itemCount);
}

bool StoreManager::Try_Buy_By_Heart(ItemManager::ItemInfo* itemInfo, int itemPrice, int itemCount) {
  return StorePurchase::TryBuy(itemInfo, false, itemPrice, itemCount);
}

void StoreManager::Achivement() { StorePurchase::Achivement(); }

bool StoreManager::Is_PackDollItem(int itemCode) const { return PaperPatternSets::Is_PackDollItem(itemCode); }

bool StoreManager::Pack_DollItem(int itemCode) { return PaperPatternSets::Pack_DollItem(itemCode); }

bool StoreManager::Pack_DollItems(int itemCode, int count) {
  engine::Recorder::Record("StoreManager", "Pack_DollItems", engine::Recorder::Join({std::to_string(itemCode), std::to_string(count)}));
  return PaperPatternSets::Pack_DollItems(itemCode, count);
}

// Hands back the number from PaperPatternSets, where Pack_DollItems reports just success or
// failure.
int StoreManager::Pack_DollItems_Bought(int itemCode, int count) {
  engine::Recorder::Record("StoreManager", "Pack_DollItems_Bought",
                           engine::Recorder::Join({std::to_string(itemCode), std::to_string(count)}));
  return PaperPatternSets::Pack_DollItems_Bought(itemCode, count);
}

// The store passes itself along, so the granter can use its catalogue and screens. Real-money
// purchases arrive here through the hook set in Awake.
bool StoreManager::Pack_Item(int itemCode) { return PackGranter::Pack_Item(*this, itemCode); }

bool StoreManager::Is_SpentPack(int itemCode) const { return PackGranter::Is_Spent(*this, itemCode); }

// Reduces the detailed row result to yes or no: anything other than Granted is false.
bool StoreManager::Pack_Item_fromData(int itemCode) {
  return PackGranter::Grant_Row(*this, itemCode) == PackGranter::RowResult::Granted;
}

bool StoreManager::Add_Item_fromData(const std::string& itemName, int itemCount) {
  return PackGranter::Add_Item_fromData(*this, itemName, itemCount);
}

void StoreManager::Add_PairCode(int itemCode) { PackGranter::Add_PairCode(*this, itemCode); }

// Takes the price from gold or hearts and tells whether it was paid. The price must not be
// negative, since it is subtracted as it stands. With 500 held and 300 asked, 200 remain and the
// toast shows -300.
bool StoreManager::Pay(bool dollar, int price) {
  ItemManager* items = ItemManager::instance();
  const int have = dollar ? items->Dollar() : items->Heart();
  // An exact amount is enough. When money is short nothing is taken, and the player is led to the
  // currency tab; callers must not grant anything on false.
  if (have < price) {
    PopupManager::instance()->Initiate_ToastPopup(dollar ? "toast_0001" : "toast_0002");
    Open_Shop(ItemManager::SHOP_TYPE::currency);
    ChangeCategory("currency");
    return false;
  }
  if (dollar) {
    items->Dollar(have - price);
  } else {
    items->Heart(have - price);
  }
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast(dollar ? "Dollar" : "Heart", -price);
  return true;
}

}  // namespace game
