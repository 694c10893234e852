// Stand-in until the store billing is built; then rewritten: the real-money purchases and their prices.
// Until then: the store's localised price texts by product id, set by hand (m_prices) since no store is
// reachable, and the few products of m_localProducts and the local offers (Offer_Local) granted at once,
// as the store would after payment.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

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
    if (auto offer = m_offers.find(productId); offer != m_offers.end() && offer->second.price) return offer->second.price();
    auto it = m_prices.find(productId);
    return it == m_prices.end() ? std::string() : it->second;
  }

  // The local store sells the product: its price text, asked each time it is shown (it follows the
  // player's language), and what its purchase grants, as the store's report of a payment would.
  void Offer_Local(const std::string& productId, std::function<std::string()> price, std::function<void()> grant) {
    m_offers[productId] = {std::move(price), std::move(grant)};
  }

  // Starts buying a real-money product; recorded until the store is reachable. The product ids the
  // local store sells (m_localProducts, exactly as asked) succeed at once.
  void BuyProductID(const std::string& productId) {
    engine::Recorder::Record("PurchaseManager", "BuyProductID", productId);
    if (auto offer = m_offers.find(productId); offer != m_offers.end() && offer->second.grant) {
      engine::Recorder::Record("PurchaseManager", "Grant", productId);
      offer->second.grant();
      return;
    }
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

 private:
  struct Offer {
    std::function<std::string()> price;
    std::function<void()> grant;
  };
  std::map<std::string, Offer> m_offers;
};

}  // namespace game
