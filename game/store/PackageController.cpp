/*
 * Turns saved activity counts into package offers. Set_Count_fromSaveData raises a counter and
 * walks the packages through Set_DisplayTime, whose rules decide whether Set_Time stores an end
 * time and opens the buy popup; Init_PackageUI then picks the button to show. Counters and windows
 * are held twice, as text in SaveManager and as numbers in m_nums and m_times, so Awake has to
 * load them before the rules read them. Can_Display_Package_forStore keeps separate listing rules
 * built on the same counts and windows.
 */
#include "game/store/PackageController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/data/TableReader.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/PackageUI.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {
// Gives for instance "package_HARVEST". Progress is stored under these texts, so changing a prefix
// or a Name result would make existing counters read as empty.
std::string CounterKey(PackageController::TYPE type) { return "package_" + PackageController::Name(type); }
std::string FirstKey(PackageController::Packages p) { return "packageTime_" + PackageController::Name(p); }
// Holds the end of a later window. The first offer's entry stays untouched beside it, which lets
// Set_Time tell a repeat from a first offer.
std::string RepeatKey(PackageController::Packages p) { return "packageTimeRe_" + PackageController::Name(p); }
// Zero passes too, as 0 % 100 is 0; the n >= 100 tests beside some calls keep a fresh counter out.
bool Hundred(int n) { return n % 100 == 0; }
}  // namespace

std::string PackageController::Name(TYPE type) {
  switch (type) {
    case TYPE::HARVEST: return "HARVEST";
    case TYPE::ROAST: return "ROAST";
    case TYPE::CATCH_OOL: return "CATCH_OOL";
    case TYPE::SPECIAL_SHOP: return "SPECIAL_SHOP";
    case TYPE::TUTO: return "TUTO";
  }
  return {};
}

std::string PackageController::Name(Packages package) {
  // Indexed by the enum's value, so both orders must match. The texts serve as catalogue item
  // names and as parts of the save keys.
  static const char* const kNames[] = {"kit_heart",        "kit_startertea2",  "kit_greentea50",   "kit_soul50",
                                       "kit_startertime1", "kit_startertime2", "kit_startertime3", "kit_specialshop1",
                                       "kit_specialshop2", "kit_specialshop3"};
  const int i = static_cast<int>(package);
  return i >= 0 && i < kPackageCount ? kNames[i] : "end";
}

void PackageController::Awake() {
  // Covers the four counted activities; TUTO has no slot in m_nums.
  for (int t = 0; t < 4; ++t) m_nums[t] = Get_Count_fromSaveData(static_cast<TYPE>(t));
  for (int p = 0; p < kPackageCount; ++p) m_times[p] = Get_Time_fromSaveData(static_cast<Packages>(p));
}

void PackageController::Start() {
  // With TUTO only the kit_heart and kit_startertea2 rules can fire, since the others ask for a
  // matching activity.
  if (AllTutorialsCleared()) Set_Times(TYPE::TUTO);
}

void PackageController::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  // A window that passes zero stays slightly negative and -1 stays -1; readers take anything not
  // above zero as closed.
  for (float& t : m_times)
    if (t > 0.0f) t -= dt;
}

int PackageController::Get_Count_fromSaveData(TYPE type) {
  SaveManager* save = SaveManager::instance();
  const std::string text = save->Get_GeneralInfo(CounterKey(type));
  if (text.empty()) return 0;
  if (auto n = TableReader::WholeNumber(text)) return *n;
  engine::Log::Warning("PackageController: the counter " + CounterKey(type) + " held \"" + text + "\"");
  // Storing "0" lets the next load parse the counter, so the same bad text is not met again.
  save->Save_GeneralInfo(CounterKey(type), "0");
  return 0;
}

float PackageController::Get_Time_fromSaveData(Packages package) {
  SaveManager* save = SaveManager::instance();
  const std::string first = save->Get_GeneralInfo(FirstKey(package));
  if (first.empty()) return -1.0f;
  const double left = TimeManager::Calculate_TimeDiff(first);
  // The first window counts while it lasts, then the repeat one. A first window that ran out
  // without a repeat also gives -1, and a repeat that ran out gives 0; both mean closed.
  if (left >= 0.0) return static_cast<float>(left);
  const std::string repeat = save->Get_GeneralInfo(RepeatKey(package));
  if (repeat.empty()) return -1.0f;
  return static_cast<float>(std::max(0.0, TimeManager::Calculate_TimeDiff(repeat)));
}

void PackageController::Set_Count_fromSaveData(TYPE type) {
  // The value 4 would index past the end of m_nums.
  if (type == TYPE::TUTO) return;
  SaveManager* save = SaveManager::instance();
  const std::string key = CounterKey(type);
  auto n = TableReader::WholeNumber(save->Get_GeneralInfo(key));
  const int next = n ? *n + 1 : 1;
  // Must be stored before Set_Times: a hundredth roast or catch re-enters this method, which reads
  // the count back from the save. With 100 stored the inner call moves on to 101; with 99 still
  // stored it would reach 100 again and never stop.
  save->Save_GeneralInfo(key, std::to_string(next));
  m_nums[static_cast<int>(type)] = next;
  engine::Log::Info("PackageController: " + key + " " + std::to_string(next));
  Set_Times(type);
  // Comes after Set_Times so that a window opened by this very count already shows on the button.
  Init_PackageUI(type, false);
}

void PackageController::Set_Times(TYPE type) {
  for (int p = 0; p < kPackageCount; ++p) Set_DisplayTime(type, Name(static_cast<Packages>(p)));
}

void PackageController::Set_DisplayTime(TYPE type, const std::string& rawName) {
  const std::string name = StoreCatalogue::Remove_IOS(rawName);
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
  // A package already held gets no offer, whatever the counters say.
  if (!info || info->m_iItemCount >= 1) return;
  const int harvest = Get_Count(TYPE::HARVEST), roast = Get_Count(TYPE::ROAST);
  const int soul = Get_Count(TYPE::CATCH_OOL), special = Get_Count(TYPE::SPECIAL_SHOP);
  // A running window blocks a new one: if harvest 100 opened it and harvest 200 comes before it
  // ends, the time left is not extended.
  auto noWindow = [this](Packages p) { return Get_Time(p) <= 0.0f; };
  if (name == "kit_heart") {
    // Checked on every pass, whatever the activity, but with canRe false Set_Time lets only the
    // first offer through, so the popup does not come back with each harvest.
    if (AllTutorialsCleared()) Set_Time(Packages::kit_heart, -1.0f, false);
  } else if (name == "kit_startertea2") {
    // The count is a floor and not an exact hit, so getting kit_startertea after the tenth harvest
    // still leads to this offer on a later pass.
    if (Owned("kit_startertea") && harvest >= 10) Set_Time(Packages::kit_startertea2, -1.0f, false);
  } else if (name == "kit_greentea50" && type == TYPE::ROAST) {
    if (roast == 5) Set_Time(Packages::kit_greentea50, -1.0f, true);
    else if (roast >= 100 && Hundred(roast)) {
      Set_Time(Packages::kit_greentea50, -1.0f, true);
      // Steps the counter off the hundred, from 100 to 101. The nested pass matches neither 5 nor
      // a hundred, so the recursion ends after one level.
      Set_Count_fromSaveData(TYPE::ROAST);
    }
  } else if (name == "kit_soul50" && type == TYPE::CATCH_OOL) {
    if (soul == 10) Set_Time(Packages::kit_soul50, -1.0f, true);
    else if (soul >= 100 && Hundred(soul)) {
      Set_Time(Packages::kit_soul50, -1.0f, true);
      Set_Count_fromSaveData(TYPE::CATCH_OOL);
    }
  } else if (type == TYPE::HARVEST && name == "kit_startertime1") {
    // Opens at harvest 20, then at 100, 200 and so on while the package is not owned and no window
    // runs. The next two kits form a chain, each waiting until the one before it is owned.
    if (noWindow(Packages::kit_startertime1) && (harvest == 20 || (harvest >= 100 && Hundred(harvest))))
      Set_Time(Packages::kit_startertime1, kWindowSeconds, true);
  } else if (type == TYPE::HARVEST && name == "kit_startertime2") {
    if (Owned("kit_startertime1") && noWindow(Packages::kit_startertime2) && Hundred(harvest))
      Set_Time(Packages::kit_startertime2, kWindowSeconds, true);
  } else if (type == TYPE::HARVEST && name == "kit_startertime3") {
    if (Owned("kit_startertime2") && noWindow(Packages::kit_startertime3) && Hundred(harvest))
      Set_Time(Packages::kit_startertime3, kWindowSeconds, true);
  } else if (type == TYPE::SPECIAL_SHOP && name == "kit_specialshop1") {
    if (noWindow(Packages::kit_specialshop1) && (special == 10 || (special >= 100 && Hundred(special))))
      Set_Time(Packages::kit_specialshop1, kWindowSeconds, true);
  } else if (type == TYPE::SPECIAL_SHOP && name == "kit_specialshop2") {
    if (Owned("kit_specialshop1") && noWindow(Packages::kit_specialshop2) && Hundred(special))
      Set_Time(Packages::kit_specialshop2, kWindowSeconds, true);
  } else if (type == TYPE::SPECIAL_SHOP && name == "kit_specialshop3") {
    if (Owned("kit_specialshop1") && Owned("kit_specialshop2") && noWindow(Packages::kit_specialshop3) && Hundred(special))
      Set_Time(Packages::kit_specialshop3, kWindowSeconds, true);
  }
}

void PackageController::Set_Time(Packages package, float time, bool canRe) {
  SaveManager* save = SaveManager::instance();
  const int i = static_cast<int>(package);
  // The first entry doubles as the record that the package was ever offered. Nothing in this class
  // clears it.
  if (save->Get_GeneralInfo(FirstKey(package)).empty()) {
    save->Save_GeneralInfo(FirstKey(package), TimeManager::Calculate_DestTime(time));
    m_times[i] = time;
  } else if (canRe) {
    save->Save_GeneralInfo(RepeatKey(package), TimeManager::Calculate_DestTime(time));
    m_times[i] = time;
  } else {
    // Already offered and not repeatable: neither the stored window nor the popup is touched.
    return;
  }
  engine::Recorder::Record("PackageController", "Set_Time", engine::Recorder::Join({Name(package), std::to_string(static_cast<int>(time))}));
  m_info = ItemManager::instance()->Get_ItemInfo(Name(package));
  // The window is stored by now, so a package the catalogue lacks keeps its window but gets no
  // popup.
  if (!m_info) return;
  // Used when the currency shop has no row for the item: both catalogue prices are handed over.
  // With a row, a timed offer (43200 seconds) takes "simplepopup86" and an untimed one (-1)
  // "simplepopup85".
  std::string priceType = "cash", code = "simplepopup97";
  std::vector<std::string> prices{std::to_string(m_info->m_iPriceDollar), std::to_string(m_info->m_iPriceHeart)};
  if (const CurrencyShopData* row = StoreManager::instance()->Get_CurrencyShopData(m_info->m_iItemCode)) {
    priceType = row->pricetype;
    prices = row->price;
    code = time >= 0.0f ? "simplepopup86" : "simplepopup85";
  }
  PopupManager* popups = PopupManager::instance();
  if (package == Packages::kit_soul50) popups->OnClick_RightBox();
  // The handler reads m_info when it is pressed, not when the popup is made.
  popups->Initiate_SimplePopup(m_info, code, nullptr, [this] { Buy_CurrencyItem(); }, priceType, prices,
                               ResourceManager::ATLAS::Item_Dummy);
}

void PackageController::Init_PackageUI(TYPE type, bool /*isInArea*/) {
  // Hides both buttons first, so at most one is on screen afterwards, and none when no package of
  // the activity qualifies.
  Clear_UI();
  m_type = type;
  // Shows the first package in the list that may be displayed; the order of the list is therefore
  // the priority.
  auto first = [this](std::initializer_list<Packages> list, int button) {
    for (Packages p : list) {
      if (Can_Display_Package_forStore(Name(p))) {
        Show_Button(button, p);
        return;
      }
    }
  };
  switch (type) {
    case TYPE::HARVEST: first({Packages::kit_startertime1, Packages::kit_startertime2, Packages::kit_startertime3}, 1); break;
    case TYPE::ROAST: first({Packages::kit_greentea50}, 1); break;
    case TYPE::CATCH_OOL: first({Packages::kit_soul50}, 1); break;
    case TYPE::SPECIAL_SHOP: first({Packages::kit_specialshop1, Packages::kit_specialshop2, Packages::kit_specialshop3}, 0); break;
    case TYPE::TUTO: break;
  }
}

void PackageController::Clear_UI() {
  for (const engine::Ref<PackageUI>& button : m_packageUI)
    if (button) button->gameObject()->SetActive(false);
}

void PackageController::Refresh_Shown() {
  for (const engine::Ref<PackageUI>& button : m_packageUI) {
    if (button && button->gameObject()->activeSelf()) {
      // One call redraws both buttons, so the search stops at the first active one. After Clear_UI
      // none is active and nothing is redrawn.
      Refresh_UI();
      return;
    }
  }
}

void PackageController::Show_Button(int button, Packages package) {
  engine::Recorder::Record("PackageController", "Init_PackageUI", engine::Recorder::Join({std::to_string(button), Name(package)}));
  PackageUI* ui = m_packageUI[button].get();
  if (!ui) return;
  // The button gets a copy of the seconds left and counts that down itself.
  ui->Init_PackageUI(true, package, m_times[static_cast<int>(package)]);
  if (engine::Transform* name = ui->transform()->Find("Name")) {
    if (auto* text = name->gameObject()->GetComponent<engine::Text>())
      text->text = PopupManager::instance()->GetOutputContext("label_package_" + Name(package));
  }
}

bool PackageController::Can_Display_Package_forStore(const std::string& name) {
  ItemManager* items = ItemManager::instance();
  const std::string base = StoreCatalogue::Remove_IOS(name);
  ItemManager::ItemInfo* info = items->Get_ItemInfo(name);
  ItemManager::ItemInfo* baseInfo = items->Get_ItemInfo(base);
  // Both the given name and its base name must be in the catalogue, even for the daily packs
  // below.
  if (!info || !baseInfo) return false;
  if (base.rfind("pack_daily_", 0) == 0) return true;
  auto atMax = [items](const char* item) {
    // A maximum of 0 means no cap, so such an item never counts as full. With a maximum of 5, a
    // count of 4 gives false and 5 gives true.
    ItemManager::ItemInfo* i = items->Get_ItemInfo(item);
    return i && i->m_iItemMaxCount > 0 && i->m_iItemCount >= i->m_iItemMaxCount;
  };
  if (base == "pack_MyDoll") return atMax("item_MyDoll");
  if (base == "pack_interior_addslot") return atMax("interior_addslot");
  // The daily, doll and slot packs are answered above this test, so holding one does not take it
  // off the list.
  if (info->m_iItemCount > 0 || baseInfo->m_iItemCount > 0) return false;
  if (base.find("pack_stardust") != std::string::npos) return true;
  if (base == "kit_startertea2") return Owned("kit_startertea") && Get_Count(TYPE::HARVEST) > 9;
  if (base == "kit_heart") return AllTutorialsCleared();
  if (base == "kit_greentea50") return Get_Count(TYPE::ROAST) > 4;
  if (base == "kit_soul50") return Get_Count(TYPE::CATCH_OOL) == 10 || Hundred(Get_Count(TYPE::CATCH_OOL));
  for (Packages p : {Packages::kit_startertime1, Packages::kit_startertime2, Packages::kit_startertime3,
                     Packages::kit_specialshop1, Packages::kit_specialshop2, Packages::kit_specialshop3}) {
    // These six are listed only while their window runs, unlike kit_greentea50, which stays listed
    // from the fifth roast until it is owned.
    if (base == Name(p)) return Get_Time(p) > 0.0f;
  }
  return false;
}

bool PackageController::Is_Package(const std::string& rawName) {
  const std::string name = StoreCatalogue::Remove_IOS(rawName);
  if (name.rfind("pack_daily_", 0) == 0) return true;
  // Each name here also needs a rule in Can_Display_Package_forStore, whose last line refuses
  // names it has no rule for.
  static const char* const kManaged[] = {"pack_interior_addslot", "pack_MyDoll",      "pack_stardust1",   "pack_stardust2",
                                         "pack_stardust3",        "kit_heart",        "kit_startertea2",  "kit_greentea50",
                                         "kit_soul50",            "kit_startertime1", "kit_startertime2", "kit_startertime3",
                                         "kit_specialshop1",      "kit_specialshop2", "kit_specialshop3"};
  for (const char* managed : kManaged)
    if (name == managed) return true;
  return false;
}

void PackageController::Buy_CurrencyItem() {
  // Does nothing until Set_Time has made an offer.
  if (m_info) PurchaseManager::instance()->BuyProductID(m_info->m_strVariableName);
}

bool PackageController::Owned(const std::string& name) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
  // A name the catalogue lacks counts as not owned.
  return info && info->m_iItemCount >= 1;
}

bool PackageController::AllTutorialsCleared() {
  using STATE = TutorialManager::STATE;
  TutorialManager* tutorials = TutorialManager::instance();
  // Cleared means that none of these nine can still start. A new tutorial has to be added here to
  // hold back the offers that wait for all of them.
  for (STATE s : {STATE::start, STATE::plant, STATE::dollmake, STATE::buff, STATE::spinning, STATE::adventure,
                  STATE::spinning_help, STATE::dollrepair, STATE::seatclose}) {
    if (tutorials->Can_Start_Tuto(s)) return false;
  }
  return true;
}

}  // namespace game
