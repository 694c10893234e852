/*
 * Unpacks pattern sets and cotton packs into the items they stand for. The public calls all lead
 * to Unpack, which sorts a product by its name into one of three ways: cotton, a set added part by
 * part, or a set added whole. A whole set is given completely or not at all, while a part-by-part
 * set gives whatever has room. The callers differ in what they take as success, which the
 * needGoods flag carries down.
 */
#include "game/store/PaperPatternSets.h"

#include <array>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {

// The part words in the order a set adds them, and the order the part-by-part sets walk.
constexpr std::array<const char*, 5> kWholeOrder = {"head", "body", "ear", "tail", "leg"};
constexpr std::array<const char*, 5> kPartOrder = {"head", "body", "tail", "ear", "leg"};

const std::set<std::string>& PartByPartSets() {
  static const std::set<std::string> sets = {"paper_set_65", "paper_set_66", "paper_set_67", "paper_set_69", "paper_set_71",
                                             "paper_set_72", "paper_set_73", "paper_set_74", "paper_set_804"};
  return sets;
}

const std::set<std::string>& WholeSets() {
  // Covers sets 1 to 12, 14 to 18, 20 to 23, 26, 27, 800 to 803 and 900 to 903, built once on
  // first use. A number must not also stand in PartByPartSets, because Unpack looks there first
  // and would never treat it as whole.
  static const std::set<std::string> sets = [] {
    std::set<std::string> s;
    std::vector<int> numbers = {15, 16, 20, 21, 22, 23, 26, 27, 14, 18, 17};
    for (int n = 1; n <= 12; ++n) numbers.push_back(n);
    for (int n = 800; n <= 803; ++n) numbers.push_back(n);
    for (int n = 900; n <= 903; ++n) numbers.push_back(n);
    for (int n : numbers) s.insert("paper_set_" + std::to_string(n));
    return s;
  }();
  return sets;
}

struct CottonPack {
  const char* pack;
  const char* cotton;
  int amount;
};
constexpr std::array<CottonPack, 3> kCottonPacks = {{{"Cotton10", "Cotton", 10},
                                                      {"Cotton50", "Cotton", 50},
                                                      {"Cotton_Special10", "Cotton_Special", 10}}};

// Takes the text after the last underscore: "paper_set_65" gives "65".
std::string Number(const std::string& name) { return name.substr(name.rfind('_') + 1); }

// The pattern of one part that a whole set uses: sets 14 and 18 share the generic ear, 17 the tail.
std::string WholePattern(const std::string& part, const std::string& number) {
  if (part == std::string("ear") && (number == "14" || number == "18")) return "paper_ear_0";
  if (part == std::string("tail") && number == "17") return "paper_tail_0";
  return "paper_" + part + "_" + number;
}

void ToastNamed(const std::string& code, const std::string& name) {
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_ToastPopup(TextFormat::Format(popups->GetOutputContext(code), {name}));
}

bool HasRoom(const ItemManager::ItemInfo* info) {
  // A maximum of 0 or less means no cap. The caller must have ruled out a null item.
  return info->m_iItemMaxCount <= 0 || info->m_iItemCount < info->m_iItemMaxCount;
}

void ToastDoll(const std::string& number) {
  const ItemManager::ItemInfo* doll = ItemManager::instance()->Get_ItemInfo("Doll_" + number);
  // A missing doll still gets its toast, with an empty name.
  ToastNamed("toast_0198", doll ? doll->m_strKorName : std::string());
}

bool UnpackWhole(const std::string& number) {
  ItemManager* items = ItemManager::instance();
  // Looks up all five patterns, then checks their room, and only then adds. Nothing is changed
  // before the last loop, which is what keeps a failed set from being half given.
  std::vector<ItemManager::ItemInfo*> patterns;
  for (const char* part : kWholeOrder) {
    const std::string name = WholePattern(part, number);
    ItemManager::ItemInfo* info = items->Get_ItemInfo(name);
    if (!info) {
      // A set whose pattern the catalogue lacks would be half granted: give nothing.
      engine::Log::Error("PaperPatternSets: set " + number + " needs the missing pattern " + name);
      return false;
    }
    patterns.push_back(info);
  }
  bool allRoom = true;
  for (ItemManager::ItemInfo* info : patterns) {
    if (!HasRoom(info)) {
      // The loop goes on after a full pattern so that each full one gets its own toast.
      allRoom = false;
      ToastNamed("system_0346", info->m_strKorName);
    }
  }
  if (!allRoom) return false;
  for (ItemManager::ItemInfo* info : patterns) items->Add_Item(info, 1);
  ToastDoll(number);
  return true;
}

// The patterns added; the doll is greeted when some were, or always when greetEmpty.
int UnpackPartByPart(const std::string& number, bool greetEmpty) {
  ItemManager* items = ItemManager::instance();
  int added = 0;
  StoreManager* store = StoreManager::instance();
  for (const char* part : kPartOrder) {
    std::string name = "paper_" + std::string(part) + "_" + number;
    ItemManager::ItemInfo* info = items->Get_ItemInfo(name);
    // A part missing from the catalogue or without a row in the materior shop falls back to the
    // generic one: set 65 without a usable "paper_ear_65" takes "paper_ear_0".
    if (!info || !store->Get_MateriorShopData(info->m_iItemCode)) {
      name = "paper_" + std::string(part) + "_0";
      info = items->Get_ItemInfo(name);
    }
    if (!info) {
      engine::Log::Error("PaperPatternSets: set " + number + " has no pattern " + name);
      // A missing or full part does not stop the others, so the set may end up given in part.
      continue;
    }
    if (HasRoom(info)) {
      items->Add_Item(info, 1);
      ++added;
    } else {
      ToastNamed("system_0346", info->m_strKorName);
    }
  }
  if (added > 0 || greetEmpty) ToastDoll(number);
  return added;
}

bool UnpackCotton(const CottonPack& pack, const ItemManager::ItemInfo* packInfo) {
  ItemManager::ItemInfo* cotton = ItemManager::instance()->Get_ItemInfo(std::string(pack.cotton));
  if (!cotton) {
    engine::Log::Error(std::string("PaperPatternSets: no ") + pack.cotton + " for " + pack.pack);
    return false;
  }
  // Cotton at its cap refuses the pack before anything is added.
  if (!HasRoom(cotton)) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0035");
    return false;
  }
  ItemManager::instance()->Add_Item(cotton, pack.amount);
  ToastNamed("toast_0106", packInfo->m_strKorName);
  return true;
}

// One unpacking; with needGoods a part-by-part set that adds no pattern counts as failed.
bool Unpack(int itemCode, bool needGoods) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info || !PaperPatternSets::Is_PackDollName(info->m_strVariableName)) return false;
  const std::string& name = info->m_strVariableName;
  // Cotton packs are settled first because their names carry no set number for Number to read.
  for (const CottonPack& pack : kCottonPacks) {
    if (name == pack.pack) return UnpackCotton(pack, info);
  }
  if (PartByPartSets().count(name)) {
    // A set whose own paper-set item is missing fails without a word.
    if (!ItemManager::instance()->Get_ItemInfo("paper_set_" + Number(name))) return false;
    // With all five parts full, nothing is added: needGoods turns that into false, while without
    // it the call still greets the doll and returns true.
    return UnpackPartByPart(Number(name), !needGoods) > 0 || !needGoods;
  }
  // Only whole sets are left here, as Is_PackDollName has already refused unknown names.
  return UnpackWhole(Number(name));
}

}  // namespace

bool PaperPatternSets::Is_PackDollName(const std::string& name) {
  if (WholeSets().count(name) || PartByPartSets().count(name)) return true;
  for (const CottonPack& pack : kCottonPacks) {
    if (name == pack.pack) return true;
  }
  return false;
}

bool PaperPatternSets::Is_PackDollItem(int itemCode) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  return info && Is_PackDollName(info->m_strVariableName);
}

bool PaperPatternSets::Pack_DollItem(int itemCode) { return Unpack(itemCode, false); }

bool PaperPatternSets::Pack_DollItems(int itemCode, int count) {
  const bool first = Pack_DollItem(itemCode);
  if (!first) return false;
  // Only the first unpacking decides the result; later ones may fail unnoticed. A count below 1
  // still unpacks once.
  for (int i = 1; i < count; ++i) Pack_DollItem(itemCode);
  return first;
}

int PaperPatternSets::Pack_DollItems_Bought(int itemCode, int count) {
  int given = 0;
  // Tries at least once and stops at the first failure, returning how many really gave something.
  // A whole set bought 5 times with room for 2 gives 2, so the caller can tell that 3 were not
  // delivered.
  const int tries = count > 1 ? count : 1;
  while (given < tries && Unpack(itemCode, true)) ++given;
  return given;
}

}  // namespace game
