/*
 * Unpacks a bought product into the goods it stands for and then updates the screens that show
 * them. Pack_Item first looks for a row in the package table; without one it tries the interior
 * packages, the ReproductManager and last the list built in here. Goods reach the player through
 * ItemManager, while timed effects such as the fever and the kits are saved as end times. Is_Spent
 * and Single_Good read the same table without granting anything, so a change to how a row is read
 * has to be made in them as well as in Grant_Row.
 */
#include "game/store/PackGranter.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/doll/UI_Doll.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/interior/InteriorPackageController.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/mainscreen/UI_Post.h"
#include "game/popup/PopupManager.h"
#include "game/season/ReproductManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/PackageController.h"
#include "game/store/StoreClock.h"
#include "game/store/StoreManager.h"
#include "game/store/StorePurchase.h"

namespace game {

namespace {

// A kit runs for thirty days from the grant.
constexpr float kKitSeconds = 2592000.0f;
// Can stand in an item cell of a package row without being a catalogue item; its count is then the
// fever's length in seconds.
constexpr const char* kBuffName = "_buff";
constexpr const char* kBuffKey = "BuffGauge";

// With the hall loaded and 600 seconds of fever left, BuffFromNow900 sets it to 900, while
// BuffAdd1800 makes it 2400.
enum class Extra { None, BuffFromNow900, BuffAdd1800, AdLess, Subscription };

struct BuiltIn {
  const char* name;
  int heart;
  int dollar;  // in hundredths
  // Item name and count. Some kits list themselves here, which is how they become owned items.
  std::vector<std::pair<const char*, int>> adds;
  Extra extra;
};

const std::vector<BuiltIn>& BuiltIns() {
  // Built on the first call and shared after that, so the returned reference stays valid.
  static const std::vector<BuiltIn> list = {
      {"item_heart1", 27, 0, {}, Extra::None},
      {"item_heart2", 95, 0, {}, Extra::None},
      {"item_heart3", 145, 0, {}, Extra::None},
      {"item_heart4", 580, 0, {}, Extra::None},
      {"item_heart5", 870, 0, {}, Extra::None},
      {"item_dollar1", 0, 9900, {}, Extra::None},
      {"item_dollar2", 0, 39900, {}, Extra::None},
      {"item_dollar3", 0, 79900, {}, Extra::None},
      {"item_dollar4", 0, 129900, {}, Extra::None},
      {"item_dollar5", 0, 329900, {}, Extra::None},
      {"item_AdSkip2", 0, 0, {{"item_AdSkip1", 10}}, Extra::None},
      {"item_AdSkip3", 0, 0, {{"item_AdSkip1", 30}}, Extra::None},
      {"item_AdSkip4", 0, 0, {{"item_AdSkip1", 100}}, Extra::None},
      {"item_SpecialShop_2", 0, 0, {{"item_SpecialShop_1", 10}}, Extra::None},
      {"item_SpecialShop_3", 0, 0, {{"item_SpecialShop_1", 100}}, Extra::None},
      {"item_hint10", 0, 0, {{"item_hint", 10}}, Extra::None},
      {"item_hint50", 0, 0, {{"item_hint", 50}}, Extra::None},
      {"item_supplement2", 0, 0, {{"item_supplement1", 6}}, Extra::None},
      {"item_supplement3", 0, 0, {{"item_supplement1", 18}}, Extra::None},
      {"item_supplement4", 0, 0, {{"item_supplement1", 42}}, Extra::None},
      {"item_timer2", 0, 0, {{"item_timer1", 6}}, Extra::None},
      {"item_timer3", 0, 0, {{"item_timer1", 12}}, Extra::None},
      {"kit_starterplant",
       0,
       0,
       {{"Freshtea_Leaf", 30}, {"Greentea_Leaf", 50}, {"item_supplement1", 6}, {"item_timer1", 5}},
       Extra::None},
      {"kit_startertea",
       25,
       50000,
       {{"item_hint", 3}, {"item_supplement1", 3}, {"item_timer1", 1}, {"kit_startertea", 1}},
       Extra::None},
      {"Kit_PreReservation",
       10,
       30000,
       {{"item_hint", 10}, {"item_supplement1", 5}, {"deco_1", 1}, {"Pot_S_9", 1}, {"Pot_M_19", 1}, {"Pot_L_8", 1}},
       Extra::None},
      {"kit_servebuster1", 0, 0, {{"kit_servebuster1", 1}, {"item_hint", 10}}, Extra::BuffFromNow900},
      {"kit_servebuster2", 0, 0, {{"kit_servebuster2", 1}, {"item_hint", 20}}, Extra::BuffAdd1800},
      {"kit_adless", 0, 0, {{"kit_adless", 1}}, Extra::AdLess},
      {"kit_subscription", 30, 50000, {{"item_AdSkip1", 80}, {"kit_subscription", 1}}, Extra::Subscription},
      {"kit_subscription2", 32, 50000, {{"item_AdSkip1", 80}, {"kit_subscription2", 1}}, Extra::Subscription},
  };
  return list;
}

// Empty for a code the catalogue lacks; Pack_Item takes that as an unknown product.
std::string NameOf(int code) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
  return info ? info->m_strVariableName : std::string();
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The seven name and count cells of a row, in order.
std::array<std::pair<const std::string*, const std::string*>, 7> Pairs(const PackageData& row) {
  // The pointers lead into the row passed in, so the result must not outlive it.
  return {{{&row.itemcode1, &row.count1}, {&row.itemcode2, &row.count2}, {&row.itemcode3, &row.count3},
           {&row.itemcode4, &row.count4}, {&row.itemcode5, &row.count5}, {&row.itemcode6, &row.count6},
           {&row.itemcode7, &row.count7}}};
}

Area_Hall* Hall() {
  // The cast gives null when the area is absent or of another type; Give_Buff has a path for that.
  return dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
}

}  // namespace

bool PackGranter::Pack_Item(StoreManager& store, int itemCode) {
  bool granted = false;
  const std::string name = NameOf(itemCode);
  if (name.empty()) {
    engine::Log::Warning("Store: no item " + std::to_string(itemCode) + " to unpack");
  } else {
    // Only NoRow moves on to the other sources. A row that exists but fails ends the search, so
    // the same product is not granted a second time from another list.
    switch (Grant_Row(store, itemCode)) {
      case RowResult::Granted:
        granted = true;
        break;
      case RowResult::Failed:
        break;
      case RowResult::NoRow:
        // The first source that knows the name wins, and the ones after it are not asked.
        granted = Grant_InteriorPackage(store, name) || ReproductManager::instance()->Buy_Product(name, false) || Grant_BuiltIn(name);
        break;
    }
  }
  // No getting popup for a code the catalogue lacks: it would show nothing.
  Refresh_Screens(store, name.empty() ? 0 : itemCode);
  return granted;
}

bool PackGranter::Grant_InteriorPackage(StoreManager& store, const std::string& name) {
  InteriorPackageController* packages = store.InteriorPackController();
  // False means that no interior package has this name, which lets Pack_Item try the next source.
  if (!packages || !packages->Get_InteriorPackData(name)) return false;
  packages->All_Buy(name);
  return true;
}

PackGranter::RowResult PackGranter::Grant_Row(StoreManager& store, int itemCode) {
  // The table is keyed by the base code, so a store variant finds the same row. The given code is
  // kept for the ownership record further down.
  const int base = store.Revert_IOS(itemCode);
  const PackageData* found = store.m_catalogue.m_packageDataDict.Find(base);
  if (!found) return RowResult::NoRow;
  // A copy: a grant may reach code that reads the tables again.
  const PackageData row = *found;
  for (const auto& [item, countText] : Pairs(row)) {
    // An empty count means one. The count is read before the name is looked at, so unreadable text
    // fails the row even beside an empty item cell.
    const std::optional<int> count =
        countText->empty() ? 1 : TableReader::Amount(*countText, "a count of package " + std::to_string(base));
    if (!count || !Add_Item_fromData(store, *item, *count)) {
      engine::Log::Warning("Store: package " + std::to_string(base) + " pair \"" + *item + "\" x \"" + *countText +
                           "\" cannot be granted");
      engine::Log::Info("뭔가 잘못된 아이템이 들어간 것 같아!");
      return RowResult::Failed;
    }
  }

  const std::string baseName = NameOf(base);
  const std::string givenName = NameOf(itemCode);
  // The tests look for the part anywhere in the name, so numbered variants of a kit or pack match
  // too.
  const bool kit = Contains(baseName, "kit_");
  const bool stardust = Contains(baseName, "pack_stardust");
  // A season's all-in-one package is held once bought, so its offer in the previous seasons ends.
  bool held = kit || stardust || PackageController::Is_Package(baseName);
  for (const char* kind : {"pack_halloween", "pack_addtea", "pack_adddoll", "package_all_"}) held = held || Contains(baseName, kind);
  if (kit && (baseName == "kit_subscription" || givenName == "kit_subscription_IOS")) Start_Subscription();
  // One purchase is one held product, however many of the rules name it: a kit that is also a
  // managed offer would otherwise count twice toward its limit.
  if (held) Add_PairCode(store, itemCode);
  if (baseName == "kit_startertea2") SaveManager::instance()->Save_GeneralInfo("kit_startertea2_0701", "True");
  // Comes after Add_PairCode, so the season pass screen is redrawn with the pack already owned.
  if (stardust) SeasonPassManager::instance()->Refresh_SeasonPassUI();
  engine::Log::Info("구성품 다 잘 들어왔다!");
  return RowResult::Granted;
}

// Tells whether a package holds something the player has no full room for. One such item is
// enough, even if the others would still fit.
bool PackGranter::Is_Spent(const StoreManager& store, int itemCode) {
  const int base = store.Revert_IOS(itemCode);
  const PackageData* row = store.m_catalogue.m_packageDataDict.Find(base);
  // Products without a row, and those PackageController manages, are not judged here and count as
  // not spent.
  if (!row || PackageController::Is_Package(NameOf(base))) return false;
  ItemManager* items = ItemManager::instance();
  for (const auto& [item, countText] : Pairs(*row)) {
    ItemManager::ItemInfo* info = item->empty() ? nullptr : items->Get_ItemInfo(*item);
    // Empty cells, names outside the catalogue such as the fever, and doll packs have no say in
    // the result.
    if (!info || store.Is_PackDollItem(info->m_iItemCode)) continue;
    const int count = TableReader::WholeNumber(countText->empty() ? "1" : *countText).value_or(0);
    // With a count of 5 of which Fitting allows 2, the package is spent. A count that cannot be
    // read becomes 0 and is passed over.
    if (count > 0 && StorePurchase::Fitting(info, count) < count) return true;
  }
  return false;
}

bool PackGranter::Add_Item_fromData(StoreManager& store, const std::string& itemName, int itemCount) {
  // An unused cell of the row is no error; a false here would fail the whole package.
  if (itemName.empty()) return true;
  // A negative count would take goods away.
  if (itemCount < 1) return false;
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* info = items->Get_ItemInfo(itemName);
  if (!info) {
    // Tested only after the catalogue lookup has failed, so any other unknown name makes the row
    // fail.
    if (itemName != kBuffName) return false;
    // A second fever bought while one runs adds its time rather than cutting the first short.
    Give_Buff(static_cast<float>(itemCount), true);
    return true;
  }
  if (store.Is_PackDollItem(info->m_iItemCode)) {
    // A doll pack is opened into its contents instead of being added as an item.
    store.Pack_DollItems(info->m_iItemCode, itemCount);
  } else {
    items->Add_Item(info, itemCount);
  }
  return true;
}

// Records a held product under both of its codes. If base 100 has the twin 200, buying 100 adds
// one of each; without a separate twin only the given code is added.
void PackGranter::Add_PairCode(StoreManager& store, int itemCode) {
  ItemManager* items = ItemManager::instance();
  const int twin = store.Convert_IOS(itemCode);
  const int base = store.Revert_IOS(itemCode);
  int code = itemCode;
  if (twin >= 0 && twin != base) {
    items->Add_Item(twin, 1);
    code = base;
  }
  items->Add_Item(code, 1);
}

// True as soon as the name is in the list. An item missing from the catalogue is logged by
// Add_ByName and skipped, and the rest of the product is still granted.
bool PackGranter::Grant_BuiltIn(const std::string& name) {
  for (const BuiltIn& product : BuiltIns()) {
    if (name != product.name) continue;
    ItemManager* items = ItemManager::instance();
    // Heart and Dollar set a new total, so the current one is added in: 10 hearts and item_heart1
    // make 37.
    if (product.heart != 0) items->Heart(items->Heart() + product.heart);
    if (product.dollar != 0) items->Dollar(items->Dollar() + product.dollar);
    for (const auto& [item, count] : product.adds) Add_ByName(item, count);
    switch (product.extra) {
      case Extra::None:
        break;
      case Extra::BuffFromNow900:
        Give_Buff(900.0f, false);
        break;
      case Extra::BuffAdd1800:
        Give_Buff(1800.0f, true);
        break;
      case Extra::AdLess:
        // What is saved is the time the kit ends, not its length.
        SaveManager::instance()->Save_GeneralInfo("kit_adless", TimeManager::Calculate_DestTime(kKitSeconds));
        break;
      case Extra::Subscription:
        Start_Subscription();
        break;
    }
    return true;
  }
  return false;
}

void PackGranter::Start_Subscription() {
  PopupManager* popups = PopupManager::instance();
  ItemManager::ItemInfo* heart = ItemManager::instance()->Get_ItemInfo("Heart");
  popups->Initiate_GettingPopup(popups->GetOutputContext("system_0237"), "system_0238", heart ? heart->m_iItemCode : 0,
                                PopupNotice::POPUP_TYPE::NORMAL);
  // Read once, so the day compared below and the time stored as taken belong to the same moment.
  const std::string now = TimeManager::instance()->Get_LocalTime_By_String();
  SaveManager* save = SaveManager::instance();
  // Both subscription kits write this key, and the new end is counted from now, without adding
  // what was left.
  save->Save_GeneralInfo("kit_subscription", TimeManager::Calculate_DestTime(kKitSeconds));
  // Every start of the kit sends today's mail, bought from the shop or from the package row alike;
  // marking the day as taken without it would lose the first day's hearts. A day already paid (the
  // last day of a kit that ended today, or a kit bought again) is not paid twice, and the last paid
  // day never moves back.
  const int today = StoreClock::Parse_Date(now);
  if (StoreClock::Parse_Date(save->Get_GeneralInfo("kit_subscription_Take")) < today) {
    UI_Post::Add_Mail_forKit(today);
    save->Save_GeneralInfo("kit_subscription_Take", now);
  }
}

// The time left is added only when extend is set and more than 0 remains: 300 left and 900 bought
// give 1200.
void PackGranter::Give_Buff(float seconds, bool extend) {
  if (Area_Hall* hall = Hall()) {
    const float left = extend ? hall->Get_BuffTime() : 0.0f;
    hall->Save_BuffGauge(0, seconds + (left > 0.0f ? left : 0.0f));
    // Follows the save, since the hall is to pick up the gauge just written.
    hall->ReLoad_Buff();
    return;
  }
  // Without the hall the fever is still kept, in the form the hall reads when it loads.
  SaveManager::instance()->Save_GeneralInfo(kBuffKey, "0/" + TimeManager::Calculate_DestTime(seconds));
}

void PackGranter::Add_ByName(const std::string& name, int count) {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* info = items->Get_ItemInfo(name);
  if (!info) {
    engine::Log::Warning("Store: no item \"" + name + "\" to grant");
    return;
  }
  items->Add_Item(info, count);
}

// Gives the item code and count when a product consists of one heart or gold amount, else nothing.
// item_heart1 gives the heart's code and 27; kit_startertea holds hearts, gold and items, so it
// gives nothing.
std::optional<std::pair<int, int>> PackGranter::Single_Good(const StoreManager& store, int itemCode) {
  ItemManager* items = ItemManager::instance();
  std::vector<std::pair<std::string, int>> goods;
  if (const PackageData* row = store.m_catalogue.m_packageDataDict.Find(store.Revert_IOS(itemCode))) {
    for (const auto& [item, countText] : Pairs(*row)) {
      if (item->empty()) continue;
      // An unreadable count becomes 0, which the test for a count below 1 turns into no result.
      goods.emplace_back(*item, countText->empty() ? 1 : TableReader::WholeNumber(*countText).value_or(0));
    }
  } else {
    const std::string name = NameOf(itemCode);
    for (const BuiltIn& b : BuiltIns()) {
      // Products with an extra effect are left out, as one amount would not tell all they give.
      if (name != b.name || b.extra != Extra::None) continue;
      if (b.heart > 0) goods.emplace_back("Heart", b.heart);
      if (b.dollar > 0) goods.emplace_back("Dollar", b.dollar);
      for (const auto& [add, count] : b.adds) goods.emplace_back(add, count);
    }
  }
  // Only a bundle of money (hearts, gold) shows its money: any other product stays its own card.
  if (goods.size() != 1 || goods[0].second < 1 || (goods[0].first != "Heart" && goods[0].first != "Dollar")) return std::nullopt;
  ItemManager::ItemInfo* good = items->Get_ItemInfo(goods[0].first);
  // A product that is itself the heart or gold item needs no replacement.
  if (!good || good->m_iItemCode == itemCode) return std::nullopt;
  return std::make_pair(good->m_iItemCode, goods[0].second);
}

// Pack_Item calls this whatever the outcome, so the loading object is hidden after a failed grant
// too.
void PackGranter::Refresh_Screens(StoreManager& store, int itemCode) {
  PopupManager* popups = PopupManager::instance();
  // The code 0 stands for an unknown product: the popup is skipped but the screens are still
  // refreshed.
  if (itemCode > 0) {
    // A bundle of one good (a heart pack's 60 hearts) shows that good and how many came, not its card.
    const std::optional<std::pair<int, int>> good = Single_Good(store, itemCode);
    popups->Initiate_GettingPopup(popups->GetOutputContext("system_0188"), "system_0233", good ? good->first : itemCode,
                                  PopupNotice::POPUP_TYPE::NORMAL);
    // One product was bought: its count shows as every getting popup's does.
    popups->Set_GettingCounts({good ? good->second : 1});
  }
  store.Refresh();
  PackageController::instance()->Refresh_Shown();
  if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Refresh_ShelfCount();
  UIManager* ui = UIManager::instance();
  if (UI_Kitchen* kitchenUI = ui->UI_KITCHEN()) kitchenUI->ShelfButtonReset();
  if (UI_Doll* dollUI = ui->UI_DOLL()) dollUI->ShelfButtonReset();
  if (engine::GameObject* loading = popups->Loading()) loading->SetActive(false);
}

}  // namespace game
