/*
 * Applies a fixed table of item corrections to the player's inventory and shows compensation
 * popups for them. RunAll settles the ice item, then passes each table row to Grant, which adds
 * the items, marks the row's save key and may call Display. That key carries the state: empty
 * before the grant, a flag after it, and "display" once the popup was shown. Row order matters,
 * because Member values index the table and the three Atlantis rows follow one another.
 */
#include "game/core/ItemCorrections.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/core/IKitchenRecipes.h"
#include "game/core/IOnlineServices.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {

using Rows = ItemCorrections::Rows;

// A correction cannot go on without an item it names.
struct MissingItem : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws instead of returning null, so a catalogue gap ends the current step and reaches the log
// through RunStep.
ItemManager::ItemInfo& Require(ItemManager& items, const std::string& variableName) {
  ItemManager::ItemInfo* info = items.Get_ItemInfo(variableName);
  if (!info) throw MissingItem("the catalogue has no " + variableName);
  return *info;
}

int CountOf(ItemManager& items, const std::string& variableName) { return Require(items, variableName).m_iItemCount; }

void SaveRecord(const ItemManager::ItemInfo& info) { SaveManager::instance()->Save_ItemInfo(info); }

// Two of each pattern part of the sets, ten of each thread, then the special cotton.
Rows PatternPack(const std::vector<int>& sets, const std::vector<std::string>& threads, int cotton) {
  // Three sets and three threads make 19 rows: 3 x 5 pattern parts, 3 threads and 1 cotton row.
  // Set 34 starts with "paper_head_34".
  Rows rows;
  for (int set : sets) {
    for (const char* part : {"head", "body", "ear", "leg", "tail"}) {
      rows.emplace_back("paper_" + std::string(part) + "_" + std::to_string(set), 2);
    }
  }
  for (const std::string& thread : threads) rows.emplace_back(thread, 10);
  rows.emplace_back("Cotton_Special", cotton);
  return rows;
}

std::vector<ItemCorrections::Row> BuildTable() {
  using C = ItemCorrections;
  using P = C::Popup;
  // Rows must be added in the order of the Member values; Table checks this.
  std::vector<C::Row> table;
  auto add = [&](C::Row row) { table.push_back(std::move(row)); };
  // With onlyOwners, a player without the package is left unmarked and can still receive the grant
  // in a later run.
  add({.member = C::StarterTea,
       .step = "StartTea2_Exception",
       .key = "kit_startertea2_0701",
       .packages = {"kit_startertea2"},
       .grant = {{"item_timer1", 50}, {"item_supplement1", 50}},
       .popup = P::Never,
       .onlyOwners = true});
  // Rain and Opera wait for the interior shop, Piyo for the inventory screen.
  add({.member = C::Rain,
       .step = "RainPackageException",
       .key = "RainPackageException_1207",
       .packages = {"package_interior_2306"},
       .grant = {{"ceiling_42", 1}, {"ceiling_43", 1}, {"ceiling_44", 1}, {"ceiling_45", 1}},
       .image = "SeasonPass_SP_2306",
       .popup = P::ItsScreen});
  add({.member = C::Piyo,
       .step = "PiyoPackageException",
       .key = "PiyoPackageException_1211",
       .packages = {"package_tea_2307"},
       .grant = {{"Forsythias_permanent", 1}},
       .image = "SeasonPass_SP_2307",
       .popup = P::ItsScreen});
  add({.member = C::Opera,
       .step = "OperaPackageException",
       .key = "OperaPackageException_0125",
       .packages = {"package_interior_2211"},
       .grant = {{"deco_180", 1}},
       .image = "SeasonPass_SP_2211",
       .popup = P::ItsScreen});
  // perPackage multiplies the counts by the number of packages held; see Scaled.
  add({.member = C::Hotelvacance,
       .step = "HotelvacancePackageException",
       .key = "HotelvacancePackageException_241209",
       .packages = {"package_all_2407", "package_doll_2407"},
       .grant = {{"head_d_16", 1}, {"leg_b_49", 1}, {"paper_tail_118", 3}, {"paper_tail_119", 3}},
       .image = "SeasonPass_SP_2407",
       .perPackage = true});
  // The 2408 packages, in three steps: hearts, then the cup with a take-back, then its repair.
  const std::vector<std::string> atlantis = {"package_all_2408", "package_tea_2408"};
  add({.member = C::Atlantis_pre,
       .step = "AtlantisPackageException_pre",
       .key = "AtlantisPackageException_241220_pre",
       .packages = atlantis,
       .grant = {{"Heart", 20}},
       .image = "SeasonPass_SP_2408"});
  // Grants the new cup, but AtlantisSwap also adds work before and after the grant: hearts for a
  // cup already held, then the take-back of the Hotelvacance items.
  add({.member = C::Atlantis,
       .step = "AtlantisPackageException",
       .key = "AtlantisPackageException_241216",
       .packages = atlantis,
       .grant = {{"Cup_Atlantis", 1}, {"SeaEssence_permanent", 1}},
       .image = "SeasonPass_SP_2408",
       .extra = C::Extra::AtlantisSwap});
  // Has neither items nor an image: the work is RepairTakeBack, and Display would mark the key
  // without opening a popup.
  add({.member = C::Atlantis_post,
       .step = "AtlantisPackageException_post",
       .key = "AtlantisPackageException_241220_post",
       .packages = atlantis,
       .extra = C::Extra::AtlantisRepair});
  add({.member = C::Cupcake,
       .step = "CupcakePackageException",
       .key = "CupcakePackageException_241223",
       .packages = {"package_all_2409", "package_doll_2409"},
       .grant = {{"spethread_45", 15}},
       .image = "SeasonPass_SP_2409"});
  add({.member = C::Alice,
       .step = "AlicePackageException",
       .key = "AlicePackageException_250316",
       .packages = {"package_all_2110", "package_doll_2110"},
       .grant = PatternPack({34, 35, 36}, {"spethread_900", "spethread_18", "spethread_1"}, 36),
       .image = "SeasonPass_SP_2110",
       .upload = true});
  add({.member = C::RomanticRenaissance,
       .step = "RomanticRenaissancePackageException",
       .key = "RomanticRenaissancePackageException_250316",
       .packages = {"package_all_2111", "package_doll_2111"},
       .grant = PatternPack({37, 38, 39}, {"spethread_42", "spethread_29", "spethread_30"}, 30),
       .image = "SeasonPass_SP_2111",
       .upload = true});
  return table;
}

// Each step gets its own try block, so one that throws is logged and the following corrections
// still run.
template <class F>
void RunStep(const char* name, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("ItemManager: ") + name + " stopped: " + e.what());
  }
}

}  // namespace

const std::vector<ItemCorrections::Row>& ItemCorrections::Table() {
  static const std::vector<Row> table = [] {
    std::vector<Row> rows = BuildTable();
    // The members index the table.
    for (size_t i = 0; i < rows.size(); ++i) {
      // Of finds a row by its position, so a misplaced row would apply another member's
      // correction. The check runs while the static table is built, on the first call.
      if (rows[i].member != static_cast<Member>(i)) throw std::logic_error("correction table out of order");
    }
    return rows;
  }();
  return table;
}

const ItemCorrections::Row& ItemCorrections::Of(Member member) { return Table().at(static_cast<size_t>(member)); }

void ItemCorrections::RunAll() {
  RunStep("Ice_Exception", [this] { Ice(); });
  for (const Row& row : Table()) RunStep(row.step, [&] { Grant(row.member); });
}

// Has no save key, so the condition is tested in each run. It does nothing when the machine is
// held or its m_isBuying is set. The record is saved after the removal so that the cleared
// m_isBuying is stored too, and the recipes are rebuilt last, from the new state.
void ItemCorrections::Ice() {
  const ItemManager::ItemInfo& machine = Require(m_items, "machine_ice");
  if (machine.m_iItemCount >= 1 || machine.m_isBuying) return;
  ItemManager::ItemInfo& ice = Require(m_items, "Ice");
  m_items.Remove_Item(ice.m_iItemCode);
  ice.m_isBuying = false;
  SaveRecord(ice);
  IKitchenRecipes::Get().RebuildRecipes();
}

bool ItemCorrections::Owns(Member member) {
  const std::vector<std::string>& packages = Of(member).packages;
  return std::any_of(packages.begin(), packages.end(), [this](const std::string& p) { return CountOf(m_items, p) > 0; });
}

// True for an owner between the grant and the popup: Grant sets the flag, and showing the popup
// replaces it with "display".
bool ItemCorrections::IsDue(Member member) {
  return Owns(member) && SaveManager::instance()->Get_GeneralFlag(Of(member).key);
}

ItemCorrections::Rows ItemCorrections::Scaled(const Row& row) {
  if (!row.perPackage) return row.grant;
  int held = 0;
  // Counts are summed over the packages: holding one package_all_2407 and one package_doll_2407
  // gives held = 2, so head_d_16 becomes 2 and paper_tail_118 becomes 6. The table row itself
  // stays unchanged, as rows is a copy.
  for (const std::string& package : row.packages) held += CountOf(m_items, package);
  Rows rows = row.grant;
  for (auto& entry : rows) entry.second *= held;
  return rows;
}

void ItemCorrections::Grant(Member member) {
  const Row& row = Of(member);
  SaveManager* save = SaveManager::instance();
  // This return comes before the key is written. For rows without onlyOwners the key is marked
  // even when no package is held, so a package obtained later brings no grant.
  if (row.onlyOwners && !Owns(member)) return;
  if (!save->Get_GeneralInfo(row.key).empty()) return;
  bool heartsGranted = false;
  if (row.onlyOwners || Owns(member)) {
    // Must run before the loop, which adds Cup_Atlantis itself; afterwards the count could no
    // longer tell whether the player had the cup before.
    if (row.extra == Extra::AtlantisSwap) heartsGranted = HeartsForHeldCup();
    for (const auto& [name, count] : Scaled(row)) {
      // A missing item is skipped with the adding's own log line, unless the row needs every item.
      if (row.onlyOwners) {
        m_items.Add_Item(Require(m_items, name).m_iItemCode, count);
      } else {
        m_items.Add_Item(m_items.Get_ItemInfo(name), count);
      }
    }
    if (row.extra == Extra::AtlantisSwap) TakeBackHotelvacance();
    if (row.extra == Extra::AtlantisRepair) RepairTakeBack();
  }
  if (row.upload) IOnlineServices::Get().CloudSave(false);
  // Must come before Display, because IsDue reads this flag and no popup would open without it.
  save->Save_GeneralFlag(row.key, true);
  if (row.popup == Popup::AfterGrant) Display(member, heartsGranted);
  if (row.extra == Extra::AtlantisSwap) UIManager::instance()->Refresh();
}

void ItemCorrections::Display(Member member, bool heartsGranted) {
  const Row& row = Of(member);
  if (row.popup == Popup::Never || !IsDue(member)) return;
  if (!row.image) {
    SaveManager::instance()->Save_GeneralInfo(row.key, "display");
    return;
  }
  Rows rows = Scaled(row);
  // Matches the 50 hearts added by HeartsForHeldCup, so both numbers must change together. They
  // are not in the row's grant, since not each owner gets them.
  if (row.extra == Extra::AtlantisSwap && heartsGranted) rows.emplace_back("Heart", 50);
  ShowCompensation(row.key, row.image, rows);
}

bool ItemCorrections::HeartsForHeldCup() {
  if (CountOf(m_items, "Cup_Atlantis") <= 0) return false;
  m_items.Add_Item(m_items.Get_ItemInfo(std::string("Heart")), 50);
  return true;
}

void ItemCorrections::TakeBackHotelvacance() {
  // With neither package held, one cup and one ice are taken back. With at least one of them, the
  // player keeps both items and 80 hearts are removed instead.
  if (CountOf(m_items, "package_all_2407") + CountOf(m_items, "package_tea_2407") < 1) {
    m_items.Remove_Item(m_items.Get_ItemInfo(std::string("Cup_hotelvacance")), 1);
    m_items.Remove_Item(m_items.Get_ItemInfo(std::string("FlowerIce_permanent")), 1);
  } else {
    m_items.Remove_Item(m_items.m_iHeartInfo, 80);
  }
}

void ItemCorrections::RepairTakeBack() {
  for (const char* name : {"Cup_hotelvacance", "FlowerIce_permanent"}) {
    ItemManager::ItemInfo* info = m_items.Get_ItemInfo(std::string(name));
    // Records with a count of 1 or more are left alone. Otherwise the count is set to 0, so a
    // count of -1 becomes 0, and m_isBuying is cleared.
    if (!info || info->m_iItemCount >= 1) continue;
    info->m_iItemCount = 0;
    info->m_isBuying = false;
    SaveRecord(*info);
  }
}

void ItemCorrections::ShowCompensation(const std::string& key, const std::string& image, const Rows& rows) {
  std::vector<NoticeItemInfo> list;
  // The item lookups all come before the popup opens, so a missing name throws while nothing is
  // shown and the key is not yet "display".
  for (const auto& [name, count] : rows) list.push_back({Require(m_items, name).m_iItemCode, count});
  const int seasonPass = Require(m_items, "SeasonPass").m_iItemCode;
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_GettingPopup(popups->GetOutputContext("system_0021"), "", seasonPass, PopupNotice::POPUP_TYPE::NORMAL,
                                {image, ""});
  // The list belongs to the popup just opened, so this call has to follow Initiate_GettingPopup.
  popups->Initiate_GettingPopup_SetItemList(list);
  SaveManager::instance()->Save_GeneralInfo(key, "display");
  engine::Log::Info("ItemManager: compensation " + key + " shown");
}

}  // namespace game
