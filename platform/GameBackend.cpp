/*
 * Plays the server side of the game's accounts over a BackendStore: it checks a request, calls the
 * store and packs the outcome into a BackendReply. A login turns a custom id or a signed provider
 * token into a player and a random ticket; later calls hand the ticket back and SessionPlayer
 * resolves it to the player. Tokens and purchase receipts are both signed with the one key that
 * SigningKey keeps in the store. Seed fills a new store from a JSON file. A refused request comes
 * back as a reply with an error code.
 */
#include "platform/GameBackend.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/BackendCrypto.h"

namespace platform {

namespace {

// How long a provider token is accepted after it was minted; a session's length is a separate
// limit.
constexpr int64_t kTokenSeconds = 600;

BackendReply Fail(int code, std::string name, std::string message) {
  BackendReply reply;
  reply.errorCode = code;
  reply.errorName = std::move(name);
  reply.errorMessage = std::move(message);
  return reply;
}

BackendReply Ok() {
  BackendReply reply;
  reply.ok = true;
  return reply;
}

int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Makes any text free of dots, so it can stand as one field of a dotted token or receipt: "a.b"
// becomes "612e62".
std::string HexOf(const std::string& text) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

// The reverse of HexOf. Odd lengths and capital digits are refused, so a text has a single
// accepted spelling. Empty input gives an empty text, not nullopt, and the caller has to test for
// that.
std::optional<std::string> TextOfHex(const std::string& hex) {
  if (hex.size() % 2) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int value = 0;
    for (size_t j = i; j < i + 2; ++j) {
      const char c = hex[j];
      value <<= 4;
      if (c >= '0' && c <= '9') value |= c - '0';
      else if (c >= 'a' && c <= 'f') value |= c - 'a' + 10;
      else return std::nullopt;
    }
    out.push_back(static_cast<char>(value));
  }
  return out;
}

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  size_t from = 0;
  // Runs one step past the end so that the last part is closed too. Empty parts are kept: "a..b"
  // gives three parts and an empty text gives one, which lets a caller rely on the count.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == at) {
      parts.push_back(text.substr(from, i - from));
      from = i + 1;
    }
  }
  return parts;
}

// The two counting functions take {"value": code, "increase_count_by": n, "send_id": id}: n is positive and
// at most what one send may carry, and the send id makes a send repeated after a lost answer add once.
struct CountArgs {
  std::string code;
  int64_t by = 0;
  std::string sendId;
};

// Returns nullopt with the reason in why, which must not be null. Parsing is set not to throw, so
// broken JSON arrives as a discarded value.
std::optional<CountArgs> CountPayload(const std::string& payload, int64_t most, std::string* why) {
  const nlohmann::json doc = nlohmann::json::parse(payload, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    *why = "The payload is not a JSON object";
    return std::nullopt;
  }
  const auto value = doc.find("value");
  const auto by = doc.find("increase_count_by");
  const auto id = doc.find("send_id");
  // The integer test also turns away 1.0 and "1": the count has to be written as a whole number.
  if (value == doc.end() || !value->is_string() || by == doc.end() || !by->is_number_integer() || id == doc.end() ||
      !id->is_string()) {
    *why = "The payload needs value, increase_count_by and send_id";
    return std::nullopt;
  }
  CountArgs args{value->get<std::string>(), 0, id->get<std::string>()};
  // A negative count would take from a rival; an unsigned one past the signed range reads as too big.
  if (!by->is_number_unsigned() || by->get<uint64_t>() < 1 || by->get<uint64_t>() > static_cast<uint64_t>(most)) {
    *why = "increase_count_by must be from 1 to " + std::to_string(most);
    return std::nullopt;
  }
  // The value is known to lie between 1 and most here, so the cast back to a signed number loses
  // nothing. With a most of 5, the counts 0, -1 and 6 were all refused above.
  args.by = static_cast<int64_t>(by->get<uint64_t>());
  if (args.sendId.empty() || args.sendId.size() > 200 || args.code.empty() || args.code.size() > 128) {
    *why = "The value or send_id is empty or too long";
    return std::nullopt;
  }
  return args;
}

// Fixed width from year down to second, so comparing two texts as strings compares the times. Time
// 0 gives "19700101000000".
std::string UtcText(std::time_t now) {
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &utc);
  return text;
}

bool Bounded(const std::string& id) { return !id.empty() && id.size() <= 128; }

}  // namespace

GameBackend::GameBackend(std::unique_ptr<BackendStore> store) : store_(std::move(store)) {}

// The time given to the store for sessions and gifts, moved by clockShift_. Token ages use
// NowSeconds directly and do not follow the shift.
std::string GameBackend::UtcNow(int64_t secondsAgo) const {
  return UtcText(static_cast<std::time_t>(NowSeconds() + clockShift_ - secondsAgo));
}

// Guest accounts are stored under this hash, so changing the prefix or the hash would cut every
// one of them off from its id.
std::string GameBackend::CustomSubject(const std::string& customId) { return BackendCrypto::Sha256Hex("custom." + customId); }

std::string GameBackend::SigningKey() {
  // Read from the store once and then kept in memory. A changed key would void every token and
  // receipt already handed out, including receipts of purchases still waiting to be confirmed.
  if (!signingKey_.empty()) return signingKey_;
  if (auto key = store_->GetMeta("signing_key")) {
    signingKey_ = *key;
  } else {
    // Made with the store, never built in: each back end signs with its own.
    signingKey_ = BackendCrypto::RandomHex(32);
    store_->SetMeta("signing_key", signingKey_);
  }
  return signingKey_;
}

bool GameBackend::Seed(const std::string& seedPath, std::string* why) {
  // Two marks, one for the catalogs and one for the rest, so a store that carries only "seeded"
  // still takes the catalogs without loading its other data a second time. With both set the file
  // is not even opened.
  if (store_->GetMeta("seeded") && store_->GetMeta("seeded_catalogs")) return true;
  std::ifstream in(seedPath, std::ios::binary);
  if (!in) {
    if (why) *why = "no seed file " + seedPath;
    return false;
  }
  const nlohmann::json doc = nlohmann::json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(),
                                                   nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    if (why) *why = "the starting data " + seedPath + " is not a JSON object";
    return false;
  }
  // The store keeps texts: a JSON string is taken bare, anything else as its JSON form, so 5
  // becomes "5" and an object stays readable JSON.
  auto text = [](const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); };
  if (!store_->GetMeta("seeded_catalogs")) {
    // {"GiftBox2": [{"item_id", "display_name", "description", "custom_data": {...}}, ...]}
    if (auto it = doc.find("catalogs"); it != doc.end() && it->is_object()) {
      for (const auto& [version, items] : it->items()) {
        if (!items.is_array()) continue;
        for (const auto& row : items) {
          if (!row.is_object() || !row.contains("item_id")) continue;
          store_->PutCatalogItem(version, {text(row["item_id"]), text(row.value("display_name", "")),
                                           text(row.value("description", "")),
                                           row.contains("custom_data") ? text(row["custom_data"]) : std::string()});
        }
      }
    }
    if (auto it = doc.find("catalog_title_data"); it != doc.end() && it->is_object()) {
      for (const auto& [key, value] : it->items()) store_->SetTitleData(key, text(value));
    }
    // Set after the rows, so a run cut off before this point loads the catalogs again at the next
    // start. The "seeded" mark below follows the same order.
    store_->SetMeta("seeded_catalogs", "1");
  }
  if (store_->GetMeta("seeded")) return true;
  if (auto it = doc.find("title_data"); it != doc.end() && it->is_object()) {
    for (const auto& [key, value] : it->items()) store_->SetTitleData(key, text(value));
  }
  if (auto it = doc.find("news"); it != doc.end() && it->is_array()) {
    for (const auto& row : *it) {
      if (!row.is_object()) continue;
      store_->AddNews({text(row.value("id", "")), text(row.value("title", "")), text(row.value("body", ""))});
    }
  }
  if (auto it = doc.find("tables"); it != doc.end() && it->is_object()) {
    for (const auto& [table, items] : it->items()) {
      if (!items.is_object()) continue;
      for (const auto& [key, attributes] : items.items()) {
        // Entries of the wrong shape are skipped one by one, here as in the other sections, and
        // the rest of the file still loads.
        if (!attributes.is_object()) continue;
        BackendStore::Attributes row;
        for (const auto& [name, value] : attributes.items()) row[name] = text(value);
        store_->PutItem(table, key, row);
      }
    }
  }
  if (auto it = doc.find("banned"); it != doc.end() && it->is_array()) {
    for (const auto& row : *it) {
      if (!row.is_object()) continue;
      const std::string provider = row.value("provider", kCustom);
      std::string subject = row.value("subject", "");
      if (subject.empty()) continue;
      // A device id is a credential: kept as its hash, as a login looks it up.
      if (provider == kCustom) subject = CustomSubject(subject);
      auto id = store_->FindIdentity(provider, subject);
      // An identity that has never logged in gets an account now, so the ban is already in place
      // when it first does.
      if (!id) id = store_->CreateAccount(provider, subject);
      store_->SetBanned(*id, true, row.value("reason", ""));
    }
  }
  store_->SetMeta("seeded", "1");
  return true;
}

// The form is provider.subject.issued.random.signature, with the subject in hex. VerifyToken
// counts five parts, so a provider name must hold no dot.
std::string GameBackend::MintToken(const std::string& provider, const std::string& subject) {
  const std::string body = provider + "." + HexOf(subject) + "." + std::to_string(NowSeconds()) + "." +
                           BackendCrypto::RandomHex(8);
  return body + "." + BackendCrypto::HmacSha256Hex(SigningKey(), body);
}

// Returns the subject the token was minted for, or nullopt for any fault, without telling which.
// The provider has to match too, so a token of one provider cannot log in to another.
std::optional<std::string> GameBackend::VerifyToken(const std::string& provider, const std::string& token) {
  const std::vector<std::string> parts = Split(token, '.');
  if (parts.size() != 5 || parts[0] != provider) return std::nullopt;
  const std::string body = parts[0] + "." + parts[1] + "." + parts[2] + "." + parts[3];
  // The signature covers the first four parts exactly as received and is checked before the time
  // or the subject is read from them.
  if (!BackendCrypto::SameText(BackendCrypto::HmacSha256Hex(SigningKey(), body), parts[4])) return std::nullopt;
  int64_t issued = 0;
  // stoll throws both on a text that is no number and on one out of range.
  try {
    issued = std::stoll(parts[2]);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const int64_t age = NowSeconds() - issued;
  // A token may be up to 60 seconds ahead of this clock: one issued at 1000 is accepted from 940
  // to 1600, both included.
  if (age < -60 || age > kTokenSeconds) return std::nullopt;
  auto subject = TextOfHex(parts[1]);
  if (!subject || subject->empty()) return std::nullopt;
  return subject;
}

// The shared end of every login; the caller must have proved the subject before. Without create an
// unknown identity is an error, with it the account is made and the reply's created flag set.
BackendReply GameBackend::LoginIdentity(const std::string& provider, const std::string& subject, bool create) {
  std::optional<std::string> player = store_->FindIdentity(provider, subject);
  bool created = false;
  if (!player) {
    if (!create) return Fail(kAccountNotFound, "AccountNotFound", "User not found");
    player = store_->CreateAccount(provider, subject);
    created = true;
  }
  const std::optional<BackendStore::Account> account = store_->GetAccount(*player);
  if (!account) return Fail(kAccountNotFound, "AccountNotFound", "User not found");
  // The ban holds on the back end itself, whatever the client checks.
  if (account->banned) return Fail(kAccountBanned, "AccountBanned", "The account is banned");
  const std::string ticket = BackendCrypto::RandomHex(32);
  // The store gets only the ticket's hash, while the reply carries the ticket itself, so every
  // later lookup has to hash what the client sends. The last argument is the time kSessionSeconds
  // ago.
  store_->OpenSession(BackendCrypto::Sha256Hex(ticket), *player, UtcNow(), UtcNow(kSessionSeconds));
  BackendReply reply = Ok();
  reply.playerId = *player;
  reply.ticket = ticket;
  reply.created = created;
  return reply;
}

BackendReply GameBackend::LoginWithCustomId(const std::string& customId, bool create) {
  if (customId.empty() || customId.size() > 100) return Fail(kInvalidRequest, "InvalidParams", "The custom id is empty or too long");
  // The id is the guest's only credential, so only its hash is kept; an account an older back end
  // kept under the id itself moves to the hash at its next login.
  const std::string subject = CustomSubject(customId);
  // Moved only when no account stands under the hash yet, so an existing one is not replaced. This
  // has to come before LoginIdentity, which would otherwise find nothing and create a second,
  // empty account.
  if (!store_->FindIdentity(kCustom, subject) && store_->FindIdentity(kCustom, customId)) {
    store_->ReplaceIdentitySubject(kCustom, customId, subject);
  }
  return LoginIdentity(kCustom, subject, create);
}

BackendReply GameBackend::LoginWithProvider(const std::string& provider, const std::string& token, bool create) {
  const std::optional<std::string> subject = VerifyToken(provider, token);
  if (!subject) return Fail(kInvalidIdentityToken, "InvalidIdentityToken", "The " + provider + " token is not valid");
  return LoginIdentity(provider, *subject, create);
}

std::string GameBackend::MintReceipt(const std::string& transactionId, const std::string& productId) {
  // The same ids always give the same receipt, so it can be checked by computing it again and
  // needs no record. Hex keeps the border between the two ids clear. This text has three dotted
  // parts and a token's body four, so neither signature passes for the other.
  return BackendCrypto::HmacSha256Hex(SigningKey(), "receipt." + HexOf(transactionId) + "." + HexOf(productId));
}

// Checks run in order: session, bounds, receipt, and only then the claim, so a request refused
// earlier leaves no claim in the store.
BackendReply GameBackend::ValidatePurchase(const std::string& ticket, const std::string& transactionId,
                                           const std::string& productId, const std::string& receipt,
                                           const std::string& holder) {
  const std::optional<std::string> player = SessionPlayer(ticket);
  if (!player) return Fail(kNotAuthorized, "NotAuthorized", "No session");
  if (!Bounded(transactionId) || !Bounded(productId) || !Bounded(holder)) {
    return Fail(kInvalidRequest, "InvalidParams", "A transaction, product or holder id is out of bounds");
  }
  if (!BackendCrypto::SameText(MintReceipt(transactionId, productId), receipt)) {
    return Fail(kInvalidReceipt, "InvalidReceipt", "The receipt is not the store's");
  }
  BackendReply reply = Ok();
  reply.playerId = *player;
  // An ok reply says the receipt is genuine; created says whether this holder holds the claim. A
  // caller has to look at both before it grants anything.
  reply.created = store_->ClaimPurchase(*player, transactionId, productId, holder) == BackendStore::PurchaseClaim::Held;
  return reply;
}

BackendReply GameBackend::ReportPurchaseGranted(const std::string& ticket, const std::string& transactionId,
                                                const std::string& holder) {
  const std::optional<std::string> player = SessionPlayer(ticket);
  if (!player) return Fail(kNotAuthorized, "NotAuthorized", "No session");
  if (!Bounded(transactionId) || !Bounded(holder)) return Fail(kInvalidRequest, "InvalidParams", "An id is out of bounds");
  // Needs a purchase held by the same player and the same holder, so ValidatePurchase has to come
  // first.
  if (!store_->MarkPurchaseGranted(*player, transactionId, holder)) {
    return Fail(kItemNotFound, "ItemNotFound", "No purchase held for this player and device");
  }
  BackendReply reply = Ok();
  reply.playerId = *player;
  return reply;
}

// Turns a ticket into its player, or nullopt. The session calls above and below start here. The
// store gets the present time and the time kSessionSeconds ago to judge the session's age.
std::optional<std::string> GameBackend::SessionPlayer(const std::string& ticket) {
  if (ticket.empty()) return std::nullopt;
  return store_->SessionPlayer(BackendCrypto::Sha256Hex(ticket), UtcNow(), UtcNow(kSessionSeconds));
}

BackendReply GameBackend::LinkProvider(const std::string& ticket, const std::string& provider, const std::string& token) {
  const std::optional<std::string> player = SessionPlayer(ticket);
  if (!player) return Fail(kNotAuthorized, "NotAuthorized", "No session");
  const std::optional<std::string> subject = VerifyToken(provider, token);
  if (!subject) return Fail(kInvalidIdentityToken, "InvalidIdentityToken", "The " + provider + " token is not valid");
  // Refused when the identity already belongs to a different account; the link is not moved over.
  if (!store_->LinkIdentity(*player, provider, *subject)) {
    return Fail(kLinkedAccountAlreadyClaimed, "LinkedAccountAlreadyClaimed", "The identity belongs to another account");
  }
  BackendReply reply = Ok();
  reply.playerId = *player;
  return reply;
}

BackendReply GameBackend::UpdateUserData(const std::string& ticket, const std::map<std::string, std::string>& values) {
  const std::optional<std::string> player = SessionPlayer(ticket);
  if (!player) return Fail(kNotAuthorized, "NotAuthorized", "No session");
  if (values.empty() || values.size() > kMaxDataKeys) return Fail(kInvalidRequest, "InvalidParams", "Too many or no keys");
  // The whole map is checked before anything is stored, so one bad entry leaves the player's data
  // as it was.
  for (const auto& [key, value] : values) {
    if (key.empty() || key.size() > 64 || value.size() > kMaxValueBytes) {
      return Fail(kInvalidRequest, "InvalidParams", "A key or value is out of bounds");
    }
  }
  store_->UpdateUserData(*player, values);
  BackendReply reply = Ok();
  reply.playerId = *player;
  return reply;
}

BackendReply GameBackend::GetUserData(const std::string& ticket, const std::string& playerId) {
  const std::optional<std::string> player = SessionPlayer(ticket);
  // The player asked for must be the session's own; a foreign id gets the same error as a missing
  // session.
  if (!player || *player != playerId) return Fail(kNotAuthorized, "NotAuthorized", "Only the player's own data");
  BackendReply reply = Ok();
  reply.playerId = *player;
  reply.data = store_->GetUserData(*player);
  return reply;
}

BackendReply GameBackend::GetTitleData(const std::string& ticket) {
  if (!SessionPlayer(ticket)) return Fail(kNotAuthorized, "NotAuthorized", "No session");
  BackendReply reply = Ok();
  reply.data = store_->GetTitleData();
  return reply;
}

BackendReply GameBackend::GetTitleNews(const std::string& ticket) {
  if (!SessionPlayer(ticket)) return Fail(kNotAuthorized, "NotAuthorized", "No session");
  BackendReply reply = Ok();
  reply.news = store_->GetNews();
  return reply;
}

// Needs no session, so a client can ask before it logs in. The text has the form UtcText gives.
BackendReply GameBackend::GetTime() {
  BackendReply reply = Ok();
  reply.text = UtcNow();
  return reply;
}

BackendReply GameBackend::GetCatalogItems(const std::string& ticket, const std::string& catalogVersion) {
  if (!SessionPlayer(ticket)) return Fail(kNotAuthorized, "NotAuthorized", "No session");
  BackendReply reply = Ok();
  reply.catalog = store_->GetCatalog(catalogVersion);
  return reply;
}

BackendReply GameBackend::GetUserInventory(const std::string& ticket, const std::string& holder) {
  const std::optional<std::string> player = SessionPlayer(ticket);
  if (!player) return Fail(kNotAuthorized, "NotAuthorized", "No session");
  // The holder may be empty here, unlike in the purchase calls and AcknowledgeGift; only its
  // length is limited.
  if (holder.size() > 128) return Fail(kInvalidRequest, "InvalidParams", "The holder is too long");
  BackendReply reply = Ok();
  reply.playerId = *player;
  reply.inventory = store_->GetInventory(*player, holder, UtcNow());
  return reply;
}

BackendReply GameBackend::UnlockContainerInstance(const std::string& ticket, const std::string& instanceId,
                                                  const std::string& holder) {
  const std::optional<std::string> player = SessionPlayer(ticket);
  if (!player) return Fail(kNotAuthorized, "NotAuthorized", "No session");
  if (!Bounded(instanceId) || holder.size() > 128) return Fail(kInvalidRequest, "InvalidParams", "An id is out of bounds");
  // The present time goes along with the request, and whatever reason the store has to refuse is
  // reported as one error, ItemNotFound.
  if (!store_->ConsumeItem(*player, instanceId, holder, UtcNow())) {
    return Fail(kItemNotFound, "ItemNotFound", "No such gift in the player's inventory");
  }
  BackendReply reply = Ok();
  reply.playerId = *player;
  return reply;
}

// Follows UnlockContainerInstance: it drops the store's note that this holder consumed the gift.
// The holder must be named, since the note is looked up by it.
BackendReply GameBackend::AcknowledgeGift(const std::string& ticket, const std::string& instanceId, const std::string& holder) {
  const std::optional<std::string> player = SessionPlayer(ticket);
  if (!player) return Fail(kNotAuthorized, "NotAuthorized", "No session");
  if (!Bounded(instanceId) || !Bounded(holder)) return Fail(kInvalidRequest, "InvalidParams", "An id is out of bounds");
  if (!store_->ForgetConsumed(*player, instanceId, holder)) {
    return Fail(kItemNotFound, "ItemNotFound", "No gift consumed for this holder");
  }
  return Ok();
}

// Takes a player id and no ticket, so it is a call for the back end's own side and not for a
// client's session.
bool GameBackend::SendGift(const std::string& playerId, const std::string& itemId, std::string instanceId,
                           const std::string& expiration) {
  // An empty id is replaced by a random one; a given id has to be 1 to 128 characters long or
  // nothing is granted.
  if (instanceId.empty()) instanceId = BackendCrypto::RandomHex(8);
  if (!Bounded(instanceId)) return false;
  return store_->GrantItem(playerId, kGiftCatalog, itemId, instanceId, expiration);
}

// The reply is ok even when the table has no such row, so a caller tests item as well, as
// BackendVersionService does. No session is needed.
BackendReply GameBackend::GetItem(const std::string& table, const std::string& key) {
  BackendReply reply = Ok();
  reply.item = store_->GetItem(table, key);
  return reply;
}

BackendReply GameBackend::InvokeFunction(const std::string& ticket, const std::string& name, const std::string& payload) {
  // Every function answers only a session: the counts change, and the ban check tells of an account.
  const std::optional<std::string> player = SessionPlayer(ticket);
  if (!player) return Fail(kNotAuthorized, "NotAuthorized", "No session");
  // The two counters share one path and differ in the table and in the most one send may add.
  if (name == "Vote" || name == "event_new_material") {
    const bool vote = name == "Vote";
    std::string why;
    const auto args = CountPayload(payload, vote ? kMostVotesASend : kMostTeasASend, &why);
    if (!args) return Fail(kInvalidRequest, "InvalidPayload", why);
    const char* table = vote ? "SeasonPass" : "MiniQuest";
    // The send id is the player's own: another's ids can neither block nor repeat this player's sends.
    if (!store_->AddToAttributeOnce(table, args->code, "Count", args->by, *player + "/" + args->sendId)) {
      return Fail(kInvalidRequest, "ItemNotFound", "No countable item " + args->code + " in " + table);
    }
    BackendReply reply = Ok();
    reply.text = nlohmann::json{{"ok", true}}.dump();
    return reply;
  }
  if (name == "check_ban:prod") {
    const nlohmann::json doc = nlohmann::json::parse(payload, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("id") || !doc["id"].is_string()) {
      return Fail(kInvalidRequest, "InvalidPayload", "The payload needs id");
    }
    // The id in the payload has to be the session's own player, so one account cannot ask about
    // another.
    if (doc["id"].get<std::string>() != *player) return Fail(kNotAuthorized, "NotAuthorized", "Only the session's own account");
    const std::optional<BackendStore::Account> account = store_->GetAccount(*player);
    // A login already refuses a banned account, so this tells of a ban set while a session was
    // open. A missing account reads as not banned with an empty reason.
    nlohmann::json answer{{"isBanned", account && account->banned},
                          {"reason", account ? account->banReason : std::string()},
                          {"bannedAt", ""},
                          {"banDurationHours", 0},
                          {"bannedBy", ""}};
    BackendReply reply = Ok();
    reply.text = answer.dump();
    return reply;
  }
  return Fail(kFunctionNotFound, "ResourceNotFoundException", "Function not found: " + name);
}

BackendReply GameBackend::ReportAchievement(const std::string& googleToken, const std::string& achievementId) {
  // Achievements hang on the provider's subject and not on a player or session, so the token
  // itself is checked at each call and has to be fresh by VerifyToken's limits.
  const std::optional<std::string> subject = VerifyToken(kGoogle, googleToken);
  if (!subject) return Fail(kInvalidIdentityToken, "InvalidIdentityToken", "Not signed in to the game services");
  store_->AddAchievement(*subject, achievementId);
  return Ok();
}

BackendReply GameBackend::ListAchievements(const std::string& googleToken) {
  const std::optional<std::string> subject = VerifyToken(kGoogle, googleToken);
  if (!subject) return Fail(kInvalidIdentityToken, "InvalidIdentityToken", "Not signed in to the game services");
  BackendReply reply = Ok();
  // Each achievement reported for the subject is listed with the same text as its value; one that
  // was not reported is simply absent from the map.
  for (const std::string& id : store_->Achievements(*subject)) reply.data[id] = "100";
  return reply;
}

}  // namespace platform
