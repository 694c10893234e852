// The terms popup: agree to the game terms and the privacy policy (night notifications optional)
// before the first play; a second instance shows the shop's withdrawal terms as one scrolling text.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/LanguageManager.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;

class PopupTerms : public engine::Component {
 public:
  // The popup under parent, named name, hidden.
  static PopupTerms* Layout(engine::GameObject* parent, const std::string& name);

  // What accepting opens, set by the title area (its door): the popup cannot reach the hall itself.
  static void Set_OnAccepted(std::function<void()> open) { s_onAccepted = std::move(open); }

  // The back key on a full text returns to the list of agreements.
  void Update() override;
  void Init_Terms();
  void Get_Terms(LanguageManager::Language language);
  void Set_Terms();
  // Sets the tick of a row ("GameTerms", "Personal", "Night", "All") and restyles the confirm button.
  void Set_Active(const std::string& row, bool on);
  void OnClick_AgreeGameTerms();
  void OnClick_AgreePersonal();
  void OnClick_AgreeNight();
  void OnClick_AgreeAll();
  // Ticks "agree to all" when every other box is ticked, and clears it otherwise.
  void Match_AgreeAll();
  void OnClick_Confirm();
  void Display_GameTerms();
  void Display_PersonalInfo();
  void OnClick_Back();
  void Init_Terms_FosShop();
  // The shop notice's close button.
  void OnClick_Close();

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::GameObject> m_termsObj;
  engine::Ref<engine::Text> m_gameTermsText;
  engine::Ref<engine::Text> m_personalInfoText;
  engine::Ref<engine::Text> m_nightText;
  engine::Ref<engine::Text> m_nightSubInfoText;
  engine::Ref<engine::Text> m_allAgreeText;
  engine::Ref<engine::Text> m_allAgreeSubInfoText;
  engine::Ref<engine::GameObject> m_gameTermsObject;
  engine::Ref<engine::GameObject> m_personalInfoObject;
  engine::Ref<engine::Text> m_context;
  engine::Ref<engine::GameObject> m_back;
  // Shown with the shop's notice only.
  engine::Ref<engine::GameObject> m_close;
  engine::Ref<ButtonPopup> m_button;
  engine::Ref<engine::ScrollRect> m_scroll;
  bool m_agreeGameTerms = false;
  bool m_agreePersonalInfo = false;
  bool m_agreeNight = false;
  bool m_agreeAll = false;
  std::map<std::string, std::string> m_tersm;

 private:
  void ShowTick(engine::Text* label, bool on);
  void SetScrollContent(engine::GameObject* content);
  inline static std::function<void()> s_onAccepted;
};

}  // namespace game
