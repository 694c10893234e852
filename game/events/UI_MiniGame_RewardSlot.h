// One score step of the runner in the ready screen's strip: its number, rewards, lock, claimed stamp
// and button; steps are claimed strictly in order, and a pass step needs its pass bought first.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/events/MiniGameDatabase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class UI_MiniGame_Ready;

class UI_MiniGame_RewardSlot : public engine::Cloneable<UI_MiniGame_RewardSlot> {
 public:
  // The claimed steps as stored ("" or ",1,2") with one more appended.
  static std::string Appended(const std::string& stored, int step);
  // Whether the stored list holds the step as a whole element.
  static bool Holds(const std::string& stored, int step);
  // The item of a step's reward that previews a doll accessory.
  static constexpr const char* kAccItem = "move_f_1";

  void RemapReferences(const engine::CloneMap& map) override;
  // Binds the slot's button and magnifier (copies bind their own).
  void Start() override;

  void Init_RewardSlot(UI_MiniGame_Ready* parent, int stepNum, const MiniGameDatabase::StepData& stepData);
  void Init_RewardSlot_Preview(UI_MiniGame_Ready* parent, int stepNum, const std::string& itemCode, int itemCount);
  void Refresh(int score, bool canRecivePrev);
  bool Can_Recive(int score) const;
  bool Is_AlreadyRecive() const;
  bool Is_PrevRecive() const;
  void Recive_Item();
  void Save_ReciveItem();
  std::string Get_ButtonContext(const std::string& output) const;
  void Create_Item();
  bool Have_Acc() const;
  void OnClick_GetItem();
  void OnClick_Reward();
  void OnClick_RewardSlot_Preview();

  int StepNum() const { return m_stepNum; }
  const MiniGameDatabase::StepData& Data() const { return m_stepData; }
  bool IsLocked() const;
  std::string ButtonText() const;

  engine::Ref<UI_MiniGame_Ready> m_parentUI;
  engine::Ref<ButtonPopup> m_button;
  engine::Ref<engine::GameObject> m_lock;
  engine::Ref<engine::Text> m_stepNumText;
  engine::Color m_activeColor{0.98f, 0.86f, 0.55f, 1.0f};
  engine::Ref<engine::GameObject> m_itemTemplate;
  engine::Ref<engine::GameObject> m_stemp;
  engine::Ref<engine::Image> m_base;
  engine::Ref<engine::GameObject> m_magnifier;
  int m_stepNum = 0;
  MiniGameDatabase::StepData m_stepData;
  int m_score = 0;
  bool m_isPreview = false;

 private:
  void Add_ItemView(const std::string& item, int count, int index);
  std::vector<engine::Ref<engine::GameObject>> m_items;
};

}  // namespace game
