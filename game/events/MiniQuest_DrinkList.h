// The teas made with a theme item, shown over the mini-quest popup when the item is tapped.
#pragma once
#include <functional>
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

class MiniQuest_DrinkList : public engine::Component {
 public:
  struct Drink {
    engine::Ref<engine::GameObject> m_cell;
    engine::Ref<engine::Image> m_tea;
    engine::Ref<engine::Text> m_name;
    void Initalize(int itemCode);
  };
  static constexpr int kCells = 9;
  static MiniQuest_DrinkList* Layout(engine::GameObject* parent);
  void Initalize(const std::string& themeItem, std::function<void()> end);
  void Close();
  void OnDisable() override;

  engine::Ref<engine::GameObject> m_lightBox;
  engine::Ref<engine::Text> m_title;
  std::vector<Drink> m_drinks;
  engine::Ref<engine::GameObject> m_noticeParent;
  engine::Ref<engine::Text> m_notice;
  std::function<void()> m_end;
};

}  // namespace game
