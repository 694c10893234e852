/*
 * Plays the mini-quest back end on the device: a JSON table holds each theme's count and goal
 * under "MiniQuest" and the ids of sends already added under "Applied". Reads and changes load the
 * whole table from disk, and changes write it back whole, so no table state lives in memory
 * between calls. Reads and sends are answered through the main-thread queue, failures included,
 * while mail goes to the mailbox without touching the table.
 */
#include "game/events/MiniQuestLocalServer.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Recorder.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/data/TableReader.h"
#include "game/mainscreen/UI_Post.h"

namespace game {

namespace {
// The back end answers only while the device reaches the network.
bool Offline() { return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable; }

std::string FileName() { return std::string(MiniQuestLocalServer::kFileName) + ".json"; }

// The table as the back end keeps it; an unreadable file is kept aside and the table starts empty.
JsonNode Load() {
  // Whatever the file holds, callers get an object "MiniQuest" and an array "Applied", so they
  // index both without checks. A state other than Read or Unreadable gives the same empty table
  // without logging an error.
  const std::string folder = engine::Application::persistentDataPath();
  JsonManager::ReadResult read = JsonManager::instance()->ReadSave(FileName(), folder);
  if (read.state == JsonManager::ReadState::Read && read.node.IsObject()) {
    JsonNode doc = read.node.Clone();
    if (!doc["MiniQuest"].IsObject()) doc.Set("MiniQuest", JsonNode::Object());
    if (!doc["Applied"].IsArray()) doc.Set("Applied", JsonNode::Array());
    return doc;
  }
  if (read.state == JsonManager::ReadState::Read || read.state == JsonManager::ReadState::Unreadable) {
    engine::Log::Error("MiniQuestLocalServer: the table cannot be read; it starts empty");
    try {
      // Moved aside before a later Store writes a new table under the same name; a failure here is
      // only logged, and the empty table is still returned.
      JsonManager::MoveAside(folder + "/" + FileName(), "unreadable");
    } catch (const std::exception& ex) {
      engine::Log::Error(std::string("MiniQuestLocalServer: the table cannot be kept aside: ") + ex.what());
    }
  }
  JsonNode doc = JsonNode::Object();
  doc.Set("MiniQuest", JsonNode::Object());
  doc.Set("Applied", JsonNode::Array());
  return doc;
}

bool Store(const JsonNode& doc) {
  try {
    return JsonManager::instance()->Save(MiniQuestLocalServer::kFileName, doc, engine::Application::persistentDataPath());
  } catch (const std::exception& ex) {
    engine::Log::Error(std::string("MiniQuestLocalServer: the table cannot be kept: ") + ex.what());
    return false;
  }
}

// Numbers are kept as text, so readers parse them back with WholeNumber and must handle text that
// is no number.
JsonNode Record(int count, int goal) {
  JsonNode record = JsonNode::Object();
  record.Set("Number", "");
  record.Set("Count", std::to_string(count));
  record.Set("Goal", std::to_string(goal));
  return record;
}
}  // namespace

int MiniQuestLocalServer::Count(const std::string& key) {
  const JsonNode record = Load()["MiniQuest"][key];
  if (record.IsNull()) return -1;
  return TableReader::WholeNumber(record["Count"].Value()).value_or(-1);
}

void MiniQuestLocalServer::Set_Record(const std::string& key, int count, int goal) {
  JsonNode doc = Load();
  // Replaces count and goal together but leaves "Applied" alone, so ids added before still count
  // as seen.
  doc["MiniQuest"].Set(key, Record(count, goal));
  Store(doc);
}

void MiniQuestLocalServer::Get_MiniQuestEvent(const std::string& key, FuncMiniQuestEvent answer) {
  engine::Recorder::Record("ServerManager", "Get_MiniQuestEvent", key);
  std::string got;
  int count = -1, goal = -1;
  if (m_fails || Offline() || key.empty()) {
    engine::Log::Warning("MiniQuestLocalServer: the record of " + key + " cannot be read");
  } else {
    JsonNode doc = Load();
    if (doc["MiniQuest"][key].IsNull()) {
      // The back end's tools make each theme's record before the theme starts.
      Set_Record(key, 0, kDefaultGoal);
      // Read again, since Set_Record changed its own copy of the table and doc still lacks the
      // record.
      doc = Load();
    }
    const JsonNode record = doc["MiniQuest"][key];
    const auto c = TableReader::WholeNumber(record["Count"].Value());
    const auto g = TableReader::WholeNumber(record["Goal"].Value());
    if (c && g) {
      got = key;
      count = *c;
      goal = *g;
    } else {
      engine::Log::Warning("MiniQuestLocalServer: the record of " + key + " holds no count and goal");
    }
  }
  engine::MainThreadQueue::Post([answer = std::move(answer), got, count, goal] {
    if (answer) answer(got, count, goal);
  });
}

void MiniQuestLocalServer::Set_MiniQuestEvent(const std::string& key, int amount, const std::string& sendId, FuncSent done) {
  engine::Recorder::Record("ServerManager", "Set_MiniQuestEvent", engine::Recorder::Join({key, std::to_string(amount), sendId}));
  bool taken = false;
  if (m_fails || Offline() || key.empty() || amount <= 0) {
    engine::Log::Warning("MiniQuestLocalServer: event_new_material for " + key + " failed");
  } else {
    engine::Log::Info(key + " 음료 판매 " + std::to_string(amount));
    JsonNode doc = Load();
    bool seen = false;
    for (const JsonNode& id : doc["Applied"].Children()) seen = seen || id.Value() == sendId;
    // A repeated id is reported as taken without adding: with a count of 120, a send of 5 makes
    // 125, and the same id again leaves 125 and still answers true.
    if (seen) {
      taken = true;
    } else {
      const JsonNode old = doc["MiniQuest"][key];
      // A send without a record starts from 0 and the default goal, so 5 teas give a count of 5
      // and a goal of 3000; an existing goal is carried over.
      const int count = old.IsNull() ? 0 : TableReader::WholeNumber(old["Count"].Value()).value_or(0);
      const int goal = old.IsNull() ? kDefaultGoal : TableReader::WholeNumber(old["Goal"].Value()).value_or(kDefaultGoal);
      doc["MiniQuest"].Set(key, Record(count + amount, goal));
      // Count and id change in the same document and go out in one save, so the id is not recorded
      // without its amount.
      doc["Applied"].Add(sendId);
      taken = Store(doc);
    }
  }
  engine::MainThreadQueue::Post([done = std::move(done), taken] {
    if (done) done(taken);
  });
}

void MiniQuestLocalServer::Add_LocalMail(const std::string& key, const std::string& title, const std::string& content,
                                         const std::string& expiry, const std::vector<std::string>& items,
                                         const std::vector<int>& counts) {
  engine::Recorder::Record("ServerManager", "Add_LocalMail", engine::Recorder::Join({key, expiry}));
  const std::string now = TextFormat::FormatDate(TimeManager::Get_GameTime(), "yyyyMMddHHmmss");
  // Both strings are fixed-width digits from year to second, so comparing text compares time; an
  // expiry equal to now counts as expired.
  if (expiry <= now) {
    engine::Log::Info("MiniQuestLocalServer: the mail " + key + " expired");
    return;
  }
  UI_Post* post = UI_Post::Get();
  if (!post) {
    engine::Log::Warning("MiniQuestLocalServer: no mailbox for the mail " + key);
    return;
  }
  post->Set_LocalMail(key, title, content, items, counts);
}

}  // namespace game
