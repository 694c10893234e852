/*
 * Carries a purchase from the buy button to its confirmation. The billing service delivers it, the
 * back end validates it, the goods and the ledger id are saved in one commit, the grant is
 * reported, and then the store is told and the id forgotten. An interrupted purchase can be taken
 * up again because the store keeps what is unconfirmed. In memory, m_waiting holds purchases
 * without a login, m_unreported holds grants without a report, and Update retries both on the
 * shared timer m_waitRetry. InitializePurchasing must have run before prices and purchases work.
 */
#include "game/online/PurchaseManager.h"

#include <charconv>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/ItemManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/data/TableReader.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/Database_IAP.h"
#include "game/online/PurchaseLedger.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreCatalogue.h"
#include "game/store/StoreItemRules.h"
#include "game/season/MileageShopManager.h"
#include "platform/BackendService.h"
#include "platform/BillingService.h"
#include "platform/GameBackend.h"

namespace game {

namespace {

// Pause before Update takes up kept purchases again; each purchase put back on a list restarts it
// for both lists.
constexpr float kRetrySeconds = 2.0f;

platform::BillingService& Billing() { return platform::BillingService::Current(); }

// The device the back end holds a purchase for until it reports the grant.
std::string Holder() { return engine::Application::deviceUniqueIdentifier(); }

// The catalogue item of a product: by its exact name, else by the name in any letter case.
ItemManager::ItemInfo* ItemOf(const std::string& name) {
  ItemManager* items = ItemManager::instance();
  if (ItemManager::ItemInfo* info = items->Get_ItemInfo(name)) return info;
  for (ItemManager::ItemInfo* info : items->Get_ItemInfos_By_Category("package")) {
    if (TextUtil::ToLower(info->m_strVariableName) == TextUtil::ToLower(name)) return info;
  }
  return nullptr;
}

// Brings the season pass to one spelling, which BuyProductID compares with: "SeasonPass" becomes
// "seasonpass". Other names keep their letter case.
std::string StoreName(const std::string& productId) {
  std::string name = StoreCatalogue::Remove_IOS(productId);
  if (TextUtil::ToLower(name) == "seasonpass") name = "seasonpass";
  return name;
}

}  // namespace

bool PurchaseManager::OneStore() const { return GameManager::instance()->m_eMarket == GameManager::Market::Onestore; }

void PurchaseManager::Start() { InitializePurchasing(); }

void PurchaseManager::Update() {
  if (m_waiting.empty() && m_unreported.empty()) return;
  // Unscaled time, so a popup that stops the game with a zero time scale does not hold the retry
  // up.
  m_waitRetry -= engine::Time::unscaledDeltaTime();
  // The timer runs on below zero while nobody is logged in, so the retry comes with the first
  // Update after the login instead of a further wait.
  if (m_waitRetry > 0.0f || !ServerManager::instance()->Is_ServerLogin()) return;
  // Both lists are moved out before they are walked, because Validate and Report_Granted may push
  // the same purchase back; pushing into the vector being walked could invalidate the loop's
  // iterators. The clear gives the moved-from vector a known, empty state.
  std::vector<Delivered> waiting = std::move(m_waiting);
  m_waiting.clear();
  for (const Delivered& purchase : waiting) Validate(purchase);
  std::vector<Delivered> unreported = std::move(m_unreported);
  m_unreported.clear();
  for (const Delivered& purchase : unreported) Report_Granted(purchase);
}

bool PurchaseManager::IsInitialized() const { return Billing().IsInitialized(); }

void PurchaseManager::InitializePurchasing() {
  // The billing service keeps running across scenes, so the manager of a later scene finds it
  // started and must not hand over products and listeners again.
  if (Billing().IsStarted()) {
    engine::Log::Info("PurchaseManager: Failing IsInitialized()");
    engine::Log::Info("PurchaseManager: Purchase Aleady");
    return;
  }
  engine::Log::Info("PurchaseManager: InitStart");
  std::vector<std::string> products;
  for (const auto& [item, row] : Database_IAP::IAPDict()) {
    // The ONE store takes the item names themselves as its product ids.
    const std::string id = OneStore() ? item : row.m_iapCode.value_or("");
    // An item without a store code is not offered on this market, so it gets neither a price nor a
    // place in the product list.
    if (id.empty()) continue;
    products.push_back(id);
    const std::vector<std::string> prices = TableReader::Split(row.m_localPrice);
    const std::string name = item;
    // The price is worked out when it is asked for, not here, so an offer made later through
    // Offer_Local or a change of language still shows. Offers are looked up by item name, not by
    // store id; without one, the table's local prices decide.
    Billing().SetPrice(id, [prices, name] {
      const auto& offers = PurchaseManager::instance()->m_prices;
      if (auto offer = offers.find(name); offer != offers.end() && offer->second) return offer->second();
      return StoreItemRules::Local_Price(prices, LanguageManager::instance()->CURRENT_LANGUAGE() == LanguageManager::Language::kor);
    });
  }
  platform::BillingService::Listener listener;
  // The billing outlives this scene's manager: its reports go to the manager of the scene that runs then.
  listener.initialized = [] { PurchaseManager::instance()->OnInitialized(); };
  listener.initializeFailed = [](const std::string& reason) { PurchaseManager::instance()->OnInitializeFailed(reason); };
  listener.purchased = [](const platform::BillingService::Purchase& p) {
    PurchaseManager::instance()->Validate({p.transactionId, p.productId, p.receipt});
  };
  listener.failed = [](const std::string& productId, const std::string& reason) {
    PurchaseManager::instance()->OnPurchaseFailed(productId, reason);
  };
  Billing().Initialize(std::move(products), std::move(listener));
  engine::Log::Info("PurchaseManager: InitEnd");
}

void PurchaseManager::OnInitialized() {
  engine::Log::Info("PurchaseManager: OnInitialized : PASS");
  // A purchase the store no longer holds was confirmed, and so reported granted: its id may go.
  std::vector<std::string> pending;
  // With nothing pending the list is empty and the whole ledger is cleared, so this belongs only
  // where the store has really answered.
  for (const platform::BillingService::Purchase& p : Billing().Pending()) pending.push_back(p.transactionId);
  PurchaseLedger::Keep_Only(pending);
}

// The ledger is left alone: without the store's pending list there is no telling which ids are
// done with.
void PurchaseManager::OnInitializeFailed(const std::string& reason) {
  Loading(false);
  engine::Log::Warning("PurchaseManager: OnInitializeFailed " + reason);
}

// The key must be the item name, as the price lookup and ProcessPurchase search by it. A second
// offer for the same name replaces the first, and an empty function falls back to the table's
// price or the catalogue's grant.
void PurchaseManager::Offer_Local(const std::string& productId, std::function<std::string()> price, std::function<void()> grant) {
  m_prices[productId] = std::move(price);
  m_grants[productId] = std::move(grant);
}

std::string PurchaseManager::Get_Pricing(const std::string& name) const {
  // Outside the ONE store the id is asked for in lower case: "Pack_Summer" becomes "pack_summer".
  const std::string id = OneStore() ? StoreCatalogue::Remove_IOS(name) : TextUtil::ToLower(StoreCatalogue::Remove_IOS(name));
  return Billing().Price(id);
}

// Only starts the purchase; its result comes later through the purchased or failed listener. The
// early exits lower the loading cover too, in case the caller has already raised it.
void PurchaseManager::BuyProductID(const std::string& productId) {
  engine::Recorder::Record("PurchaseManager", "BuyProductID", productId);
  const std::string name = StoreName(productId);
  if (!IsInitialized()) {
    Loading(false);
    engine::Log::Warning("PurchaseManager: BuyProductID FAIL. Not initialized.");
    return;
  }
  // The condition covers both tests: on the ONE store, or for the season pass on any market, the
  // name itself is the id; other names go through the table's store code.
  const std::string id = OneStore() || name == "seasonpass" ? name : Database_IAP::Get_IAPCode(name);
  if (!Billing().IsAvailable(id)) {
    engine::Log::Warning(
        "PurchaseManager: BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    Loading(false);
    return;
  }
  engine::Log::Info("PurchaseManager: Purchasing product asychronously: '" + id + "'");
  // The cover goes up before Buy: if an answer came within that call, a cover raised afterwards
  // would hide it and stay up.
  Loading(true);
  Billing().Buy(id);
}

// Reached from the billing's listener and from Update's retry. The login is tested before the
// transaction enters m_checking, so a purchase that has to wait is not taken for one being
// checked.
void PurchaseManager::Validate(const Delivered& purchase) {
  ServerManager* server = ServerManager::instance();
  if (!server->Is_ServerLogin()) {
    // Granted only with the back end's record of it; it waits for the login, and stays with the store.
    engine::Log::Info("PurchaseManager: a finished purchase waits for the back end: " + purchase.productId);
    m_waiting.push_back(purchase);
    m_waitRetry = kRetrySeconds;
    // The player may play on meanwhile: the cover goes, and they hear the goods come with the next login.
    Loading(false);
    if (PopupManager* popups = PopupManager::instance()) popups->Initiate_ToastPopup("toast_purchase_waiting");
    return;
  }
  // The store and m_waiting may both bring the same transaction. While the first request is out
  // the second is dropped, so one purchase does not have two validations running side by side.
  for (const std::string& id : m_checking) {
    if (id == purchase.transactionId) return;  // already on its way
  }
  m_checking.push_back(purchase.transactionId);
  // The reply may come after this scene's manager is gone; the Ref then tests false and the
  // manager of the current scene handles the purchase.
  engine::Ref<PurchaseManager> self(this);
  platform::BackendService::Current().ValidatePurchase(
      server->Session_Ticket(), purchase.transactionId, purchase.productId, purchase.receipt, Holder(),
      [self, purchase](const platform::BackendReply& reply) {
        PurchaseManager* manager = self ? self.get() : PurchaseManager::instance();
        // Taken out before the result is handled, whatever it is, so that a later attempt at the
        // same transaction is not dropped as still under way.
        std::erase(manager->m_checking, purchase.transactionId);
        manager->Validated(purchase, reply);
      });
}

// Sorts the reply into its outcomes: a false receipt is confirmed without goods, another error
// leaves the purchase pending, an id in the ledger is only reported, a record that is not new is
// only confirmed, and the rest is granted. The cover comes down on each of these paths.
void PurchaseManager::Validated(const Delivered& purchase, const platform::BackendReply& reply) {
  if (!reply.ok) {
    if (reply.errorCode == platform::GameBackend::kInvalidReceipt) {
      // Not the store's: nothing is granted, and it is not asked about again.
      engine::Log::Warning("PurchaseManager: a purchase with a false receipt is refused: " + purchase.productId);
      engine::Recorder::Record("PurchaseManager", "Refused", purchase.productId);
      Loading(false);
      Billing().Confirm(purchase.transactionId);
      return;
    }
    // Left with the store unconfirmed: it comes again at the next start, or after the next login.
    engine::Log::Warning("PurchaseManager: the back end could not record a purchase; it stays pending: " + purchase.productId);
    Loading(false);
    if (reply.errorCode == platform::GameBackend::kNotAuthorized) {
      m_waiting.push_back(purchase);
      m_waitRetry = kRetrySeconds;
    }
    return;
  }
  Loading(false);
  // Asked before reply.created, because the back end holds a purchase for this device until the
  // grant is reported and may offer it again. Without this test, goods that were granted but not
  // yet reported would be given twice.
  if (PurchaseLedger::Granted(purchase.transactionId)) {
    // Granted here before a kill cut off its report: only the report and the confirmation are left.
    engine::Log::Info("PurchaseManager: a purchase granted on this device before is reported: " + purchase.productId);
    engine::Recorder::Record("PurchaseManager", "Already", purchase.productId);
    Report_Granted(purchase);
    return;
  }
  // The back end has it as granted and this device's ledger does not know it, so there is no grant
  // here to report; confirming it stops the store from handing it over again.
  if (!reply.created) {
    engine::Log::Info("PurchaseManager: a purchase granted before is only confirmed: " + purchase.productId);
    engine::Recorder::Record("PurchaseManager", "Already", purchase.productId);
    Billing().Confirm(purchase.transactionId);
    return;
  }
  {
    // The goods and the transaction's id land together: a kill leaves both or neither.
    SaveManager::OneCommit one;
    if (OneStore()) OnConsumeSuccessResponse(purchase.productId);
    else ProcessPurchase(purchase.productId);
    PurchaseLedger::Add(purchase.transactionId);
  }
  // Confirmed to the store only once the grant is on disk; a kill before then has the store hand it over
  // again, and the ledger (or its absence) says whether to grant.
  SaveManager::instance()->When_Saved([purchase] {
    if (PurchaseManager* manager = PurchaseManager::instance()) manager->Report_Granted(purchase);
  });
}

// Takes a purchase whose goods are already saved, whether just granted, found in the ledger or
// kept from a failed report. It gives no goods itself, so repeating it is harmless to the player's
// items.
void PurchaseManager::Report_Granted(const Delivered& purchase) {
  ServerManager* server = ServerManager::instance();
  if (!server->Is_ServerLogin()) {
    m_unreported.push_back(purchase);
    m_waitRetry = kRetrySeconds;
    return;
  }
  platform::BackendService::Current().ReportPurchaseGranted(
      server->Session_Ticket(), purchase.transactionId, Holder(), [purchase](const platform::BackendReply& reply) {
        PurchaseManager* manager = PurchaseManager::instance();
        if (!manager) return;
        // An unknown item counts as done: the back end has no record left to mark, and repeating
        // the report would keep the purchase unconfirmed for good.
        if (!reply.ok && reply.errorCode != platform::GameBackend::kItemNotFound) {
          // Kept unconfirmed: reported again in a moment, or at the next start.
          engine::Log::Warning("PurchaseManager: the grant of a purchase could not be reported: " + reply.errorName);
          manager->m_unreported.push_back(purchase);
          manager->m_waitRetry = kRetrySeconds;
          return;
        }
        engine::Recorder::Record("PurchaseManager", "Confirmed", purchase.productId);
        // Confirm comes before Forget. A kill between the two leaves at worst a leftover id, which
        // Keep_Only drops at the next OnInitialized; the other order could leave an unconfirmed
        // purchase without its ledger id.
        Billing().Confirm(purchase.transactionId);
        PurchaseLedger::Forget(purchase.transactionId);
      });
}

// Runs inside Validated's commit on markets other than the ONE store. A grant from Offer_Local
// takes precedence over the catalogue, and for a catalogue item m_packGrant, when set, takes the
// place of Add_Item.
void PurchaseManager::ProcessPurchase(const std::string& productId) {
  // Undoes the spelling StoreName made, since the table is asked for "SeasonPass".
  const std::string code = productId == "seasonpass" ? "SeasonPass" : productId;
  const std::string itemName = Database_IAP::Get_ItemCode(code);
  engine::Recorder::Record("PurchaseManager", "Grant", itemName);
  if (auto grant = m_grants.find(itemName); grant != m_grants.end() && grant->second) {
    grant->second();
  } else if (ItemManager::ItemInfo* info = ItemOf(itemName)) {
    if (m_packGrant) {
      m_packGrant(info->m_iItemCode);
    } else {
      ItemManager::instance()->Add_Item(info, 1);
    }
  } else {
    engine::Log::Warning("PurchaseManager: a purchase names no catalogue item: " + itemName);
  }
  // The event's packs bring event currency: the mileage shop shows what it now affords.
  if (itemName.find("pack_halloween") != std::string::npos || itemName == "pack_luckybag" || itemName == "pack_summer")
    MileageShopManager::instance()->Refresh();
  if (m_onGranted) m_onGranted(itemName);
  Count_Purchase(productId);
  // Called after Count_Purchase, so the listener already finds the raised "BuyCount".
  if (m_onCounted) m_onCounted();
}

// Stores the number of purchases and sends its step to the analytics. With nothing stored, the
// count is 1 and the step "FirstBuy"; a stored "1" gives 2 and "SecondBuy".
void PurchaseManager::Count_Purchase(const std::string& productId) {
  SaveManager* save = SaveManager::instance();
  const std::string stored = save->Get_GeneralInfo("BuyCount");
  int n = 0;
  const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), n);
  // The whole text must be a number that fits an int: "3x" or an empty text does not count as
  // read, and the count starts again at 1.
  const bool read = !stored.empty() && ec == std::errc() && end == stored.data() + stored.size();
  int count = 1;
  std::string parameter = "FirstBuy";
  if (read) {
    count = n + 1;
    static const char* const kNames[] = {"FirstBuy", "SecondBuy", "ThirdBuy", "ForthBuy", "FivthBuy"};
    // n is the count before this purchase, so it indexes the names directly: 4 gives "FivthBuy",
    // and 5 makes the count 6 and the step "Other". A negative n leaves the name empty, and no
    // event is sent.
    parameter = n >= 0 && n < 5 ? kNames[n] : count > 5 ? "Other" : "";
  }
  if (!parameter.empty()) ServerManager::instance()->Analytics("BuyCheck", parameter, productId);
  save->Save_GeneralInfo("BuyCount", std::to_string(count));
}

// The ONE store's counterpart of ProcessPurchase, run in the same commit. The product ids are the
// item names here, so it chooses the goods by name without going through the table's codes.
void PurchaseManager::OnConsumeSuccessResponse(const std::string& productId) {
  engine::Recorder::Record("PurchaseManager", "Grant", productId);
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  static const std::map<std::string, int> kHearts = {
      {"item_heart1", 27}, {"item_heart2", 95}, {"item_heart3", 145}, {"item_heart4", 580}, {"item_heart5", 870}};
  if (productId == "kit_startertea" || productId == "kit_servebuster1" || productId == "kit_servebuster2" ||
      productId == "kit_korea8282" || productId == "kit_subscription") {
    if (ItemManager::ItemInfo* info = items->Get_ItemInfo(productId); info && m_packGrant) m_packGrant(info->m_iItemCode);
    if (productId == "kit_subscription") save->Save_GeneralInfo("subscriptionInfo", productId);
  } else if (auto heart = kHearts.find(productId); heart != kHearts.end()) {
    // Adds to the hearts already owned: 10 hearts and "item_heart2" make 105. "Heart_Info" grows
    // by one "/" and id per purchase, so it lists them in the order bought.
    items->Heart(items->Heart() + heart->second);
    save->Save_GeneralInfo("Heart_Info", save->Get_GeneralInfo("Heart_Info") + "/" + productId);
    // The key is this exact text, including the colon and the spaces around it; reading the date
    // back takes the same string.
    save->Save_GeneralInfo("BuyHeartDate : ", TimeManager::instance()->Get_LocalTime_By_String());
  } else if (productId == "seasonpass" || productId == "deco_kitty") {
    const std::string item = productId == "seasonpass" ? "SeasonPass" : "deco_kitty";
    if (ItemManager::ItemInfo* info = items->Get_ItemInfo(item)) {
      items->Add_Item(info, 1);
      PopupManager* popups = PopupManager::instance();
      popups->Initiate_GettingPopup(popups->GetOutputContext("system_0188"), "system_0233", info->m_iItemCode,
                                    PopupNotice::POPUP_TYPE::NORMAL);
    }
  }
  engine::Log::Info("PurchaseManager: OnConsumeSuccessResponse " + productId);
  if (m_onGranted) m_onGranted(productId);
}

// Only the cover has to be undone, because nothing is granted, counted or noted in the ledger
// before a purchase is validated.
void PurchaseManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  Loading(false);
  engine::Log::Info("PurchaseManager: OnPurchaseFailed " + productId + " " + reason);
}

void PurchaseManager::RestorePurchase() {
  if (!IsInitialized()) {
    engine::Log::Warning("PurchaseManager: RestorePurchases FAIL. Not initialized.");
    return;
  }
  engine::Log::Info("PurchaseManager: RestorePurchases FAIL. Not supported on this platform. Current = " +
                    engine::Application::platformName());
}

void PurchaseManager::Get_Fendrake_Product(const std::string& itemName, std::string& price, std::string& productId) const {
  // Cleared first, so the caller's old texts do not pass for an answer if the lookup fills nothing
  // in. Note the order below: Get_Fendrake takes the product id before the price.
  price.clear();
  productId.clear();
  Database_IAP::Get_Fendrake(itemName, productId, price);
}

void PurchaseManager::ValidCheck() const {
  engine::Log::Info("PurchaseManager: item_heart1 " + (Billing().HasProduct("item_heart1") ? Billing().Price("item_heart1") : "none"));
}

// Does nothing where there is no popup manager or no loading object, so the purchase steps may
// call it in any scene and more than once.
void PurchaseManager::Loading(bool show) const {
  PopupManager* popups = PopupManager::instance();
  engine::GameObject* loading = popups ? popups->Loading() : nullptr;
  if (!loading) return;
  loading->SetActive(show);
  // Moved behind its siblings in the order, which draws it over popups opened since it was last
  // shown.
  if (show) loading->transform()->SetAsLastSibling();
}

}  // namespace game
