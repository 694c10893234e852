/*
 * Fills the item info panel and its buttons from an item's state and its material shop row, both
 * looked up by item code. The shop enters through DisplayItemInfo and the bag through
 * DisplayInfo_Inven; both draw the head, choose a variant by the row's output category and then
 * let later steps overrule the main button, so the last writer wins and the order of the calls
 * matters. m_itemCode holds the item shown and m_count the number picked, and Set_Count and Reset
 * work from them. Clicks are handed on to ShopInfoActions, while price and count strings come from
 * ShopInfoRules.
 */
#include "game/store/PopupShopInfo.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextUtil.h"
#include "game/data/TableReader.h"
#include "game/data/MateriorShopData.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/mainscreen/InventoryScroll.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/ShopCountButton.h"
#include "game/store/ShopInfoActions.h"
#include "game/store/ShopInfoRules.h"
#include "game/store/ShopScroll.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/GetToastEffect.h"
#include "game/widgets/Item_UI.h"

namespace game {

namespace {

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

// A count of zero or below is not owned; the labels below turn on this test.
bool Owned(const ItemManager::ItemInfo& info) { return info.m_iItemCount >= 1; }

// Display and Display_Inven return early for these names, so the row's price type has no say in
// the button they set.
bool IsRandomSeed(const std::string& name) { return name == "Random1_Seed" || name == "Random2_Seed"; }
// These names too are answered before the price type is looked at, with a green toast_0079 button
// whether or not the item is owned.
bool IsGardenReturn(const std::string& name) { return name == "RestingPot" || name == "DiedTeatree" || name == "Dry_mildew"; }
// "init" is left out although PricedRow can draw it; the tea variants, which want it as well, name
// it beside this test.
bool IsPriced(const std::string& type) { return type == "dollar" || type == "heart" || type == "cash"; }

// The sub-categories sold by the handful, where the count picker shows.
bool CountedSubCategory(const std::string& sub) {
  return sub == "seed" || sub == "dirt" || sub == "pot" || sub == "cotton" || sub == "paper" || sub == "thread";
}

}  // namespace

// Passes the widget references through the clone map so that a copied panel draws into its own
// children. A new reference field needs a line here too; m_itemCode and m_count are plain values
// and need none.
void PopupShopInfo::RemapReferences(const engine::CloneMap& map) {
  engine::Component::RemapReferences(map);
  m_itemUI = map.Map(m_itemUI.get());
  m_titleText = map.Map(m_titleText.get());
  m_itemInfo = map.Map(m_itemInfo.get());
  m_moneyTypeImage = map.Map(m_moneyTypeImage.get());
  m_moneyText = map.Map(m_moneyText.get());
  m_infoText = map.Map(m_infoText.get());
  m_itemCount = map.Map(m_itemCount.get());
  m_button = map.Map(m_button.get());
  m_moneyEffect = map.Map(m_moneyEffect.get());
  m_moneyPos = map.Map(m_moneyPos.get());
  m_btnGarvage = map.Map(m_btnGarvage.get());
  m_countButton = map.Map(m_countButton.get());
}

void PopupShopInfo::Start() {
  // The discard button gets its label once, here; the display code afterwards just shows or hides
  // it.
  if (m_btnGarvage) m_btnGarvage->Initiate("", Text("system_0423"), "button_red", "");
  m_count = 1;
}

// The panel's place in the hierarchy decides its mode: the same component under an InventoryScroll
// behaves as the bag's panel, anywhere else as the shop's.
bool PopupShopInfo::IsInBag() const { return GetComponentInParent<InventoryScroll>(true) != nullptr; }

ItemManager::ItemInfo* PopupShopInfo::Shown() const { return ItemManager::instance()->Get_ItemInfo(m_itemCode); }

// A row without a note, or with the running season's code, is not past; for other notes the season
// manager decides. The empty test comes first, so a row outside the seasons needs no lookup.
bool PopupShopInfo::IsPastSeasonRow(const MateriorShopData& data) {
  SeasonPassManager* season = SeasonPassManager::instance();
  return !data.note.empty() && data.note != season->m_currentSeasonCode && season->Is_PrevSeasonItem(data.note);
}

// ---- shared steps ----

void PopupShopInfo::Head(const ItemManager::ItemInfo& info) {
  // Set_Count, Reset and Shown read this code, so the head has to be drawn before they are used.
  // It also overwrites the previous code, which is why DisplayItemInfo compares the two before it
  // calls here.
  m_itemCode = info.m_iItemCode;
  if (m_titleText) m_titleText->text = info.m_strKorName;
  if (m_itemInfo) m_itemInfo->text = info.m_strKorInfo;
  if (m_itemUI) {
    // The layout leaves the picture switched off until a first item is shown.
    m_itemUI->gameObject()->SetActive(true);
    m_itemUI->Initialize(info.m_iItemCode);
  }
}

// The weight is kept apart from the label text. The displays clear it early, so bold set for one
// item does not carry over to the next.
void PopupShopInfo::LabelBold(bool bold) {
  if (m_button && m_button->m_text) m_button->m_text->bold = bold;
}

void PopupShopInfo::SetMain(const std::string& code, const std::string& style) {
  // Label and style are both replaced at each call, which lets a later check overrule an earlier
  // one by simply calling again.
  if (m_button) m_button->Initiate(Text(code), "", style, "");
}

// Changes the style and keeps the label, so an item that a quest still holds back goes on saying
// what the button would do.
void PopupShopInfo::GreyMain() {
  if (m_button) m_button->Change_ButtonType("button_null");
}

void PopupShopInfo::ShowMain(bool on) {
  if (m_button) m_button->gameObject()->SetActive(on);
}

void PopupShopInfo::ShowDiscard(bool on) {
  if (m_btnGarvage) m_btnGarvage->gameObject()->SetActive(on);
}

void PopupShopInfo::ShowIcon(bool on) {
  if (m_moneyTypeImage) m_moneyTypeImage->gameObject()->SetActive(on);
}

void PopupShopInfo::IconSprite(const std::string& sprite) {
  if (m_moneyTypeImage) m_moneyTypeImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, sprite);
}

// Text, alignment and colour are set together so that nothing of the previous item's line remains.
// Sums stand at the right; words and store prices are centred.
void PopupShopInfo::PriceText(const std::string& text, bool centred, bool red) {
  if (!m_moneyText) return;
  m_moneyText->text = text;
  m_moneyText->alignment = centred ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleRight;
  m_moneyText->color = red ? Constant::g_colRed : Constant::g_colGreen;
}

// Draws the price of a single piece, whatever m_count says; Set_Count rewrites the line for larger
// numbers. A price type outside the four handled here leaves the line untouched.
void PopupShopInfo::PricedRow(const ItemManager::ItemInfo& info, const MateriorShopData& data) {
  const int first = ShopInfoRules::FirstPrice(data.price);
  if (data.pricetype == "dollar" || data.pricetype == "heart") {
    ShowIcon(true);
    IconSprite(data.pricetype == "dollar" ? "icon_money" : "icon_cash");
    // A price that cannot be read shows none: the row is not sold.
    PriceText(first < 0 ? std::string() : *ShopInfoRules::PriceLine(data.pricetype, first, 1), false, false);
  } else if (data.pricetype == "cash") {
    IconSprite("none");
    // The season pass is looked up under a lower-case product name; other items use their variable
    // name as it stands.
    const std::string product = info.m_strVariableName == "SeasonPass" ? "seasonpass" : info.m_strVariableName;
    const std::string price = PurchaseManager::instance()->Get_Pricing(product);
    // The purchase manager may have no price to give; the line then shows the Retry text instead
    // of staying blank.
    PriceText(price.empty() ? Text("Retry") : price, true, false);
  } else if (data.pricetype == "init") {
    ShowIcon(false);
    PriceText(Text("toast_0056"), true, true);
  }
}

// Gives the same look as an "init" row: no icon, and red centred words in place of a sum.
void PopupShopInfo::NoPriceLine() {
  ShowIcon(false);
  PriceText(Text("toast_0056"), true, true);
}

void PopupShopInfo::BuyLabel() { SetMain("toast_0053", "button_green"); }

// For owned items: tells one already on display from one that can be put there. With no kitchen
// present the item counts as not on display. The label is made bold last, whichever branch ran.
void PopupShopInfo::DisplayStateLabel(const ItemManager::ItemInfo& info) {
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  if (kitchen && kitchen->Is_Display_Contain(info.m_iItemCode)) SetMain("toast_0078", "button_green_shop");
  else SetMain("toast_0054", "button_normal");
  LabelBold(true);
}

// Has to run after DisplayStateLabel, because it takes back both the label and the bold weight
// that call has just set.
void PopupShopInfo::CannotDisplayCheck(const ItemManager::ItemInfo& info) {
  if (!StoreManager::CannotDisplay(info.m_strVariableName)) return;
  SetMain("system_0248", "button_null");
  LabelBold(false);
}

// An item for which ShopInfoRules gives a fraction shows its count against its maximum; for the
// others one of two words says whether it is owned.
void PopupShopInfo::CountLine(const ItemManager::ItemInfo& info) {
  if (!m_itemCount) return;
  if (auto fraction = ShopInfoRules::CountFraction(info.m_iItemCount, info.m_iItemMaxCount)) m_itemCount->text = *fraction;
  else m_itemCount->text = Text(Owned(info) ? "system_0061" : "system_0062");
}

// Can only take the button away: it leaves everything as it is when the item needs no cooling or
// the refrigerator is owned. A refrigerator missing from the item table counts as not owned.
void PopupShopInfo::FridgeCheck(const ItemManager::ItemInfo& info) {
  ItemManager* items = ItemManager::instance();
  if (!items->Is_RefrigeratorMat(&info)) return;
  ItemManager::ItemInfo* fridge = items->Get_ItemInfo(std::string("machine_refridgerator"));
  if (fridge && Owned(*fridge)) return;
  SetMain("system_0224", "button_null");
}

// Shared by the harvest and doll variants. Rows with a price keep the buy label even when the item
// is owned; the others get their label from Display, by where the goods come from.
void PopupShopInfo::PricedOrElsewhere(const ItemManager::ItemInfo& info, const MateriorShopData& data) {
  Head(info);
  if (IsPriced(data.pricetype)) {
    PricedRow(info, data);
    BuyLabel();
  } else {
    Display(data);
  }
}

// HeartTea has a variant of its own because its row may carry a price that must not be offered.
void PopupShopInfo::TeaMatVariant(int code, const ItemManager::ItemInfo& info, const MateriorShopData& data) {
  if (info.m_strVariableName == "HeartTea") DisplayItemInfo_TeaMat_HeartTea(code, data);
  else DisplayItemInfo_TeaMat(code, data);
}

void PopupShopInfo::ShownCountLine(const ItemManager::ItemInfo& info) {
  if (!m_itemCount) return;
  // Switched on first, because an uncapped set shown earlier may have left it hidden.
  m_itemCount->gameObject()->SetActive(true);
  CountLine(info);
  // An uncapped set is bought again and again; a count says nothing.
  if (info.m_iItemMaxCount <= 0 && TextUtil::Contains(info.m_strVariableName, "set")) m_itemCount->gameObject()->SetActive(false);
}

void PopupShopInfo::BagNote(const ItemManager::ItemInfo& info) {
  // Hides the parent of the price text, not just the text, so the money icon goes with it. This
  // relies on the layout giving the price a row of its own. It must follow the variants, which
  // still draw a price.
  if (m_moneyText) m_moneyText->transform()->parent()->gameObject()->SetActive(false);
  if (!m_infoText) return;
  // The note appears only for items with a use price of 1 or more.
  m_infoText->gameObject()->SetActive(info.m_iUsePrice >= 1);
  m_infoText->text = Text("system_0286");
  m_infoText->color = Constant::g_colRed;
}

// Two categories wait for a quest step; any other name passes. Callers grey the button themselves
// when this answers false.
bool PopupShopInfo::CanBuyItem(const std::string& _itemName) {
  if (_itemName == "doll") return QuestManager::instance()->CanUseHere(QuestManager::OPEN::MAKE_DOLL);
  if (_itemName == "harvest") return QuestManager::instance()->CanUseHere(QuestManager::OPEN::HARVEST);
  return true;
}

// ---- the two displays ----

void PopupShopInfo::DisplayItemInfo(int _itemCode) {
  // Done before any return, since the layout starts with the button off and an earlier item may
  // have hidden it.
  ShowMain(true);
  // No item chosen: the last head stays on the panel and just the count goes back to 1.
  if (_itemCode < 1) {
    m_count = 1;
    return;
  }
  // An inactive panel is not drawn, so it has to be switched on before an item is sent to it.
  if (!gameObject()->activeInHierarchy()) return;
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(_itemCode);
  const MateriorShopData* data = StoreManager::instance()->Get_MateriorShopData(_itemCode);
  if (!info) return;
  // Showing the same item again keeps the picked number: with 5 seeds picked, a redraw stays at 5,
  // while another item starts at 1. This must come before Head, which overwrites m_itemCode.
  if (_itemCode != m_itemCode) m_count = 1;
  Head(*info);
  ShowDiscard(false);
  LabelBold(false);
  // The shop lists only items of the material shop; another item shows its head alone.
  if (!data) return;
  const std::string& category = data->categoryoutput;
  if (category == "tea_mat") {
    TeaMatVariant(_itemCode, *info, *data);
    // Placed after the variant because DisplayItemInfo_TeaMat decides on the discard button itself
    // and would undo an earlier hide.
    if (!info->m_isBuying || info->m_strVariableName == "item_todaymenu") ShowDiscard(false);
  } else if (category == "harvest") {
    // Shown before the variant, which may hide it again for certain items; the other order would
    // bring it back for them.
    ShowDiscard(true);
    DisplayItemInfo_Harvest(_itemCode, *data);
    // Greys after the variant, since the label set there brings its own style with it.
    if (!CanBuyItem(category)) GreyMain();
    if (!info->m_isBuying) ShowDiscard(false);
  } else if (category == "doll") {
    ShowDiscard(true);
    DisplayItemInfo_Doll(_itemCode, *data);
    // Asks with the item's own category, not the row's output category, so an item listed under
    // "doll" whose own category differs is not held back by the doll quest.
    if (!CanBuyItem(info->m_strCategory)) GreyMain();
    if (!info->m_isBuying) ShowDiscard(false);
  }
  // Comes after the variants so that goods of an earlier season lose whatever button they were
  // given; tea materials are exempt.
  if (category != "tea_mat" && IsPastSeasonRow(*data)) SetMain("toast_0056", "button_null");

  if (IsInBag()) {
    BagNote(*info);
  } else if (m_countButton) {
    // Needs both a counted sub-category and a first price of at least 1. A seed priced 30 gets the
    // picker; one priced 0, or with an unreadable price, does not.
    const bool counted = CountedSubCategory(data->subcategoryoutput) && ShopInfoRules::FirstPrice(data->price) >= 1;
    // Goes back to 1 before the picker is handed this panel, so a number picked for other goods
    // cannot stay behind a hidden picker.
    if (!counted) m_count = 1;
    m_countButton->Set_Active(this, counted);
  }
}

void PopupShopInfo::DisplayInfo_Inven(int _itemCode) {
  ShowMain(true);
  // Unlike the shop's display, this leaves m_count alone when no item is given.
  if (_itemCode <= 0 || !gameObject()->activeInHierarchy()) return;
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(_itemCode);
  if (!info) return;
  const MateriorShopData* data = StoreManager::instance()->Get_MateriorShopData(_itemCode);
  Head(*info);
  ShowDiscard(false);
  LabelBold(false);
  const std::string& name = info->m_strVariableName;
  if (data) {
    const std::string& category = data->categoryoutput;
    if (category == "tea_mat") {
      TeaMatVariant(_itemCode, *info, *data);
      if (!info->m_isBuying) ShowDiscard(false);
      if (name == "item_todaymenu") {
        // In the bag this item is shown for reading only, with neither button.
        ShowMain(false);
        ShowDiscard(false);
      }
    } else if (category == "harvest") {
      ShowDiscard(true);
      DisplayItemInfo_Harvest(_itemCode, *data);
      if (!CanBuyItem(category)) GreyMain();
      if (!info->m_isBuying) ShowDiscard(false);
      // Display_Inven still sets a label for this seed further down but does not show the button
      // again, so it stays hidden.
      if (name == "Random1_Seed") ShowMain(false);
    } else if (category == "doll") {
      ShowDiscard(true);
      DisplayItemInfo_Doll(_itemCode, *data);
      if (!CanBuyItem(info->m_strCategory)) GreyMain();
      if (!info->m_isBuying) ShowDiscard(false);
    }
    // Draws the bag's button over the shop's: a buy label from the variant gives way to a display
    // state or a source. Tea materials keep what their variant set.
    if (category != "tea_mat") Display_Inven(data);
  } else if (name == "Cup10" || name == "Cup11") {
    // These two have no shop row yet can still be put on display, so they take the variant that
    // needs no row and return before the bag steps.
    ShowDiscard(true);
    ShowMain(true);
    DisplayItemInfo_TeaMat(_itemCode);
    return;
  } else {
    ShowDiscard(true);
    Display_Inven(nullptr);
  }
  if (IsInBag()) BagNote(*info);
}

// ---- the variants ----

void PopupShopInfo::DisplayItemInfo_TeaMat(int _itemCode, const MateriorShopData& _data) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(_itemCode);
  if (!info) return;
  Head(*info);
  LabelBold(false);
  const std::string& type = _data.pricetype;
  if (IsPriced(type) || type == "init") {
    PricedRow(*info, _data);
    // Offers to buy until the item is owned. After that a tea material turns to its display state,
    // while other goods in this list go on being sold.
    if (!Owned(*info)) BuyLabel();
    else if (info->m_strCategory == "tea_mat") DisplayStateLabel(*info);
    else BuyLabel();
  } else {
    FridgeCheck(*info);
    Display(_data);
  }
  CountLine(*info);
  // Hot water can never be discarded; for the rest the item's own flag decides. Both callers may
  // still hide the button afterwards.
  ShowDiscard(info->m_strVariableName != "Water_Hot" && info->m_canDelete);
  // Runs after the price and count lines because an owned machine replaces both with its wear and
  // its repair cost.
  Display_Machine(_itemCode, &_data);
  // A cold material without a refrigerator always ends refused, whatever the price type said.
  FridgeCheck(*info);
}

// The variant for items without a shop row: nothing can be bought, so one not owned gets a grey
// button and an owned one its display state.
void PopupShopInfo::DisplayItemInfo_TeaMat(int _itemCode) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(_itemCode);
  if (!info) return;
  Head(*info);
  NoPriceLine();
  LabelBold(false);
  if (!Owned(*info)) SetMain("system_0274", "button_null");
  else DisplayStateLabel(*info);
  CountLine(*info);
}

// Uses the price type just to decide whether to set a button. The price is never shown, and an
// unowned item gets a grey label instead of an offer.
void PopupShopInfo::DisplayItemInfo_TeaMat_HeartTea(int _itemCode, const MateriorShopData& _data) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(_itemCode);
  if (!info) return;
  Head(*info);
  NoPriceLine();
  LabelBold(false);
  const std::string& type = _data.pricetype;
  if (IsPriced(type) || type == "init") {
    if (!Owned(*info)) SetMain("system_0274", "button_null");
    else DisplayStateLabel(*info);
  }
  CountLine(*info);
}

void PopupShopInfo::DisplayItemInfo_Harvest(int _itemCode, const MateriorShopData& _data) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(_itemCode);
  if (!info) return;
  PricedOrElsewhere(*info, _data);
  // These two cannot be discarded. The callers show the discard button before they call this
  // variant, so the hide holds.
  if (info->m_strVariableName == "item_supplement1" || info->m_strVariableName == "item_timer1") ShowDiscard(false);
  CountLine(*info);
  Display_Machine(_itemCode, &_data);
}

void PopupShopInfo::DisplayItemInfo_Doll(int _itemCode, const MateriorShopData& _data) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(_itemCode);
  if (!info) return;
  PricedOrElsewhere(*info, _data);
  // Takes the count line that can hide itself, since doll goods include sets without a maximum.
  ShownCountLine(*info);
  Display_Machine(_itemCode, &_data);
}

void PopupShopInfo::Display(const MateriorShopData& _data) {
  // The row names its item by code, written as text.
  const std::optional<int> code = TableReader::WholeNumber(_data.itemcode);
  // Works from the row's code and not from m_itemCode. Text that is no whole number, or a code
  // without an item, leaves the panel as it was.
  ItemManager::ItemInfo* info = code ? ItemManager::instance()->Get_ItemInfo(*code) : nullptr;
  if (!info) return;
  const std::string& name = info->m_strVariableName;
  if (IsGardenReturn(name)) {
    ShowDiscard(false);
    PriceText(Text("toast_0056"), true, true);
    SetMain("toast_0079", "button_green");
    ShowIcon(false);
    return;
  }
  LabelBold(false);
  if (IsRandomSeed(name)) {
    ShowDiscard(false);
    PriceText(Text("toast_0056"), true, true);
    SetMain("toast_0056", "button_null");
    ShowIcon(false);
    return;
  }
  const std::string& type = _data.pricetype;
  const bool owned = Owned(*info);
  // Goods got elsewhere: "use" once owned, else the place they come from.
  auto elsewhere = [&](const char* notOwnedCode) {
    NoPriceLine();
    SetMain("toast_0079", "button_null");
    if (!owned) SetMain(notOwnedCode, "button_null");
    else SetMain("toast_0079", "button_normal");
  };
  auto displayable = [&] {
    // The order matters: the second call takes back the label for goods that cannot be displayed.
    DisplayStateLabel(*info);
    CannotDisplayCheck(*info);
  };
  if (type == "23_newyear" || type == "NYspecial") {
    elsewhere("toast_0056");
  } else if (type == "spinn") {
    elsewhere("toast_0077");
  } else if (type == "adventure") {
    elsewhere("toast_0076");
  } else if (type == "special") {
    elsewhere("system_0494");
  } else if (type == "dependence") {
    NoPriceLine();
    SetMain("toast_0079", "button_null");
    if (!owned) SetMain("system_0222", "button_null");
    else displayable();
  } else if (type == "harvest" || type == "dependence_animal") {
    NoPriceLine();
    // First names the source in grey; for an owned item the next line replaces that with the
    // display state.
    SetMain(type == "harvest" ? "toast_0075" : "system_0494", "button_null");
    if (owned) displayable();
  } else if (type == "sesson") {
    NoPriceLine();
    if (owned) displayable();
    else SetMain("system_0302", "button_null");
  } else if (type == "package" || type == "event") {
    NoPriceLine();
    if (owned) displayable();
    else SetMain("toast_0056", "button_null");
  }
}

// Works on m_itemCode, so Head must already have run for the same item. The price text is left
// alone here, since BagNote hides its row in the bag.
void PopupShopInfo::Display_Inven(const MateriorShopData* _data) {
  ItemManager::ItemInfo* info = Shown();
  if (!info) return;
  if (!_data) {
    // Without a shop row there is nothing to do with the item, so both buttons go and the count
    // remains.
    ShowMain(false);
    ShowDiscard(false);
    ShownCountLine(*info);
    return;
  }
  const std::string& name = info->m_strVariableName;
  if (IsRandomSeed(name)) {
    ShowDiscard(false);
    SetMain("toast_0056", "button_null");
    ShowIcon(false);
    return;
  }
  if (IsGardenReturn(name)) {
    ShowDiscard(false);
    SetMain("toast_0079", "button_green");
    ShowIcon(false);
    return;
  }
  LabelBold(false);
  const std::string& type = _data->pricetype;
  const bool owned = Owned(*info);
  auto useGrey = [&] {
    SetMain("toast_0079", "button_null");
    ShowIcon(false);
  };
  // These rows keep the button that the harvest or doll variant has just set.
  if (type == "init" || type == "none") return;
  if (type == "23_newyear" || type == "NYspecial") {
    useGrey();
    // The bag answers owned goods of this kind with a grey label, where Display gives them
    // toast_0079 in button_normal. The spinn, adventure and special rows follow the same pattern.
    if (owned) SetMain("toast_0056", "button_null");
  } else if (type == "spinn") {
    useGrey();
    if (owned) SetMain(_data->subcategoryoutput == "ool" ? "toast_0202" : "toast_0077", "button_null");
  } else if (type == "adventure") {
    useGrey();
    if (owned) SetMain("toast_0076", "button_null");
  } else if (type == "special") {
    useGrey();
    if (owned) SetMain("system_0494", "button_null");
  } else if (type == "dependence" || type == "dependence_animal") {
    if (type == "dependence_animal") SetMain("system_0494", "button_null");
    useGrey();
    if (!owned) {
      SetMain("system_0222", "button_null");
    } else {
      DisplayStateLabel(*info);
      CannotDisplayCheck(*info);
    }
  } else if (type == "harvest") {
    SetMain("toast_0075", "button_null");
    ShowIcon(false);
    if (owned) {
      // Spelled out instead of calling DisplayStateLabel because the style differs: an item not on
      // display gets toast_0054 in grey here, not in button_normal.
      Area_Kitchen* kitchen = Area_Kitchen::Get();
      if (kitchen && kitchen->Is_Display_Contain(info->m_iItemCode)) SetMain("toast_0078", "button_green_shop");
      else SetMain("toast_0054", "button_null");
      LabelBold(true);
      CannotDisplayCheck(*info);
    }
  } else {
    // Goods bought for money are bought in the shop, not from the bag.
    ShowMain(false);
  }
}

// Acts on three machines by name and leaves other items as drawn. Ice and roast machines change
// their lines once owned; before that the shop's price and label stand.
void PopupShopInfo::Display_Machine(int _itemCode, const MateriorShopData* _data) {
  (void)_data;
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(_itemCode);
  if (!info) return;
  const std::string& name = info->m_strVariableName;
  if (name == "machine_ice") {
    if (!Owned(*info)) return;
    if (m_itemCount) m_itemCount->text = std::to_string(info->m_iEnduarance) + "%";
    ShowIcon(true);
    IconSprite("icon_money");
    // The ice machine's cost depends on its use price and on the endurance left; the roast
    // machine's below depends on the endurance alone.
    const int cost = ShopInfoRules::IceRepairCost(info->m_iUsePrice, info->m_iEnduarance);
    const bool worn = info->m_iEnduarance < ShopInfoRules::kIceFull;
    PriceText(*ShopInfoRules::PriceLine("dollar", cost, 1), false, false);
    // A machine at full endurance keeps the repair label but turns grey, so the button goes green
    // only below the full mark.
    SetMain("toast_0116", worn ? "button_green" : "button_null");
  } else if (name == "machine_roast") {
    ShowDiscard(false);
    if (!Owned(*info)) return;
    if (m_itemCount) m_itemCount->text = std::to_string(info->m_iEnduarance);
    ShowIcon(true);
    IconSprite("icon_cash");
    const int cost = ShopInfoRules::RoastRepairCost(info->m_iEnduarance);
    const bool worn = info->m_iEnduarance < ShopInfoRules::kRoastFull;
    PriceText(*ShopInfoRules::PriceLine("heart", cost, 1), false, false);
    SetMain("toast_0116", worn ? "button_green" : "button_null");
  } else if (name == "machine_refridgerator") {
    ShowDiscard(false);
  }
}

void PopupShopInfo::Set_Count(int _count) {
  // Looks the row up by the item shown, so nothing happens before a first item, for an item
  // without a row or on a panel built without a picker.
  const MateriorShopData* data = StoreManager::instance()->Get_MateriorShopData(m_itemCode);
  if (!data || !m_countButton) return;
  const int first = ShopInfoRules::FirstPrice(data->price);
  if (first < 1) return;
  // Stored before the picker is checked, so the count is kept even when the price line is not
  // redrawn.
  m_count = _count;
  // A hidden picker leaves the line as drawn for one: a machine's line there is its repair price.
  if (!m_countButton->gameObject()->activeSelf()) return;
  // With a first price of 30 and 4 picked, the line is asked for as 30 times a count of 4. If the
  // price type has no such line, the old text stays.
  if (auto line = ShopInfoRules::PriceLine(data->pricetype, first, _count); line && m_moneyText) m_moneyText->text = *line;
}

// Redraws after something changed, choosing an item that is still there to show. The bag goes to
// its first slot; the shop keeps its item if it can.
void PopupShopInfo::Reset() {
  if (IsInBag()) {
    InventoryScroll* bag = GetComponentInParent<InventoryScroll>(true);
    const int first = bag->Get_FirstSlotCode();
    // A code below 1 means that no slot is left to show, so the panel is closed instead of keeping
    // an item that may be gone.
    if (first < 1) bag->Set_PopupAnim(false);
    else DisplayInfo_Inven(first);
    return;
  }
  if (engine::GameObject* list = StoreManager::instance()->Get_CurrentSlotScroll()) {
    auto* scroll = list->GetComponent<ShopScroll>();
    // Moves to the first slot only when the list is visible and the shown item's slot is no longer
    // active. Otherwise the same item is drawn again and keeps its count.
    if (scroll && list->activeInHierarchy() && !scroll->IsSlotActive(m_itemCode)) {
      DisplayItemInfo(scroll->Get_FirstSlotCode());
      return;
    }
  }
  DisplayItemInfo(m_itemCode);
}

// ---- actions ----

void PopupShopInfo::OnClick_BuyButton() { ShopInfoActions::OnClick_BuyButton(*this); }

void PopupShopInfo::UseMachine(ItemManager::ItemInfo* itemInfo, const MateriorShopData& data) {
  // The action takes a reference, so a null item is dropped here.
  if (itemInfo) ShopInfoActions::UseMachine(*this, *itemInfo, data);
}

// The pot, meldew and shelf actions get only a name; the others are given this panel to work on.
void PopupShopInfo::Use_Item_Pot(const std::string& _name) { ShopInfoActions::Use_Item_Pot(_name); }
void PopupShopInfo::Use_Item_meldew(const std::string& _name) { ShopInfoActions::Use_Item_meldew(_name); }
void PopupShopInfo::Display_Item(Area_Kitchen* kitchen) { ShopInfoActions::Display_Item(*this, kitchen); }
void PopupShopInfo::OnClick_Garvage() { ShopInfoActions::OnClick_Garvage(*this); }
void PopupShopInfo::Check_Again_forTodayMenu() { ShopInfoActions::Check_Again_forTodayMenu(*this); }
void PopupShopInfo::CheckAgain() { ShopInfoActions::CheckAgain(*this); }
void PopupShopInfo::Garvage() { ShopInfoActions::Garvage(*this); }
void PopupShopInfo::Reset_Shelf(const std::string& _itemName) { ShopInfoActions::Reset_Shelf(_itemName); }

engine::Routine PopupShopInfo::Reset_Cor() {
  // The purchase's grant lands a little later; three frame ends give it time to arrive.
  for (int i = 0; i < 3; ++i) co_await engine::WaitEndOfFrame();
  // Redrawn only after the wait, since the count and labels come from the item's state at this
  // moment.
  Reset();
  StoreManager::instance()->Refresh();
}

// Falls back to the panel's own position when no marker is set; Instantiate_Toast picks its parent
// the same way.
engine::Vector3 PopupShopInfo::MoneyPoint() const {
  return m_moneyPos ? m_moneyPos->transform()->position() : transform()->position();
}

void PopupShopInfo::Instantiate_Toast(const engine::Vector3& _pos, const std::string& _type, int _amount) {
  engine::GameObject* parent = m_moneyPos ? m_moneyPos.get() : gameObject();
  // Uses m_moneyEffect as the pattern for the toast. The result may be null, and then no toast is
  // shown.
  GetToastEffect* toast = GetToastEffect::Instantiate_At(m_moneyEffect.get(), parent, _pos);
  if (toast) toast->Init_Toast(_type, _amount);
}

std::string PopupShopInfo::MakeContext(const std::string& _context, const std::string& _content) {
  return ShopInfoRules::MakeContext(_context, _content);
}

}  // namespace game
