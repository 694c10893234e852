/*
 * Fills a banner object from the placement data of its code. Init runs in a fixed order: take the
 * data, collect the banners in the object, fill its own numbered children, then let the nested
 * banners do the same under their own names. The results stay in the object, so a clone shows them
 * without a new Init.
 */
#include "game/store/BannerPrefab.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/LanguageManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextUtil.h"
#include "game/data/DataBaseManager.h"
#include "game/store/BannerDatabaseController.h"

namespace game {

void BannerPrefab::RemapReferences(const engine::CloneMap& map) {
  // A clone would otherwise keep pointing at the template's nested banners.
  for (engine::Ref<BannerPrefab>& banner : m_banners) banner = map.Map(banner.get());
}

void BannerPrefab::Init(const std::string& bannerCode) {
  Init_Data(bannerCode);
  Get_Components();
  Init_Banner();
  Init_ChildBanners();
}

void BannerPrefab::Init_Data(const std::string& bannerCode) {
  // A code without placements leaves no data, and Init_Banner then keeps the object as it was
  // built.
  m_data.reset();
  BannerDatabaseController* db = DataBaseManager::instance()->BannerDatabase();
  if (!db) return;
  if (const BannerData* data = db->Get_Data(bannerCode)) m_data = *data;
}

void BannerPrefab::Get_Components() {
  m_banners.clear();
  for (BannerPrefab* banner : gameObject()->GetComponentsInChildren<BannerPrefab>(true)) m_banners.emplace_back(banner);
}

std::string BannerPrefab::SpriteName(const std::string& imageCode) {
  const LanguageManager::Language language = LanguageManager::instance()->m_currentLanguage;
  if (TextUtil::Contains(imageCode, "_none") || language == LanguageManager::Language::kor) return imageCode;
  return imageCode + "_" + LanguageManager::Name(language);
}

void BannerPrefab::Init_Banner() {
  if (!m_data) return;
  BannerDatabaseController* db = DataBaseManager::instance()->BannerDatabase();
  for (size_t i = 0; i < m_data->m_bannerTextDatas.size(); ++i) {
    const BannerTextData& slot = m_data->m_bannerTextDatas[i];
    engine::Transform* child = transform()->Find(std::to_string(i + 1));
    // The table may name more slots than the object has; such a slot is skipped and the later ones
    // keep their numbers.
    if (!child) continue;
    engine::GameObject* go = child->gameObject();
    auto* text = go->GetComponent<engine::Text>();
    auto textOf = [db](const std::string& code) { return db ? db->GetOutputData(code) : std::string(); };
    if (!slot.m_imageCode.empty()) {
      engine::SpritePtr sprite =
          ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Banner, SpriteName(slot.m_imageCode), true);
      if (sprite) {
        auto* image = go->GetComponent<engine::Image>();
        // A slot object that has a text but no image gets the picture in a new child, which lets
        // taps through.
        if (!image && text) {
          image = engine::UiBuilder::CreateImage(go, "Image", sprite);
          image->raycastTarget = false;
        }
        if (image) {
          image->sprite = sprite;
          image->SetNativeSize();
          image->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
        }
      }
      // The text gives way to a found picture and stands in for one the atlas lacks.
      if (text) text->text = sprite ? std::string() : textOf(slot.m_outputCode);
    } else if (!slot.m_outputCode.empty() && text) {
      // A slot with neither code reaches no branch and keeps its built content.
      text->text = textOf(slot.m_outputCode);
    }
  }
}

void BannerPrefab::Init_ChildBanners() {
  for (const engine::Ref<BannerPrefab>& banner : m_banners) {
    // The collected list includes this banner itself; without the check Init would call itself
    // without end.
    if (banner && banner.get() != this) banner->Init(banner->gameObject()->name());
  }
}

}  // namespace game
