// The real-money purchases of the main scene: connects to the device store's billing with the products of
// the product table, answers their price texts, starts a purchase by item name and grants what a finished
// purchase buys once the back end has checked its receipt; the goods and the transaction's id land in one
// commit, and only once that is on disk is the grant reported to the back end and the purchase confirmed
// to the store, so a purchase cut off anywhere is delivered again and granted once.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace platform {
struct BackendReply;
}

namespace game {

class PurchaseManager : public Singleton<PurchaseManager> {
 public:
  static constexpr const char* kTypeName = "PurchaseManager";
  using Func = std::function<void()>;

  void Start() override;
  void Update() override;

  // The store's price text of the item's product ("seasonpass" for "SeasonPass"); empty when the store does
  // not list it or billing is not up.
  std::string Get_Pricing(const std::string& name) const;
  // Starts buying the item of that name and returns at once; the goods come on a later frame.
  void BuyProductID(const std::string& productId);
  // The store's price text for the product follows the player's language (price), and its purchase grants
  // through grant instead of the store's pack granting.
  void Offer_Local(const std::string& productId, std::function<std::string()> price, std::function<void()> grant);

  void InitializePurchasing();
  bool IsInitialized() const;
  void RestorePurchase();
  void Get_Fendrake_Product(const std::string& itemName, std::string& price, std::string& productId) const;
  void Clear_ProductId() { m_tarselProductId.clear(); }
  void BuyTest() {}
  void ValidCheck() const;

  // A finished purchase of the platform store, after the back end recorded it as new: grants and counts it.
  void ProcessPurchase(const std::string& productId);
  // A finished purchase of the ONE store: grants from its fixed list.
  void OnConsumeSuccessResponse(const std::string& productId);
  void OnPurchaseFailed(const std::string& productId, const std::string& reason);
  void OnInitialized();
  void OnInitializeFailed(const std::string& reason);

  // Hears of every grant (the doll book rebuilds its slots after "pack_mydoll").
  std::function<void(const std::string& itemName)> m_onGranted;
  // The store logic's pack granting of a catalogue item (set by the store); without it one item is added.
  std::function<void(int itemCode)> m_packGrant;
  // After a counted purchase: the first top-up track and the first-purchase achievement (set by the store).
  std::function<void()> m_onCounted;

 private:
  struct Delivered {
    std::string transactionId;
    std::string productId;
    std::string receipt;
  };
  bool OneStore() const;
  void Validate(const Delivered& purchase);
  void Validated(const Delivered& purchase, const platform::BackendReply& reply);
  // The grant is on disk: the back end records it, then the store is told.
  void Report_Granted(const Delivered& purchase);
  void Count_Purchase(const std::string& productId);
  void Loading(bool show) const;

  std::string m_tarselProductId;
  std::map<std::string, std::function<std::string()>> m_prices;
  std::map<std::string, std::function<void()>> m_grants;
  // Finished purchases waiting for a back-end session (the login comes later).
  std::vector<Delivered> m_waiting;
  std::vector<std::string> m_checking;
  // Granted purchases whose report waits for a back-end session.
  std::vector<Delivered> m_unreported;
  float m_waitRetry = 0.0f;
};

}  // namespace game
