/*
 * Turns the gifts that the back end holds for the player into mailbox letters, ledger grants or
 * item changes, and shows the title news. The load is a chain in which each reply starts the next
 * request: title data, catalogue, inventory, then Gift_Step. That order matters because Read_Gift
 * needs the first two to read an inventory item. Replies in the chain hold a reference to the
 * owner and reach the box through it. Taking a gift is a separate pair of calls: Post_Complete
 * consumes it under this device's name, and Acknowledge_Gift lets the back end forget it once the
 * grant is kept.
 */
#include "game/online/GiftBox.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonNode.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/MailGiftLedger.h"
#include "game/mainscreen/UI_Post.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "platform/BackendService.h"

namespace game {

namespace {

using Reply = platform::BackendReply;
using InventoryItem = platform::BackendStore::InventoryItem;

platform::BackendService& Backend() { return platform::BackendService::Current(); }

std::string LanguageName() { return LanguageManager::Name(LanguageManager::instance()->CURRENT_LANGUAGE()); }

// Cuts at each comma and keeps empty parts, so that item names and counts written as two lists
// stay matched by position: "a,,b" gives "a", "" and "b". Spaces are not trimmed, and an empty
// text gives one empty part, not none.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  // The loop runs one step past the last character, so the end of the text closes the last part as
  // a comma would.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ',') {
      parts.push_back(text.substr(from, i - from));
      from = i + 1;
    }
  }
  return parts;
}

// A count that is not a whole number reads as 0.
int CountOf(const std::string& text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12" reads as 12, but "12x" stops early and reads as 0, as do
  // an empty text and a number too large for an int. A minus sign is accepted, so "-3" reads as
  // -3.
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Missing and empty platforms are this one's, as is "AOS".
bool ThisPlatform(const std::string& platform) { return platform.empty() || platform == "AOS"; }

// A null value comes back as an empty string, so a caller that must tell an absent key from an
// empty one has to test the key first.
std::string Field(const JsonNode& record, const char* name) {
  const JsonNode value = record[name];
  return value.IsNull() ? std::string() : value.Value();
}

// The letter's own type and platform are not carried over: the ledger gets every consumed gift as
// a plain letter.
UI_Post::MAILINFO InfoOf(const GiftBox::Letter& letter) {
  UI_Post::MAILINFO info;
  info.m_id = letter.m_id;
  info.m_title = letter.m_title;
  info.m_type = UI_Post::TYPE::letter;
  info.m_imageName = letter.m_image;
  info.m_context = letter.m_context;
  info.m_itemNames = letter.m_itemNames;
  info.m_itemCounts = letter.m_itemCounts;
  info.m_expireDate = letter.m_expire;
  return info;
}

}  // namespace

// Reading the inventory, taking a gift and acknowledging it must all pass this same string, since
// the back end keeps consumed gifts under it.
std::string GiftBox::Holder() { return engine::Application::deviceUniqueIdentifier(); }

// Builds the texts in layers, later ones replacing earlier ones: first the catalogue description
// and the item's display name, then the record's own texts per language, then title data entries.
// The why pointer must not be null; it is written when no letter is returned.
std::optional<GiftBox::Letter> GiftBox::Read_Gift(const InventoryItem& item, const platform::BackendStore::CatalogItem* catalog,
                                                  const std::map<std::string, std::string>& titleData,
                                                  const std::string& language, std::string* why) {
  if (!catalog) {
    *why = "its item " + item.itemId + " is not in the catalogue";
    return std::nullopt;
  }
  std::string error;
  const JsonNode record = JsonNode::ParseStrict(catalog->customData, error);
  if (!record.IsObject()) {
    *why = "its custom data is no JSON object" + (error.empty() ? "" : ": " + error);
    return std::nullopt;
  }
  // A key set to null counts as absent, so a record with a null Language is open to every
  // language.
  const auto has = [&record](const char* name) { return record.HasKey(name) && !record[name].IsNull(); };
  if (has("Language") && Field(record, "Language") != language) {
    *why = "it is for another language";
    return std::nullopt;
  }
  Letter letter;
  letter.m_id = item.instanceId;
  letter.m_context = catalog->description;
  // Without Items the names and counts both stay unset. With Items but no Counts, the counts are
  // set to an empty list. Counts of "5,x" become 5 and 0.
  if (has("Items")) {
    letter.m_itemNames = Split(Field(record, "Items"));
    std::vector<int> counts;
    if (has("Counts")) {
      for (const std::string& count : Split(Field(record, "Counts"))) counts.push_back(CountOf(count));
    }
    letter.m_itemCounts = std::move(counts);
  }
  // This one key marks a record that carries its own texts, whatever the current language is. The
  // language name is then added to "Title" and "Content" to find them, and a text missing for that
  // language comes out empty.
  if (has("Titlekor")) {
    letter.m_context = Field(record, ("Content" + language).c_str());
    letter.m_title = Field(record, ("Title" + language).c_str());
  } else {
    letter.m_title = item.displayName;
  }
  // Title data keys are a stem, an underscore and the language name: stem "Gift1" in language
  // "kor" is looked up as "Gift1_kor".
  const auto titleEntry = [&](const std::string& stem) -> std::optional<std::string> {
    auto it = titleData.find(stem + "_" + language);
    if (it == titleData.end()) return std::nullopt;
    return it->second;
  };
  if (has("Content")) {
    const std::string stem = Field(record, "Content");
    if (auto entry = titleEntry(stem)) letter.m_context = *entry;
    else letter.m_context = stem == "Remove" || stem == "StarterPack" ? stem : std::string();
  }
  // A Title key without an entry for this language clears the title found above, which makes the
  // check below turn the gift down. This holds for action gifts too, though their title is not
  // shown.
  if (has("Title")) letter.m_title = titleEntry(Field(record, "Title")).value_or("");
  if (letter.m_title.empty()) {
    *why = "it has no title in this language";
    return std::nullopt;
  }
  letter.m_type = Field(record, "Type");
  letter.m_image = Field(record, "Image");
  letter.m_platform = Field(record, "Platform");
  if (!item.expiration.empty()) letter.m_expire = TextFormat::ParseDate(item.expiration, "yyyyMMddHHmmss");
  return letter;
}

// ---- the load chain ------------------------------------------------------------------------------

void GiftBox::Get_TitleData() {
  engine::Recorder::Record("ServerManager", "Get_TitleData");
  // The reply may arrive after the owner is gone. The reference then tests false and the callback
  // leaves before it touches the box.
  engine::Ref<ServerManager> self(m_owner);
  Backend().GetTitleData(m_owner->Session_Ticket(), [self](const Reply& reply) {
    if (!self) return;
    GiftBox& box = self->Gifts();
    if (!reply.ok) {
      self->OnServerError(reply);
      return;
    }
    engine::Log::Info("ServerManager: title data of " + std::to_string(reply.data.size()) + " key(s)");
    // Stored before the next request goes out, since the letters are read from this map at the end
    // of the chain.
    box.m_dicTitleData = reply.data;
    box.OpenCatalog();
  });
}

void GiftBox::OpenCatalog() {
  engine::Ref<ServerManager> self(m_owner);
  Backend().GetCatalogItems(m_owner->Session_Ticket(), platform::GameBackend::kGiftCatalog, [self](const Reply& reply) {
    if (!self) return;
    GiftBox& box = self->Gifts();
    if (!reply.ok) {
      self->OnServerError(reply);
      return;
    }
    engine::Log::Info("ServerManager: gift catalogue of " + std::to_string(reply.catalog.size()) + " item(s)");
    // Each load replaces the catalogue: a second login in the same scene reads it afresh.
    box.m_listCatalog.clear();
    // The first entry wins when the catalogue lists the same item id twice, because emplace does
    // not replace.
    for (const auto& item : reply.catalog) box.m_listCatalog.emplace(item.itemId, item);
    box.GetInventory();
  });
}

void GiftBox::GetInventory() {
  engine::Ref<ServerManager> self(m_owner);
  Backend().GetUserInventory(m_owner->Session_Ticket(), Holder(), [self](const Reply& reply) {
    if (!self) return;
    // A failure here ends the chain with a warning and is not passed to OnServerError, unlike the
    // two steps before it. The title data and catalogue already loaded stay in place.
    if (!reply.ok) {
      engine::Log::Warning("ServerManager: the inventory cannot be read: " + reply.errorName);
      return;
    }
    self->Gifts().Gift_Step(reply.inventory);
  });
}

// Goes over the inventory twice. The first pass collects consumed gifts for the ledger; the second
// turns the remaining ones into actions or letters. A gift that is skipped in the second pass is
// not consumed, so a later load can look at it again.
void GiftBox::Gift_Step(const std::vector<InventoryItem>& inventory) {
  const std::string language = LanguageName();
  // The pointer leads into m_listCatalog and holds until the next load clears it. Read_Gift copies
  // what it needs, so nothing keeps the pointer afterwards.
  const auto catalogItem = [this](const std::string& id) -> const platform::BackendStore::CatalogItem* {
    auto it = m_listCatalog.find(id);
    return it == m_listCatalog.end() ? nullptr : &it->second;
  };
  // Gifts this device consumed and may not have granted: the ledger grants those it has not.
  std::vector<UI_Post::MAILINFO> consumed;
  for (const InventoryItem& item : inventory) {
    if (!item.consumed) continue;
    std::string why;
    if (auto letter = Read_Gift(item, catalogItem(item.itemId), m_dicTitleData, language, &why)) {
      consumed.push_back(InfoOf(*letter));
    } else {
      engine::Log::Warning("ServerManager: consumed gift " + item.instanceId + " cannot be read (" + why + "); let go");
      Acknowledge_Gift(item.instanceId, nullptr);
    }
  }
  MailGiftLedger::Complete(consumed);

  UI_Post* post = UI_Post::Get();
  std::set<std::string> packages;
  ItemManager* items = ItemManager::instance();
  for (const InventoryItem& item : inventory) {
    if (item.consumed) continue;
    std::string why;
    std::optional<Letter> letter = Read_Gift(item, catalogItem(item.itemId), m_dicTitleData, language, &why);
    if (!letter) {
      engine::Log::Info("ServerManager: gift " + item.instanceId + " skipped: " + why);
      continue;
    }
    // A package is known by the first of its item names. One that lists no names passes this block
    // and goes on as an ordinary letter.
    if (letter->m_type == "Package" && letter->m_itemNames && !letter->m_itemNames->empty()) {
      const std::string& first = letter->m_itemNames->front();
      ItemManager::ItemInfo* info = items->Get_ItemInfo(first);
      if (!info) {
        engine::Log::Warning("ServerManager: package gift " + item.instanceId + " names no item " + first);
        continue;
      }
      // One letter per package, and none while the player owns it.
      if (info->m_iItemCount >= 1 || packages.count(first)) continue;
      packages.insert(first);
    }
    if (letter->m_type == "Instance") {
      // An action, never a letter; it runs once the back end has let the gift go.
      engine::Ref<ServerManager> self(m_owner);
      if (letter->m_context == "StarterPack") {
        // The empty holder, as in Post_Dump, leaves no consumed gift waiting for this device, so
        // the action does not come back through the ledger.
        Backend().UnlockContainerInstance(m_owner->Session_Ticket(), letter->m_id, "", [self](const Reply& reply) {
          if (self && reply.ok) self->Gifts().StarterKit_Step();
        });
      } else if (letter->m_context == "Remove") {
        // The reply comes after this loop has moved on, so the callback needs its own copy of the
        // letter.
        const Letter removal = *letter;
        Backend().UnlockContainerInstance(m_owner->Session_Ticket(), letter->m_id, "", [self, removal](const Reply& reply) {
          if (self && reply.ok) self->Gifts().Remove_Step(removal);
        });
      }
      // Also reached by an Instance gift whose context is neither action name: it is left alone
      // and not listed.
      continue;
    }
    // The catalogue map is keyed by item id alone, so an item of another catalogue that shares an
    // id could have been read as a gift. This check keeps it out of the mailbox.
    if (item.catalogVersion != platform::GameBackend::kGiftCatalog || !ThisPlatform(letter->m_platform)) continue;
    // Tested this late so that the ledger and the actions above still run in a scene without a
    // mailbox.
    if (!post) {
      engine::Log::Warning("ServerManager: no mailbox for gift " + item.instanceId);
      continue;
    }
    // A second login in the scene reads the same gifts again: one letter each.
    const auto& listed = post->m_mailInfoList;
    // Compares instance ids, not item ids: two copies of the same catalogue item each get their
    // letter.
    if (std::any_of(listed.begin(), listed.end(), [&item](const UI_Post::MAILINFO& m) { return m.m_id == item.instanceId; })) continue;
    post->Add_Mail(letter->m_id, letter->m_title, letter->m_context, letter->m_image, "letter", letter->m_itemNames,
                   letter->m_itemCounts, letter->m_expire);
  }
}

void GiftBox::StarterKit_Step() {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* kit = items->Get_ItemInfo("kit_startertea");
  if (kit && kit->m_iItemCount >= 1) items->Remove_Item(kit, 1);
}

// Names and counts are matched by position. With names "a,b,c" and counts "2,x", two of a are
// removed, b is skipped because its count reads as 0, and c is skipped because it has no count.
void GiftBox::Remove_Step(const Letter& letter) {
  ItemManager* items = ItemManager::instance();
  if (letter.m_itemNames) {
    const std::vector<int> counts = letter.m_itemCounts.value_or(std::vector<int>{});
    for (size_t i = 0; i < letter.m_itemNames->size(); ++i) {
      ItemManager::ItemInfo* info = items->Get_ItemInfo((*letter.m_itemNames)[i]);
      // An unknown item, or a count that is no number (read as 0), skips that item only.
      if (!info || i >= counts.size() || counts[i] == 0) continue;
      items->Remove_Item(info, counts[i]);
      info->m_isBuying = false;
      SaveManager::instance()->Save_ItemInfo(*info);
    }
  }
  // The refresh and the cloud save run once after the loop, even when no item was removed.
  UIManager::instance()->Refresh();
  m_owner->Cloud_Save(true);
}

// ---- the news ------------------------------------------------------------------------------------

void GiftBox::On_News(const std::vector<platform::BackendStore::News>& news) {
  engine::Log::Info("ServerManager: " + std::to_string(news.size()) + " news item(s)");
  const std::string language = LanguageName();
  for (const auto& item : news) {
    std::string error;
    const JsonNode record = JsonNode::ParseStrict(item.body, error);
    if (!record.IsObject()) {
      engine::Log::Warning("ServerManager Notice Error : " + item.id + " " + error);
      continue;
    }
    if (!record.HasKey("Kind")) {
      engine::Log::Warning("ServerManager Notice Error : " + item.id + " has no Kind");
      continue;
    }
    // "Test" and "TEST" are dropped as well, since the kind is compared in lower case. A notice
    // must name its language, whereas a gift record without one fits every language.
    if (TextUtil::ToLower(Field(record, "Kind")) == "test" || !record.HasKey("Language")) continue;
    if (Field(record, "Language") != language) continue;
    const std::string text = Field(record, "Content");
    if (!ThisPlatform(Field(record, "Platform"))) continue;
    PopupManager::instance()->Show_Notice(item.id, item.title, text, false);
    // The kept list is a vector so that it holds the order of showing, which is why a title is
    // searched for one by one. The popup above is shown whether the title is known or not.
    const bool known = std::any_of(m_dicNotic.begin(), m_dicNotic.end(), [&item](const auto& n) { return n.first == item.title; });
    if (!known) m_dicNotic.emplace_back(item.title, text);
  }
}

// ---- taking a gift -------------------------------------------------------------------------------

void GiftBox::Post_Complete(const std::string& id, std::function<void()> success, std::function<void(bool gone)> refused) {
  engine::Recorder::Record("ServerManager", "Post_Complete", id);
  engine::Log::Info("Use_Post");
  // The callback captures the id and the two functions but nothing of the box, so they run even if
  // the owner is gone by then. Passing Holder() is what makes the gift come back as consumed until
  // Acknowledge_Gift is called.
  Backend().UnlockContainerInstance(m_owner->Session_Ticket(), id, Holder(),
                                    [id, success = std::move(success), refused = std::move(refused)](const Reply& reply) {
                                      if (!reply.ok) {
                                        engine::Log::Error("ServerManager: the completion of gift " + id + " was refused (" +
                                                           reply.errorName + ")");
                                        // True when the back end no longer knows the gift. With
                                        // any other error the gift may still be there, so the
                                        // caller can offer it again.
                                        if (refused) refused(reply.errorCode == platform::GameBackend::kItemNotFound);
                                        return;
                                      }
                                      engine::Log::Info("ServerManager: gift " + id + " completed");
                                      if (success) success();
                                    });
}

void GiftBox::Post_Dump(const std::string& id) {
  engine::Recorder::Record("ServerManager", "Post_Dump", id);
  // No holder is named, so the thrown away gift does not return as consumed and the ledger does
  // not grant it. The caller is not told the result, which is just logged.
  Backend().UnlockContainerInstance(m_owner->Session_Ticket(), id, "", [id](const Reply& reply) {
    if (!reply.ok) engine::Log::Error("ServerManager: the completion of gift " + id + " was refused (" + reply.errorName + ")");
    else engine::Log::Info("ServerManager: gift " + id + " deleted");
  });
}

void GiftBox::Acknowledge_Gift(const std::string& id, std::function<void(bool forgotten)> done) {
  engine::Recorder::Record("ServerManager", "Acknowledge_Gift", id);
  Backend().AcknowledgeGift(m_owner->Session_Ticket(), id, Holder(), [done = std::move(done)](const Reply& reply) {
    // Treating "not found" as forgotten lets an acknowledgement be repeated: if the first one
    // worked but its reply was lost, the second still reports true.
    const bool forgotten = reply.ok || reply.errorCode == platform::GameBackend::kItemNotFound;
    if (done) done(forgotten);
  });
}

}  // namespace game
