// Report mails: the ban popup's mail link, the bug-report form's checks, its mail (subject, five lines with the server id, the save
// files attached) kept as a readable .eml in the outbox beside the save without a mail server, and the
// same mail delivered through libcurl to a mail server the test runs on 127.0.0.1; headers from the
// player's text lose control characters and are capped; TLS is required of any server off this machine.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/FileWriter.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Datas.h"
#include "game/core/SaveManager.h"
#include "game/core/PassPhrases.h"
#include "game/core/TextCipher.h"
#include "game/mainscreen/MailControler.h"
#include "game/mainscreen/UI_Option.h"
#include "game/mainscreen/UI_OptionLayout.h"
#include "game/online/BanMailController.h"
#include "platform/BackendCrypto.h"
#include "platform/MailService.h"
#include "tests/game/PopupTestFixture.h"
#include "tests/game/SmtpTestServer.h"

namespace fs = std::filesystem;

namespace {

using game::MailControler;
using platform::MailService;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string Base64(const std::string& bytes) { return platform::BackendCrypto::Base64(bytes); }

class ReportMailTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    Build();
    game::SaveManager::instance()->Save_GeneralInfo("Login", "8");
    // On disk, as once the player first acts (here: the game went to the background).
    game::SaveManager::instance()->OnApplicationPause(true);
    game::SaveManager::instance()->Drain_Saves();
    // A player who never made a custom interior has no such file.
    fs::remove(Data() / "Json" / "CustomInterior.json");
    game::Datas::SERVER_ID("A1B2C3D4");
    // The options window as the scene lays it out, opened on its customer-service page and the form.
    game::UI_Option* option = game::UI_OptionLayout::Build(engine::Canvas::CreateRoot("Options"), nullptr);
    option->gameObject()->SetActive(true);
    option->OnClick_CS();
    option->OnClick_ReportForm();
    form_ = option->m_reportForm.get();
    option_ = option;
    Step(2);
    ASSERT_TRUE(form_->gameObject()->activeInHierarchy());
  }
  void TearDown() override {
    game::Datas::SERVER_ID("");
    PopupFixture::TearDown();
  }
  // The mail service with these settings (the outbox beside the save).
  void Install(std::string url = "", std::string user = "", std::string password = "") {
    MailService::Install(std::make_shared<MailService>(
        MailService::Settings{std::move(url), std::move(user), std::move(password), (Data() / "outbox").string()}));
  }
  void Fill(const std::string& device, const std::string& reply, const std::string& context) {
    form_->m_inputDevice->setText(device);
    form_->m_inputMail->setText(reply);
    form_->m_inputContext->setText(context);
  }
  // Presses send and lets the mail go: one frame's wait, the save's writes, the worker, the answer on a
  // later frame.
  void Send() {
    form_->SendMail();
    Settle();
  }
  void Settle() {
    for (int i = 0; i < 6; ++i) {
      engine::FileWriter::DrainRunning();
      MailService::Current().WaitIdle();
      Step(1);
    }
  }
  std::vector<std::string> Outbox() {
    std::vector<std::string> mails;
    if (!fs::exists(Data() / "outbox")) return mails;
    for (const auto& e : fs::directory_iterator(Data() / "outbox")) {
      std::ifstream in(e.path(), std::ios::binary);
      mails.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return mails;
  }
  static fs::path Data() { return engine::Application::persistentDataPath(); }
  std::string LastToast() { return popups_->m_toasts.empty() ? "" : popups_->m_toasts.back(); }
  std::string Text(const char* code) { return popups_->GetOutputContext(code); }
  // The main file as the device keeps it.
  std::string MainFile() {
    std::ifstream in(Data() / "Json" / "SaveData.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // What every report must hold, whatever carried it.
  void ExpectReport(const std::string& mail) {
    EXPECT_TRUE(Has(mail, "\r\nSubject: =?UTF-8?B?" + Base64("Bug Mail : 갤럭시 S9") + "?=\r\n")) << mail.substr(0, 400);
    EXPECT_TRUE(Has(mail, "To: support@teashop.example\r\n"));
    EXPECT_TRUE(Has(mail, "기종 : 갤럭시 S9\r\n메일 : me@example.com\r\n버전 : " + engine::Application::version() +
                              "\r\n내용 : 차가 사라졌어요\r\n두 번째 줄\r\n유저 ID : A1B2C3D4\r\n"));
    EXPECT_TRUE(Has(mail, "filename=\"SaveData.json\""));
    EXPECT_TRUE(Has(mail, "filename=\"ItemInfo.json\""));
    // A section file the player never made is left out.
    EXPECT_FALSE(Has(mail, "filename=\"CustomInterior.json\""));
    const std::string main = Base64(MainFile());
    EXPECT_TRUE(Has(mail, main.substr(0, 76) + "\r\n"));
  }

  MailControler* form_ = nullptr;
  game::UI_Option* option_ = nullptr;
};

TEST_F(ReportMailTest, TheFormsBackButtonAndTheWindowsCloseStandApart) {
  const engine::Transform* close = option_->transform()->Find("Frame/BtnBack");
  ASSERT_NE(close, nullptr);
  ASSERT_NE(form_->m_btnBack, nullptr);
  const engine::Rect back = engine::UiBuilder::RectOf(form_->m_btnBack.get())->worldRect();
  const engine::Rect windowClose = engine::UiBuilder::RectOf(close->gameObject())->worldRect();
  // Not one over the other in the same corner: each has its own side of the window.
  EXPECT_FALSE(back.Overlaps(windowClose));
  EXPECT_TRUE(back.xMax() < windowClose.xMin() || windowClose.xMax() < back.xMin());
}

TEST_F(ReportMailTest, TheFormRefusesTooShortADeviceAndNoNetworkBeforeAnythingIsBuilt) {
  Install();
  Fill("S", "", "text");
  Send();
  EXPECT_EQ(LastToast(), Text("toast_0246"));
  engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
  Fill("S9", "", "text");
  Send();
  engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(LastToast(), Text("toast_0175"));
  EXPECT_EQ(engine::Recorder::Get().Count("MailService", "Send"), 0);
  EXPECT_TRUE(form_->gameObject()->activeSelf());
  EXPECT_FALSE(form_->m_block->activeSelf());
  // The back key closes the form alone, back to its page.
  PressBack();
  EXPECT_FALSE(form_->gameObject()->activeSelf());
  EXPECT_TRUE(option_->m_bugReport->activeInHierarchy());
}

TEST_F(ReportMailTest, WithoutAMailServerTheReportIsKeptAsAReadableMailInTheOutbox) {
  Install();
  Fill("갤럭시 S9", "me@example.com", "차가 사라졌어요\n두 번째 줄");
  form_->SendMail();
  EXPECT_TRUE(form_->m_block->activeSelf());
  Settle();
  const std::vector<std::string> mails = Outbox();
  ASSERT_EQ(mails.size(), 1u);
  ExpectReport(mails[0]);
  EXPECT_EQ(LastToast(), Text("toast_0247"));
  EXPECT_FALSE(form_->gameObject()->activeSelf());
  EXPECT_FALSE(form_->m_block->activeSelf());
}

TEST_F(ReportMailTest, TheSameReportIsDeliveredThroughTheMailServerWithTheSendersLogin) {
  mail_test::SmtpTestServer server;
  ASSERT_TRUE(server.running());
  Install(server.Url(), "sender", "s3cret");
  Fill("갤럭시 S9", "me@example.com", "차가 사라졌어요\n두 번째 줄");
  Send();
  const std::vector<std::string> messages = server.Messages();
  ASSERT_EQ(messages.size(), 1u);
  ExpectReport(messages[0]);
  const std::vector<std::string> commands = server.Commands();
  const std::string login = Base64(std::string("\0sender\0s3cret", 14));
  EXPECT_TRUE(std::any_of(commands.begin(), commands.end(), [&login](const std::string& c) { return Has(c, login); }));
  EXPECT_TRUE(std::find(commands.begin(), commands.end(), "RCPT TO:<support@teashop.example>") != commands.end());
  EXPECT_TRUE(Outbox().empty());
  EXPECT_EQ(LastToast(), Text("toast_0247"));
}

// Off this machine the mail goes over TLS or not at all: a server that offers none never sees the login.
// (127.0.0.2 is this machine too, but not the address the loopback exception names.)
TEST_F(ReportMailTest, AServerWithoutTlsOffTheLoopbackNameGetsNoMailAndNoPassword) {
  mail_test::SmtpTestServer server("127.0.0.2");
  if (!server.running()) GTEST_SKIP() << "127.0.0.2 cannot be bound here";
  Install(server.Url(), "sender", "s3cret");
  Fill("갤럭시 S9", "", "text");
  Send();
  EXPECT_TRUE(server.Messages().empty());
  for (const std::string& command : server.Commands()) EXPECT_FALSE(Has(command, "AUTH")) << command;
  EXPECT_EQ(LastToast(), Text("toast_0248"));
  // The form stays open with what the player wrote.
  EXPECT_TRUE(form_->gameObject()->activeSelf());
  EXPECT_EQ(form_->m_inputDevice->text(), "갤럭시 S9");
}

// The ban popup's way to support: the device's mail app opened on a prepared mail whose body holds the
// version and the server id, encrypted so that only support reads it; blanks escaped as "%20".
TEST_F(ReportMailTest, TheBanMailOpensAMailLinkWithTheEncryptedServerId) {
  const size_t opened = engine::Application::openedURLs().size();
  engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
  game::BanMailController::SendMail("", nullptr);
  engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(engine::Application::openedURLs().size(), opened);
  game::BanMailController::SendMail("", nullptr);
  ASSERT_EQ(engine::Application::openedURLs().size(), opened + 1);
  const std::string link = engine::Application::openedURLs().back();
  EXPECT_EQ(link.rfind("mailto:support@teashop.example?subject=BugReport&body=", 0), 0u) << link;
  EXPECT_FALSE(Has(link, "+"));
  EXPECT_FALSE(Has(link, " "));
  EXPECT_TRUE(Has(link, "%0A%0AVersion%20%3A%20" + engine::Application::version()));
  const std::string encrypted = game::BanMailController::Get_ServerId_Encryption();
  EXPECT_EQ(game::TextCipher::Decrypt(encrypted, game::PassPhrases::ServerId()), "A1B2C3D4");
  EXPECT_TRUE(Has(link, game::BanMailController::EscapeURL(encrypted)));
  EXPECT_FALSE(Has(link, "A1B2C3D4"));
  // A player who never logged in sends an empty id.
  game::Datas::SERVER_ID("");
  EXPECT_TRUE(Has(game::BanMailController::Body(), "User Id : \n\n"));
}

// Without the main file there is no report; a missing section file is only left out.
TEST(MailMessageTest, ARequiredAttachmentThatCannotBeReadFailsTheMail) {
  std::string tmpl = "/tmp/mail-message-XXXXXX";
  const fs::path dir = mkdtemp(tmpl.data());
  std::ofstream(dir / "SaveData.json", std::ios::binary) << "main bytes";
  platform::Mail mail{"from@x", "to@x", "Bug Mail : S9", "body\n",
                      {{"SaveData.json", (dir / "SaveData.json").string(), true}, {"DollInfo.json", (dir / "DollInfo.json").string(), false}}};
  std::string error;
  const auto message = MailService::Message(mail, &error);
  ASSERT_TRUE(message) << error;
  EXPECT_TRUE(Has(*message, "filename=\"SaveData.json\"\r\n\r\n" + Base64("main bytes") + "\r\n"));
  EXPECT_FALSE(Has(*message, "DollInfo.json"));
  fs::remove(dir / "SaveData.json");
  EXPECT_FALSE(MailService::Message(mail, &error));
  EXPECT_TRUE(Has(error, "SaveData.json"));
  fs::remove_all(dir);
}

TEST(MailHeaderTest, HeadersFromThePlayersTextLoseControlsAndAreCapped) {
  struct Case {
    std::string in;
    size_t cap;
    std::string out;
  } cases[] = {
      {"Bug Mail : S9\r\nBcc: all@example.com", 200, "Bug Mail : S9Bcc: all@example.com"},
      {"tab\there\x7f", 200, "tabhere"},
      {"c1\xc2\x85line", 200, "c1line"},
      {std::string(300, 'a'), 200, std::string(200, 'a')},
      // Cut at a whole character, never inside one.
      {"ab가나", 4, "ab"},
      {"ab가나", 5, "ab가"},
  };
  for (const Case& c : cases) EXPECT_EQ(MailService::CleanHeader(c.in, c.cap), c.out) << c.in;
  std::string error;
  const auto message = MailService::Message({"from@x", "to@x\r\nBcc: b@x", "S\nX-Injected: 1", "body\n", {}}, &error);
  ASSERT_TRUE(message);
  EXPECT_FALSE(Has(*message, "\r\nX-Injected"));
  EXPECT_FALSE(Has(*message, "\r\nBcc"));
}

}  // namespace
