// The quest page of the book: one entry per open quest with its goal, reward and claim button; while it
// shows, no new customer enters the first hall.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class QuestBookUI : public engine::Component {
 public:
  static constexpr int kMaxEntries = 5;

  // Builds the page's entries (hidden) under the page object.
  static QuestBookUI* Layout(engine::GameObject* page);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Redraws the entries from the open quests.
  void ResetQuestButtons();
  void OnClick_Claim(int entry);
  // Shows that quest's detail. // filled in by the quest page work
  void Init(const std::string& code, int itemCode);

  int Get_CurrentQuestCount() const;
  std::string GetQuestCode(int entry) const;

  struct Entry {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> context;
    engine::Ref<engine::Text> reward;
    engine::Ref<engine::GameObject> claim;
    engine::Ref<engine::Text> state;
  };
  std::vector<Entry> m_entries;
  engine::Ref<engine::Text> m_emptyText;
  // The codes shown and whether each could be claimed, to redraw only on a change.
  std::vector<std::string> m_shownCodes;
  std::vector<bool> m_shownClear;

 private:
  bool m_hallWasOpen = true;
};

}  // namespace game
