#include "game/quest/ButtonQuestChat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/popup/PopupManager.h"

namespace game {

void ButtonQuestChat::Init(const std::string& questCode, int seat, bool isLeft, int itemCode) {
  m_questCode = questCode;
  m_index = seat;
  m_isLeft = isLeft;
  m_itemCode = itemCode;
  if (engine::Transform* t = transform()->Find("MiddleTextNormal")) {
    if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->text = PopupManager::instance()->GetOutputContext(questCode);
  }
  engine::Log::Info("ButtonQuestChat: " + questCode + " over seat " + std::to_string(seat));
}

}  // namespace game
