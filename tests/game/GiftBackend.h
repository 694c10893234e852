// The operators' side of the gift box in tests: gifts of a record of the test's own sent through the
// running engine's back end to the player logged in, and what the back end still holds of them.
#pragma once
#include <string>
#include <vector>

#include "game/core/Datas.h"
#include "game/core/JsonNode.h"
#include "game/online/GiftBox.h"
#include "platform/BackendService.h"
#include "platform/GameBackend.h"

namespace gift_test {

// A catalogue item id with that record (custom data), sent as the instance id; false when not taken.
inline bool Send(const std::string& id, const game::JsonNode& record, const std::string& displayName = "gift",
                 const std::string& description = "") {
  bool sent = false;
  const std::string player = game::Datas::SERVER_ID();
  platform::BackendService::Current().RunDirect([&](platform::GameBackend& b) {
    b.store().PutCatalogItem(platform::GameBackend::kGiftCatalog, {id, displayName, description, record.ToString()});
    sent = b.SendGift(player, id, id);
  });
  return sent;
}

// A letter with its title and text in the record and the items given ("Heart" with "5", ...).
inline bool SendItems(const std::string& id, const std::string& items, const std::string& counts) {
  game::JsonNode record = game::JsonNode::Object();
  record.Set("Titlekor", "t");
  record.Set("Contentkor", "b");
  record.Set("Items", items);
  record.Set("Counts", counts);
  return Send(id, record);
}

// "held", "consumed" (for this device, not acknowledged) or "gone".
inline std::string State(const std::string& id) {
  std::string found = "gone";
  const std::string player = game::Datas::SERVER_ID();
  platform::BackendService::Current().RunDirect([&](platform::GameBackend& b) {
    for (const auto& item : b.store().GetInventory(player, game::GiftBox::Holder(), "")) {
      if (item.instanceId == id) found = item.consumed ? "consumed" : "held";
    }
  });
  return found;
}

}  // namespace gift_test
