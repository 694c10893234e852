// The season pass popup: the season's name and last day, the stars gathered against the next stage, the
// ladder of stages with a free and a paid reward each and the repeating reward after the last, get-all,
// the pass purchase, the vote, the rules and the previous seasons.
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

class PopupSeasonPass_Pack;
class PrevSeasonList;
class SeasonPassItem;
class SeasonPassItem_Pair;

class PopupSeasonPass : public engine::Component {
 public:
  struct Stage {
    int level = 0;
    int need = 0;
    std::vector<int> free;
    int freeCount = 1;
    std::vector<int> pay;
    int payCount = 1;
  };
  static PopupSeasonPass* Layout(engine::GameObject* parent);
  // The season's rows in table order (its last row is the repeating reward); a missing reward logs and
  // reads as none, an empty count as 1.
  static std::vector<Stage> Get_SeasonPassData(const std::string& seasonCode);
  // The season's name in the player's language; empty when the vote table has no row for it.
  static std::string Get_SeasonName(const std::string& seasonCode);

  void Open();
  void Close();
  // Folds the previous seasons list or the rules panel; false when neither was open.
  bool Back_Fold();
  // Rebuilds the ladder from the table (after a season change or a purchase).
  void Refresh_SeasonUI();
  // Redraws every cell from the stars and the claim masks.
  void Refresh();
  // Claims every reached, unclaimed reward; each stage's pair is found by its own stage. The count taken.
  int All_Get();
  void OnClick_Pay();
  void OnClick_SeasonVote();
  void OnClick_Info();
  void Display_PrevSeason();

  // Stars needed for the next stage (the season's whole need once it is reached) and the stage label.
  int Get_Require(int stars) const;
  int Get_Stage(int stars) const;
  int MaxEXP() const { return m_stages.empty() ? 0 : m_stages.back().need; }

  std::vector<Stage> m_stages;
  // One pair of cells per stage that has a free reward, found by its stage.
  std::vector<engine::Ref<SeasonPassItem_Pair>> m_pairs;
  engine::Ref<SeasonPassItem> m_lastItem;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Text> m_pointText;
  engine::Ref<engine::Text> m_stageText;
  engine::Ref<engine::Image> m_pointGauge;
  engine::Ref<engine::Text> m_getCount_sticker;
  engine::Ref<engine::Text> m_dateText;
  engine::Ref<engine::GameObject> m_buttonPay;
  engine::Ref<engine::GameObject> m_allGetBtn;
  engine::Ref<engine::GameObject> m_info;
  engine::Ref<engine::Image> m_prevSeasonIcon;
  engine::Ref<PrevSeasonList> m_prevSeasonList;
  engine::Ref<PopupSeasonPass_Pack> m_pack;
  std::string m_loadedCode;
  int m_stickerCount = 0;

 private:
  void Set_ItemList();
  void Set_Text();
  bool StickerReached(int stars) const;
  engine::Ref<engine::GameObject> m_ladder;
};

}  // namespace game
