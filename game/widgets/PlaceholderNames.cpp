#include "game/widgets/PlaceholderNames.h"

#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/resources/PlaceholderLabel.h"
#include "game/core/ItemManager.h"
#include "game/core/TextUtil.h"
#include "game/data/DataBaseManager.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {

// Watched, so a picture drawn after the main scene is gone keeps its own label.
engine::Ref<ItemManager>& Items() {
  static engine::Ref<ItemManager> items;
  return items;
}
engine::Ref<PopupManager>& Popups() {
  static engine::Ref<PopupManager> popups;
  return popups;
}
engine::Ref<DataBaseManager>& Tables() {
  static engine::Ref<DataBaseManager> tables;
  return tables;
}
// What each picture's placeholder said, by its name and label: a picture is drawn every frame, and its
// name holds still for a scene (a language change reloads the scene, which installs afresh).
std::unordered_map<std::string, std::optional<std::string>>& Known() {
  static std::unordered_map<std::string, std::optional<std::string>> known;
  return known;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void PlaceholderNames::Install() {
  Items() = ItemManager::instance();
  Popups() = PopupManager::instance();
  Tables() = DataBaseManager::instance();
  Known().clear();
  engine::PlaceholderLabel::SetResolver(&PlaceholderNames::Of);
}

std::string PlaceholderNames::ItemName(const std::string& spriteName) {
  std::string name = spriteName;
  for (const char* prefix : {"thumbnail_", "Icon_"}) {
    if (StartsWith(name, prefix)) name = name.substr(std::string(prefix).size());
  }
  for (const char* suffix : {"_tail", "_icon"}) {
    if (EndsWith(name, suffix)) name.resize(name.size() - std::string(suffix).size());
  }
  return name;
}

std::optional<std::string> PlaceholderNames::Of(const engine::Sprite& sprite) {
  // An empty label asks for none, whatever the picture shows.
  if (sprite.label.empty() || sprite.label == " ") return std::nullopt;
  ItemManager* items = Items().get();
  // Until the catalogue is read an item's picture cannot be named yet, so nothing is kept.
  if (!items || items->m_itemList.empty()) return Resolve(sprite);
  const std::string key = sprite.name + '\n' + sprite.label;
  auto known = Known().find(key);
  if (known == Known().end()) known = Known().emplace(key, Resolve(sprite)).first;
  return known->second;
}

std::optional<std::string> PlaceholderNames::Resolve(const engine::Sprite& sprite) {
  // An unread catalogue is not read again for every picture drawn.
  if (ItemManager* items = Items().get(); items && !items->m_itemList.empty()) {
    for (const std::string& name : {sprite.name, ItemName(sprite.name)}) {
      const ItemManager::ItemInfo* info = items->Get_ItemInfo(name);
      if (info && !info->m_strKorName.empty()) return info->m_strKorName;
    }
  }
  if (PopupManager* popups = Popups().get()) {
    if (const PopupManager::OutputData* row = popups->GetOutputData(sprite.label)) return row->m_strContext;
  }
  if (DataBaseManager* tables = Tables().get()) {
    const std::string who = TextUtil::ToLower(sprite.label.substr(0, sprite.label.find(' ')));
    if (const CustomerInfoData* customer = tables->m_customerInfoDataDict.Find(who)) return customer->Namekor();
    // Figures without a profile ("TutoMan") are named by a text of their lower-case name.
    if (PopupManager* popups = Popups().get()) {
      if (const PopupManager::OutputData* row = popups->GetOutputData(who)) return row->m_strContext;
    }
    // A customer without a profile goes unnamed rather than by its object name.
    if (StartsWith(who, "customer")) return std::string();
  }
  return std::nullopt;
}

}  // namespace game
