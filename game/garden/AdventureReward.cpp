/*
 * Turns one adventure row into item codes and summed counts, and decides which shop materials may
 * enter the reward pools. Draw hands its arguments to a DrawRun, which keeps the state of a single
 * draw: the entries used up and the rewards booked so far. A pick goes through Take, which rolls a
 * count, resolves the name to a pool member or an item code and books the result. Build_Pools
 * fills the pools beforehand from the item catalogue and the interior shop, asking CanDisplay
 * about the materials. Randomness and name lookup come in as functions, so the draw depends on no
 * particular source.
 */
#include "game/garden/AdventureReward.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/ItemManager.h"
#include "game/core/TextUtil.h"
#include "game/data/AdventureData.h"
#include "game/data/MateriorShopData.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreClock.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {

// The whole text has to be a number: "12" passes, while "", " 12" and "12a" fail. A failed call
// may still have written the leading digits to out ("12a" leaves 12), so out counts only when this
// returns true.
bool ToInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Both pointers lead into the AdventureData row, so a view is good only while that row lives.
struct EntryView {
  const std::string* name;
  const std::vector<std::string>* count;
};

// It stores references to the row, the pools and both functions, so it must not outlive the call
// that made it. taken_ and drawn_ are not reset, which makes an instance good for one Run.
class DrawRun {
 public:
  DrawRun(const AdventureData& row, bool useCapybara, const AdventureReward::Pools& pools,
          const AdventureReward::Roll& roll, const AdventureReward::CodeOf& codeOf)
      : row_(row), useCapybara_(useCapybara), pools_(pools), roll_(roll), codeOf_(codeOf),
        entries_{{&row.gainitem1, &row.gainitem1count},
                  {&row.gainitem2, &row.gainitem2count},
                  {&row.gainitem3, &row.gainitem3count},
                  {&row.gainitem4, &row.gainitem4count},
                  {&row.gainitem5, &row.gainitem5count}} {}

  AdventureReward::Drawn Run() {
    if (Open(0)) Take(0);
    if (Open(1)) {
      Take(1);
    } else {
      Weighted_Pick();
    }
    Weighted_Pick();
    return drawn_;
  }

 private:
  // Indexes count from 0, so index 2 is entry 3. An entry closes when it is taken or when the row
  // leaves its name empty.
  bool Open(int index) const { return !taken_[index] && !entries_[index].name->empty(); }

  void Log(const std::string& what) const { engine::Log::Info("AdventureReward: " + row_.code + " " + what); }

  // One roll over the weights of entries 3 to 5 still open: the odds of a roll again on a closed
  // entry, without a loop that a row short of entries would never leave.
  void Weighted_Pick() {
    int total = 0;
    for (int i = 0; i < 3; ++i) total += Open(2 + i) ? AdventureReward::kWeights[i] : 0;
    if (total == 0) {
      Log("has no reward entry left among entries 3 to 5 for a pick");
      return;
    }
    // With entry 4 closed the total is 48 + 3 = 51. A roll of 0 to 47 takes entry 3; a roll of 49
    // drops to 1 after subtracting 48, skips entry 4 and falls under the 3 of entry 5.
    int r = roll_(0, total);
    for (int i = 0; i < 3; ++i) {
      if (!Open(2 + i)) continue;
      if (r < AdventureReward::kWeights[i]) {
        Take(2 + i);
        return;
      }
      r -= AdventureReward::kWeights[i];
    }
  }

  const std::vector<int>* Pool(int index, const std::string& name) const {
    if (name == "paper") return &pools_.paper;
    if (name == "seed") return &pools_.seed;
    if (name == "freshleaf") return &pools_.freshleaf;
    // The index test keeps these two names out of entries 1 and 2; there they fall through to the
    // item lookup like any other name.
    if (index >= 2 && name == "_SP_kitty") return &pools_.spKitty;
    if (index >= 2 && name == "_SP_doggy") return &pools_.spDoggy;
    return nullptr;
  }

  void Take(int index) {
    // Marked before anything can fail, so an entry that gives nothing still uses up its pick and a
    // later pick cannot land on it again.
    taken_[index] = true;
    const std::string& name = *entries_[index].name;
    const std::string entry = "entry " + std::to_string(index + 1) + " \"" + name + "\"";
    int count = 0;
    if (!AdventureReward::Draw_Count(*entries_[index].count, roll_, count)) {
      Log(entry + " has no readable count; nothing given");
      return;
    }
    // Doubling follows the roll: a count of "1,3" gives 2, 4 or 6, never an odd number.
    if (useCapybara_) count *= 2;
    int code = -1;
    if (const std::vector<int>* pool = Pool(index, name)) {
      if (pool->empty()) {
        Log(entry + " names an empty pool; nothing given");
        return;
      }
      // The upper bound is exclusive, so the pool's size reaches its last member without running
      // past it. The empty pool has already been turned away above.
      code = (*pool)[static_cast<size_t>(roll_(0, static_cast<int>(pool->size())))];
    } else {
      code = codeOf_(name);
      if (code < 0) {
        Log(entry + " names no item; nothing given");
        return;
      }
    }
    drawn_.codes.push_back(code);
    // A repeated code adds to its existing sum. The same code drawn with 2 and then 3 stands twice
    // in codes but once in counts, with 5.
    for (auto& [known, sum] : drawn_.counts) {
      if (known == code) {
        sum += count;
        return;
      }
    }
    drawn_.counts.emplace_back(code, count);
  }

  const AdventureData& row_;
  bool useCapybara_;
  const AdventureReward::Pools& pools_;
  const AdventureReward::Roll& roll_;
  const AdventureReward::CodeOf& codeOf_;
  EntryView entries_[5];
  bool taken_[5] = {false, false, false, false, false};
  AdventureReward::Drawn drawn_;
};

}  // namespace

// Strings after the second are ignored. When the second bound is unreadable or below the first,
// out already holds the first number, so callers must go by the return value.
bool AdventureReward::Draw_Count(const std::vector<std::string>& count, const Roll& roll, int& out) {
  int first = 0;
  if (count.empty() || !ToInt(count[0], first)) return false;
  out = first;
  if (count.size() < 2) return true;
  int second = 0;
  if (!ToInt(count[1], second) || second < first) return false;
  // Roll excludes its maximum, hence the + 1: "2,4" rolls over [2, 5) and can give 4, and "2,2"
  // gives 2.
  out = roll(first, second + 1);
  return true;
}

AdventureReward::Drawn AdventureReward::Draw(const AdventureData& row, bool useCapybara, const Pools& pools,
                                             const Roll& roll, const CodeOf& codeOf) {
  return DrawRun(row, useCapybara, pools, roll, codeOf).Run();
}

AdventureReward::Drawn AdventureReward::Draw(const AdventureData& row, bool useCapybara, const Pools& pools) {
  const Roll roll = [](int min, int max) { return engine::Random::Range(min, max); };
  // The catalogue's missing entry becomes -1 here, the negative code by which Take recognises an
  // unknown name.
  const CodeOf codeOf = [](const std::string& name) {
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
    return info ? info->m_iItemCode : -1;
  };
  return Draw(row, useCapybara, pools, roll, codeOf);
}

bool AdventureReward::CanDisplay(const MateriorShopData* row, const std::string& seasonCode, int today) {
  if (!row) return false;
  const bool event = row->pricetype == "event";
  if (row->note.empty()) return !event;
  // Containing "SP_" only marks the note as a season note; the whole note must then equal the
  // season code.
  if (TextUtil::Contains(row->note, "SP_")) return row->note == seasonCode && !event;
  int date = 0;
  // A note of "250314" becomes 20250314 and is compared with today as a plain number. The reset is
  // needed because a half-read note such as "25x" leaves 2025 in date, which would pass as a day
  // long gone.
  if (!ToInt("20" + row->note, date)) date = 0;
  return date > 0 && today >= date;
}

bool AdventureReward::Judge_CanDisplay_Mat(const std::string& variableName) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(variableName);
  if (!info) return false;
  return CanDisplay(StoreManager::instance()->Get_MateriorShopData(info->m_iItemCode),
                    SeasonPassManager::instance()->m_currentSeasonCode,
                    StoreClock::Parse_Date(StoreClock::StoreNowText()));
}

AdventureReward::Pools AdventureReward::Build_Pools() {
  Pools pools;
  ItemManager* items = ItemManager::instance();
  // The catalogue may not have been read yet when the pools are first wanted; without this load
  // the loop below would find nothing.
  if (items->m_itemList.empty()) items->Load_JsonData();
  for (const auto& info : items->m_itemList) {
    const ItemManager::ItemInfo& item = *info;
    const std::string& name = item.m_strVariableName;
    if (item.m_strCategory == "tea_mat" && item.m_strSubCategory == "tea" && item.m_strSubInfo == "freshleaf" &&
        !TextUtil::Contains(name, "_permanent") && !TextUtil::Contains(name, "_Permanent") &&
        Judge_CanDisplay_Mat(name)) {
      pools.freshleaf.push_back(item.m_iItemCode);
    }
    const bool plain = item.m_strSubInfo != "special";
    // The category tests come first so that the shop lookup runs only for items that could enter
    // the pool.
    if (item.m_strSubCategory == "seed" && plain && Judge_CanDisplay_Mat(name)) pools.seed.push_back(item.m_iItemCode);
    if (item.m_strSubCategory == "paper" && plain && Judge_CanDisplay_Mat(name)) pools.paper.push_back(item.m_iItemCode);
  }
  // These two pools go by the interior shop's codes and a name match alone; the display rule for
  // materials is not applied to them.
  for (int code : StoreManager::instance()->Get_InteriorShopItemCodesData("")) {
    ItemManager::ItemInfo* item = items->Get_ItemInfo(code);
    if (!item) continue;
    if (TextUtil::Contains(item->m_strVariableName, "_SP_kitty")) pools.spKitty.push_back(code);
    if (TextUtil::Contains(item->m_strVariableName, "_SP_doggy")) pools.spDoggy.push_back(code);
  }
  return pools;
}

}  // namespace game
