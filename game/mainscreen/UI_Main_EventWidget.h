// One event widget: a speech bubble at the edge of the main screen pointing to an area where
// something happened, or to a quest in the book; a tap takes the player there.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/resources/Sprite.h"
#include "game/hall/AreaManager.h"

namespace engine {
class Image;
class Text;
}

namespace game {

class UI_Main_EventWidget : public engine::Cloneable<UI_Main_EventWidget> {
 public:
  // An area widget: the picture (none keeps the template's), mirrored on the left edge, the area's
  // navigation button marked, removed after time seconds.
  void Init_Widget(const engine::SpritePtr& picture, bool leftSide, AreaManager::Area_Flag area, float time, const std::string& colour);
  // A quest (clear) widget on the left edge for the code with the customer's head, removed after time.
  void Init_QuestWidget(const std::string& code, const engine::SpritePtr& head, const std::string& bubbleColour, bool showIcon,
                        float time);

  // A copy of the template draws on its own images.
  void RemapReferences(const engine::CloneMap& map) override;
  // Binds the tap (copies of the template bind their own).
  void Start() override;
  // Gone while interior editing is on.
  void Update() override;
  void OnClick();
  void TurnOff_OtherUI();
  engine::Routine Timer();

  AreaManager::Area_Flag GetFlag() const { return m_flag; }
  // The word under the picture that says what the widget leads to; it reads the right way round on a
  // mirrored bubble.
  void Set_Label(const std::string& text);
  // The widget of the special shop's offer: its tap opens that shop in the workshop.
  void Set_OpensSpecialShop(bool opens) { m_opensSpecialShop = opens; }

  engine::Ref<engine::Image> m_widgetBase;
  engine::Ref<engine::Image> m_contextImage;
  engine::Ref<engine::Text> m_label;
  AreaManager::Area_Flag m_flag = static_cast<AreaManager::Area_Flag>(0);
  float m_time = 0.0f;
  std::string m_code;
  std::string m_chapter;

 private:
  bool m_opensSpecialShop = false;
  void Mirror(bool leftSide);
  void SetPicture(engine::Image* image, const engine::SpritePtr& picture);
  void Tint(const std::string& colour);
};

}  // namespace game
