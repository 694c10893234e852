/*
 * Keeps the player's waiting gifts and the consumed but unacknowledged ones in two lists, saved
 * together in one JSON file. The public calls load the file on first use. Each change is made in
 * memory, written out, and undone if the write fails, so memory and disk stay in step. Delivering,
 * taking, dumping and acknowledging are deferred through the owner's Invoke and capture this box
 * by pointer, so the box must outlive any call still waiting there.
 */
#include "game/online/LocalGiftBox.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/TextFormat.h"
#include "game/mainscreen/MailGiftLedger.h"
#include "game/mainscreen/UI_Post.h"

namespace game {

// ---- gift box ------------------------------------------------------------------------------------

namespace {

// The key names written here are the ones GiftsOf reads. Renaming one means changing both, and
// files already saved would lose that field.
JsonNode GiftRows(const std::vector<LocalGiftBox::GiftMail>& gifts) {
  JsonNode rows = JsonNode::Array();
  for (const LocalGiftBox::GiftMail& gift : gifts) {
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

std::vector<LocalGiftBox::GiftMail> GiftsOf(const JsonNode& rows) {
  std::vector<LocalGiftBox::GiftMail> gifts;
  for (const JsonNode& row : rows.Children()) {
    // The values are filled in by position, so their order must match the fields of GiftMail. Most
    // are strings, and the compiler would not notice two of them swapped. The two empty braces are
    // the names and counts, filled below.
    LocalGiftBox::GiftMail gift{row["Id"].Value(), row["Title"].Value(), row["Context"].Value(), row["Image"].Value(),
                                 {}, {}, row["Expire"].Value()};
    for (const JsonNode& name : row["Items"].Children()) gift.m_itemNames.push_back(name.Value());
    for (const JsonNode& count : row["Counts"].Children()) gift.m_itemCounts.push_back(count.AsInt());
    // Every later call finds a gift by its id, so one without an id could not be taken or deleted.
    // It vanishes from the file at the next save, which writes just the lists in memory.
    if (gift.m_id.empty()) {
      engine::Log::Warning("ServerManager: a gift without an id is skipped");
      continue;
    }
    gifts.push_back(std::move(gift));
  }
  return gifts;
}

// Holds its own copy of the id. Used with find_if it picks the first match, so if two gifts share
// an id, one call touches one of them.
auto WithId(const std::string& id) {
  return [id](const LocalGiftBox::GiftMail& g) { return g.m_id == id; };
}

}  // namespace

void LocalGiftBox::Load() {
  if (m_loaded) return;
  // Set before reading, so a failed read is not tried again and the lists built up since are not
  // overwritten by a later load.
  m_loaded = true;
  const std::string folder = engine::Application::persistentDataPath();
  const std::string file = std::string(kFile) + ".json";
  JsonManager::ReadResult read = JsonManager::instance()->ReadSave(file, folder);
  // A file that parses but holds, say, an array is handled like a broken one: it is moved aside,
  // not read as an empty box.
  if (read.state == JsonManager::ReadState::Read && !read.node.IsObject()) {
    read.state = JsonManager::ReadState::Unreadable;
    read.reason = "holds no JSON object";
  }
  if (read.state == JsonManager::ReadState::Unreadable) {
    engine::Log::Error("ServerManager: the gift box " + read.reason + "; it starts empty");
    try {
      JsonManager::MoveAside(folder + "/" + file, read.reason);
    } catch (const std::exception& ex) {
      // From here on every Save is refused, and with it every change to the box, so the file that
      // could not be moved stays as it is.
      m_writable = false;
      engine::Log::Error(std::string("ServerManager: the gift box cannot be kept aside (") + ex.what() +
                         "); nothing is written over it");
    }
    return;
  }
  // Neither read nor unreadable: both lists stay empty, nothing is logged, and the box remains
  // writable.
  if (read.state != JsonManager::ReadState::Read) return;
  m_giftBox = GiftsOf(read.node["Gifts"]);
  m_consumed = GiftsOf(read.node["Consumed"]);
  engine::Log::Info("ServerManager: " + std::to_string(m_giftBox.size()) + " gift(s) in the box, " +
                    std::to_string(m_consumed.size()) + " consumed and not acknowledged");
}

// Returns the live list, not a copy. Adding, taking or dumping a gift can invalidate a loop over
// it.
const std::vector<LocalGiftBox::GiftMail>& LocalGiftBox::GiftBox() {
  Load();
  return m_giftBox;
}

const std::vector<LocalGiftBox::GiftMail>& LocalGiftBox::Consumed_Gifts() {
  Load();
  return m_consumed;
}

bool LocalGiftBox::Save() {
  if (!m_writable) {
    engine::Log::Error("ServerManager: the gift box is not written over the one that could not be kept aside");
    return false;
  }
  // Both lists go into one document, so a gift moving from waiting to consumed is recorded by a
  // single write, not by two that could be cut apart.
  JsonNode doc = JsonNode::Object();
  doc.Set("Gifts", GiftRows(m_giftBox));
  doc.Set("Consumed", GiftRows(m_consumed));
  try {
    return JsonManager::instance()->Save(kFile, doc, engine::Application::persistentDataPath());
  } catch (const std::exception& ex) {
    engine::Log::Error(std::string("ServerManager: the gift box cannot be kept: ") + ex.what());
    return false;
  }
}

bool LocalGiftBox::Add_GiftMail(const GiftMail& gift) {
  engine::Recorder::Record("ServerManager", "Add_GiftMail", gift.m_id);
  Load();
  m_giftBox.push_back(gift);
  if (Save()) return true;
  // The new gift was added last, so removing the last one restores the list as it was.
  m_giftBox.pop_back();
  return false;
}

void LocalGiftBox::Deliver_GiftBox(engine::Component* owner) {
  engine::Recorder::Record("ServerManager", "Deliver_GiftBox");
  owner->Invoke([this] {
    // Before the mails: a gift whose take a kill cut off is granted, not listed.
    MailGiftLedger::Complete(Consumed_Gifts());
    UI_Post* post = UI_Post::Get();
    if (!post) {
      engine::Log::Warning("ServerManager: no mailbox to deliver the gift box to");
      return;
    }
    // Delivering does not take gifts out of the box; they stay until they are completed or dumped.
    for (const GiftMail& gift : GiftBox()) {
      std::optional<TextFormat::TimePoint> expire;
      // An empty date leaves expire unset, which tells the mailbox that the gift has no end date.
      if (!gift.m_expireDate.empty()) expire = TextFormat::ParseDate(gift.m_expireDate, "yyyyMMddHHmmss");
      post->Add_Mail(gift.m_id, gift.m_title, gift.m_context, gift.m_imageName, "letter", gift.m_itemNames,
                     gift.m_itemCounts, expire);
    }
  }, 0.0f);
}

void LocalGiftBox::Post_Complete(engine::Component* owner, const std::string& id, std::function<void()> success,
                                 std::function<void()> refused) {
  engine::Recorder::Record("ServerManager", "Post_Complete", id);
  owner->Invoke([this, id, success = std::move(success), refused = std::move(refused)] {
    Load();
    auto it = std::find_if(m_giftBox.begin(), m_giftBox.end(), WithId(id));
    bool kept = false;
    if (!m_completeFails && it != m_giftBox.end()) {
      // Consumed on the back end's disk before the answer: the device grants only what is gone.
      const GiftMail gift = *it;
      // The gift is copied first because erase ends the iterator to it. The returned position is
      // that of the next gift, so inserting there restores the order: taking B from A, B, C leaves
      // the position at C, and a failed save puts B back before it.
      const auto at = m_giftBox.erase(it);
      m_consumed.push_back(gift);
      kept = Save();
      if (!kept) {
        m_consumed.pop_back();
        m_giftBox.insert(at, gift);
      }
    }
    // Three cases meet here: m_completeFails is set, the id is not in the box, or the save failed.
    // The caller's refused function is not told which.
    if (!kept) {
      engine::Log::Error("ServerManager: the completion of gift " + id + " was refused");
      if (refused) refused();
      return;
    }
    engine::Log::Info("ServerManager: gift " + id + " completed");
    if (success) success();
  }, 0.0f);
}

void LocalGiftBox::Post_Dump(engine::Component* owner, const std::string& id) {
  engine::Recorder::Record("ServerManager", "Post_Dump", id);
  owner->Invoke([this, id] {
    Load();
    auto it = std::find_if(m_giftBox.begin(), m_giftBox.end(), WithId(id));
    // m_completeFails blocks deleting as well as taking, but has no effect on Acknowledge_Gift.
    if (m_completeFails || it == m_giftBox.end()) {
      engine::Log::Error("ServerManager: the completion of gift " + id + " was refused");
      return;
    }
    const GiftMail gift = *it;
    const auto at = m_giftBox.erase(it);
    // Save has already logged the reason. The gift goes back to its old place, so a later dump can
    // find it. Unlike a take, nothing is added to the consumed list.
    if (!Save()) {
      m_giftBox.insert(at, gift);
      return;
    }
    engine::Log::Info("ServerManager: gift " + id + " deleted");
  }, 0.0f);
}

void LocalGiftBox::Acknowledge_Gift(engine::Component* owner, const std::string& id,
                                    std::function<void(bool forgotten)> done) {
  engine::Recorder::Record("ServerManager", "Acknowledge_Gift", id);
  owner->Invoke([this, id, done = std::move(done)] {
    Load();
    auto it = std::find_if(m_consumed.begin(), m_consumed.end(), WithId(id));
    // An id that is not among the consumed gifts already counts as forgotten, so acknowledging
    // twice reports true both times.
    bool forgotten = it == m_consumed.end();
    if (!forgotten) {
      const GiftMail gift = *it;
      const auto at = m_consumed.erase(it);
      forgotten = Save();
      // Put back so that the gift is still offered to the ledger at the next delivery and can be
      // acknowledged again.
      if (!forgotten) m_consumed.insert(at, gift);
    }
    if (done) done(forgotten);
  }, 0.0f);
}

}  // namespace game
