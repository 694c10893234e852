/*
 * Gathers the player's text and the save files into one support mail and keeps the form locked
 * until the answer comes. SendMail checks the input, raises m_sending and starts the Send_Mail
 * coroutine, which builds the mail, waits for pending file writes and passes it to the mail
 * service. The service's callback leads to Sent, which lowers the flag. That flag is what the
 * methods share: it stops a second send and the back button, and OnEnable sets the blocker from
 * it.
 */
#include "game/mainscreen/MailControler.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/FileWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/Datas.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/online/RemovalMail.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

namespace {

// Characters, not bytes, of a UTF-8 text.
size_t CharCount(const std::string& text) {
  // Continuation bytes have the form 10xxxxxx and are skipped, so a character counts once, at its
  // first byte. The six bytes of "기종" count as 2, which just meets the minimum in SendMail.
  size_t n = 0;
  for (unsigned char c : text) {
    if ((c & 0xc0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

void MailControler::Awake() {
  PopupManager* popups = PopupManager::instance();
  if (m_button) {
    engine::Ref<MailControler> self(this);
    m_button->onClick.AddListener([self] { if (self) self->SendMail(); });
    m_button->Initiate(popups->GetOutputContext("label_bugreport_send"), "", "button_green", "");
  }
  if (m_textVersion) m_textVersion->text = engine::Application::version();
  // The table refers to the Ref members instead of copying them; a label that is not laid out is
  // skipped in the loop.
  const struct {
    engine::Ref<engine::Text>& view;
    const char* code;
  } labels[] = {{m_titleText, "tip9002"},         {m_deviceText, "system_0002"},  {m_mailText, "system_0005"},
                {m_currentVersionText, "system_0007"}, {m_contextText, "system_0008"}, {m_warnText, "system_0009"},
                {m_deviceInText, "system_0004"},  {m_mailInText, "system_0006"}};
  for (const auto& label : labels) {
    if (label.view) label.view->text = popups->GetOutputContext(label.code);
  }
}

void MailControler::OnEnable() {
  for (engine::InputField* input : {m_inputDevice.get(), m_inputMail.get(), m_inputContext.get()}) {
    if (input) input->SetTextWithoutNotify("");
  }
  // The blocker follows the flag instead of simply being switched off, so a form shown again
  // during a send is still covered.
  if (m_block) m_block->SetActive(m_sending);
}

void MailControler::OnClick_Back() {
  if (m_sending) return;
  SoundManager::instance()->Play_Audio("sfx_button2");
  gameObject()->SetActive(false);
}

void MailControler::SendMail() {
  if (m_sending) return;
  PopupManager* popups = PopupManager::instance();
  // A missing input field reads as empty text and so ends at the length check.
  const std::string device = m_inputDevice ? m_inputDevice->text() : std::string();
  if (CharCount(device) < 2) {
    popups->Initiate_ToastPopup("toast_0246");
    return;
  }
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    popups->Initiate_ToastPopup("toast_0175");
    return;
  }
  // The flag goes up before the coroutine starts. Send_Mail waits a frame before it does anything,
  // and a second press in that time would otherwise start another mail.
  m_sending = true;
  if (m_block) m_block->SetActive(true);
  StartCoroutine(Send_Mail(), "Send_Mail");
}

platform::Mail MailControler::Build_Mail() const {
  const std::string device = m_inputDevice ? m_inputDevice->text() : std::string();
  const std::string reply = m_inputMail ? m_inputMail->text() : std::string();
  // The version label is preferred, so the mail carries what the form shows.
  const std::string version = m_textVersion ? m_textVersion->text : engine::Application::version();
  const std::string context = m_inputContext ? m_inputContext->text() : std::string();
  platform::Mail mail;
  mail.from = RemovalMail::Sender();
  mail.to = RemovalMail::SupportAddress();
  mail.subject = "Bug Mail : " + device;
  // The labels are Korean whatever language the form uses: device model, mail, version, contents
  // and user ID.
  mail.body = "기종 : " + device + "\n" + "메일 : " + reply + "\n" + "버전 : " + version + "\n" + "내용 : " + context + "\n" +
              "유저 ID : " + Datas::SERVER_ID() + "\n";
  // The files exactly as the device keeps them (encrypted); only the main file must be there.
  const std::string folder = SaveManager::instance()->DEFAULT_PATH();
  mail.attachments.push_back({"SaveData.json", folder + "/SaveData.json", true});
  // The cast needs the values of SAVE_FILES to run from 0 to END without gaps. A value added
  // before END is attached without a change here.
  for (int i = 0; i < static_cast<int>(SaveManager::SAVE_FILES::END); ++i) {
    const std::string name = SaveManager::FileName(static_cast<SaveManager::SAVE_FILES>(i));
    mail.attachments.push_back({name, folder + "/" + name, false});
  }
  return mail;
}

engine::Routine MailControler::Send_Mail() {
  // The inputs are read after this frame, not at the moment of the press.
  co_await engine::WaitFrames(1);
  engine::Recorder::Record("MailControler", "Send_Mail");
  platform::Mail mail = Build_Mail();
  // The files go as they land on the disk: a write still on its way lands first (a few frames at most).
  const auto waiting = [&mail] {
    return std::any_of(mail.attachments.begin(), mail.attachments.end(),
                       [](const platform::MailAttachment& file) { return engine::FileWriter::Get().Queued(file.path); });
  };
  // The wait is bounded: after 120 frames, about two seconds at 60 frames a second, the mail goes
  // even if a file is still queued. With nothing queued the loop adds no frame.
  for (int frames = 0; frames < 120 && waiting(); ++frames) co_await engine::WaitFrames(1);
  engine::Ref<MailControler> self(this);
  // The mail is moved away here, so the waiting lambda, which refers to it, must not be called
  // after this point. The callback tests its Ref first because the answer may come after the form
  // is gone.
  platform::MailService::Current().Send(std::move(mail), [self](bool sent, const std::string& error) {
    if (self) self->Sent(sent, error);
  });
}

void MailControler::Sent(bool sent, const std::string& error) {
  // Unlocks for both outcomes; otherwise SendMail and the back button would go on returning early.
  m_sending = false;
  if (m_block) m_block->SetActive(false);
  // After a failure the form stays open with its inputs, so the player can press send again. After
  // a success it is hidden, and OnEnable empties it at the next opening.
  if (!sent) {
    engine::Log::Warning("MailControler: the bug report was not sent: " + error);
    PopupManager::instance()->Initiate_ToastPopup("toast_0248");
    return;
  }
  PopupManager::instance()->Initiate_ToastPopup("toast_0247");
  gameObject()->SetActive(false);
}

}  // namespace game
