// The bug-report form of the options' customer-service page (laid out by UI_OptionLayout): the player's
// device and reply address and what happened, sent to support with the app version, the player's server
// id and the save files.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "platform/MailService.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;

class MailControler : public engine::Component {
 public:
  // The labels' texts and the version, once.
  void Awake() override;
  // Each opening starts with empty inputs.
  void OnEnable() override;

  // Too short a device text or no network is told; otherwise the blocker shows and the mail goes.
  void SendMail();
  // Closes the form (the back button and the back key), not while a mail goes.
  void OnClick_Back();
  bool Sending() const { return m_sending; }

  // The mail of the form's inputs: to the support address of the player's language, the subject
  // "Bug Mail : " and the device text, five labelled lines, and the save files (the main file required).
  platform::Mail Build_Mail() const;

  engine::Ref<ButtonPopup> m_button;
  engine::Ref<engine::InputField> m_inputDevice;
  engine::Ref<engine::InputField> m_inputMail;
  engine::Ref<engine::InputField> m_inputContext;
  engine::Ref<engine::Text> m_textVersion;
  engine::Ref<engine::Button> m_btnBack;
  engine::Ref<engine::GameObject> m_block;

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_deviceText;
  engine::Ref<engine::Text> m_mailText;
  engine::Ref<engine::Text> m_currentVersionText;
  engine::Ref<engine::Text> m_contextText;
  engine::Ref<engine::Text> m_warnText;
  engine::Ref<engine::Text> m_deviceInText;
  engine::Ref<engine::Text> m_mailInText;

 private:
  // One frame after the press: builds the mail and hands it over; the answer ends the wait.
  engine::Routine Send_Mail();
  void Sent(bool sent, const std::string& error);
  bool m_sending = false;
};

}  // namespace game
