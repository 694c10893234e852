// The language page of the options: its title and one button per language this edition offers, made
// anew from a template each time the page shows.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup_Language;

class UI_LanguageOption : public engine::Component {
 public:
  // The titles, then the buttons.
  void OnEnable() override;

  // Drops the buttons made before and builds this edition's set.
  void Set_Buttons();
  // Korean and Japanese, this edition's set.
  void Set_Language_Normal();
  // The sets of the other editions.
  void Set_Language_Pub();
  void Set_Language_Fendrake();
  void Refresh_Buttons();

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_subTitle;
  engine::Ref<engine::GameObject> m_languageButton;
  std::vector<engine::Ref<engine::GameObject>> m_languageButtonList;
  engine::Ref<engine::GameObject> m_languageRoot;

 private:
  void Make(int language);
};

}  // namespace game
