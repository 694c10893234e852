// One entry of the quest page's list: a quest's title, time left and first reward, coloured by kind,
// marked while it can be claimed, counting its deadline down on game time; or an empty slot.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/data/questData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Item_Quest;
class QuestBookUI;

class ButtonQuest : public engine::Component {
 public:
  static constexpr float kClearCheckPeriod = 0.2f;
  // The title's size, and the smallest it shrinks to so a long title fits its two lines.
  static constexpr int kTitleSize = 32;
  static constexpr int kTitleMinSize = 20;
  static constexpr const char* kClearCheck = "CheckIsClear";

  // An entry under parent, of the given size, for that page.
  static ButtonQuest* Layout(engine::GameObject* parent, const std::string& name, engine::Vector2 size, QuestBookUI* page);

  void Update() override;

  void InitButton(const questData& row, const std::string& title, const std::string& deadline, int randItemCode);
  void InitButton_Null();
  void SelectedMode();
  void UnSelectedMode();
  void Enable_Anim();
  void OnClick();
  void OnClick_HowTo();
  // The entry's own claim: pays, claims, takes, then the page drops it.
  void OnClick_clear();
  void OnClick_remove();
  void Remove_Quest();
  void GetReward();
  std::vector<int> GetRewardItemCode();
  std::vector<int> GetRewardItemCount();
  void ClearQuest();
  void Set_Base(const std::string& kind);
  void Set_CheckSecond();
  void ChangeState(bool cleared);
  // "hh:mm:ss"; nothing for 0 or less.
  void SetTimerText(float seconds);
  void Clear_ADQuest();
  // "hh:mm:ss" of a positive count of seconds (hours not capped at 24).
  static std::string TimerText(float seconds);

  const std::string& Code() const { return m_code; }
  int ClearCount() const { return m_clearCount; }
  float Time() const { return m_fTimeDelta; }
  bool IsEmpty() const { return !m_hasData; }
  bool IsEvent() const { return m_isEvent; }
  bool IsClear() const { return m_isClear; }
  const questData& Data() const { return m_data; }
  // Shrinks the title's size until it fits its box.
  void FitTitle();

  engine::Ref<QuestBookUI> m_questBookUI;
  questData m_data;
  engine::Ref<engine::GameObject> m_NeedItemIcon;
  engine::Ref<engine::GameObject> m_dotLine;
  engine::Ref<engine::GameObject> m_buttonObject;
  engine::Ref<engine::Image> m_base;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_timeText;
  engine::Ref<engine::GameObject> m_okIcon;
  engine::Ref<engine::GameObject> m_removeIcon;
  engine::Ref<engine::Image> m_outline;
  engine::Ref<engine::GameObject> m_clearDeco;
  engine::Ref<engine::GameObject> m_newIcon;
  engine::Ref<engine::Image> m_decoTop;
  int m_randItemCode = -1;
  std::string m_code;
  int m_clearCount = 0;
  bool m_isClear = false;
  float m_fTimeDelta = 0.0f;
  bool m_checkSecond = true;
  bool m_isEvent = false;
  bool m_animOn = false;

 private:
  void StartClearCheck();
  void StopClearCheck();
  bool m_hasData = false;
};

}  // namespace game
