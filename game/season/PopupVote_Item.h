// One candidate of the season vote: its picture, name and shared count, and the selection marker.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PopupVote_Item : public engine::Component {
 public:
  static PopupVote_Item* Layout(engine::GameObject* parent, const std::string& name);

  void Init_VoteItem(const std::string& code, const std::string& name, const std::string& image, int count);
  // The back end's answer: the candidate and its count; an empty code and -1 when it could not be read.
  void Refresh(const std::string& code, int count);
  void Increase_Vote(int count);
  void Set_Select(bool selected);
  void OnClick();

  // The tap asks the popup to select this candidate.
  std::function<void(const std::string&)> m_onSelect;
  std::string m_code;
  int m_count = 0;

  engine::Ref<engine::GameObject> m_select;
  engine::Ref<engine::Text> m_name;
  engine::Ref<engine::Text> m_voteCount;
  engine::Ref<engine::Image> m_iconImage;

 private:
  void Show_Count();
};

}  // namespace game
