// Stand-in until the store billing is built; then rewritten: the real-money purchases and their prices.
// Until then: the store's localised price texts by product id, set by hand (m_prices) since no store is
// reachable.
#pragma once
#include <map>
#include <string>

#include "engine/core/Recorder.h"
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

  // Starts buying a real-money product; recorded until the store is reachable.
  void BuyProductID(const std::string& productId) { engine::Recorder::Record("PurchaseManager", "BuyProductID", productId); }

  std::map<std::string, std::string> m_prices;
};

}  // namespace game
