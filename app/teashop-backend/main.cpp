// teashop-backend: the back end's support tool: lists players, shows and edits a player's data, bans and
// unbans, sets title data, news, cloud table items and the global version, lists the gift catalogue and
// sends its gifts to a player, lists the store transactions, and deletes the accounts their players asked to remove. Works on the same store file as the game.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/BackendService.h"
#include "platform/GameBackend.h"

namespace {

// The separator goes ahead of a part once out holds text, so there is no trailing comma: {"a:1",
// "b:2"} gives "a:1,b:2", and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : ",") + p;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"teashop-backend: support tool of the Tea Shop back end (its SQLite store)"};
  // Exactly one subcommand must be given. The dispatch chain below relies on this: it runs the
  // branch whose subcommand was parsed and has no final else.
  app.require_subcommand(1);
  std::string path;
  std::string seed;
  app.add_option("--backend", path, "The store: an SQLite file or a postgresql:// URI (default: $TEASHOP_BACKEND, else "
                                    "teashop-backend/backend.sqlite3 under the XDG data home)");
  app.add_option("--seed", seed, "A seed file to load into a store that has none yet (title data, news, tables, bans); "
                                "default: the game's, ../resources/backend/seed.json beside this program");

  auto* players = app.add_subcommand("players", "List the players: id, banned, identities (provider:subject)");

  // Several subcommands bind their arguments to the same strings, which works because one run
  // parses a single subcommand. key, for instance, is the data key of show and set-data, the item
  // key of item and the ID of news. An optional argument that was left out stays empty, and the
  // code below reads that as "not given".
  std::string player;
  std::string key;
  std::string value;
  std::string reason;
  auto* show = app.add_subcommand("show", "Show a player's data keys and sizes, or one key's value");
  show->add_option("PLAYER", player)->required();
  show->add_option("KEY", key);

  auto* setData = app.add_subcommand("set-data", "Set one key of a player's data");
  setData->add_option("PLAYER", player)->required();
  setData->add_option("KEY", key)->required();
  setData->add_option("VALUE", value)->required();

  auto* ban = app.add_subcommand("ban", "Ban a player: every login is refused and the ban check answers isBanned");
  ban->add_option("PLAYER", player)->required();
  ban->add_option("--reason", reason, "Why (kept with the ban)");
  auto* unban = app.add_subcommand("unban", "Lift a player's ban");
  unban->add_option("PLAYER", player)->required();

  auto* titleData = app.add_subcommand("title-data", "Set one title data key");
  titleData->add_option("KEY", key)->required();
  titleData->add_option("VALUE", value)->required();

  std::string title;
  std::string body;
  auto* news = app.add_subcommand("news", "Add or replace a news item");
  news->add_option("ID", key)->required();
  news->add_option("TITLE", title)->required();
  news->add_option("BODY", body)->required();

  // CLI11 writes to the variable when the option is given, so this initial value is the default.
  std::string platformName = "Android";
  auto* version = app.add_subcommand("version", "Set the global version of a platform (the splash asks for \"Android\")");
  version->add_option("VERSION", value)->required();
  version->add_option("--platform", platformName, "The platform (default Android)");

  std::string table;
  std::vector<std::string> attributes;
  auto* item = app.add_subcommand("item", "Show a cloud table item, or replace it with NAME=VALUE attributes");
  item->add_option("TABLE", table)->required();
  item->add_option("KEY", key)->required();
  // The list takes the arguments left after KEY, and whether it is empty decides between showing
  // the item and replacing it.
  item->add_option("ATTRIBUTES", attributes, "NAME=VALUE ...");

  auto* catalog = app.add_subcommand("catalog", "List the gift catalogue (GiftBox2): item id, display name, custom data");
  std::string itemId;
  std::string description;
  std::string customData;
  auto* catalogItem = app.add_subcommand("catalog-item", "Add or replace an item of the gift catalogue");
  catalogItem->add_option("ITEM", itemId)->required();
  catalogItem->add_option("NAME", title, "Its display name (the letter's title when the record names none)")->required();
  catalogItem->add_option("CUSTOM_DATA", customData, "The gift record, a JSON object of texts")->required();
  catalogItem->add_option("--description", description, "Its description (the letter's text when the record names none)");
  std::string expiration;
  std::string instanceId;
  auto* gift = app.add_subcommand("gift", "Send a gift of the catalogue to a player (it becomes a letter at their next login)");
  gift->add_option("PLAYER", player)->required();
  gift->add_option("ITEM", itemId)->required();
  gift->add_option("--expire", expiration, "Its end, yyyyMMddHHmmss UTC (default: none)");
  gift->add_option("--id", instanceId, "Its instance id (default: a new one)");
  auto* inventory = app.add_subcommand("inventory", "List a player's gifts still in the box: instance id, item id, expiry, state");
  inventory->add_option("PLAYER", player)->required();
  auto* purchases = app.add_subcommand("purchases", "List the store transactions: id, player, product, device, held or granted");

  auto* purge = app.add_subcommand("purge-removed", "Delete every account whose player asked for its removal");

  // Returns from main on a parse error or --help with CLI11's own message and exit code, so the
  // store is not opened for a malformed command line.
  CLI11_PARSE(app, argc, argv);
  if (path.empty()) path = platform::BackendService::DefaultPath();
  // Seeded as the game would seed it, so the game's first start does not write over what support set.
  if (seed.empty()) {
    // On Linux this link leads to the running program, so the seed is found whatever the working
    // directory is. With the program at /opt/tea/bin/teashop-backend the path is
    // /opt/tea/bin/../resources/backend/seed.json, normalised to
    // /opt/tea/resources/backend/seed.json.
    std::error_code ec;
    const auto beside = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / ".." / "resources" / "backend" / "seed.json";
    // When the link cannot be read, the empty path would turn into one relative to the working
    // directory, so ec must be checked first. If no file is found, seed stays empty and seeding is
    // skipped without an error.
    if (!ec && std::filesystem::exists(beside)) seed = beside.lexically_normal().string();
  }
  try {
    platform::GameBackend backend(platform::BackendService::OpenStore(path));
    platform::BackendStore& store = backend.store();
    // Runs ahead of the chosen subcommand, listings included, so even a command that just reads
    // goes through seeding. A seed that fails to load ends the run before the subcommand starts.
    if (!seed.empty()) {
      std::string why;
      if (!backend.Seed(seed, &why)) throw std::runtime_error(why);
    }
    // Reads the parsed PLAYER through the capture. Branches call it first, so a mistyped id fails
    // with a clear message before data is read or written under it.
    auto needPlayer = [&] {
      if (!store.GetAccount(player)) throw std::runtime_error("no player " + player);
    };
    if (*players) {
      for (const auto& account : store.ListAccounts()) {
        std::cout << account.playerId << "\t" << (account.banned ? "banned" : "-") << "\t" << Join(account.identities) << "\n";
      }
    } else if (*show) {
      needPlayer();
      const auto data = store.GetUserData(player);
      // Without KEY the values are left out and their byte counts shown; with it the bare value is
      // printed, and an absent key is an error rather than an empty line.
      if (key.empty()) {
        for (const auto& [k, v] : data) std::cout << k << "\t" << v.size() << " bytes\n";
      } else if (auto it = data.find(key); it != data.end()) {
        std::cout << it->second << "\n";
      } else {
        throw std::runtime_error("player " + player + " has no " + key);
      }
    } else if (*setData) {
      needPlayer();
      store.UpdateUserData(player, {{key, value}});
    } else if (*ban || *unban) {
      // One branch serves both commands: ban->parsed() is true for ban and false for unban, and
      // reason stays empty for unban, which has no --reason. needPlayer is not used here because a
      // false result already reports the unknown player.
      if (!store.SetBanned(player, ban->parsed(), reason)) throw std::runtime_error("no player " + player);
    } else if (*titleData) {
      store.SetTitleData(key, value);
    } else if (*news) {
      store.AddNews({key, title, body});
    } else if (*version) {
      // The platform name is both the item's key and its "Platform" attribute. "version 1.2"
      // therefore writes the item Android with Platform=Android and Version=1.2, which "item
      // GlobalVersion Android" shows.
      store.PutItem("GlobalVersion", platformName, {{"Platform", platformName}, {"Version", value}});
    } else if (*item) {
      if (attributes.empty()) {
        const auto found = store.GetItem(table, key);
        if (!found) throw std::runtime_error("no item " + key + " in " + table);
        for (const auto& [name, v] : *found) std::cout << name << "=" << v << "\n";
      } else {
        // The row starts empty and is not merged with the stored item, so name every attribute the
        // item should have. It is written after the whole list has parsed, so one malformed
        // argument leaves the item as it was.
        platform::BackendStore::Attributes row;
        for (const std::string& a : attributes) {
          // Splits at the first '=', so a value may contain more of them: "Query=a=b" gives Query
          // the value "a=b", and "Note=" gives an empty value. "=x" and "x" are refused for want
          // of a name or a sign. A repeated name keeps its last value.
          const size_t at = a.find('=');
          if (at == std::string::npos || at == 0) throw std::runtime_error("expected NAME=VALUE, found '" + a + "'");
          row[a.substr(0, at)] = a.substr(at + 1);
        }
        store.PutItem(table, key, row);
      }
    } else if (*catalog) {
      for (const auto& c : store.GetCatalog(platform::GameBackend::kGiftCatalog)) {
        std::cout << c.itemId << "\t" << c.displayName << "\t" << c.customData << "\n";
      }
    } else if (*catalogItem) {
      store.PutCatalogItem(platform::GameBackend::kGiftCatalog, {itemId, title, description, customData});
    } else if (*gift) {
      needPlayer();
      if (!backend.SendGift(player, itemId, instanceId, expiration)) {
        throw std::runtime_error("no gift sent: no item " + itemId + " in the catalogue, or the id is taken");
      }
    } else if (*inventory) {
      needPlayer();
      // The gifts not taken yet; a taken one waits for the device that took it, out of the box.
      for (const auto& i : store.GetInventory(player, "", "")) {
        std::cout << i.instanceId << "\t" << i.itemId << "\t" << (i.expiration.empty() ? "-" : i.expiration) << "\theld\n";
      }
    } else if (*purchases) {
      for (const auto& p : store.ListPurchases()) {
        std::cout << p.transactionId << "\t" << p.playerId << "\t" << p.productId << "\t" << p.holder << "\t"
                  << (p.granted ? "granted" : "held") << "\n";
      }
    } else if (*purge) {
      int removed = 0;
      for (const auto& account : store.ListAccounts()) {
        // The presence of the key marks the account, whatever its value. The && keeps
        // DeleteAccount from being called on unmarked accounts, and an account is reported and
        // counted when the deletion returns true.
        if (store.GetUserData(account.playerId).count("RemoveAccount") && store.DeleteAccount(account.playerId)) {
          std::cout << "removed " << account.playerId << "\n";
          ++removed;
        }
      }
      std::cout << removed << " account(s) removed\n";
    }
  } catch (const std::exception& ex) {
    // The branches report failure by throwing, which ends here with exit code 1. Errors go to
    // standard error, so a script reading the tab-separated listings from standard output does not
    // mix them up.
    std::cerr << "teashop-backend: " << ex.what() << "\n";
    return 1;
  }
  return 0;
}
