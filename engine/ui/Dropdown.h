// A button showing the chosen option; a press opens the list of options over everything, and
// choosing one sets the value and closes the list.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Text;

class Dropdown : public Cloneable<Dropdown, Selectable>, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    SpritePtr image;
  };

  Dropdown() = default;
  Dropdown(const Dropdown& o);

  std::vector<OptionData> options;
  // Show the chosen option's text and picture.
  Ref<Text> captionText;
  Ref<Image> captionImage;
  Event<int> onValueChanged;

  // How the shown list looks.
  float itemHeight = 80.0f;
  int itemFontSize = 36;
  Color listColor = Color::white();
  Color itemColor = Color::white();
  Color selectedItemColor{0.85f, 0.85f, 0.85f, 1.0f};
  Color itemTextColor{0.196f, 0.196f, 0.196f, 1.0f};

  int value() const { return value_; }
  // Clamps to the options; raises onValueChanged when it changed.
  void setValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  // Puts the chosen option on the caption.
  void RefreshShownValue();
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& more);
  void ClearOptions();

  // Opens the list over the dropdown's canvas, with a blocker behind it that closes it.
  void Show();
  void Hide();
  bool IsExpanded() const { return list_.get() != nullptr; }
  // The open list, or none.
  GameObject* list() const { return list_.get(); }

  void Start() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  void Set(int v, bool notify);
  void OnSelectItem(int index);

  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace engine
