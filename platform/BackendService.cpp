/*
 * Turns each game call into a job for one worker thread and brings its answer back through the
 * engine's main queue. The public calls copy their arguments into a Work function and hand it to
 * Submit, which either makes up a failure or posts the job; both ways end in Deliver, which runs
 * the caller's reply. The back end object is touched only by worker jobs, while the sign-in state,
 * made failures and delay belong to the main thread and are read before a job is posted. The
 * default path and the settle switch are process-wide and must be set before the service that uses
 * them is built.
 */
#include "platform/BackendService.h"

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Recorder.h"
#include "engine/resources/Resources.h"
#include "platform/PostgresBackendStore.h"
#include "platform/SqliteBackendStore.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// The engine keeps one of these per running engine; the pointer stays null until Install or the
// first Current().
struct BackendSlot {
  std::shared_ptr<BackendService> service;
};

// A function-local static, so the path is shared by every engine of the process and is ready
// whenever it is first asked for.
std::string& PathOverride() {
  static std::string path;
  return path;
}

bool& Settle() {
  static bool settle = false;
  return settle;
}

// The back end's own key for a provider, passed to its login and token calls and used in the
// remembered account's file name. ProviderName gives the text for records instead.
const char* ProviderKind(BackendService::Provider provider) {
  switch (provider) {
    case BackendService::Provider::Google: return GameBackend::kGoogle;
    case BackendService::Provider::Apple: return GameBackend::kApple;
    case BackendService::Provider::Facebook: return GameBackend::kFacebook;
  }
  return GameBackend::kCustom;
}

// Builds the answer of a call that never reached the back end. Code 0 means the network here, as
// it does in FailCalls.
BackendReply Transport(const std::string& message) {
  BackendReply reply;
  reply.errorCode = 0;
  reply.errorName = "NetworkError";
  reply.errorMessage = message;
  return reply;
}

}  // namespace

std::unique_ptr<BackendStore> BackendService::OpenStore(const std::string& where) {
  // rfind with position 0 matches only at the start, so a file path that merely contains
  // "postgres:" further on still opens as SQLite.
  if (where.rfind("postgresql:", 0) == 0 || where.rfind("postgres:", 0) == 0) {
    return std::make_unique<PostgresBackendStore>(where);
  }
  return std::make_unique<SqliteBackendStore>(where);
}

BackendService& BackendService::Current() {
  auto& slot = engine::Engine::Get().Service<BackendSlot>();
  // Built on first use, so a service installed earlier keeps the default store from being opened
  // at all. After Install(nullptr) the next call here builds a default one again.
  if (!slot.service) slot.service = std::make_shared<BackendService>(DefaultPath(), DefaultSeedPath());
  return *slot.service;
}

void BackendService::Install(std::shared_ptr<BackendService> service) {
  // Drops the slot's hold on the previous service. If nobody else shares it, its destructor runs
  // here and waits for its remaining jobs, and references got from Current() before this end with
  // it.
  engine::Engine::Get().Service<BackendSlot>().service = std::move(service);
}

// Read by DefaultPath() when Current() builds a service, so a service that already exists keeps
// its store. An empty path removes the override.
void BackendService::SetDefaultPath(std::string path) { PathOverride() = std::move(path); }
// The constructor looks at this once to decide on its frame hook; changing it later does not alter
// a service already built.
void BackendService::SetSettleEachFrame(bool settle) { Settle() = settle; }
bool BackendService::SettlesEachFrame() { return Settle(); }

std::string BackendService::DefaultPath() {
  if (!PathOverride().empty()) return PathOverride();
  // A variable that is set but empty counts as not set, here and for the two below.
  if (const char* env = std::getenv("TEASHOP_BACKEND"); env && *env) return env;
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    // Without a HOME the store lands under the working directory:
    // ./.local/share/teashop-backend/backend.sqlite3.
    base = fs::path(home && *home ? home : ".") / ".local" / "share";
  }
  return (base / "teashop-backend" / "backend.sqlite3").string();
}

std::string BackendService::DefaultSeedPath() {
  const std::string dir = engine::Resources::resourcesDir();
  // With no resources directory the path is empty, which the constructor takes as "no seed".
  return dir.empty() ? std::string() : (fs::path(dir) / "backend" / "seed.json").string();
}

const char* BackendService::ProviderName(Provider provider) {
  switch (provider) {
    case Provider::Google: return "Google";
    case Provider::Apple: return "Apple";
    case Provider::Facebook: return "Facebook";
  }
  return "";
}

BackendService::BackendService(std::string path, std::string seedPath)
    : path_(std::move(path)), seedPath_(std::move(seedPath)), queue_(&engine::Engine::Get().mainQueue()) {
  // The first job on the worker, so every later job finds backend_ either ready or null. Opening
  // there also keeps a slow disk or server from holding up the thread that builds the service.
  worker_.Post([this] {
    try {
      backend_ = std::make_unique<GameBackend>(OpenStore(path_));
      std::string why;
      // A seed that reports failure only logs a warning; the store stays open and in use.
      if (!seedPath_.empty() && !backend_->Seed(seedPath_, &why)) engine::Log::Warning("BackendService: " + why);
    } catch (const std::exception& ex) {
      openError_ = ex.what();
      // Seed may throw after backend_ was set, so it is cleared here: a null backend_ is what
      // Submit's jobs and RunDirect test for. The text is kept for RunDirect's error.
      backend_.reset();
      engine::Log::Error(std::string("BackendService: the store cannot be opened: ") + ex.what());
    }
  });
  // The hook holds this, so its id is kept for the destructor to remove it.
  if (Settle()) settleHook_ = engine::Engine::Get().AddHook(engine::FramePhase::Input, [this] { WaitIdle(); });
}

BackendService::~BackendService() {
  // An id of -1 means no hook was added. TryGet is used because the engine may already be gone
  // when the last owner lets go of the service.
  if (settleHook_ >= 0) {
    if (engine::Engine* engine = engine::Engine::TryGet()) engine->RemoveHook(settleHook_);
  }
  // Every call already made reaches the store before the worker stops.
  worker_.WaitIdle();
}

void BackendService::WaitIdle() { worker_.WaitIdle(); }

// Posts fn behind the jobs already waiting and blocks until it has run. It must not be called from
// a worker job: the new job would wait for the current one, which is waiting for it. A
// std::exception from fn is caught on the worker and thrown again here as std::runtime_error with
// the same text, so its original type is lost.
void BackendService::RunDirect(const std::function<void(GameBackend&)>& fn) {
  std::string error;
  bool done = false;
  std::mutex m;
  std::condition_variable cv;
  // Capturing by reference works because this function does not return before done is set.
  worker_.Post([&] {
    try {
      if (!backend_) throw std::runtime_error("the store is not open: " + openError_);
      fn(*backend_);
    } catch (const std::exception& ex) {
      error = ex.what();
    }
    // Notifying while holding the lock keeps the waiter from returning, and so from destroying cv
    // and m, until notify_one has finished.
    std::lock_guard l(m);
    done = true;
    cv.notify_one();
  });
  std::unique_lock l(m);
  cv.wait(l, [&] { return done; });
  if (!error.empty()) throw std::runtime_error(error);
}

// Called from the main thread for answers made at once and from the worker for real ones; either
// way the reply runs only from the main queue. The delay is counted by pushing again: framesLeft 2
// goes through the queue with 2, then 1, then 0, and the last pass calls the reply.
void BackendService::Deliver(Reply reply, BackendReply answer, int framesLeft) {
  // The lambda is mutable so that it can move the reply and answer on to the next pass instead of
  // copying them.
  queue_->Push([this, reply = std::move(reply), answer = std::move(answer), framesLeft]() mutable {
    if (framesLeft > 0) {
      Deliver(std::move(reply), std::move(answer), framesLeft - 1);
      return;
    }
    if (!answer.ok) {
      // The error's text only: never a ticket or a token.
      engine::Log::Warning("BackendService: " + answer.errorName + " (" + std::to_string(answer.errorCode) +
                           "): " + answer.errorMessage);
    }
    // A caller that does not care about the outcome may pass an empty reply.
    if (reply) reply(answer);
  });
}

void BackendService::Submit(const std::string& op, Work work, Reply reply) {
  // Copied now because delayFrames_ belongs to the main thread and the job below runs on the
  // worker. A later SetDelayFrames does not change calls already made.
  const int delay = delayFrames_;
  // Tested before the made failures, so calls made offline do not use up their counts.
  if (offline_) {
    Deliver(std::move(reply), Transport("The network is not reachable"), delay);
    return;
  }
  if (auto it = failures_.find(op); it != failures_.end() && it->second.count != 0) {
    // Only positive counts run down. After FailCalls("GetTime", 2) two calls fail as the count
    // goes 2, 1, 0, and the third reaches the worker; a count of -1 stays and fails every call.
    if (it->second.count > 0) --it->second.count;
    const int code = it->second.code;
    BackendReply failed = code == 0 ? Transport("The connection was lost")
                                    : BackendReply{false, code, "MadeFailure", "The call was made to fail"};
    Deliver(std::move(reply), std::move(failed), delay);
    return;
  }
  worker_.Post([this, op, work = std::move(work), reply = std::move(reply), delay]() mutable {
    BackendReply answer;
    try {
      // Tested in the job, not in the call, since only the worker may look at backend_.
      if (!backend_) {
        answer = BackendReply{false, GameBackend::kServiceError, "ServiceUnavailable", "The back end's store is not open"};
      } else {
        answer = work(*backend_);
      }
    } catch (const std::exception& ex) {
      // An exception from the store or the back end becomes an ordinary failed answer, so the
      // reply still runs and the worker goes on with the next job. The op in front tells which
      // call failed.
      answer = BackendReply{false, GameBackend::kServiceError, "ServiceError", op + ": " + ex.what()};
    }
    Deliver(std::move(reply), std::move(answer), delay);
  });
}

// ---- the game back end ----

void BackendService::LoginWithCustomId(const std::string& customId, bool create, Reply reply) {
  // Only the create flag is recorded, not the custom id.
  engine::Recorder::Record("BackendService", "LoginWithCustomId", engine::Recorder::Flag(create));
  Submit("LoginWithCustomId", [customId, create](GameBackend& b) { return b.LoginWithCustomId(customId, create); },
         std::move(reply));
}

void BackendService::LoginWithProvider(Provider provider, const std::string& token, bool create, Reply reply) {
  // The token is left out of the record.
  engine::Recorder::Record("BackendService", "LoginWithProvider",
                           engine::Recorder::Join({ProviderName(provider), engine::Recorder::Flag(create)}));
  Submit("LoginWithProvider",
         [kind = std::string(ProviderKind(provider)), token, create](GameBackend& b) {
           return b.LoginWithProvider(kind, token, create);
         },
         std::move(reply));
}

void BackendService::LinkProvider(const std::string& ticket, Provider provider, const std::string& token, Reply reply) {
  engine::Recorder::Record("BackendService", "LinkProvider", ProviderName(provider));
  Submit("LinkProvider",
         [ticket, kind = std::string(ProviderKind(provider)), token](GameBackend& b) {
           return b.LinkProvider(ticket, kind, token);
         },
         std::move(reply));
}

void BackendService::UpdateUserData(const std::string& ticket, std::map<std::string, std::string> values, Reply reply) {
  std::string keys;
  // Records the keys without their values, joined by spaces: a map with "coins" and "level" gives
  // "coins level". This has to come before values is moved into the job.
  for (const auto& [key, value] : values) keys += (keys.empty() ? "" : " ") + key;
  engine::Recorder::Record("BackendService", "UpdateUserData", keys);
  Submit("UpdateUserData", [ticket, values = std::move(values)](GameBackend& b) { return b.UpdateUserData(ticket, values); },
         std::move(reply));
}

void BackendService::GetUserData(const std::string& ticket, const std::string& playerId, Reply reply) {
  engine::Recorder::Record("BackendService", "GetUserData");
  Submit("GetUserData", [ticket, playerId](GameBackend& b) { return b.GetUserData(ticket, playerId); }, std::move(reply));
}

void BackendService::MintReceipt(const std::string& transactionId, const std::string& productId, Reply reply) {
  Submit("MintReceipt",
         [transactionId, productId](GameBackend& b) {
           // The back end returns the bare receipt text, so the job wraps it in a successful
           // answer. If minting throws, Submit's handler answers with an error instead.
           BackendReply answer;
           answer.ok = true;
           answer.text = b.MintReceipt(transactionId, productId);
           return answer;
         },
         std::move(reply));
}

void BackendService::ValidatePurchase(const std::string& ticket, const std::string& transactionId,
                                      const std::string& productId, const std::string& receipt, const std::string& holder,
                                      Reply reply) {
  engine::Recorder::Record("BackendService", "ValidatePurchase", productId);
  Submit("ValidatePurchase",
         [ticket, transactionId, productId, receipt, holder](GameBackend& b) {
           return b.ValidatePurchase(ticket, transactionId, productId, receipt, holder);
         },
         std::move(reply));
}

void BackendService::ReportPurchaseGranted(const std::string& ticket, const std::string& transactionId,
                                           const std::string& holder, Reply reply) {
  engine::Recorder::Record("BackendService", "ReportPurchaseGranted", transactionId);
  Submit("ReportPurchaseGranted",
         [ticket, transactionId, holder](GameBackend& b) { return b.ReportPurchaseGranted(ticket, transactionId, holder); },
         std::move(reply));
}

void BackendService::GetTitleData(const std::string& ticket, Reply reply) {
  engine::Recorder::Record("BackendService", "GetTitleData");
  Submit("GetTitleData", [ticket](GameBackend& b) { return b.GetTitleData(ticket); }, std::move(reply));
}

void BackendService::GetTitleNews(const std::string& ticket, Reply reply) {
  engine::Recorder::Record("BackendService", "GetTitleNews");
  Submit("GetTitleNews", [ticket](GameBackend& b) { return b.GetTitleNews(ticket); }, std::move(reply));
}

void BackendService::GetCatalogItems(const std::string& ticket, const std::string& catalogVersion, Reply reply) {
  engine::Recorder::Record("BackendService", "GetCatalogItems", catalogVersion);
  Submit("GetCatalogItems", [ticket, catalogVersion](GameBackend& b) { return b.GetCatalogItems(ticket, catalogVersion); },
         std::move(reply));
}

void BackendService::GetUserInventory(const std::string& ticket, const std::string& holder, Reply reply) {
  engine::Recorder::Record("BackendService", "GetUserInventory");
  Submit("GetUserInventory", [ticket, holder](GameBackend& b) { return b.GetUserInventory(ticket, holder); }, std::move(reply));
}

void BackendService::UnlockContainerInstance(const std::string& ticket, const std::string& instanceId, const std::string& holder,
                                             Reply reply) {
  engine::Recorder::Record("BackendService", "UnlockContainerInstance", instanceId);
  Submit("UnlockContainerInstance",
         [ticket, instanceId, holder](GameBackend& b) { return b.UnlockContainerInstance(ticket, instanceId, holder); },
         std::move(reply));
}

void BackendService::AcknowledgeGift(const std::string& ticket, const std::string& instanceId, const std::string& holder,
                                     Reply reply) {
  engine::Recorder::Record("BackendService", "AcknowledgeGift", instanceId);
  Submit("AcknowledgeGift", [ticket, instanceId, holder](GameBackend& b) { return b.AcknowledgeGift(ticket, instanceId, holder); },
         std::move(reply));
}

void BackendService::GetTime(Reply reply) {
  // Takes no ticket, so it can be asked before any login.
  engine::Recorder::Record("BackendService", "GetTime");
  Submit("GetTime", [](GameBackend& b) { return b.GetTime(); }, std::move(reply));
}

// ---- the cloud tables and functions ----

void BackendService::GetItem(const std::string& table, const std::string& key, Reply reply) {
  engine::Recorder::Record("BackendService", "GetItem", engine::Recorder::Join({table, key}));
  Submit("GetItem", [table, key](GameBackend& b) { return b.GetItem(table, key); }, std::move(reply));
}

void BackendService::InvokeFunction(const std::string& ticket, const std::string& name, const std::string& payload,
                                    Reply reply) {
  engine::Recorder::Record("BackendService", "InvokeFunction", engine::Recorder::Join({name, payload}));
  Submit("InvokeFunction", [ticket, name, payload](GameBackend& b) { return b.InvokeFunction(ticket, name, payload); },
         std::move(reply));
}

// ---- the device's sign-in providers ----

std::string BackendService::DeviceAccount(Provider provider) const {
  auto it = accounts_.find(provider);
  // The account a test chose with SetAccount, or "player".
  return it == accounts_.end() ? std::string("player") : it->second;
}

std::string BackendService::RememberedFile(Provider provider) const {
  const std::string data = engine::Application::persistentDataPath();
  // Without a data folder there is no file: nothing is remembered, and SignIn and SignOut skip
  // their file steps.
  if (data.empty()) return {};
  return (fs::path(data) / "platform" / (std::string(ProviderKind(provider)) + ".account")).string();
}

// The account name is the file's first line. A missing file, an unreadable one and an empty one
// all give an empty string, which callers take as "no remembered account".
std::string BackendService::Remembered(Provider provider) const {
  std::string subject;
  if (const std::string file = RememberedFile(provider); !file.empty()) {
    std::ifstream in(file);
    std::getline(in, subject);
  }
  return subject;
}

// Decides the outcome on the main thread from the provider's mode and the remembered account, then
// leaves only the making of the token to the worker. A refused or cancelled sign-in marks the
// provider as signed out but leaves the remembered file in place.
void BackendService::SignIn(Provider provider, bool interactive, Reply reply) {
  engine::Recorder::Record("BackendService", "SignIn",
                           engine::Recorder::Join({ProviderName(provider), engine::Recorder::Flag(interactive)}));
  auto mode = modes_.count(provider) ? modes_.at(provider) : SignInMode::Succeed;
  // Read before the mode is settled, since a silent sign-in depends on it. A mode of Fail is kept
  // even when nothing is remembered.
  const std::string remembered = Remembered(provider);
  // Nobody to ask: without a remembered account the provider's chooser goes unanswered.
  if (!interactive && remembered.empty() && mode == SignInMode::Succeed) mode = SignInMode::Cancel;
  if (mode != SignInMode::Succeed) {
    signedIn_[provider] = false;
    BackendReply answer;
    answer.errorName = mode == SignInMode::Cancel ? "Cancelled" : "SignInFailed";
    answer.errorMessage = mode == SignInMode::Cancel ? "The player cancelled the sign-in" : "The provider refused the sign-in";
    // Sent through Deliver rather than called directly, so the reply comes on a later frame as it
    // does for a success.
    Deliver(std::move(reply), std::move(answer), delayFrames_);
    return;
  }
  // An interactive sign-in takes the device's current account and replaces the remembered one.
  // With "p1" remembered and SetAccount now "p2", a silent sign-in still uses "p1" while an
  // interactive one uses and stores "p2".
  const std::string subject = interactive || remembered.empty() ? DeviceAccount(provider) : remembered;
  if (const std::string file = RememberedFile(provider); !file.empty()) {
    // The error code form does not throw, and a stream that fails to open ignores the write. If
    // the file cannot be written, the sign-in still goes on; it is just not remembered.
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    std::ofstream(file) << subject;
  }
  signedIn_[provider] = true;
  Submit("SignIn",
         [kind = std::string(ProviderKind(provider)), subject](GameBackend& b) {
           BackendReply answer;
           answer.ok = true;
           answer.text = b.MintToken(kind, subject);
           return answer;
         },
         std::move(reply));
}

void BackendService::SignOut(Provider provider) {
  engine::Recorder::Record("BackendService", "SignOut", ProviderName(provider));
  signedIn_[provider] = false;
  std::error_code ec;
  // Removing the file is what makes the sign-out last: otherwise a silent SignIn, or FacebookInit
  // for Facebook, would pick the account up again. A file that is not there is no error for
  // fs::remove.
  if (const std::string file = RememberedFile(provider); !file.empty()) fs::remove(file, ec);
}

bool BackendService::IsSignedIn(Provider provider) const {
  // Uses find because operator[] would add an entry and cannot be used in a const method. A
  // provider not tried yet counts as signed out, and the state is not kept on disk.
  auto it = signedIn_.find(provider);
  return it != signedIn_.end() && it->second;
}

void BackendService::FacebookInit(Reply reply) {
  engine::Recorder::Record("BackendService", "FacebookInit");
  const std::string subject = Remembered(Provider::Facebook);
  // Holding no login is a normal result, not a failure: the answer is ok with its text left unset,
  // and the worker is not involved.
  if (subject.empty()) {
    BackendReply answer;
    answer.ok = true;
    Deliver(std::move(reply), std::move(answer), delayFrames_);
    return;
  }
  signedIn_[Provider::Facebook] = true;
  Submit("FacebookInit",
         [subject](GameBackend& b) {
           BackendReply answer;
           answer.ok = true;
           answer.text = b.MintToken(GameBackend::kFacebook, subject);
           return answer;
         },
         std::move(reply));
}

// ---- the game services ----

void BackendService::ReportAchievement(const std::string& achievementId, Reply reply) {
  engine::Recorder::Record("BackendService", "ReportAchievement", achievementId);
  // Checked before Submit, so a report made while signed out neither reaches the worker nor uses
  // up a made failure.
  if (!IsSignedIn(Provider::Google)) {
    Deliver(std::move(reply), BackendReply{false, GameBackend::kNotAuthorized, "NotSignedIn", "Not signed in to the game services"},
            delayFrames_);
    return;
  }
  Submit("ReportAchievement",
         [subject = DeviceAccount(Provider::Google), achievementId](GameBackend& b) {
           // The token is minted and used inside the same job, so it never passes through the
           // game.
           return b.ReportAchievement(b.MintToken(GameBackend::kGoogle, subject), achievementId);
         },
         std::move(reply));
}

void BackendService::ListAchievements(Reply reply) {
  engine::Recorder::Record("BackendService", "ListAchievements");
  // The same condition as for reports: without a Google sign-in the list is refused, not answered
  // as empty.
  if (!IsSignedIn(Provider::Google)) {
    Deliver(std::move(reply), BackendReply{false, GameBackend::kNotAuthorized, "NotSignedIn", "Not signed in to the game services"},
            delayFrames_);
    return;
  }
  Submit("ListAchievements",
         [subject = DeviceAccount(Provider::Google)](GameBackend& b) {
           return b.ListAchievements(b.MintToken(GameBackend::kGoogle, subject));
         },
         std::move(reply));
}

// ---- tests and support ----

void BackendService::SetSignInMode(Provider provider, SignInMode mode) { modes_[provider] = mode; }
// Takes effect at the next interactive sign-in; a remembered account file is not rewritten here.
void BackendService::SetAccount(Provider provider, std::string subject) { accounts_[provider] = std::move(subject); }
// Replaces any earlier setting for op, so a count of 0 turns its failures off.
void BackendService::FailCalls(const std::string& op, int count, int code) { failures_[op] = Failure{count, code}; }
// Affects calls made from now on; jobs already posted still run and answer as usual.
void BackendService::SetOffline(bool offline) { offline_ = offline; }
// Negative values become 0: -3 means no extra frames.
void BackendService::SetDelayFrames(int frames) { delayFrames_ = frames < 0 ? 0 : frames; }

}  // namespace platform
