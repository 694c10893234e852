/*
 * Carries out the taps on the item popup's main and discard buttons. OnClick_BuyButton sorts a tap
 * by bag, price type and item name, then hands it to Buy, UseMachine, DisplayToggle or one of the
 * garden returns. A discard tap starts in OnClick_Garvage and passes through one or more
 * confirmations before Garvage removes the item. Nothing is stored here: items, money, records and
 * screens belong to the managers, and the shown item is read from the popup again at each
 * confirmed step.
 */
#include "game/store/ShopInfoActions.h"

#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/MateriorShopData.h"
#include "game/doll/UI_Doll.h"
#include "game/garden/Area_Harvest.h"
#include "game/garden/UI_Harvest.h"
#include "game/hall/AreaManager.h"
#include "game/hall/TodayMenuController.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/Area_Roasting.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/store/PackageController.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/ShopInfoRules.h"
#include "game/store/StoreManager.h"
#include "game/store/StorePurchase.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

using ATLAS = ResourceManager::ATLAS;

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }
void Toast(const std::string& code) { PopupManager::instance()->Initiate_ToastPopup(Text(code)); }
bool Owned(const ItemManager::ItemInfo& info) { return info.m_iItemCount >= 1; }
// A name that matches no item counts as not owned.
bool Owned(const std::string& name) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
  return info && Owned(*info);
}
void MoneyLabel(const std::string& currency, int amount) {
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast(currency, amount);
}
// Takes a price the caller has checked the player has.
void Take(bool dollar, int price) {
  ItemManager* items = ItemManager::instance();
  if (dollar) items->Dollar(items->Dollar() - price);
  else items->Heart(items->Heart() - price);
}
int Have(bool dollar) { return dollar ? ItemManager::instance()->Dollar() : ItemManager::instance()->Heart(); }

// A discard confirmation whose left button runs next on the popup, if it still stands.
void Confirm(PopupShopInfo& popup, const char* code, ATLAS atlas, const std::string& name,
             void (*next)(PopupShopInfo&)) {
  // The answer comes after this call has returned, so a Ref is captured and tested rather than a
  // plain reference. The item is not captured: each next step asks the popup for it again.
  engine::Ref<PopupShopInfo> keep = &popup;
  PopupManager::instance()->Initiate_SimplePopup(code, [keep, next] {
    if (PopupShopInfo* shown = keep.get()) next(*shown);
  }, nullptr, atlas, "", 0, name);
}

}  // namespace

// The common ending of purchases, machine work and item uses. The refusals near the top of
// OnClick_BuyButton return without it, which leaves the popup as it was.
void ShopInfoActions::ClosingRefresh(PopupShopInfo& popup) {
  SoundManager::instance()->Play_Audio("sfx_button2", false);
  UIManager::instance()->Refresh();
  StoreManager::instance()->Refresh();
  popup.Reset();
}

void ShopInfoActions::RecipeRefresh() {
  if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Initialize_Recipe();
}

// Goes by the present state: an item on display comes off, any other goes on through Display_Item.
// The change to the kitchen follows even when placing failed, but an item that CannotDisplay names
// returns before it.
void ShopInfoActions::DisplayToggle(PopupShopInfo& popup, ItemManager::ItemInfo& info) {
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  const bool cannot = StoreManager::CannotDisplay(info.m_strVariableName);
  if (kitchen && kitchen->Is_Display_Contain(info.m_iItemCode)) {
    if (cannot) return;
    // Taking a material off never happens unseen: the kitchen loses it from its shelves.
    if (kitchen->Set_Display_Menu(info.m_iItemCode, false, ItemManager::instance()->Is_RefrigeratorMat(&info)))
      PopupManager::instance()->Initiate_ToastPopup(TextFormat::Format(Text("toast_display_off"), {info.m_strKorName}));
  } else {
    if (cannot) return;
    Display_Item(popup, kitchen);
  }
  AreaManager::instance()->Change_Area(AreaManager::Area_Flag::Kitchen);
}

// Works in two ways. When the shop was opened to fill a display, the item goes to the slot in
// m_displayIndex and the bag closes. Otherwise no slot is named, and Set_Display_Menu reports
// whether the item could be placed, which picks the toast.
void ShopInfoActions::Display_Item(PopupShopInfo& popup, Area_Kitchen* kitchen) {
  ItemManager::ItemInfo* info = popup.Shown();
  if (!info || !kitchen) return;
  StoreManager* store = StoreManager::instance();
  if (store->m_isOpenForDisplay) {
    if (kitchen->m_display) {
      kitchen->m_display->Display_Menu(store->m_displayIndex, info->m_iItemCode);
      store->Close_Bag();
      kitchen->m_display->Set_AllAddButton(true);
    }
    return;
  }
  if (kitchen->Set_Display_Menu(info->m_iItemCode, true, ItemManager::instance()->Is_RefrigeratorMat(info))) {
    PopupManager::instance()->Initiate_ToastPopup(TextFormat::Format(Text("toast_0157"), {info->m_strKorName}));
  } else {
    Toast("toast_0170");
  }
}

// The order of the tests matters. The bag comes first because it never sells, then the refusals,
// then items with a use of their own, and last the price type. An item with its own rule must be
// caught by name before its price type sends it to Buy.
void ShopInfoActions::OnClick_BuyButton(PopupShopInfo& popup) {
  ItemManager::ItemInfo* info = popup.Shown();
  if (!info) return;
  StoreManager* store = StoreManager::instance();
  const MateriorShopData* data = store->Get_MateriorShopData(info->m_iItemCode);
  // Told before the checks below, so a tap that is then refused still reaches the tutorial.
  if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->OnClick_Buy();
  const std::string& name = info->m_strVariableName;

  if (popup.IsInBag()) {
    // The bag only moves materials to and from the kitchen displays.
    if (data && data->categoryoutput != "tea_mat") return;
    // Without a material row, only these two cups can be moved from the bag.
    if (!data && name != "Cup10" && name != "Cup11") return;
    Area_Kitchen* kitchen = Area_Kitchen::Get();
    // Asked before DisplayToggle, which may change the answer: the notice is meant for hot water
    // that is on display when the tap comes.
    if (kitchen && kitchen->Is_Display_Contain(info->m_iItemCode) && name == "Water_Hot")
      PopupManager::instance()->Initiate_SimplePopup("simplepopup118", nullptr, nullptr, ATLAS::Icon, "", 0, std::string());
    DisplayToggle(popup, *info);
    if (info->m_strCategory == "tea_mat") RecipeRefresh();
    // The popup is filled again for the same item instead of being reset, so it shows the new
    // display state.
    popup.DisplayItemInfo(popup.m_itemCode);
    SoundManager::instance()->Play_Audio("sfx_button2", false);
    UIManager::instance()->Refresh();
    return;
  }

  if (!data) return;
  const std::string& type = data->pricetype;
  const bool owned = Owned(*info);
  // These price types refuse only a player without the item. An owner passes on, for example to
  // put an owned "event" material on display further down.
  if (type == "23_newyear" && !owned) return Toast("toast_0275");
  if (type == "NYspecial" && !owned) return Toast("toast_0286");
  if ((type == "package" || type == "event") && !owned) return Toast("toast_0271");
  if (type == "dependence_animal" && !owned) return Toast("toast_0285");
  // Asked for owned items too, unlike the refusals above.
  if (!PopupShopInfo::CanBuyItem(data->categoryoutput)) {
    return Toast(data->categoryoutput == "doll" ? "toast_0218" : "toast_0219");
  }

  // The result is not looked at: when no place is free the item stays with the player, and the
  // popup is still reset.
  if (name == "RestingPot" || name == "DiedTeatree") {
    Use_Item_Pot(name);
    return ClosingRefresh(popup);
  }
  if (name == "Dry_mildew") {
    Use_Item_meldew(name);
    return ClosingRefresh(popup);
  }
  // Caught before the price type, because a machine priced in dollar or heart would otherwise go
  // to Buy, which knows nothing of wear and repair.
  if (name == "machine_ice" || name == "machine_roast" || name == "machine_refridgerator") return UseMachine(popup, *info, *data);
  // Without the item, the tap leads to the currency page; an owner moves it onto or off a display.
  if (name == "HeartTea") {
    if (!owned) {
      store->Open_Shop(ItemManager::SHOP_TYPE::currency);
      store->ChangeCategory("currency");
    } else {
      DisplayToggle(popup, *info);
      if (info->m_strCategory == "tea_mat") RecipeRefresh();
    }
    return ClosingRefresh(popup);
  }

  // The item's variable name serves as the product ID. No goods are added in this branch; it only
  // starts the purchase and clears the screens.
  if (type == "cash") {
    PurchaseManager::instance()->BuyProductID(name);
    SoundManager::instance()->Play_Audio("sfx_button2", false);
    UIManager::instance()->Refresh();
    store->Refresh();
    PackageController::instance()->Clear_UI();
    popup.Reset();
    popup.StartCoroutine(popup.Reset_Cor(), "Reset_Cor");
    return;
  }
  if (type == "dollar" || type == "heart") return Buy(popup, *info, *data);

  // Goods got elsewhere: a tap shows where they come from.
  if (name == "Water_Hot") {
    Area_Kitchen* kitchen = Area_Kitchen::Get();
    if (kitchen && kitchen->Is_Display_Contain(info->m_iItemCode))
      PopupManager::instance()->Initiate_SimplePopup("simplepopup118", nullptr, nullptr, ATLAS::Icon, "", 0, std::string());
  }
  // An owned material is moved onto or off a display. One not owned sends the player to the
  // harvest area and closes the shop, except Azalea_Flower, which goes straight to the closing
  // refresh.
  if (data->categoryoutput == "tea_mat") {
    if (owned) {
      DisplayToggle(popup, *info);
    } else if (name != "Azalea_Flower") {
      AreaManager::instance()->Change_Area(AreaManager::Area_Flag::Tea_Harvest);
      store->Close_Shop();
    }
  } else if (data->categoryoutput == "harvest" && owned) {
    AreaManager::instance()->Change_Area(AreaManager::Area_Flag::Tea_Harvest);
    store->Close_Shop();
  }
  ClosingRefresh(popup);
}

// Sells for dollar or heart. The cap is checked first, then the money, then the refrigerator, and
// only then does the sale split into doll packs and plain goods. A refusal still reaches the
// refreshes at the end, except for the missing refrigerator, which returns at once. An owned tea
// material has its display changed before all this, so that change stands even when the sale is
// refused.
void ShopInfoActions::Buy(PopupShopInfo& popup, ItemManager::ItemInfo& info, const MateriorShopData& data) {
  ItemManager* items = ItemManager::instance();
  StoreManager* store = StoreManager::instance();
  const std::string& name = info.m_strVariableName;
  const bool dollar = data.pricetype == "dollar";
  const int count = popup.m_count;
  // An owned material moves onto (or off) a display; more are still bought below.
  if (Owned(info) && data.categoryoutput == "tea_mat" && info.m_strCategory == "tea_mat") {
    DisplayToggle(popup, info);
    RecipeRefresh();
  }
  // A row without a price, or from a past season, sells nothing, yet the display change above and
  // the refreshes below still happen.
  const bool unpriced = data.price.empty() || data.price.front().empty();
  if (!unpriced && !PopupShopInfo::IsPastSeasonRow(data)) {
    const int price = ShopInfoRules::FirstPrice(data.price);
    // Multiplied in 64 bits because an int could overflow: 50,000,000 times 50 is 2,500,000,000,
    // above the int limit of 2,147,483,647. The test below then refuses it.
    const int64_t total = static_cast<int64_t>(price) * count;
    // A "set" is bought again and again; its owned count is left as it is.
    const auto refusal = ShopInfoRules::CapCheck(info.m_iItemCount, info.m_iItemMaxCount, info.m_strSubInfo, count);
    if (refusal == ShopInfoRules::Refusal::OverCap) {
      Toast("toast_0035");
    } else if (refusal == ShopInfoRules::Refusal::None) {
      // The negative price needs its own test. At -1 for 10 pieces the total is -10, which even an
      // empty purse covers, so the money test alone would let the sale through.
      if (price < 0 || total > std::numeric_limits<int>::max() || Have(dollar) < total) {
        if (price < 0) engine::Log::Error("PopupShopInfo: the row of " + name + " has no price it can be sold at");
        Toast(dollar ? "toast_0001" : "toast_0002");
      } else if (items->Is_RefrigeratorMat(&info) && !Owned("machine_refridgerator")) {
        // The popup already says a refrigerator is needed.
        return;
      } else if (store->Is_PackDollItem(info.m_iItemCode)) {
        // Only the sets that gave something are paid for: full patterns end the unpacking early.
        const int given = store->Pack_DollItems_Bought(info.m_iItemCode, count);
        if (given > 0) {
          // At a price of 100 with 10 asked for and 4 given, 400 is taken and Toast_Capped gets 4.
          // The product fits an int as long as no more sets are given than asked for, since the
          // full total was checked above.
          const int paid = price * given;
          store->Init_Popup(name, false);
          Take(dollar, paid);
          popup.Instantiate_Toast(popup.MoneyPoint(), dollar ? "Dollar" : "Heart", -paid);
          if (given < count) StorePurchase::Toast_Capped(given);
        }
      } else {
        store->Init_Popup(name, false);
        // Read before the purchase so that the label shows the real charge. If the balance falls
        // from 1000 to 700 because the cap let in only part of the count, the label says -300 and
        // not the full price.
        const int before = Have(dollar);
        // The store's purchase adds what the cap lets in and charges for that much only.
        if (store->Purchase_Item(&info, dollar ? StoreManager::MoneyType::Dollar : StoreManager::MoneyType::Heart, count, price)) {
          popup.Instantiate_Toast(popup.MoneyPoint(), dollar ? "Dollar" : "Heart", Have(dollar) - before);
          PopupManager::instance()->Initiate_ToastPopup(PopupShopInfo::MakeContext(Text("toast_0106"), info.m_strKorName));
        }
      }
    }
  }
  // Runs after a refused sale as well; it redraws shelves and takes nothing.
  Reset_Shelf(name);
  if (data.categoryoutput == "tea_mat") {
    RecipeRefresh();
    // A material on display that had run out shows its new count at once, not a grey zero.
    Area_Kitchen* kitchen = Area_Kitchen::Get();
    if (kitchen && kitchen->Is_Display_Contain(info.m_iItemCode)) kitchen->Refresh_Display();
  }
  ClosingRefresh(popup);
}

// ---- machines ----

void ShopInfoActions::UseMachine(PopupShopInfo& popup, ItemManager::ItemInfo& info, const MateriorShopData& data) {
  // An unowned machine is bought. An owned ice or roasting machine is repaired when its endurance
  // is below full, and a full one is only refreshed. The refrigerator has no repair. Refused
  // payments still end in ClosingRefresh; only the roasting machine that may not be used yet
  // returns early.
  ItemManager* items = ItemManager::instance();
  const std::string& name = info.m_strVariableName;
  const int price = ShopInfoRules::FirstPrice(data.price);
  const bool dollar = data.pricetype == "dollar";
  const bool heart = data.pricetype == "heart";
  if (name == "machine_ice") {
    if (!Owned(info)) {
      if (dollar || heart) {
        // Both tests are needed: a negative price would pass the balance test by itself.
        if (Have(dollar) >= price && price >= 0) {
          Take(dollar, price);
          items->Change_Enduarance_Max(info.m_iItemCode, ShopInfoRules::kIceFull);
          items->Add_Item(&info, 1);
          // The machine brings one Ice along, but a player who already holds Ice gets no more.
          // Garvage takes the Ice away again with the machine.
          if (!Owned("Ice")) {
            items->Add_Item(items->Get_ItemInfo(std::string("Ice")), 1);
            if (UI_Kitchen* kitchen = UIManager::instance()->UI_KITCHEN()) kitchen->Set_Ice();
          }
          MoneyLabel(dollar ? "Dollar" : "Heart", -price);
        } else {
          Toast(dollar ? "toast_0001" : "toast_0002");
        }
      }
    } else if (info.m_iEnduarance < ShopInfoRules::kIceFull) {
      Repair_Ice(info, price);
    }
  } else if (name == "machine_roast") {
    // Before roasting opens, the machine is not sold; the popup stays as it was.
    if (!QuestManager::instance()->CanUseHere(QuestManager::OPEN::ROASTING)) return Toast("toast_roaster_shut");
    if (!Owned(info)) Buy_Roast(info, data, price);
    else if (info.m_iEnduarance < ShopInfoRules::kRoastFull) Repair_Roast(info);
    if (UI_Roasting* roasting = UIManager::instance()->UI_ROASTING()) roasting->Refresh_Machine();
  } else if (name == "machine_refridgerator") {
    if (!Owned(info) && (dollar || heart)) {
      if (Have(dollar) >= price && price >= 0) {
        Take(dollar, price);
        items->Add_Item(&info, 1);
        MoneyLabel(dollar ? "Dollar" : "Heart", -price);
        RecipeRefresh();
      } else {
        Toast(dollar ? "toast_0001" : "toast_0002");
      }
    }
    // The same two calls that Reset_Shelf makes for this machine, since this path does not go
    // through Reset_Shelf. They run whether or not it was just bought.
    if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Refresh_ShelfCount();
    if (UI_Kitchen* kitchen = UIManager::instance()->UI_KITCHEN()) kitchen->ShelfButtonReset();
  }
  ClosingRefresh(popup);
}

// The repair is paid in dollars, whatever the row's price type. The cost must be worked out before
// the endurance is raised, because it depends on the wear that the raise removes.
void ShopInfoActions::Repair_Ice(ItemManager::ItemInfo& info, int price) {
  (void)price;
  // Charged by wear, a broken machine as missing all of it: the popup shows this same amount.
  const int cost = ShopInfoRules::IceRepairCost(info.m_iUsePrice, info.m_iEnduarance);
  if (Have(true) >= cost) {
    ItemManager::instance()->Change_Enduarance_Max(info.m_iItemCode, ShopInfoRules::kIceFull);
    Take(true, cost);
    MoneyLabel("Dollar", -cost);
  } else {
    Toast("toast_0001");
  }
  // Redrawn after a refusal too.
  if (UI_Kitchen* kitchen = UIManager::instance()->UI_KITCHEN()) kitchen->Init_IceGauge();
}

// A row priced in neither dollar nor heart ends here without a toast. The caller has already made
// sure that the machine is not owned and that roasting is open.
void ShopInfoActions::Buy_Roast(ItemManager::ItemInfo& info, const MateriorShopData& data, int price) {
  const bool dollar = data.pricetype == "dollar";
  if (!dollar && data.pricetype != "heart") return;
  if (price < 0 || Have(dollar) < price) return Toast(dollar ? "toast_0001" : "toast_0002");
  ItemManager* items = ItemManager::instance();
  Take(dollar, price);
  items->Add_Item(&info, 1);
  items->Change_Enduarance_Max(info.m_iItemCode, ShopInfoRules::kRoastFull);
  MoneyLabel(dollar ? "Dollar" : "Heart", -price);
  // No roast yet, no end time, automatic roasting on, no count.
  SaveManager::instance()->Save_GeneralInfo(Area_Roasting::kRecordKey, Area_Roasting::Record_Text(-1, "-1", -1, true));
  // Comes after the save, so that a roasting area already in place loads from the fresh record.
  if (Area_Roasting* roasting = Area_Roasting::Get()) roasting->LoadData();
  if (!dollar) Reset_Shelf(info.m_strVariableName);
}

// The repair is paid in hearts, whatever the machine was bought with. The cost is fixed before the
// endurance changes, and the hearts are taken only after both refusals have been passed. A machine
// below 1 counts as broken and is restored by a different call from one that is merely worn.
void ShopInfoActions::Repair_Roast(ItemManager::ItemInfo& info) {
  ItemManager* items = ItemManager::instance();
  const int cost = ShopInfoRules::RoastRepairCost(info.m_iEnduarance);
  if (info.m_iEnduarance < 1) {
    if (items->Heart() < cost) return Toast("toast_0002");
    items->Change_Enduarance(info.m_iItemCode, ShopInfoRules::kRoastFull);
  } else {
    if (items->Heart() < cost) return Toast("toast_0002");
    items->Change_Enduarance_Max(info.m_iItemCode, ShopInfoRules::kRoastFull);
  }
  Take(false, cost);
  MoneyLabel("Heart", -cost);
  UIManager::instance()->Refresh();
}

// ---- garden returns ----

bool ShopInfoActions::Use_Item_Pot(const std::string& name) {
  // Returns a plant to the garden in a free pot place. If none is free, the method says so and
  // returns false before anything is saved or removed, so the player keeps the item.
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  auto ownedCount = [items](const char* n) {
    ItemManager::ItemInfo* i = items->Get_ItemInfo(std::string(n));
    return i ? i->m_iItemCount : 0;
  };
  // One shelf is always there and the two extensions add their owned counts: with one
  // item_addharvest1 and no item_addharvest2 the search covers 1 + 1 + 0 = 2 shelves.
  const int shelves = 1 + ownedCount("item_addharvest1") + ownedCount("item_addharvest2");
  // The callback answers with the place's pot code, or with nullopt when no record exists, so the
  // search can tell the two cases apart.
  const std::string key = ShopInfoRules::FreePotSlot(shelves, [save](const std::string& k) -> std::optional<int> {
    auto record = save->Get_SaveHarvestInfo(k);
    if (!record) return std::nullopt;
    return record->m_iPotCode;
  });
  if (key.empty()) {
    Toast("toast_0170");
    return false;
  }
  // A name that matches no item gives code 0.
  auto code = [items](const char* n) {
    ItemManager::ItemInfo* i = items->Get_ItemInfo(std::string(n));
    return i ? i->m_iItemCode : 0;
  };
  // A RestingPot goes back as "REST" with an end time, while the other item, DiedTeatree, goes
  // back as "DEAD" with none.
  if (name == "RestingPot") {
    save->Save_HarvestInfo(key, code("Pot_S_8"), code("Dirt1"), code("Lavender_Seed"), "REST", "REST", TimeManager::Calculate_DestTime(1800.0f));
  } else {
    save->Save_HarvestInfo(key, code("Pot_S_1"), code("Dirt1"), code("Lavender_Seed"), "FORTH", "DEAD", "");
  }
  // Removed only once the record is saved.
  if (ItemManager::ItemInfo* info = items->Get_ItemInfo(name)) items->Remove_Item(info->m_iItemCode);
  // The cast gives null when there is no such area or it is of another type, and the section
  // change is then skipped.
  if (auto* garden = dynamic_cast<Area_Harvest*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Tea_Harvest)))
    garden->Change_Section(Area_Harvest::Section::PLANT_1);
  return true;
}

// Works like Use_Item_Pot but looks for a free drying place, judged by the record's item code
// instead of its pot code. A full garden returns false without a toast, and the item is kept.
bool ShopInfoActions::Use_Item_meldew(const std::string& name) {
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  const std::string key = ShopInfoRules::FreeDryingSlot([save](const std::string& k) -> std::optional<int> {
    auto record = save->Get_SaveHarvestInfo(k);
    if (!record) return std::nullopt;
    return record->m_iItemCode;
  });
  if (key.empty()) return false;
  ItemManager::ItemInfo* leaf = items->Get_ItemInfo(std::string("Freshtea_Leaf"));
  save->Save_HarvestInfo(key, leaf ? leaf->m_iItemCode : 0, "SECOND", "DEAD", "");
  if (ItemManager::ItemInfo* info = items->Get_ItemInfo(name)) items->Remove_Item(info->m_iItemCode);
  if (auto* garden = dynamic_cast<Area_Harvest*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Tea_Harvest)))
    garden->Change_Section(Area_Harvest::Section::PLANT_1);
  return true;
}

// ---- discarding ----

void ShopInfoActions::OnClick_Garvage(PopupShopInfo& popup) {
  // Picks the first question. A tea material that Can_Remove refuses gets a warning, and agreeing
  // leads to the usual question in Check_Again_forTodayMenu; one that may go starts there
  // directly. A cup gets a single question in both cases.
  ItemManager::ItemInfo* info = popup.Shown();
  if (!info) return;
  const std::string& itemName = info->m_strKorName;
  // Tested before the category, so the ice machine gets its own question whatever its category is.
  if (info->m_strVariableName == "machine_ice") return Confirm(popup, "simplepopup55", ATLAS::Icon, itemName, &Garvage);
  if (info->m_strCategory != "tea_mat") return Confirm(popup, "simplepopup67", ATLAS::Icon, itemName, &Garvage);
  const MateriorShopData* data = StoreManager::instance()->Get_MateriorShopData(info->m_iItemCode);
  if (!data) return;
  const bool cup = data->subcategoryoutput == "cup";
  if (!TodayMenuController::instance()->Can_Remove(info->m_iItemCode)) {
    if (cup) return Confirm(popup, "simplepopup147", ATLAS::Icon, itemName, &Garvage);
    return Confirm(popup, "simplepopup99", ATLAS::Icon, std::string(), &Check_Again_forTodayMenu);
  }
  if (cup) return Confirm(popup, "simplepopup147", ATLAS::Icon, itemName, &Garvage);
  Check_Again_forTodayMenu(popup);
}

// Reached either directly or as the answer to an earlier question, so the item and its row are
// looked up again. Goods priced in dollar or heart get one question, as do the rest, except
// Azalea_Flower, which is asked about twice by way of CheckAgain.
void ShopInfoActions::Check_Again_forTodayMenu(PopupShopInfo& popup) {
  ItemManager::ItemInfo* info = popup.Shown();
  if (!info) return;
  const MateriorShopData* data = StoreManager::instance()->Get_MateriorShopData(info->m_iItemCode);
  if (!data) return;
  if (data->pricetype == "dollar" || data->pricetype == "heart") return Confirm(popup, "simplepopup55", ATLAS::Icon, info->m_strKorName, &Garvage);
  if (info->m_strVariableName == "Azalea_Flower") return Confirm(popup, "simplepopup64", ATLAS::Customer, std::string(), &CheckAgain);
  Confirm(popup, "simplepopup63", ATLAS::Icon, info->m_strKorName, &Garvage);
}

void ShopInfoActions::CheckAgain(PopupShopInfo& popup) {
  PopupManager::instance()->OnClick_RightBox();
  Confirm(popup, "simplepopup65", ATLAS::Customer, std::string(), &Garvage);
}

// The last step of every discard, run only after a confirmation. It removes the item and also
// clears and saves its buying flag, then clears up what depended on it: the Ice, the display and
// today's menu.
void ShopInfoActions::Garvage(PopupShopInfo& popup) {
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  ItemManager::ItemInfo* info = popup.Shown();
  if (!info) return;
  info->m_isBuying = false;
  save->Save_ItemInfo(*info);
  items->Remove_Item(info->m_iItemCode);
  if (info->m_strVariableName == "machine_ice") {
    if (ItemManager::ItemInfo* ice = items->Get_ItemInfo(std::string("Ice"))) {
      items->Remove_Item(ice->m_iItemCode);
      ice->m_isBuying = false;
      save->Save_ItemInfo(*ice);
    }
    if (UI_Kitchen* kitchen = UIManager::instance()->UI_KITCHEN()) kitchen->Set_Ice();
    RecipeRefresh();
  }
  if (info->m_strCategory == "tea_mat") {
    Area_Kitchen* kitchen = Area_Kitchen::Get();
    // Taken off the display here without the toast that DisplayToggle shows.
    if (kitchen && kitchen->Is_Display_Contain(info->m_iItemCode)) kitchen->Set_Display_Menu(info->m_iItemCode, false, false);
    RecipeRefresh();
    TodayMenuController* menu = TodayMenuController::instance();
    // If Can_Remove still refuses the material after its removal, today's menu is overwritten with
    // zeros.
    if (!menu->Can_Remove(info->m_iItemCode)) menu->Save_Menu(0, 0.0f);
  }
  RecipeRefresh();
  popup.Reset();
  StoreManager::instance()->Refresh();
}

// Redraws the shelves that an item extends. The tests are independent, and a screen that is not
// there is skipped. Garden items match by full name, while doll and tea extensions match by part
// of the name, so "item_adddoll1" and "item_adddoll2" both reach the doll screen.
void ShopInfoActions::Reset_Shelf(const std::string& itemName) {
  UIManager* ui = UIManager::instance();
  if (itemName == "item_addharvest1" || itemName == "item_addharvest2" || itemName == "item_dry") {
    if (UI_Harvest* harvest = ui->UI_HARVEST()) harvest->ShelfButtonReset();
  }
  if (itemName.find("item_adddoll") != std::string::npos) {
    if (UI_Doll* doll = ui->UI_DOLL()) doll->ShelfButtonReset();
  }
  if (itemName.find("machine_refridgerator") != std::string::npos || itemName.find("item_addtea") != std::string::npos) {
    if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Refresh_ShelfCount();
    if (UI_Kitchen* kitchen = ui->UI_KITCHEN()) kitchen->ShelfButtonReset();
  }
  if (itemName == "machine_roast") {
    if (UI_Roasting* roasting = ui->UI_ROASTING()) roasting->Refresh_Init();
  }
}

}  // namespace game
