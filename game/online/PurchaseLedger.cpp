#include "game/online/PurchaseLedger.h"

#include <algorithm>

#include "game/core/SaveManager.h"
#include "game/mainscreen/UI_Post.h"

namespace game {

namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

std::vector<std::string> PurchaseLedger::Ids() { return UI_Post::Parse_SeenList(SaveManager::instance()->Get_GeneralInfo(kKey)); }

bool PurchaseLedger::Granted(const std::string& transactionId) { return Holds(Ids(), transactionId); }

void PurchaseLedger::Save(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : "/") + id;
  SaveManager::instance()->Save_GeneralInfo(kKey, text);
}

void PurchaseLedger::Add(const std::string& transactionId) {
  std::vector<std::string> ids = Ids();
  if (Holds(ids, transactionId)) return;
  ids.push_back(transactionId);
  Save(ids);
}

void PurchaseLedger::Forget(const std::string& transactionId) {
  std::vector<std::string> ids = Ids();
  if (std::erase(ids, transactionId) > 0) Save(ids);
}

void PurchaseLedger::Keep_Only(const std::vector<std::string>& pendingIds) {
  std::vector<std::string> ids = Ids();
  if (std::erase_if(ids, [&pendingIds](const std::string& id) { return !Holds(pendingIds, id); }) > 0) Save(ids);
}

}  // namespace game
