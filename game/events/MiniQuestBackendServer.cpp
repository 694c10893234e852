/*
 * Passes the reads and sends of the mini-quests on to the ServerManager and puts the reward mail
 * into the mailbox. The mail is dropped, with a log line, when it has expired or no mailbox
 * exists.
 */
#include "game/events/MiniQuestBackendServer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/mainscreen/UI_Post.h"
#include "game/online/ServerManager.h"

namespace game {

void MiniQuestBackendServer::Get_MiniQuestEvent(const std::string& key, FuncMiniQuestEvent answer) {
  ServerManager::instance()->Get_MiniQuestEvent(key, std::move(answer));
}

void MiniQuestBackendServer::Set_MiniQuestEvent(const std::string& key, int amount, const std::string& sendId,
                                                FuncSent done) {
  ServerManager::instance()->Set_MiniQuestEvent(key, amount, sendId, std::move(done));
}

void MiniQuestBackendServer::Add_LocalMail(const std::string& key, const std::string& title, const std::string& content,
                                           const std::string& expiry, const std::vector<std::string>& items,
                                           const std::vector<int>& counts) {
  engine::Recorder::Record("ServerManager", "Add_LocalMail", engine::Recorder::Join({key, expiry}));
  const std::string now = TextFormat::FormatDate(TimeManager::Get_GameTime(), "yyyyMMddHHmmss");
  // Both stamps have fixed width with the largest unit first, so comparing them as text orders
  // them by time: 20240131235959 sorts before 20240201000000. An expiry equal to now counts as
  // expired.
  if (expiry <= now) {
    engine::Log::Info("MiniQuestBackendServer: the mail " + key + " expired");
    return;
  }
  UI_Post* post = UI_Post::Get();
  if (!post) {
    engine::Log::Warning("MiniQuestBackendServer: no mailbox for the mail " + key);
    return;
  }
  post->Set_LocalMail(key, title, content, items, counts);
}

}  // namespace game
