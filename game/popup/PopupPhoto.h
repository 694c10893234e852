// The framed photo of a doll or a tea with the game's logo; the instance with a sharing camera
// captures its frame about a second after it is filled and hands it to the share sheet.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "engine/resources/Sprite.h"
#include "game/core/SaveManager.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class PopupPhoto : public engine::Component {
 public:
  // A photo under parent named name; withCamera makes it the sharing instance.
  static PopupPhoto* Layout(engine::GameObject* parent, const std::string& name, bool withCamera);

  void Init_Photo_Doll(const SaveManager::SaveDollInfo& info);
  void Init_Photo_Doll(int itemCode);
  void Init_Photo_Tea(int itemCode);
  void Clear_DollParts();
  // Shares the last capture; nothing without one.
  void Sharing();
  bool QuestSharing() { return false; }
  // The five paper part names of a doll item, from the last segment of its VariableName.
  static std::vector<std::string> PaperNames(const std::string& variableName);

  engine::Ref<engine::GameObject> m_photoForDoll;
  engine::Ref<engine::GameObject> m_photoForTea;
  engine::Ref<engine::Image> m_dollLogo;
  engine::Ref<engine::Image> m_teaLogo;
  std::vector<engine::SpritePtr> m_logos;
  engine::Ref<engine::GameObject> m_doll;
  // What the sharing camera sees; none on the display instance.
  engine::Ref<engine::GameObject> m_CamSharing;
  // The screen area of the last capture, replaced by each capture.
  std::optional<engine::Rect> m_screenTex;

 private:
  void Set_Logo(engine::Image* logo);
  void ShowDollFrame();
  engine::Routine Capture(bool tea);
};

}  // namespace game
