// The chat layer of the hall screen: the reaction bubbles customers say and the quest bubbles of
// quest customers, over the seats of the hall in view, newest lowest.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class Area_Hall;

class Hall_Bill : public engine::Component {
 public:
  // The set-up: the hall and the four seat texts. Runs once.
  void Initialize();
  // Makes the quest bubbles again.
  void OnEnable() override;

  // Destroys every bubble, then sends away the quest customers of the seats in view whose quest is
  // cleared and makes the bubbles of the others again.
  void Refresh_HallUI();
  void Init_ChatBox_Quest(const std::string& questCode, int seat, const engine::Vector3& position, int itemCode);
  engine::GameObject* InitChatBox_quest(engine::GameObject* templ, const std::string& questCode, int seat, bool isLeft,
                                        const engine::Vector3& position, int itemCode);
  // A reaction bubble; shown only for a seat of the hall the screen shows.
  void Init_ChatBox(const std::string& text, int seat, bool saving, const engine::Vector3& position);
  engine::GameObject* InitChatBox(engine::GameObject* templ, const std::string& text, bool isLeft, bool saving, int seat,
                                  const engine::Vector3& position);
  // Destroys the reaction bubbles of the seat.
  void RemoveChat_Index(int seat);
  // Every live bubble moves one step up; destroyed ones leave the list.
  void ResetChatboxPosition();
  // The seats of the hall in view: 0 and 1 when the strip stands on the first hall, else 2 and 3.
  static std::array<int, 2> Visible_Seats();

  engine::Ref<Area_Hall> m_Hall;
  engine::Ref<engine::GameObject> m_chatBox;
  engine::Ref<engine::GameObject> m_chatBox_Quest;
  std::vector<engine::Ref<engine::GameObject>> m_chatBoxList;
  std::vector<std::string> m_chat;
  float m_termY = 140.0f;
  float m_leftOffset = 40.0f;
  float m_rightOffset = 40.0f;
  bool m_isInit = false;

 private:
  // A copy of the template under the layer, stretched across it at the height over the seat.
  engine::GameObject* Place(engine::GameObject* templ, const engine::Vector3& position);
  static bool ValidSeat(int seat) { return seat >= 0 && seat < 4; }
};

}  // namespace game
