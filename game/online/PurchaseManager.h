// Stand-in until the store billing is built; then rewritten: the real-money purchases and their prices.
// Until then: the store's localised price texts by product id, set by hand (m_prices) since no store is
// reachable, and the few products of m_localProducts granted at once, as the store would after payment.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"
#include "game/core/TextUtil.h"
#include "game/core/Singleton.h"

namespace game {

class PurchaseManager : public Singleton<PurchaseManager> {
 public:
  static constexpr const char* kTypeName = "PurchaseManager";

  // The store's price text of the product; empty when the store has no such product.
  std::string Get_Pricing(const std::string& productId) const {
    auto it = m_prices.find(productId);
    return it == m_prices.end() ? std::string() : it->second;
  }

  // Starts buying a real-money product; recorded until the store is reachable. The product ids the
  // local store sells (m_localProducts, exactly as asked) succeed at once.
  void BuyProductID(const std::string& productId) {
    engine::Recorder::Record("PurchaseManager", "BuyProductID", productId);
    if (m_localProducts.count(productId)) Grant(productId);
  }
  // A purchase succeeded: one of the catalogue item of that name (in any case) is added, then the
  // listeners hear of it (the doll book rebuilds its slots after "pack_mydoll").
  void Grant(const std::string& productId) {
    engine::Recorder::Record("PurchaseManager", "Grant", productId);
    ItemManager* items = ItemManager::instance();
    for (ItemManager::ItemInfo* info : items->Get_ItemInfos_By_Category("package")) {
      if (TextUtil::ToLower(info->m_strVariableName) == TextUtil::ToLower(productId)) items->Add_Item(info, 1);
    }
    if (m_onGranted) m_onGranted(productId);
  }

  std::set<std::string> m_localProducts{"pack_mydoll"};
  std::function<void(const std::string& productId)> m_onGranted;

  std::map<std::string, std::string> m_prices;
};

}  // namespace game
