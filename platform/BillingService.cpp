/*
 * Simulates a store's purchases across two threads: state and listener calls stay on the main
 * thread, while the pending file is read and written by jobs on the disk's worker. Initialize
 * loads the file once and redelivers what it holds; Buy leads through Finish to a signed receipt,
 * a pending entry, a file write and then the listener. Confirm removes the entry and writes the
 * file again. A job gets copies of what it needs and pushes its answer to the main queue, where a
 * weak pointer tells whether the service still exists.
 */
#include "platform/BillingService.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/SafeFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Recorder.h"
#include "platform/BackendCrypto.h"
#include "platform/BackendService.h"
#include "platform/GameBackend.h"
#include "platform/WorkerThread.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Kept in the engine's service registry, so the billing service belongs to the running engine and
// not to a global.
struct BillingSlot {
  std::shared_ptr<BillingService> service;
};

// Ids written to the pending file: letters, digits and a few marks, so a line always splits back whole.
bool PlainId(const std::string& id) {
  // The limits are 1 to 128 characters. Tabs and line breaks fail the test below, and those are
  // the marks that part fields and lines in the file.
  if (id.empty() || id.size() > 128) return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

BillingService& BillingService::Current() {
  auto& slot = engine::Engine::Get().Service<BillingSlot>();
  // Built at the first request, so a service that is to replace this one has to be installed
  // earlier to be used from the start. Installing null makes the next request build the default
  // again.
  if (!slot.service) {
    slot.service = std::make_shared<BillingService>((fs::path(engine::Application::persistentDataPath()) / kPendingFile).string());
  }
  return *slot.service;
}

void BillingService::Install(std::shared_ptr<BillingService> service) {
  engine::Engine::Get().Service<BillingSlot>().service = std::move(service);
}

BillingService::BillingService(std::string pendingPath)
    : pendingPath_(std::move(pendingPath)), disk_(std::make_unique<WorkerThread>()) {
  // A service may be built with no engine running; queue_ then stays null until Disk is first
  // asked for.
  engine::Engine* engine = engine::Engine::TryGet();
  if (engine) queue_ = &engine->mainQueue();
  // A scripted run's frames outrun the disk as they outrun the back end: each frame takes what the one
  // before handed over.
  if (engine && BackendService::SettlesEachFrame())
    settleHook_ = engine->AddHook(engine::FramePhase::Input, [this] { WaitIdle(); });
}

BillingService::~BillingService() {
  // The hook's function holds this, so it goes before anything is torn down. closing_ is raised
  // before the thread ends, so a job still finishing its file work returns without touching the
  // queue.
  if (settleHook_ >= 0) {
    if (engine::Engine* engine = engine::Engine::TryGet()) engine->RemoveHook(settleHook_);
  }
  closing_->store(true);
  disk_.reset();
}

// Waits for the disk's jobs alone; the answers they pushed still need the main queue to run.
void BillingService::WaitIdle() { disk_->WaitIdle(); }

WorkerThread& BillingService::Disk() {
  // A call through Disk() runs this before the job's captures are taken, so a job copying queue_
  // gets a valid pointer.
  if (!queue_) queue_ = &engine::Engine::Get().mainQueue();
  return *disk_;
}

void BillingService::Initialize(std::vector<std::string> productIds, Listener listener) {
  started_ = true;
  products_ = std::move(productIds);
  listener_ = std::move(listener);
  // Expires together with the service. The functions run from the queue test it before they touch
  // any member through this.
  std::weak_ptr<bool> alive = alive_;
  // The pending file is read on the disk's thread; the answer comes on a later frame, as a store's does.
  Disk().Post([this, alive, path = pendingPath_, read = !loaded_, queue = queue_, closing = closing_] {
    // Whether to read was settled when the job was posted: once loaded_ is set, the list in memory
    // is the newer one and the file is not read again.
    std::vector<Purchase> found = read ? ReadPending(path) : std::vector<Purchase>();
    if (closing->load()) return;
    queue->Push([this, alive, read, found = std::move(found)] {
      if (alive.expired()) return;
      // Two Initialize calls made before the first answer both read the file; the second test of
      // loaded_ stops the later one from overwriting the list. Nothing is lost by the assignment,
      // since no purchase can finish before initialized_ is set.
      if (read && !loaded_) {
        loaded_ = true;
        pending_ = found;
      }
      // The list is already loaded at this point, so a later Initialize that succeeds redelivers
      // it from memory.
      if (initializeFails_) {
        engine::Recorder::Record("BillingService", "InitializeFailed");
        if (listener_.initializeFailed) listener_.initializeFailed("PurchasingUnavailable");
        return;
      }
      initialized_ = true;
      engine::Recorder::Record("BillingService", "Initialized", std::to_string(products_.size()));
      if (listener_.initialized) listener_.initialized();
      // The store hands over again what it charged and the game never confirmed.
      for (const Purchase& purchase : std::vector<Purchase>(pending_)) {
        // The loop walks a copy because a listener may call Confirm from here, which erases from
        // pending_.
        engine::Recorder::Record("BillingService", "Redeliver", purchase.productId);
        if (listener_.purchased) listener_.purchased(purchase);
      }
    });
  });
}

bool BillingService::HasProduct(const std::string& productId) const {
  for (const std::string& id : products_) {
    if (id == productId) return true;
  }
  return false;
}

bool BillingService::IsAvailable(const std::string& productId) const {
  return initialized_ && HasProduct(productId) && OutcomeOf(productId) != Outcome::NotOffered;
}

void BillingService::SetPrice(const std::string& productId, std::function<std::string()> price) {
  prices_[productId] = std::move(price);
}

std::string BillingService::Price(const std::string& productId) const {
  if (!initialized_ || !HasProduct(productId)) return {};
  auto it = prices_.find(productId);
  // A product without a price function, or with an empty one, gives an empty text.
  return it != prices_.end() && it->second ? it->second() : std::string();
}

void BillingService::SetOutcome(Outcome outcome, const std::string& productId) {
  // A setting for all products also drops the single ones: after Fail for "a" and then Cancel for
  // all, "a" is cancelled too.
  if (productId.empty()) {
    outcome_ = outcome;
    outcomes_.clear();
  } else {
    outcomes_[productId] = outcome;
  }
}

BillingService::Outcome BillingService::OutcomeOf(const std::string& productId) const {
  auto it = outcomes_.find(productId);
  return it == outcomes_.end() ? outcome_ : it->second;
}

void BillingService::Buy(const std::string& productId) {
  engine::Recorder::Record("BillingService", "Buy", productId);
  std::weak_ptr<bool> alive = alive_;
  const Outcome outcome = OutcomeOf(productId);
  if (outcome == Outcome::Hang) return;  // the store's sheet never answers
  // A scripted outcome goes before the listing test: Cancel on an unlisted product reports
  // UserCancelled, while Succeed on it, or on any product before initialisation, reports
  // ProductUnavailable.
  if (outcome != Outcome::Succeed || !IsAvailable(productId)) {
    const std::string reason = outcome == Outcome::Cancel ? "UserCancelled"
                               : outcome == Outcome::Fail ? "PaymentDeclined"
                                                          : "ProductUnavailable";
    engine::MainThreadQueue::Post([this, alive, productId, reason] {
      if (alive.expired()) return;
      engine::Recorder::Record("BillingService", "Failed", productId + " " + reason);
      if (listener_.failed) listener_.failed(productId, reason);
    });
    return;
  }
  Finish(productId);
}

void BillingService::Finish(const std::string& productId) {
  const std::string transactionId = "GPA." + BackendCrypto::RandomHex(16);
  std::weak_ptr<bool> alive = alive_;
  // The store signs what it charged; the back end holds the store's key here, so it signs for it.
  BackendService::Current().MintReceipt(transactionId, productId, [this, alive, transactionId, productId](const BackendReply& reply) {
    if (alive.expired()) return;
    // Without a receipt nothing is added to pending_, so this purchase will not be redelivered.
    if (!reply.ok) {
      engine::Recorder::Record("BillingService", "Failed", productId + " StoreUnreachable");
      if (listener_.failed) listener_.failed(productId, "StoreUnreachable");
      return;
    }
    Purchase purchase{transactionId, productId, reply.text};
    // Added before PendingText is called for the job below, so the text written includes this
    // purchase.
    pending_.push_back(purchase);
    // The store has the charge on its disk before it hands the purchase over.
    Disk().Post([this, alive, path = pendingPath_, text = PendingText(), purchase, queue = queue_, closing = closing_] {
      // A failed write does not hold the purchase back: it is still delivered, and stays in memory
      // until confirmed. Each job carries the whole list as it stood when posted, so with jobs run
      // in order the last write is the newest.
      if (!WritePending(path, text)) engine::Log::Warning("BillingService: the pending purchases could not be kept");
      if (closing->load()) return;
      queue->Push([this, alive, purchase] {
        if (alive.expired()) return;
        engine::Recorder::Record("BillingService", "Purchased", purchase.productId);
        if (listener_.purchased) listener_.purchased(purchase);
      });
    });
  });
}

void BillingService::Confirm(const std::string& transactionId) {
  if (confirmLost_) return;
  // An unknown or already confirmed id leaves the size unchanged and causes no write.
  const size_t before = pending_.size();
  std::erase_if(pending_, [&](const Purchase& p) { return p.transactionId == transactionId; });
  if (pending_.size() == before) return;
  engine::Recorder::Record("BillingService", "Confirm");
  // Captures only copies and not this, as the job has no answer to bring back.
  Disk().Post([path = pendingPath_, text = PendingText()] {
    if (!WritePending(path, text)) engine::Log::Warning("BillingService: the pending purchases could not be kept");
  });
}

std::vector<BillingService::Purchase> BillingService::ReadPending(const std::string& path) {
  std::vector<Purchase> found;
  std::ifstream in(path, std::ios::binary);
  if (!in) return found;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    Purchase p;
    // A line "T1<tab>p1<tab>r1" gives the three fields in that order. The receipt takes all the
    // rest of the line, so a fourth field leaves a tab in it and PlainId refuses it. A bad line
    // costs that line alone.
    if (!std::getline(fields, p.transactionId, '\t') || !std::getline(fields, p.productId, '\t') ||
        !std::getline(fields, p.receipt) || !PlainId(p.transactionId) || !PlainId(p.productId) || !PlainId(p.receipt)) {
      engine::Log::Warning("BillingService: an unreadable pending purchase is left out");
      continue;
    }
    found.push_back(std::move(p));
  }
  return found;
}

std::string BillingService::PendingText() const {
  std::string text;
  // The file is rebuilt whole each time; an empty list gives an empty text, which ReadPending
  // reads back as no purchases.
  for (const Purchase& p : pending_) text += p.transactionId + "\t" + p.productId + "\t" + p.receipt + "\n";
  return text;
}

bool BillingService::WritePending(const std::string& path, const std::string& text) {
  // Caught here so that a failing disk becomes a false result and the exception does not leave the
  // worker's job.
  try {
    engine::SafeFile::WriteAtomic(path, text);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("BillingService: ") + e.what());
    return false;
  }
}

}  // namespace platform
