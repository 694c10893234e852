// The device store's billing, run locally since no store is reachable: the products the game configures with
// the store's price texts, purchases answered on a later frame with a receipt the back end signs, and every
// finished purchase kept in a file of the data folder (written on a thread of its own) until the game confirms it, so a purchase a kill cut
// off is delivered again when billing next starts. Outcomes (success, cancel, failure, not offered, hang) are
// settings a test scripts. One service per running engine.
#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class MainThreadQueue;
}

namespace platform {

class WorkerThread;

class BillingService {
 public:
  enum class Outcome { Succeed, Cancel, Fail, NotOffered, Hang };
  struct Purchase {
    std::string transactionId;
    std::string productId;
    std::string receipt;
  };
  struct Listener {
    std::function<void()> initialized;
    std::function<void(const std::string& reason)> initializeFailed;
    // A finished purchase, new or redelivered; it stays pending until Confirm.
    std::function<void(const Purchase& purchase)> purchased;
    std::function<void(const std::string& productId, const std::string& reason)> failed;
  };

  // The running engine's service: the one installed, else one keeping its purchases in the data folder.
  static BillingService& Current();
  static void Install(std::shared_ptr<BillingService> service);
  static constexpr const char* kPendingFile = "BillingPending.txt";

  explicit BillingService(std::string pendingPath);
  // Lets every write of the pending file end first.
  ~BillingService();
  BillingService(const BillingService&) = delete;
  BillingService& operator=(const BillingService&) = delete;

  // Configures the products; on a later frame reports initialised (or failed, when scripted so), then hands
  // every pending purchase over again.
  void Initialize(std::vector<std::string> productIds, Listener listener);
  bool IsInitialized() const { return initialized_; }
  // Initialize was called (its answer may still be on its way).
  bool IsStarted() const { return started_; }
  bool HasProduct(const std::string& productId) const;
  // Listed and offered (not scripted as not offered).
  bool IsAvailable(const std::string& productId) const;
  // The store's price text of a product as the device shows it; asked each time (it follows the language).
  void SetPrice(const std::string& productId, std::function<std::string()> price);
  std::string Price(const std::string& productId) const;
  // Starts a purchase of a listed product; the outcome comes through the listener on a later frame.
  void Buy(const std::string& productId);
  // The game granted and recorded the purchase: the store forgets it.
  void Confirm(const std::string& transactionId);
  std::vector<Purchase> Pending() const { return pending_; }
  // Waits until every read and write of the pending file handed over so far has ended.
  void WaitIdle();

  // Test settings: the outcome of the next purchases (of one product, or of all when productId is empty) and
  // whether initialisation fails.
  void SetOutcome(Outcome outcome, const std::string& productId = {});
  void SetInitializeFails(bool fails) { initializeFails_ = fails; }
  // Confirmations never reach the store, as when the game is killed between its grant and the confirmation.
  void SetConfirmLost(bool lost) { confirmLost_ = lost; }

 private:
  Outcome OutcomeOf(const std::string& productId) const;
  void Finish(const std::string& productId);
  static std::vector<Purchase> ReadPending(const std::string& path);
  static bool WritePending(const std::string& path, const std::string& text);
  std::string PendingText() const;
  // The disk's thread: the pending file is read and written there, in order, never on the main thread.
  WorkerThread& Disk();

  std::string pendingPath_;
  std::vector<std::string> products_;
  std::map<std::string, std::function<std::string()>> prices_;
  std::map<std::string, Outcome> outcomes_;
  Outcome outcome_ = Outcome::Succeed;
  bool initializeFails_ = false;
  bool confirmLost_ = false;
  bool initialized_ = false;
  bool started_ = false;
  bool loaded_ = false;
  std::vector<Purchase> pending_;
  Listener listener_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  engine::MainThreadQueue* queue_ = nullptr;
  int settleHook_ = -1;
  // Set before the disk's thread ends: its last writes land, but hand nothing to a main thread that is gone.
  std::shared_ptr<std::atomic<bool>> closing_ = std::make_shared<std::atomic<bool>>(false);
  // Last, so it ends first, while the rest is still whole.
  std::unique_ptr<WorkerThread> disk_;
};

}  // namespace platform
