#include "game/online/ServerManager.h"

#include <string>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Option.h"
#include "game/popup/PopupManager.h"
#include "game/core/TextFormat.h"
#include "game/mainscreen/MailGiftLedger.h"
#include "game/mainscreen/UI_Post.h"
#include "game/popup/PopupBan.h"
#include "game/popup/PopupLogin.h"

namespace game {

void ServerManager::Acheive(AchieveController::ACHICVE achieve) {
  engine::Recorder::Record("ServerManager", "Acheive", std::to_string(static_cast<int>(achieve)));
  engine::Log::Info("ServerManager: achievement " + std::to_string(static_cast<int>(achieve)) + " reported");
}

int ServerManager::Get_AchiveCount(const std::string& key) { return SaveManager::instance()->Increase_GeneralCount(key); }

void ServerManager::Cloud_Save(bool toastOnFailure) {
  engine::Recorder::Record("ServerManager", "Cloud_Save", engine::Recorder::Flag(toastOnFailure));
  engine::Log::Info(std::string("ServerManager: cloud save asked") + (toastOnFailure ? " (toast on failure)" : ""));
}

void ServerManager::Cloud_Save(bool toastOnFailure, std::function<void(bool uploaded)> done) {
  Cloud_Save(toastOnFailure);
  bool uploaded = false;
  if (m_isRemoveAccount) {
    engine::Log::Info("ServerManager: no upload for a removed account");
  } else if (!m_isPlayfabLogin) {
    engine::Log::Warning("ServerManager: no upload without a back-end login");
    if (toastOnFailure) PopupManager::instance()->Initiate_ToastPopup("toast_0245");
  } else if (m_cloudSaveFails) {
    engine::Log::Warning("ServerManager: packing the save files for the upload failed");
    if (toastOnFailure) PopupManager::instance()->Initiate_SimplePopup("simplepopup74", nullptr, nullptr, "Icon", "", 0, "");
  } else {
    uploaded = true;
  }
  // The back end answers on a later frame, never inside the call.
  Invoke([uploaded, done = std::move(done)] {
    if (uploaded) {
      SaveManager::instance()->Save_GeneralInfo("SaveTime", TimeManager::instance()->Calculate_DestTime(0.0f));
      engine::Log::Info("ServerManager: cloud save uploaded");
    }
    if (done) done(uploaded);
  }, 0.0f);
}

void ServerManager::Cloud_Load_InGame() {
  engine::Recorder::Record("ServerManager", "Cloud_Load_InGame");
  engine::Log::Info("ServerManager: the cloud holds no save to load");
}

bool ServerManager::Send_Remove() {
  engine::Recorder::Record("ServerManager", "Send_Remove");
  if (!m_isPlayfabLogin) {
    engine::Log::Warning("ServerManager: no back-end id to remove");
    return false;
  }
  m_isRemoveAccount = true;
  engine::Log::Info("ServerManager: RemoveAccount stored; removal report queued");
  return true;
}

void ServerManager::RemoveAccount() {
  engine::Recorder::Record("ServerManager", "RemoveAccount");
  m_loginKind = LoginKind::None;
  SaveManager::instance()->Save_GeneralInfo("Login", "None");
}

void ServerManager::Cloud_Save_Item() {
  engine::Recorder::Record("ServerManager", "Cloud_Save_Item");
  engine::Log::Info("ServerManager: cloud save of the item file asked");
}

std::string ServerManager::Get_CloudSaveTime() const { return SaveManager::instance()->Get_GeneralInfo("SaveTime"); }

void ServerManager::Get_Vote(const std::string& code, std::function<void(const std::string&, int)> reply) {
  engine::Recorder::Record("ServerManager", "Get_Vote", code);
  const int count = m_voteFails ? -1 : m_voteCount;
  if (m_voteFails) engine::Log::Warning("ServerManager: the vote request for " + code + " failed");
  Invoke([code, count, reply = std::move(reply)] { if (reply) reply(code, count); }, 0.0f);
}

void ServerManager::FinishLogin(LoginKind kind) {
  // Results come on a later frame, never inside the call.
  Invoke([this, kind] {
    if (m_loginFails) {
      engine::Log::Warning("ServerManager: login failed");
      return;
    }
    m_loginKind = kind;
    engine::Log::Info("ServerManager: login " + std::to_string(static_cast<int>(kind)));
    if (PopupLogin* panel = PopupLogin::Current()) panel->Set_LoginButton();
    if (UI_Option* option = UIManager::instance()->UI_OPTION(); option && option->gameObject()->activeInHierarchy())
      option->Set_LoginButton();
  }, 0.0f);
}

void ServerManager::Try_StoreLogin(bool start) {
  engine::Recorder::Record("ServerManager", "Try_StoreLogin", engine::Recorder::Flag(start));
  if (!start) {
    if (m_loginKind == LoginKind::Store) m_loginKind = LoginKind::None;
    return;
  }
  FinishLogin(LoginKind::Store);
}

void ServerManager::Try_FacebookLogin(bool start) {
  engine::Recorder::Record("ServerManager", "Try_FacebookLogin", engine::Recorder::Flag(start));
  if (!start) {
    if (m_loginKind == LoginKind::Facebook) m_loginKind = LoginKind::None;
    SaveManager::instance()->Save_GeneralInfo("Login", "None");
    return;
  }
  FinishLogin(LoginKind::Facebook);
}

void ServerManager::Try_GuestLogin() {
  engine::Recorder::Record("ServerManager", "Try_GuestLogin");
  if (engine::Application::deviceUniqueIdentifier().empty()) {
    engine::Log::Warning("ServerManager: no device id for a guest login");
    return;
  }
  FinishLogin(LoginKind::Guest);
}

void ServerManager::BanUser() {
  // Its own canvas above every other: nothing else can be touched while it shows.
  PopupBan* ban = PopupBan::Layout(engine::Canvas::CreateRoot("BanPopup", 1000));
  ban->Initialize();
  Cloud_Save(false);
  engine::Time::setTimeScale(0.0f);
  engine::Log::Info("ServerManager: user banned");
}

// ---- gift box ------------------------------------------------------------------------------------

namespace {

JsonNode GiftRows(const std::vector<ServerManager::GiftMail>& gifts) {
  JsonNode rows = JsonNode::Array();
  for (const ServerManager::GiftMail& gift : gifts) {
    JsonNode row = JsonNode::Object();
    row.Set("Id", gift.m_id);
    row.Set("Title", gift.m_title);
    row.Set("Context", gift.m_context);
    row.Set("Image", gift.m_imageName);
    JsonNode names = JsonNode::Array();
    for (const std::string& name : gift.m_itemNames) names.Add(name);
    row.Set("Items", names);
    JsonNode counts = JsonNode::Array();
    for (int count : gift.m_itemCounts) counts.Add(count);
    row.Set("Counts", counts);
    row.Set("Expire", gift.m_expireDate);
    rows.Add(row);
  }
  return rows;
}

std::vector<ServerManager::GiftMail> GiftsOf(const JsonNode& rows) {
  std::vector<ServerManager::GiftMail> gifts;
  for (const JsonNode& row : rows.Children()) {
    ServerManager::GiftMail gift{row["Id"].Value(), row["Title"].Value(), row["Context"].Value(), row["Image"].Value(),
                                 {}, {}, row["Expire"].Value()};
    for (const JsonNode& name : row["Items"].Children()) gift.m_itemNames.push_back(name.Value());
    for (const JsonNode& count : row["Counts"].Children()) gift.m_itemCounts.push_back(count.AsInt());
    if (gift.m_id.empty()) {
      engine::Log::Warning("ServerManager: a gift without an id is skipped");
      continue;
    }
    gifts.push_back(std::move(gift));
  }
  return gifts;
}

auto WithId(const std::string& id) {
  return [id](const ServerManager::GiftMail& g) { return g.m_id == id; };
}

}  // namespace

void ServerManager::Load_GiftBox() {
  if (m_giftBoxLoaded) return;
  m_giftBoxLoaded = true;
  const std::string folder = engine::Application::persistentDataPath();
  const std::string file = std::string(kGiftBoxFile) + ".json";
  JsonManager::ReadResult read = JsonManager::instance()->ReadSave(file, folder);
  if (read.state == JsonManager::ReadState::Read && !read.node.IsObject()) {
    read.state = JsonManager::ReadState::Unreadable;
    read.reason = "holds no JSON object";
  }
  if (read.state == JsonManager::ReadState::Unreadable) {
    engine::Log::Error("ServerManager: the gift box " + read.reason + "; it starts empty");
    try {
      JsonManager::MoveAside(folder + "/" + file, read.reason);
    } catch (const std::exception& ex) {
      m_giftBoxWritable = false;
      engine::Log::Error(std::string("ServerManager: the gift box cannot be kept aside (") + ex.what() +
                         "); nothing is written over it");
    }
    return;
  }
  if (read.state != JsonManager::ReadState::Read) return;
  m_giftBox = GiftsOf(read.node["Gifts"]);
  m_consumed = GiftsOf(read.node["Consumed"]);
  engine::Log::Info("ServerManager: " + std::to_string(m_giftBox.size()) + " gift(s) in the box, " +
                    std::to_string(m_consumed.size()) + " consumed and not acknowledged");
}

const std::vector<ServerManager::GiftMail>& ServerManager::GiftBox() {
  Load_GiftBox();
  return m_giftBox;
}

const std::vector<ServerManager::GiftMail>& ServerManager::Consumed_Gifts() {
  Load_GiftBox();
  return m_consumed;
}

bool ServerManager::Save_GiftBox() {
  if (!m_giftBoxWritable) {
    engine::Log::Error("ServerManager: the gift box is not written over the one that could not be kept aside");
    return false;
  }
  JsonNode doc = JsonNode::Object();
  doc.Set("Gifts", GiftRows(m_giftBox));
  doc.Set("Consumed", GiftRows(m_consumed));
  try {
    return JsonManager::instance()->Save(kGiftBoxFile, doc, engine::Application::persistentDataPath());
  } catch (const std::exception& ex) {
    engine::Log::Error(std::string("ServerManager: the gift box cannot be kept: ") + ex.what());
    return false;
  }
}

bool ServerManager::Add_GiftMail(const GiftMail& gift) {
  engine::Recorder::Record("ServerManager", "Add_GiftMail", gift.m_id);
  Load_GiftBox();
  m_giftBox.push_back(gift);
  if (Save_GiftBox()) return true;
  m_giftBox.pop_back();
  return false;
}

void ServerManager::Deliver_GiftBox() {
  engine::Recorder::Record("ServerManager", "Deliver_GiftBox");
  Invoke([this] {
    // Before the mails: a gift whose take a kill cut off is granted, not listed.
    MailGiftLedger::Complete(Consumed_Gifts());
    UI_Post* post = UI_Post::Get();
    if (!post) {
      engine::Log::Warning("ServerManager: no mailbox to deliver the gift box to");
      return;
    }
    for (const GiftMail& gift : GiftBox()) {
      std::optional<TextFormat::TimePoint> expire;
      if (!gift.m_expireDate.empty()) expire = TextFormat::ParseDate(gift.m_expireDate, "yyyyMMddHHmmss");
      post->Add_Mail(gift.m_id, gift.m_title, gift.m_context, gift.m_imageName, "letter", gift.m_itemNames,
                     gift.m_itemCounts, expire);
    }
  }, 0.0f);
}

void ServerManager::Post_Complete(const std::string& id, std::function<void()> success, std::function<void()> refused) {
  engine::Recorder::Record("ServerManager", "Post_Complete", id);
  Invoke([this, id, success = std::move(success), refused = std::move(refused)] {
    Load_GiftBox();
    auto it = std::find_if(m_giftBox.begin(), m_giftBox.end(), WithId(id));
    bool kept = false;
    if (!m_completeFails && it != m_giftBox.end()) {
      // Consumed on the back end's disk before the answer: the device grants only what is gone.
      const GiftMail gift = *it;
      const auto at = m_giftBox.erase(it);
      m_consumed.push_back(gift);
      kept = Save_GiftBox();
      if (!kept) {
        m_consumed.pop_back();
        m_giftBox.insert(at, gift);
      }
    }
    if (!kept) {
      engine::Log::Error("ServerManager: the completion of gift " + id + " was refused");
      if (refused) refused();
      return;
    }
    engine::Log::Info("ServerManager: gift " + id + " completed");
    if (success) success();
  }, 0.0f);
}

void ServerManager::Post_Dump(const std::string& id) {
  engine::Recorder::Record("ServerManager", "Post_Dump", id);
  Invoke([this, id] {
    Load_GiftBox();
    auto it = std::find_if(m_giftBox.begin(), m_giftBox.end(), WithId(id));
    if (m_completeFails || it == m_giftBox.end()) {
      engine::Log::Error("ServerManager: the completion of gift " + id + " was refused");
      return;
    }
    const GiftMail gift = *it;
    const auto at = m_giftBox.erase(it);
    if (!Save_GiftBox()) {
      m_giftBox.insert(at, gift);
      return;
    }
    engine::Log::Info("ServerManager: gift " + id + " deleted");
  }, 0.0f);
}

void ServerManager::Acknowledge_Gift(const std::string& id, std::function<void(bool forgotten)> done) {
  engine::Recorder::Record("ServerManager", "Acknowledge_Gift", id);
  Invoke([this, id, done = std::move(done)] {
    Load_GiftBox();
    auto it = std::find_if(m_consumed.begin(), m_consumed.end(), WithId(id));
    bool forgotten = it == m_consumed.end();
    if (!forgotten) {
      const GiftMail gift = *it;
      const auto at = m_consumed.erase(it);
      forgotten = Save_GiftBox();
      if (!forgotten) m_consumed.insert(at, gift);
    }
    if (done) done(forgotten);
  }, 0.0f);
}

}  // namespace game
