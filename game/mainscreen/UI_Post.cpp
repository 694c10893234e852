#include "game/mainscreen/UI_Post.h"

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/SaveManager.h"
#include "game/data/TableReader.h"

namespace game {

void UI_Post::Add_Mail_forKit(int date) {
  engine::Recorder::Record("UI_Post", "Add_Mail_forKit", std::to_string(date));
  SaveManager* save = SaveManager::instance();
  save->Save_GeneralInfo(m_subscriptionKitCode, save->Get_GeneralInfo(m_subscriptionKitCode) + "/" + std::to_string(date));
  engine::Log::Info("UI_Post: kit mail for " + std::to_string(date));
}

std::vector<int> UI_Post::Kit_Days() {
  std::vector<int> days;
  const std::string text = SaveManager::instance()->Get_GeneralInfo(m_subscriptionKitCode);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    if (auto day = TableReader::WholeNumber(text.substr(start, end - start))) days.push_back(*day);
    start = end + 1;
  }
  return days;
}

}  // namespace game
