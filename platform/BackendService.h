// The online services as the game reaches them: the game back end, the cloud tables and functions, the
// device's sign-in providers (Google, Apple, Facebook) and the game services' achievements. Every call
// returns at once; its work runs on one worker thread against the back end's store, and the answer runs on
// the main thread on a later frame, never inside the call. One service per running engine.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/GameBackend.h"
#include "platform/WorkerThread.h"

namespace engine {
class MainThreadQueue;
}

namespace platform {

class BackendService {
 public:
  using Reply = std::function<void(const BackendReply&)>;
  enum class Provider { Google, Apple, Facebook };
  // How the device's provider answers a sign-in.
  enum class SignInMode { Succeed, Fail, Cancel };

  // The running engine's service: the one installed, else one on DefaultPath() made on first use.
  static BackendService& Current();
  static void Install(std::shared_ptr<BackendService> service);
  // The store: the one set here (the --backend option), else the environment's TEASHOP_BACKEND, else
  // teashop-backend/backend.sqlite3 under the XDG data home (beside, never inside, the game's data folder).
  // A "postgresql://" connection URI in its place is a PostgreSQL server.
  static void SetDefaultPath(std::string path);
  static std::string DefaultPath();
  // Scripted runs: each frame first waits for the worker to finish what was asked, so every answer comes
  // exactly one frame after its call whatever the machine's speed (never in a played game).
  static void SetSettleEachFrame(bool settle);
  // Whether scripted runs asked for that; the other workers of outside services follow it too.
  static bool SettlesEachFrame();
  // The seed of a new store: backend/seed.json of the resources.
  static std::string DefaultSeedPath();
  static const char* ProviderName(Provider provider);
  // The store a path names: a PostgreSQL connection URI ("postgresql://...") or an SQLite file.
  static std::unique_ptr<BackendStore> OpenStore(const std::string& where);

  // Opens the store on the worker; a store that cannot be opened answers every call with an error.
  BackendService(std::string path, std::string seedPath);
  // Finishes every call already made, then stops the worker.
  ~BackendService();
  BackendService(const BackendService&) = delete;
  BackendService& operator=(const BackendService&) = delete;

  // ---- the game back end ----
  void LoginWithCustomId(const std::string& customId, bool create, Reply reply);
  void LoginWithProvider(Provider provider, const std::string& token, bool create, Reply reply);
  void LinkProvider(const std::string& ticket, Provider provider, const std::string& token, Reply reply);
  void UpdateUserData(const std::string& ticket, std::map<std::string, std::string> values, Reply reply);
  void GetUserData(const std::string& ticket, const std::string& playerId, Reply reply);
  void GetTitleData(const std::string& ticket, Reply reply);
  void GetTitleNews(const std::string& ticket, Reply reply);
  void GetTime(Reply reply);
  // The gift box (GameBackend's calls of the same names); holder names this device.
  void GetCatalogItems(const std::string& ticket, const std::string& catalogVersion, Reply reply);
  void GetUserInventory(const std::string& ticket, const std::string& holder, Reply reply);
  void UnlockContainerInstance(const std::string& ticket, const std::string& instanceId, const std::string& holder, Reply reply);
  void AcknowledgeGift(const std::string& ticket, const std::string& instanceId, const std::string& holder, Reply reply);
  // The store's receipt of a transaction (the local billing's signer), the check of a purchase for this
  // device (holder) and the report of its grant (GameBackend's calls of the same names).
  void MintReceipt(const std::string& transactionId, const std::string& productId, Reply reply);
  void ValidatePurchase(const std::string& ticket, const std::string& transactionId, const std::string& productId,
                        const std::string& receipt, const std::string& holder, Reply reply);
  void ReportPurchaseGranted(const std::string& ticket, const std::string& transactionId, const std::string& holder,
                             Reply reply);

  // ---- the cloud tables and functions ----
  void GetItem(const std::string& table, const std::string& key, Reply reply);
  // A function of the session's player (GameBackend::InvokeFunction).
  void InvokeFunction(const std::string& ticket, const std::string& name, const std::string& payload, Reply reply);

  // ---- the device's sign-in providers ----
  // A sign-in answers the provider's token in text; a cancelled one errorName "Cancelled". The device
  // remembers a successful sign-in (the account, never a token) until the sign-out; a sign-in the game
  // starts without asking the player (interactive false) succeeds only when one is remembered.
  void SignIn(Provider provider, bool interactive, Reply reply);
  void SignOut(Provider provider);
  bool IsSignedIn(Provider provider) const;
  // The Facebook platform's start: answers a fresh access token when the device still holds a Facebook
  // login, else an empty text.
  void FacebookInit(Reply reply);

  // ---- the game services (reports need a Google sign-in) ----
  void ReportAchievement(const std::string& achievementId, Reply reply);
  void ListAchievements(Reply reply);

  // ---- tests and support ----
  void SetSignInMode(Provider provider, SignInMode mode);
  // The device's account of the provider (default "player").
  void SetAccount(Provider provider, std::string subject);
  // The next count calls named op (as recorded: "LoginWithCustomId", "UpdateUserData", ...) fail with the
  // code (0: the network); a negative count fails every one.
  void FailCalls(const std::string& op, int count, int code = 0);
  // Without the network every call fails as a transport failure.
  void SetOffline(bool offline);
  // Answers wait this many frames more than the one they need.
  void SetDelayFrames(int frames);
  // Runs fn on the worker against the back end, waiting for it (tests and scenario commands, never the game).
  void RunDirect(const std::function<void(GameBackend&)>& fn);
  // Waits until the worker has finished every call made so far.
  void WaitIdle();
  const std::string& path() const { return path_; }

 private:
  using Work = std::function<BackendReply(GameBackend&)>;
  void Submit(const std::string& op, Work work, Reply reply);
  void Deliver(Reply reply, BackendReply answer, int framesLeft);
  std::string DeviceAccount(Provider provider) const;
  std::string RememberedFile(Provider provider) const;
  std::string Remembered(Provider provider) const;

  std::string path_;
  std::string seedPath_;
  engine::MainThreadQueue* queue_ = nullptr;

  std::unique_ptr<GameBackend> backend_;  // worker only
  std::string openError_;                 // worker only

  // main thread only
  struct Failure {
    int count = 0;
    int code = 0;
  };
  std::map<std::string, Failure> failures_;
  bool offline_ = false;
  int delayFrames_ = 0;
  std::map<Provider, SignInMode> modes_;
  std::map<Provider, std::string> accounts_;
  std::map<Provider, bool> signedIn_;

  int settleHook_ = -1;
  // Last, so it stops (finishing its jobs) before the state they use goes.
  WorkerThread worker_;
};

}  // namespace platform
