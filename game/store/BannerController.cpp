/*
 * Serves banner objects by code from two maps: filled templates in one, codes known to be missing
 * in the other. The first request for a code builds its object through the engine's prefab
 * registry, fills it from the banner tables and hides it under this controller; later requests
 * clone that template. Register_Banners puts the card builders into the registry, so it has to run
 * before their codes are first asked for: a code once noted as missing is not searched again.
 */
#include "game/store/BannerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/store/BannerPrefab.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

engine::GameObject* BannerController::Get_BannerPrefab(const std::string& bannerCode) {
  // Being in the map is what marks a code as missing; the stored value is not read here.
  if (m_isBannerExits.count(bannerCode) != 0) return nullptr;
  if (m_bannerDict.count(bannerCode) == 0) {
    BannerPrefab* loaded = Get_BannerPrefab_fromResource(bannerCode);
    if (!loaded) {
      m_isBannerExits[bannerCode] = false;
      return nullptr;
    }
    // The template is filled once and kept hidden under the cache; copies carry what it shows.
    loaded->transform()->SetParent(transform(), false);
    loaded->Init(bannerCode);
    loaded->gameObject()->SetActive(false);
    m_bannerDict[bannerCode] = loaded->gameObject();
  }
  // An entry whose object is gone gives none, and it is not rebuilt, because its code is still in
  // the dictionary.
  engine::Ref<GameObject> stored = m_bannerDict[bannerCode];
  if (!stored) return nullptr;
  GameObject* copy = GameObject::Instantiate(stored.get(), nullptr);
  copy->SetActive(true);
  return copy;
}

BannerPrefab* BannerController::Get_BannerPrefab_fromResource(const std::string& bannerCode) {
  // Counted before the registry check, so a miss counts as a search too.
  ++m_resourceLookups;
  const std::string path = kFolder + bannerCode;
  if (!engine::Prefabs::IsRegistered(path)) return nullptr;
  GameObject* go = engine::Prefabs::Instantiate(path, nullptr);
  BannerPrefab* banner = go ? go->GetComponent<BannerPrefab>() : nullptr;
  // An object without a BannerPrefab cannot be filled, so it is destroyed here and the caller
  // notes the code as missing.
  if (go && !banner) {
    engine::Log::Warning("BannerController: " + path + " has no banner component");
    GameObject::Destroy(go);
  }
  return banner;
}

namespace {

// A wide card with a picture slot "1" and a text slot "2" under it.
GameObject* BuildCard(engine::Transform* parent, const char* code, engine::Color colour, engine::Vector2 size) {
  GameObject* go = GameObject::Create(code, parent, true);
  UiBuilder::RectOf(go)->setSizeDelta(size);
  go->AddComponent<engine::Image>()->color = colour;
  go->AddComponent<BannerPrefab>();
  // BannerPrefab::Init_Banner finds the slots by these names: "1" takes the code's first table
  // row, "2" the second.
  engine::Image* picture = UiBuilder::CreateImage(go, "1", engine::SpritePtr{}, {860.0f, 300.0f});
  UiBuilder::Place(UiBuilder::RectOf(picture), {0.5f, 1.0f}, {0.0f, -10.0f});
  picture->raycastTarget = false;
  engine::Text* text = UiBuilder::CreateText(go, "2", "", 44, engine::TextAnchor::MiddleCenter, {size.x - 40.0f, 90.0f});
  text->bold = true;
  text->color = engine::Color{0.3f, 0.2f, 0.15f, 1.0f};
  text->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(text), {0.5f, 0.0f}, {0.0f, 25.0f});
  return go;
}

}  // namespace

void BannerController::Register_Banners() {
  struct Card {
    const char* code;
    engine::Color colour;
    engine::Vector2 size;
  };
  // The menu shelf packs are shown in a buy popup's banner place (820 x 300, the card at 1.1 times its
  // size), so their cards are made to fit it.
  static constexpr engine::Vector2 kWide{900.0f, 440.0f};
  // At 1.1 times its size this card is 814 x 297, just inside the 820 x 300 place.
  static constexpr engine::Vector2 kInPopup{740.0f, 270.0f};
  static constexpr Card kCards[] = {
      {"banner_starter", {0.99f, 0.93f, 0.82f, 1.0f}, kWide},
      {"banner_season", {0.86f, 0.93f, 0.98f, 1.0f}, kWide},
      {"banner_heart", {0.99f, 0.87f, 0.89f, 1.0f}, kWide},
      {"banner_pack_addtea3", {0.87f, 0.97f, 0.92f, 1.0f}, kInPopup},
      {"banner_pack_addtea4", {0.99f, 0.90f, 0.88f, 1.0f}, kInPopup},
  };
  for (const Card& card : kCards) {
    const Card c = card;
    // This stores a builder, not an object: BuildCard runs when the path is instantiated. The
    // lambda holds its own copy of the card.
    engine::Prefabs::Register(std::string(kFolder) + c.code,
                              [c](engine::Transform* parent) { return BuildCard(parent, c.code, c.colour, c.size); });
  }
}

}  // namespace game
