// One button of the more menu: its type decides its label, icon, visibility, new badge and action.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/mainscreen/UI_Main_More.h"

namespace engine {
class Text;
}

namespace game {

class NewIcon;

class UI_Main_MoreButton : public engine::Component {
 public:
  using TYPE = UI_Main_More::TYPE;

  // Label, icon and first visibility; binds the tap the first time only.
  void Start() override;
  // The badge rule runs whenever the button is shown.
  void OnEnable() override;

  void Init_Button();
  // The check-in and re-release buttons' visibility; never shows a hidden button.
  void Refresh();
  void Set_NewIcon_fromType();
  void OnClick();
  void OnClick_Interior();
  void OnClick_Store();
  void OnClick_Bag();
  void OnClick_SeasonPass();
  void OnClick_Post();
  void OnClick_Save();
  void OnClick_Info();
  void OnClick_Yarnbowl();
  void OnClick_DailyCheck();
  void OnClick_Reproduct();
  void GoTo_Interior();
  // The options window's upload: the cloud-save quest waits for its answer.
  void Save();
  void Load();

  NewIcon* Newicon() const { return m_newIcon.get(); }
  // The label's text code and icon sprite name now shown ("" for the layout's icon).
  const std::string& LabelCode() const { return m_labelCode; }
  const std::string& IconName() const { return m_iconName; }

  TYPE m_type = TYPE::INTERIOR;
  engine::Ref<engine::Text> m_text;
  engine::Ref<NewIcon> m_newIcon;
  // The menu the button belongs to (its column stands beside the more button, not under it).
  engine::Ref<UI_Main_More> m_more;

 private:
  void SetLook(const std::string& labelCode, const std::string& icon);
  UI_Main_More* More() const;
  bool m_isBound = false;
  std::string m_labelCode;
  std::string m_iconName;
};

}  // namespace game
