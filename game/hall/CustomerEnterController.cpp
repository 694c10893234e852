/*
 * Draws the next customer in two steps, first a category by weight and then a code within it. The
 * table is read into two static dictionaries keyed by category, one for conditions and one for
 * codes. Check_CanEnter filters the categories both for the draw and for Check_CanView.
 * Get_Customer loads the table itself when it is empty, while Check_CanView only looks at what is
 * already loaded.
 */
#include "game/hall/CustomerEnterController.h"

#include <algorithm>

#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/data/TableReader.h"
#include "game/quest/QuestManager.h"

namespace game {

namespace {

constexpr const char* kTable = "JsonCustomerData.json";

// Today as one number, so that dates compare as integers: year 25, month 3, day 7 gives 250307. It
// is 0 if the text cannot be read as a number.
int TodayValue() {
  engine::Engine* e = engine::Engine::TryGet();
  const auto now = e ? e->clock().Local() : engine::DeviceClock::LocalNow();
  return TableReader::WholeNumber(TextFormat::FormatDate(now, "yyMMdd")).value_or(0);
}

}  // namespace

void CustomerEnterController::Clear_EnterData() {
  m_enterConditionDict = {};
  m_customerDict = {};
}

bool CustomerEnterController::GetEnterDataFromJson() {
  const std::vector<TableReader::Row>* rows = TableReader::Read(kTable);
  if (!rows) {
    engine::Log::Error(std::string("CustomerEnter: ") + kTable + " cannot be read");
    return false;
  }
  for (const TableReader::Row& row : *rows) {
    CustomerEnterConditionData data;
    data.m_category = TableReader::Text(row.cells, "Category");
    data.m_rate = TableReader::WholeNumber(TableReader::Text(row.cells, "CategoryRate")).value_or(0);
    data.m_date = TableReader::Text(row.cells, "Date");
    data.m_conditionQuest = TableReader::Text(row.cells, "ConditionQuest");
    m_enterConditionDict.TryAdd(data.m_category, data);
    // TryAdd hands back the category's list whether it is new or was there before, so later rows
    // of a category extend the same list.
    std::vector<std::string>& codes = *m_customerDict.TryAdd(data.m_category, {}).first;
    const std::string code = TableReader::Text(row.cells, "CustomerCode");
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  return true;
}

bool CustomerEnterController::Check_CanEnter(const CustomerEnterConditionData& data, bool checkQuest) {
  // With neither a quest nor a date the category is open at all times.
  if (data.m_conditionQuest.empty() && data.m_date.empty()) return true;
  if (checkQuest && !data.m_conditionQuest.empty() && !QuestManager::instance()->IsQuestClear(data.m_conditionQuest)) {
    return false;
  }
  // A quest condition needs a date beside it: without one the category is never admitted (the
  // shipped table gives every quest row a date, and the book hides such customers likewise).
  if (data.m_date.empty()) return false;
  const int date = TableReader::WholeNumber(data.m_date).value_or(0);
  // The start day itself counts as reached.
  return date <= TodayValue();
}

std::vector<CustomerEnterController::Admitted> CustomerEnterController::AdmittedCategories(int& total) {
  std::vector<Admitted> admitted;
  total = 0;
  for (const auto& [category, data] : m_enterConditionDict) {
    if (!Check_CanEnter(data, true)) continue;
    // Each start is the sum of the rates before it: rates 50, 30 and 20 give starts 0, 50 and 80
    // and a total of 100. The entry points at the dictionary's own key, so the dictionary must not
    // change while the list is in use.
    admitted.push_back({&category, total});
    total += data.m_rate;
  }
  return admitted;
}

std::string CustomerEnterController::CategoryForRoll(int roll) {
  int total = 0;
  const std::vector<Admitted> admitted = AdmittedCategories(total);
  for (size_t i = 0; i < admitted.size(); ++i) {
    const int next = i + 1 < admitted.size() ? admitted[i + 1].start : total;
    // With starts 0, 50 and 80 and a total of 100, roll 50 falls to the first category, 51 to 80
    // to the second and 81 to 99 to the third.
    if (admitted[i].start <= roll && roll <= next) return *admitted[i].category;
  }
  return {};
}

std::string CustomerEnterController::Get_Customer() {
  if (m_enterConditionDict.Count() == 0) GetEnterDataFromJson();
  int total = 0;
  if (AdmittedCategories(total).empty()) {
    engine::Log::Warning("CustomerEnter: no category may enter now");
    return {};
  }
  // When all admitted rates are 0 there is no range to draw from, and roll 0 picks the first
  // admitted category.
  const std::string category = CategoryForRoll(total > 0 ? engine::Random::Range(0, total) : 0);
  const std::vector<std::string>* codes = m_customerDict.Find(category);
  if (!codes || codes->empty()) return {};
  return (*codes)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(codes->size())))];
}

bool CustomerEnterController::Check_CanView(const std::string& customerCode) {
  const std::string wanted = TextUtil::ToLower(customerCode);
  const std::string* category = nullptr;
  for (const auto& [name, codes] : m_customerDict) {
    for (const std::string& code : codes) {
      // The search goes on after a match, which is what makes the last category listing the code
      // win.
      if (TextUtil::ToLower(code) == wanted) category = &name;
    }
  }
  if (!category) return false;
  const CustomerEnterConditionData* data = m_enterConditionDict.Find(*category);
  return data && Check_CanEnter(*data, false);
}

}  // namespace game
