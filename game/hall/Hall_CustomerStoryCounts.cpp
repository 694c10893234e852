/*
 * Keeps tallies in the save store of the deliveries and presents that a customer's story and chat
 * chapters ask for. The two Set methods check an item against the list the database gives for the
 * customer and drop it when it is not wanted. What passes goes to Save_CustomerItemInfo, which
 * reads the stored list, lets CountedOnce raise one entry and writes the list back.
 */
#include "game/hall/Hall_CustomerStoryCounts.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/data/DataBaseManager.h"
#include "game/data/TableReader.h"

namespace game {

void Hall_CustomerStoryCounts::Set_RequiretInfo(const std::string& itemName, const std::string& key) const {
  DataBaseManager* db = DataBaseManager::instance();
  const std::vector<std::string> wanted =
      key == "Chat" ? db->Get_CustomerRequireItemList_Chat(m_customer) : db->Get_CustomerRequireItemList(m_customer);
  if (wanted.empty()) return;
  std::string item = itemName == "우울" ? std::string("우울이") : itemName;
  int sameBase = 0;
  std::string base;
  if (ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(item); info && info->m_strCategory == "Tea") {
    auto baseOf = [](const std::string& s) { return s.substr(0, s.find('_')); };
    base = baseOf(item);
    for (const std::string& entry : wanted) {
      if (baseOf(entry) != base) continue;
      // Any form of a wanted tea counts, under the form the list names: serving "HeartTea_1" where
      // only "HeartTea_2" is wanted raises "HeartTea_2". With two or more matching entries, both
      // "_1" and "_2" are raised below.
      item = entry;
      ++sameBase;
    }
  }
  auto holds = [&](const std::string& s) { return std::find(wanted.begin(), wanted.end(), s) != wanted.end(); };
  // A list that uses the short form gets the count under that form.
  if (item == "우울이" && holds("우울")) item = "우울";
  if (!holds(item)) return;
  if (sameBase > 1) {
    Save_CustomerItemInfo(base + "_1", "_require" + key);
    Save_CustomerItemInfo(base + "_2", "_require" + key);
  } else {
    Save_CustomerItemInfo(item, "_require" + key);
  }
}

void Hall_CustomerStoryCounts::Set_PresentInfo(const std::string& itemName, const std::string& key) const {
  DataBaseManager* db = DataBaseManager::instance();
  const std::vector<std::string> wanted =
      key == "Chat" ? db->Get_CustomerPresentItemList_Chat(m_customer) : db->Get_CustomerPresentItemList(m_customer);
  // Presents need the exact name; another form of the same tea does not count, as it does for
  // deliveries.
  if (wanted.empty() || std::find(wanted.begin(), wanted.end(), itemName) == wanted.end()) return;
  Save_CustomerItemInfo(itemName, "_present" + key);
}

void Hall_CustomerStoryCounts::Save_CustomerItemInfo(const std::string& itemName, const std::string& suffix) const {
  SaveManager* save = SaveManager::instance();
  const std::string key = m_customer + suffix;
  std::string unread;
  const std::string counted = CountedOnce(save->Get_GeneralInfo(key), itemName, &unread);
  if (!unread.empty()) engine::Log::Warning("Hall: the count of " + itemName + " under " + key + " does not read: " + unread);
  save->Save_GeneralInfo(key, counted);
}

std::string Hall_CustomerStoryCounts::CountedOnce(const std::string& list, const std::string& itemName, std::string* unread) {
  std::vector<std::string> entries;
  if (!list.empty()) {
    size_t from = 0;
    while (true) {
      const size_t slash = list.find('/', from);
      // At the last entry npos minus from is larger than what is left, and substr stops at the
      // end.
      entries.push_back(list.substr(from, slash - from));
      if (slash == std::string::npos) break;
      from = slash + 1;
    }
  }
  bool found = false;
  for (std::string& entry : entries) {
    const size_t comma = entry.find(',');
    // Raising A turns "A,2/B,1" into "A,3/B,1", raising C gives "A,2/B,1/C,1", and an entry
    // without a comma counts from 0. Only the first entry with the name is raised.
    if (entry.substr(0, comma) != itemName) continue;
    const std::string countText = comma == std::string::npos ? std::string() : entry.substr(comma + 1);
    const std::optional<int> count = countText.empty() ? std::optional<int>(0) : TableReader::WholeNumber(countText);
    if (!count && unread) *unread = countText;
    entry = itemName + "," + std::to_string(count.value_or(0) + 1);
    found = true;
    break;
  }
  if (!found) entries.push_back(itemName + ",1");
  std::string joined;
  for (size_t i = 0; i < entries.size(); ++i) joined += (i ? "/" : "") + entries[i];
  return joined;
}

}  // namespace game
