// One stage of the season pass ladder: its free and pay reward cells side by side, the stage number and
// three dots that mark how far the stage is (reached, and on which tracks).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class SeasonPassItem;

class SeasonPassItem_Pair : public engine::Component {
 public:
  // The pair's row under parent: "StageNum", the dots "FreeDot", "PayDot", "StageDot", and the cells
  // "Free" and "Pay".
  static SeasonPassItem_Pair* Layout(engine::GameObject* parent, const std::string& name, float height);

  // Builds the pair: a cell without a reward hides (0 or none for a missing item).
  void Init_SeasonPassItem(int stage, const std::vector<int>& freeCodes, int freeCount, const std::vector<int>& payCodes,
                           int payCount, bool reached, bool freeClaimable, bool payClaimable, bool locked);
  // Refreshes both cells in place and the dots.
  void Refresh(bool reached, bool freeClaimable, bool payClaimable, bool locked);
  // Tries both cells without popups (the get-all button): which of them gave their reward.
  void OnClick_Recive(bool& freeTaken, bool& payTaken);

  int STAGE() const { return m_stageNum; }

  engine::Ref<engine::Text> m_stageText;
  engine::Ref<SeasonPassItem> m_freeItem;
  engine::Ref<SeasonPassItem> m_payItem;
  engine::Ref<engine::Image> m_freeDot;
  engine::Ref<engine::Image> m_payDot;
  engine::Ref<engine::Image> m_stageDot;
  int m_stageNum = 0;

 private:
  void Set_Dots(bool reached, bool locked);
};

}  // namespace game
