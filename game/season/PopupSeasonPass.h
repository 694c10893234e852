// The season pass popup: the season's ladder of stages with a free and a paid reward each, the stars
// gathered, the season's last day, get-all and the pass purchase.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SeasonPassItem;

class PopupSeasonPass : public engine::Component {
 public:
  struct Stage {
    int level = 0;
    int need = 0;
    std::vector<int> free;
    int freeCount = 0;
    std::vector<int> pay;
    int payCount = 0;
  };
  static PopupSeasonPass* Layout(engine::GameObject* parent);
  // The season's rows in table order (its last row is the repeating reward).
  static std::vector<Stage> Get_SeasonPassData(const std::string& seasonCode);

  void Open();
  void Close();
  // Redraws every cell from the stars and the claim masks.
  void Refresh();
  // Claims every reached, unclaimed reward; each stage's pair is found by its own stage.
  int OnClick_GetAll();
  void OnClick_BuyPass();

  std::vector<Stage> m_stages;
  std::vector<engine::Ref<SeasonPassItem>> m_freeCells;
  std::vector<engine::Ref<SeasonPassItem>> m_payCells;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_stars;
  engine::Ref<engine::Text> m_endDate;
  engine::Ref<engine::GameObject> m_buyPass;
  std::string m_loadedCode;

 private:
  void Build_Ladder();
  engine::Ref<engine::GameObject> m_ladder;
};

}  // namespace game
