/*
 * Serves pictures, text material names and skeletons from caches held by one manager. Awake fills
 * the atlas list, the fallback sprite and the material names and makes room for the skeletons, so
 * it has to run before the lookups can find anything. Picture lookups go through Atlas to a sheet
 * and end in Missing when nothing matches. Skeletons and the banner controller are made on first
 * request and then kept.
 */
#include "game/core/ResourceManager.h"

#include <array>
#include <filesystem>

#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "game/core/LanguageManager.h"
#include "game/core/TextMatController.h"
#include "game/core/TextUtil.h"
#include "game/core/IShopBanners.h"

namespace game {

namespace {

// End and END directly follow the last real entry, so their values are the counts; a new atlas or
// customer has to go before them, and its name into the matching table below.
constexpr int kAtlasCount = static_cast<int>(ResourceManager::ATLAS::End);
constexpr int kCustomerCount = static_cast<int>(ResourceManager::Customer::END);

// The error_code form makes a missing folder or unreadable path answer false instead of throwing.
bool SkeletonFileExists(const std::string& name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(
      std::filesystem::path(engine::Resources::resourcesDir()) / "skeletons" / (name + ".json"), ec);
}

}  // namespace

std::string ResourceManager::AtlasName(ATLAS atlas) {
  // Indexed by the enum's value, so the order must match ATLAS: Icon is 4 and finds the fifth
  // name. A name left out would shift those after it and leave a null pointer at the end.
  static const std::array<const char*, kAtlasCount> kNames = {
      "Item_Doll", "Item_Harvest", "Item_Kitchen", "Item_SpecialShop", "Icon", "Banner",
      "Customer", "Harvest", "Interior", "Interior_Shadow", "Interior_Thumbnail", "HowTo",
      "UIButton", "Story", "HanaStory", "Item_Temp"};
  const int index = static_cast<int>(atlas);
  if (index < 0 || index >= kAtlasCount) return {};
  return kNames[static_cast<size_t>(index)];
}

std::string ResourceManager::Name(Customer customer) {
  static const std::array<const char*, kCustomerCount + 1> kNames = {
      "Customer1", "Customer2", "Customer3", "Customer4", "Customer5", "Customer6", "Customer7",
      "Customer8", "Customer9", "Customer10", "Customer11", "Customer12", "QuestMan", "Animal_1",
      "Animal_2", "Animal_3", "Animal_4", "TutoMan", "Hana", "cat_halloween", "END"};
  const int index = static_cast<int>(customer);
  // Unlike AtlasName, the upper bound is inclusive: index 20 is END, which has a name of its own
  // because it also has a skeleton entry.
  if (index < 0 || index > kCustomerCount) return {};
  return kNames[static_cast<size_t>(index)];
}

void ResourceManager::Awake() {
  // Each step fills only what is still empty, so values set earlier survive and a repeated Awake
  // adds no second set of atlases.
  if (m_atlases.empty()) {
    for (int i = 0; i < kAtlasCount; ++i) {
      m_atlases.push_back(engine::Resources::GetAtlas(AtlasName(static_cast<ATLAS>(i))));
    }
  }
  if (!m_spriteNone) m_spriteNone = engine::Resources::DefaultSprite();
  // The materials carry their own names, the font presets the texts look up.
  std::pair<std::string*, const char*> materials[] = {
      {&matTextNormal, "matTextNormal"}, {&matTextMain, "matTextMain"},   {&matTextGreen, "matTextGreen"},
      {&matTextRed, "matTextRed"},       {&matTextWhite, "matTextWhite"}, {&matTextBlack, "matTextBlack"}};
  for (auto& [field, name] : materials) {
    if (field->empty()) *field = name;
  }
  // One entry per customer plus the fallback at END, each read when a customer first asks for it:
  // the start shows none of them.
  if (CustomerSpine.empty()) CustomerSpine.resize(static_cast<size_t>(kCustomerCount) + 1);
}

const engine::SpriteAtlas* ResourceManager::Atlas(ATLAS atlas) const {
  // The cast turns a negative value into a huge index, so one comparison rejects both ends;
  // Interior_Tex (17) and Item_Dummy (18) lie past the 16 atlases and give null too.
  const size_t index = static_cast<size_t>(atlas);
  return index < m_atlases.size() ? m_atlases[index] : nullptr;
}

engine::SpritePtr ResourceManager::Missing(const std::string& name, bool isNullCheck) const {
  if (isNullCheck) return nullptr;
  engine::Log::Warning("Resource Manager Didn't Has : " + name);
  return m_spriteNone;
}

engine::SpritePtr ResourceManager::Get_Sprite(ATLAS atlas, const std::string& name, bool isNullCheck) {
  // Both special lookups must come before the range check: their values are above kAtlasCount and
  // would return null there.
  if (atlas == ATLAS::Item_Dummy) return Get_Sprite_By_Category(CATEGORY::ITEM, name, false);
  if (atlas == ATLAS::Interior_Tex) return engine::Resources::LoadSprite("Tex/" + name);
  if (static_cast<int>(atlas) >= kAtlasCount || static_cast<int>(atlas) < 0) return nullptr;

  const engine::SpriteAtlas* sheet = Atlas(atlas);
  std::string wanted = name;
  // Only banners, interiors and "thumbnail_" pictures have language variants. In English,
  // "thumbnail_3" becomes "thumbnail_3_eng" if the sheet holds it; otherwise the plain name stays,
  // so an untranslated picture still shows.
  if (sheet && (atlas == ATLAS::Banner || atlas == ATLAS::Interior || TextUtil::Contains(name, "thumbnail_"))) {
    const LanguageManager::Language language = LanguageManager::instance()->m_currentLanguage;
    if (language == LanguageManager::Language::eng && sheet->GetSprite(name + "_eng")) wanted = name + "_eng";
    if (language == LanguageManager::Language::jp && sheet->GetSprite(name + "_jp")) wanted = name + "_jp";
  }
  if (sheet) {
    if (engine::SpritePtr sprite = sheet->GetSprite(wanted)) return sprite;
  }
  return Missing(wanted, isNullCheck);
}

engine::SpritePtr ResourceManager::Get_Sprite(ATLAS atlas, const std::string& name, bool* found) {
  engine::SpritePtr sprite = Get_Sprite(atlas, name, false);
  // A miss is recognised by comparing with the shared fallback sprite, so asking for that very
  // sprite by name would also count as not found.
  if (found) *found = sprite != m_spriteNone;
  return sprite;
}

engine::SpritePtr ResourceManager::Get_Sprite_By_Category(CATEGORY category, const std::string& name,
                                                          bool isNullCheck) {
  // Any category other than ITEM searches nothing and goes straight to Missing.
  if (category == CATEGORY::ITEM) {
    for (ATLAS atlas : {ATLAS::Item_Doll, ATLAS::Item_Harvest, ATLAS::Item_Kitchen, ATLAS::Item_SpecialShop,
                        ATLAS::Item_Temp}) {
      if (const engine::SpriteAtlas* sheet = Atlas(atlas)) {
        if (engine::SpritePtr sprite = sheet->GetSprite(name)) return sprite;
      }
    }
  }
  return Missing(name, isNullCheck);
}

std::string ResourceManager::GetMaterial(const std::string& name) const {
  // Returns the field's content, not the name asked for, so a material assigned before Awake takes
  // effect here.
  if (name == "matTextNormal") return matTextNormal;
  if (name == "matTextMain") return matTextMain;
  if (name == "matTextGreen") return matTextGreen;
  if (name == "matTextRed") return matTextRed;
  if (name == "matTextWhite") return matTextWhite;
  if (name == "matTextBlack") return matTextBlack;
  return TextMatController::instance()->Get_Font();
}

game::BannerController* ResourceManager::BannerController() {
  if (!m_bannerController) m_bannerController = IShopBanners::Get().AddCacheTo(gameObject());
  return m_bannerController.get();
}

ResourceManager::SkeletonPtr ResourceManager::Get_CustomerSpine(Customer customer) const {
  const size_t index = static_cast<size_t>(customer);
  // CustomerSpine has 21 entries after Awake, so END (20) is a valid index; before Awake it is
  // empty and every customer gives null.
  if (index >= CustomerSpine.size()) return nullptr;
  SkeletonPtr& entry = CustomerSpine[index];
  if (!entry) {
    // A customer without a skeleton of its own shows the shared one.
    const std::string own = TextUtil::ToLower(Name(customer));
    // Customer1 looks for "customer1.json" and takes "customer_sample" if there is none. The
    // result is stored in the entry, so the file test is not repeated once a skeleton has loaded.
    entry = engine::SkeletonData::Load(SkeletonFileExists(own) ? own : std::string(kCustomerFallbackSkeleton));
  }
  return entry;
}

ResourceManager::SkeletonPtr ResourceManager::Get_DollDecoSpine() const {
  // Without the file the result stays null and the next call tests again.
  if (!m_dollDecoSpine && SkeletonFileExists(kDollDecoSkeleton)) m_dollDecoSpine = engine::SkeletonData::Load(kDollDecoSkeleton);
  return m_dollDecoSpine;
}

ResourceManager::SkeletonPtr ResourceManager::Get_CustomerSpine(const std::string& name) const {
  const std::string wanted = TextUtil::ToLower(name);
  // The loop stops before END, so "TUTOMAN" finds index 17 while an unknown name falls through to
  // the last entry.
  for (int i = 0; i < kCustomerCount; ++i) {
    if (TextUtil::ToLower(Name(static_cast<Customer>(i))) == wanted) return Get_CustomerSpine(static_cast<Customer>(i));
  }
  return Get_CustomerSpine(Customer::END);
}

}  // namespace game
