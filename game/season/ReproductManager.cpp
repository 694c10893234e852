/*
 * Holds the re-release sale: which package is on sale today, what each package contains, and what
 * a purchase grants. Awake loads the table and the sale windows; once both screens are built,
 * Init_ReproductManager picks today's package and fills the schedule. Buy_Checker decides before
 * payment whether a package may be sold, and Buy_Product hands out the contents, paying back
 * one-of-a-kind items already held. Finish_Grant then announces the result and refreshes the sale
 * screen.
 */
#include "game/season/ReproductManager.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/input/Input.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/season/ReproductListUI.h"
#include "game/season/ReproductUI.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {
// Tests the object's own active flag; a null component counts as not shown.
bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
}  // namespace

// The array must keep the order of PACKAGE_NAME and of m_windows, since one index is used for all
// three. END gives the text "END", which is no package.
std::string ReproductManager::Name(PACKAGE_NAME name) {
  static const char* names[] = {"package_all_2501", "package_all_2502", "package_all_2503", "package_all_2504",
                                "package_all_2505", "END"};
  return names[static_cast<int>(name)];
}

// Takes what follows the last underscore: "package_all_2501" gives "2501". A name without an
// underscore comes back whole. The code links a whole package to its parts.
std::string ReproductManager::CodeOf(const std::string& name) {
  const size_t at = name.rfind('_');
  return at == std::string::npos ? name : name.substr(at + 1);
}

void ReproductManager::Awake() {
  m_isInit = true;
  GetReProductDataFromJson();
  Set_Date();
}

void ReproductManager::Init_ReproductManager() {
  // Without the schedule screen no package is ever on sale.
  if (!m_reproductListUI) return;
  // The windows must be set before Check_Day compares today with them.
  Set_Date();
  Check_Day(StoreManager::Parse_Date(TextFormat::FormatDate(TimeManager::Get_GameTime(), TimeManager::kTimeTextFormat)));
  m_reproductListUI->Init_List(PackageDict());
}

void ReproductManager::Set_Date() {
  // Each day is one number, year * 10000 + month * 100 + day, so plain integer comparison orders
  // them. The windows follow one another without a gap: four of two days, then one of seven.
  m_windows = {{{20250717, 20250718}, {20250719, 20250720}, {20250721, 20250722}, {20250723, 20250724}, {20250725, 20250731}}};
}

void ReproductManager::Check_Day(int today) {
  for (int i = 0; i < 5; ++i) {
    // Both ends count as sale days. A day outside all five windows leaves the current package as
    // it was.
    if (m_windows[i][0] <= today && today <= m_windows[i][1]) {
      m_currentPackageName = static_cast<PACKAGE_NAME>(i);
      break;
    }
  }
  // Emptied so that CurrentPackageCode works the code out again for the package just chosen.
  m_currentPackageCode.clear();
}

void ReproductManager::GetReProductDataFromJson() {
  // A loaded table is not read twice. After a failed read the map is still empty, so the next call
  // to PackageDict tries again.
  if (!m_packageDict.empty()) return;
  const auto table = TableReader::Read(kTableName);
  if (!table) {
    engine::Log::Error(std::string("Reproduct: the table ") + kTableName + " cannot be read; nothing is on sale");
    return;
  }
  ItemManager* items = ItemManager::instance();
  for (const TableReader::Row& row : *table) {
    const std::string name = TableReader::Text(row.cells, "PackageName");
    // A package has to be an item itself: its name is looked up there for the purchase and for the
    // marker Add_One gives.
    if (name.empty() || !items->Get_ItemInfo(name)) continue;
    // A find anchored at position 0 is a starts-with test. The first row of a whole package sets
    // its picture, colour and title key; later rows add only contents.
    if (name.rfind(kAllPrefix, 0) == 0 && !m_packageDict.count(name)) {
      PackageData data;
      data.m_packageCode = TableReader::Text(row.cells, "Image");
      data.m_colorCode = TableReader::Text(row.cells, "Color");
      data.m_packageName = "name_" + data.m_packageCode;
      data.m_isReproducted = TableReader::Text(row.cells, "Reproducted") == "1";
      m_packageDict.emplace(name, data);
    }
    // Creates the entry even if the row then adds no item, which is why Get_Contents also tests
    // for an empty list.
    Contents& contents = m_itemDataDict[name];
    const int code = TableReader::WholeNumber(TableReader::Text(row.cells, "ItemCode")).value_or(0);
    // A missing or unreadable item code becomes 0 and is skipped here.
    if (code <= 0) continue;
    bool known = false;
    // For an item listed twice in one package the first row wins, so its count and price are the
    // ones used.
    for (const ItemData& c : contents) known = known || c.m_itemCode == code;
    if (known) continue;
    contents.push_back(ItemData{code, TableReader::WholeNumber(TableReader::Text(row.cells, "Count")).value_or(0),
                                TableReader::Text(row.cells, "PriceType"),
                                TableReader::WholeNumber(TableReader::Text(row.cells, "Price")).value_or(0)});
  }
}

// Loads the table on demand, so callers need not wait for Awake.
const std::map<std::string, ReproductManager::PackageData>& ReproductManager::PackageDict() {
  if (m_packageDict.empty()) GetReProductDataFromJson();
  return m_packageDict;
}

const std::map<std::string, ReproductManager::Contents>& ReproductManager::ItemDataDict() {
  if (m_itemDataDict.empty()) GetReProductDataFromJson();
  return m_itemDataDict;
}

const ReproductManager::Contents* ReproductManager::Get_Contents(const std::string& name) {
  const auto& dict = ItemDataDict();
  const auto found = dict.find(name);
  // An unknown package and one without items both give null, so callers need a single test. The
  // pointer leads into the map and is not the caller's to free.
  return found == dict.end() || found->second.empty() ? nullptr : &found->second;
}

const std::string& ReproductManager::CurrentPackageCode() {
  if (m_currentPackageCode.empty())
    m_currentPackageCode = m_currentPackageName == PACKAGE_NAME::END ? "end" : CodeOf(Name(m_currentPackageName));
  return m_currentPackageCode;
}

// Knows only the five whole packages; the name of a part gives no value.
std::optional<std::array<int, 2>> ReproductManager::Get_Date(const std::string& name) const {
  for (int i = 0; i < 5; ++i)
    if (name == Name(static_cast<PACKAGE_NAME>(i))) return m_windows[i];
  return std::nullopt;
}

void ReproductManager::Open_Reproduct() {
  engine::Recorder::Record("ReproductManager", "Open_Reproduct");
  // Opens only with a current package and both screens present.
  if (m_currentPackageName == PACKAGE_NAME::END || !m_reproductUI || !m_reproductListUI) return;
  m_reproductUI->gameObject()->SetActive(true);
}

void ReproductManager::Open_ReproductList() {
  if (m_currentPackageName == PACKAGE_NAME::END || !m_reproductUI || !m_reproductListUI) return;
  m_reproductListUI->gameObject()->SetActive(true);
}

void ReproductManager::TurnOff_ReproductUI() {
  if (!m_reproductListUI) return;
  m_reproductListUI->gameObject()->SetActive(false);
  if (m_reproductUI) m_reproductUI->gameObject()->SetActive(false);
}

bool ReproductManager::IsClose_ReproductUI() const {
  // Without the schedule screen the sale counts as closed.
  if (!m_reproductListUI) return true;
  return !Shown(m_reproductListUI.get()) && !Shown(m_reproductUI.get());
}

void ReproductManager::Update() {
  PopupManager* popups = PopupManager::instance();
  if (!engine::Input::GetBackKeyUp() || !m_reproductListUI) return;
  // A popup over the sale screen takes the key first.
  if (!popups->IsTurnOff_All()) return;
  // The schedule is looked at first, so with both screens open one press closes the schedule and
  // the next one the sale.
  engine::GameObject* open = Shown(m_reproductListUI.get()) ? m_reproductListUI->gameObject()
                             : Shown(m_reproductUI.get())   ? m_reproductUI->gameObject()
                                                            : nullptr;
  if (!open) return;
  // The press is this screen's: the quit question does not follow it.
  popups->Take_BackKey();
  open->SetActive(false);
}

// True for an item held at least once whose maximum is 1 or negative. With a maximum of 99 and 99
// held it is false, so Grant_Content adds the item instead of paying back.
bool ReproductManager::Is_Maxed(int itemCode) {
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(itemCode);
  return item && item->m_iItemCount >= 1 && (item->m_iItemMaxCount < 0 || item->m_iItemMaxCount == 1);
}

bool ReproductManager::Is_AllPackage(const std::string& name) {
  // The prefix alone is not enough; the table must list the package as well.
  return name.rfind(kAllPrefix, 0) == 0 && PackageDict().count(name) > 0;
}

bool ReproductManager::Buy_Checker(int itemCode) {
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(itemCode);
  // An item code that is not known is refused, while the overload below lets a name without
  // contents through.
  return item && Buy_Checker(item->m_strVariableName);
}

bool ReproductManager::Buy_Checker(const std::string& name) {
  const Contents* contents = Get_Contents(name);
  if (!contents) {
    engine::Log::Info("해당 패키지는 아이템 데이터가 없어, 시트확인 " + name);
    return true;
  }
  for (const ItemData& content : *contents) {
    if (!ItemManager::instance()->Get_ItemInfo(content.m_itemCode)) {
      engine::Log::Info("아이템 데이터가 이상한게 들어있어, 시트 확인 " + std::to_string(content.m_itemCode));
      return false;
    }
    // Every held item the grant would pay back needs a pay-back it knows; one with maximum 1 as well
    // as a one-of-a-kind, or the player pays for it and gets neither the item nor the money.
    if (Is_Maxed(content.m_itemCode) && content.m_priceType != "heart" && content.m_priceType != "Dollar") {
      engine::Log::Warning("Reproduct: " + name + " holds item " + std::to_string(content.m_itemCode) +
                           " already owned with no pay-back; not sold");
      return false;
    }
  }
  return true;
}

// Adds the item at once, but only sums the pay-back into heart or dollar, which the caller books
// at the end. A held one-of-a-kind with price type "heart" and price 30 adds 30 to heart and no
// item. False means the item is unknown.
bool ReproductManager::Grant_Content(const ItemData& content, int& heart, int& dollar) {
  ItemManager* items = ItemManager::instance();
  if (!items->Get_ItemInfo(content.m_itemCode)) {
    engine::Log::Info("아이템 데이터가 이상한게 들어있어, 시트 확인 " + std::to_string(content.m_itemCode));
    return false;
  }
  if (!Is_Maxed(content.m_itemCode)) {
    items->Add_Item(content.m_itemCode, content.m_itemCount);
  } else if (content.m_priceType == "heart") {
    heart += content.m_price;
  } else if (content.m_priceType == "Dollar") {
    dollar += content.m_price;
  } else {
    engine::Log::Info("최대개수 초과시 금액 데이터가 이상하다? 확인해봐 " + std::to_string(content.m_itemCode));
  }
  return true;
}

void ReproductManager::Add_One(const std::string& name) {
  // Gives one piece of the item that marks a package as bought; an unknown name is passed over.
  if (ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(name)) ItemManager::instance()->Add_Item(item, 1);
}

bool ReproductManager::Buy_Product(int itemCode, bool checkCount) {
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(itemCode);
  return item && Buy_Product(item->m_strVariableName, checkCount);
}

// Grants a bought part or whole package. Buying "package_tea_2307" grants that part and then adds
// the marker "package_all_2307"; buying a whole package grants the tea, doll and interior parts
// that share its code.
bool ReproductManager::Buy_Product(const std::string& name, bool checkCount) {
  engine::Recorder::Record("ReproductManager", "Buy_Product", engine::Recorder::Join({name, checkCount ? "check" : "no check"}));
  const std::string code = CodeOf(name);
  if (!Is_AllPackage(name)) {
    // A part: the whole package's marker (it hides the whole package's buy button) only once the part
    // was really granted.
    if (!Pack_Product(name)) return false;
    Add_One(kAllPrefix + code);
    // Reached only after the part was granted, so a failed grant saves none of these entries.
    if (name == "package_interior_2306") SaveManager::instance()->Save_GeneralInfo("RainPackageException_1207", "display");
    if (name == "package_interior_2211") SaveManager::instance()->Save_GeneralInfo("OperaPackageException_0125", "display");
    if (name == "package_tea_2307") SaveManager::instance()->Save_GeneralInfo("PiyoPackageException_1211", "display");
    return true;
  }
  // Shared by the three parts, so the player gets one heart and one dollar pay-back for the whole
  // package.
  int heart = 0, dollar = 0;
  for (const char* part : {"package_tea_", "package_doll_", "package_interior_"}) {
    const std::string partName = part + code;
    if (const Contents* contents = Get_Contents(partName)) {
      // The result is not used: an unknown item is logged and the rest of the part is still
      // granted.
      for (const ItemData& content : *contents) Grant_Content(content, heart, dollar);
      Add_One(partName);
    }
    if (partName == "package_tea_2307") SaveManager::instance()->Save_GeneralInfo("PiyoPackageException_1211", "display");
    if (partName == "package_interior_2306") SaveManager::instance()->Save_GeneralInfo("RainPackageException_1207", "display");
    if (partName == "package_interior_2211") SaveManager::instance()->Save_GeneralInfo("OperaPackageException_0125", "display");
  }
  // The parts got their own markers in the loop; this one marks the whole package.
  Add_One(name);
  Finish_Grant(name, heart, dollar);
  return true;
}

bool ReproductManager::Pack_Product(const std::string& name) {
  const Contents* contents = Get_Contents(name);
  if (!contents) {
    engine::Log::Info("해당 패키지는 아이템 데이터가 없어, 시트확인 " + name);
    return false;
  }
  int heart = 0, dollar = 0;
  // An unknown item ends the grant before the marker and the pay-back. Buy_Checker turns down such
  // a package before it is sold.
  for (const ItemData& content : *contents)
    if (!Grant_Content(content, heart, dollar)) return false;
  Add_One(name);
  Finish_Grant(name, heart, dollar);
  return true;
}

// Runs after the contents and the package's own marker are in, so the refresh at the end sees the
// new holdings.
void ReproductManager::Finish_Grant(const std::string& name, int heart, int dollar) {
  ItemManager* items = ItemManager::instance();
  PopupManager* popups = PopupManager::instance();
  if (const ItemManager::ItemInfo* item = items->Get_ItemInfo(name))
    popups->Initiate_GettingPopup(popups->GetOutputContext("system_0188"), "system_0233", item->m_iItemCode,
                                  PopupNotice::POPUP_TYPE::NORMAL);
  UI_Main* main = UIManager::instance()->UI_MAIN();
  // A zero total changes no balance and shows no toast.
  if (heart > 0) {
    items->Heart(items->Heart() + heart);
    // The main screen may be missing; the balance and the toast popup do not depend on it.
    if (main) main->Instantiate_Toast("Heart", heart);
    popups->Initiate_ToastPopup(TextFormat::Format(popups->GetOutputContext("toast_0260"), {int64_t{heart}}));
  }
  if (dollar > 0) {
    items->Dollar(items->Dollar() + dollar);
    if (main) main->Instantiate_Toast("Dollar", dollar);
    popups->Initiate_ToastPopup(TextFormat::Format(popups->GetOutputContext("toast_0261"), {TextFormat::Money(dollar)}));
  }
  // The purchase is complete by now, so an exception from redrawing the screen is logged and kept
  // from the buying code.
  try {
    if (m_reproductUI) m_reproductUI->Refresh();
  } catch (const std::exception& ex) {
    engine::Log::Warning(std::string("Reproduct: refresh: ") + ex.what());
  }
}

// Reads the table on each call and returns TitleCodeKor from the first row with this season code,
// or an empty string when the table or the row is missing.
std::string ReproductManager::Get_Title(const std::string& /*language*/, const std::string& seasonCode) const {
  const auto table = TableReader::Read("JsonSeasonPassVote.json");
  if (!table) return "";
  for (const TableReader::Row& row : *table)
    if (TableReader::Text(row.cells, "VariableCode") == seasonCode) return TableReader::Text(row.cells, "TitleCodeKor");
  return "";
}

}  // namespace game
