#include "game/quest/ButtonQuestChat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/quest/QuestBookUI.h"
#include "game/quest/QuestManager.h"
#include "game/story/UI_Book.h"

namespace game {

void ButtonQuestChat::Awake() {
  engine::Transform* boxT = transform()->Find("Box");
  engine::GameObject* box = boxT ? boxT->gameObject() : gameObject();
  auto* button = box->GetComponent<engine::Button>();
  if (!button) button = box->AddComponent<engine::Button>();
  if (auto* image = box->GetComponent<engine::Image>()) {
    image->raycastTarget = true;
    button->targetGraphic = image;
  }
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([this] { OnClick(); });
}

void ButtonQuestChat::Init(const std::string& questCode, int seat, bool isLeft, int itemCode) {
  m_questCode = questCode;
  m_index = seat;
  m_isLeft = isLeft;
  m_itemCode = itemCode;
  QuestManager* quests = QuestManager::instance();
  auto row = quests->QuestDataDic().find(questCode);
  if (row == quests->QuestDataDic().end()) engine::Log::Warning("ButtonQuestChat: quest " + questCode + " has no row");
  if (auto* text = gameObject()->GetComponentInChildren<engine::Text>(true)) {
    text->text = row != quests->QuestDataDic().end() ? row->second.questname : std::string();
  }
  engine::Log::Info("ButtonQuestChat: " + questCode + " over seat " + std::to_string(seat));
}

void ButtonQuestChat::OnClick() {
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (!main || !main->m_noteUI) return;
  main->m_noteUI->SetActive(true);
  if (auto* book = main->m_noteUI->GetComponent<UI_Book>()) book->ChangeCategory(UI_Book::BOOK_TYPE::QUEST);
  // filled in by the quest speech bubble work: the page shows the bubble's own quest.
  if (auto* page = main->m_noteUI->GetComponentInChildren<QuestBookUI>(false); page && !m_questCode.empty()) page->Init(m_questCode, m_itemCode);
}

}  // namespace game
