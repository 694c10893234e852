// What the operators send through the back end, as the main scene reads it after each login: the title
// data, the gift catalogue and the player's inventory turned into mailbox letters (or into actions), the
// taking of a gift (consumed on the back end before anything is granted) and the news notices.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/TextFormat.h"
#include "platform/BackendStore.h"

namespace game {

class ServerManager;

class GiftBox {
 public:
  // One gift as the catalogue's record and the title data make it, before the filters of the pass.
  struct Letter {
    std::string m_id;  // the inventory item's instance id
    std::string m_title;
    std::string m_context;
    std::string m_image;
    std::string m_type;      // "Package", "Instance" or anything else (a letter)
    std::string m_platform;  // "", "AOS" or another platform's name
    std::optional<std::vector<std::string>> m_itemNames;
    std::optional<std::vector<int>> m_itemCounts;
    std::optional<TextFormat::TimePoint> m_expire;
  };

  explicit GiftBox(ServerManager* owner) : m_owner(owner) {}

  // The chain after a login: title data, then the gift catalogue, then the inventory and its gifts.
  void Get_TitleData();
  void OpenCatalog();
  void GetInventory();
  // The letters and actions of an inventory, in its order (gifts consumed for this device and never
  // acknowledged first go to the mail ledger, which grants what it has not granted).
  void Gift_Step(const std::vector<platform::BackendStore::InventoryItem>& inventory);
  // The title news: each notice of this language and platform is shown and kept for the options.
  void On_News(const std::vector<platform::BackendStore::News>& news);

  // Consumes the gift for this device; success runs once the back end confirms, refused when it does not.
  // refused hears whether the gift is gone for good (taken before, expired) or the back end was not reached.
  void Post_Complete(const std::string& id, std::function<void()> success, std::function<void(bool gone)> refused);
  // Consumes the gift for good (a letter thrown away): nothing is granted, nothing waits for this device.
  void Post_Dump(const std::string& id);
  // The grant of a consumed gift is kept on this device: the back end may forget it; done learns whether
  // it has (a gift it no longer holds counts as forgotten).
  void Acknowledge_Gift(const std::string& id, std::function<void(bool forgotten)> done);

  // The gift of an inventory item by its catalogue record, or none (and why) when it is skipped: a missing
  // catalogue item, custom data that is no JSON object, another language, an empty title.
  static std::optional<Letter> Read_Gift(const platform::BackendStore::InventoryItem& item,
                                         const platform::BackendStore::CatalogItem* catalog,
                                         const std::map<std::string, std::string>& titleData, const std::string& language,
                                         std::string* why);
  // The name this device goes by on the back end for the gifts it consumed.
  static std::string Holder();

  std::map<std::string, std::string> m_dicTitleData;
  // Catalogue item id to item, replaced by each load.
  std::map<std::string, platform::BackendStore::CatalogItem> m_listCatalog;
  // Notice title to text, in the order first shown; a title shown again keeps its first text.
  std::vector<std::pair<std::string, std::string>> m_dicNotic;

 private:
  void StarterKit_Step();
  void Remove_Step(const Letter& letter);

  ServerManager* m_owner;
};

}  // namespace game
