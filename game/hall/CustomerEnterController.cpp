#include "game/hall/CustomerEnterController.h"

#include <algorithm>

#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/TextFormat.h"
#include "game/data/TableReader.h"

namespace game {

namespace {
constexpr const char* kTable = "JsonCustomerData.json";
}

OrderedDict<CustomerEnterController::Condition>& CustomerEnterController::ConditionDict() {
  static OrderedDict<Condition> dict;
  return dict;
}

OrderedDict<std::vector<std::string>>& CustomerEnterController::CustomerDict() {
  static OrderedDict<std::vector<std::string>> dict;
  return dict;
}

void CustomerEnterController::Clear_EnterData() {
  ConditionDict() = {};
  CustomerDict() = {};
}

bool CustomerEnterController::GetEnterDataFromJson() {
  std::optional<std::vector<TableReader::Row>> rows = TableReader::Read(kTable);
  if (!rows) {
    engine::Log::Error(std::string("CustomerEnter: ") + kTable + " cannot be read");
    return false;
  }
  for (const TableReader::Row& row : *rows) {
    const std::string category = TableReader::Text(row.cells, "Category");
    Condition condition;
    condition.m_iRate = TableReader::WholeNumber(TableReader::Text(row.cells, "CategoryRate")).value_or(0);
    condition.m_strDate = TableReader::Text(row.cells, "Date");
    condition.m_strConditionQuest = TableReader::Text(row.cells, "ConditionQuest");
    ConditionDict().TryAdd(category, condition);
    std::vector<std::string>& codes = *CustomerDict().TryAdd(category, {}).first;
    const std::string code = TableReader::Text(row.cells, "CustomerCode");
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  return true;
}

bool CustomerEnterController::Check_CanView(const std::string& customerCode) {
  const std::string wanted = TableReader::Lower(customerCode);
  const std::string* category = nullptr;
  for (const auto& [name, codes] : CustomerDict()) {
    for (const std::string& code : codes) {
      if (TableReader::Lower(code) == wanted) category = &name;
    }
  }
  if (!category) return false;
  const Condition* condition = ConditionDict().Find(*category);
  if (!condition) return false;
  if (condition->m_strDate.empty()) return condition->m_strConditionQuest.empty();
  std::optional<int> date = TableReader::WholeNumber(condition->m_strDate);
  if (!date) return true;
  engine::Engine* e = engine::Engine::TryGet();
  const auto now = e ? e->clock().Local() : engine::DeviceClock::LocalNow();
  const int today = TableReader::WholeNumber(TextFormat::FormatDate(now, "yyMMdd")).value_or(0);
  return today >= *date;
}

}  // namespace game
