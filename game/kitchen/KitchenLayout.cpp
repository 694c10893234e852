#include "game/kitchen/KitchenLayout.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/core/SoundResource.h"
#include "game/hall/Area.h"
#include "game/hall/AreaManager.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/Item_DisplaySlot.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/kitchen/Kitchen_Manufactory.h"
#include "game/kitchen/Kitchen_ManufactorySlot.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/kitchen/Wash.h"
#include "game/widgets/ButtonIngame.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

namespace {

engine::TextMesh* WorldText(GameObject* parent, const std::string& name, float y, int size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition({0.0f, y, 0.0f});
  auto* text = go->AddComponent<engine::TextMesh>();
  text->fontSize = size;
  text->characterSize = 0.1f;
  text->anchor = engine::TextAnchor::MiddleCenter;
  text->alignment = engine::TextAlignment::Center;
  text->color = Color{0.25f, 0.15f, 0.1f, 1.0f};
  return text;
}

// In front of the slot's own touch box, so the ray reaches the button first.
ButtonIngame* WorldButton(GameObject* parent, const std::string& name, Vector2 at, const std::string& label, float size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition({at.x, at.y, -0.4f});
  go->AddComponent<engine::BoxCollider>()->size = {size, size, 0.2f};
  auto* button = go->AddComponent<ButtonIngame>();
  WorldText(go, "Label", 0.0f, 40)->text = label;
  go->SetActive(false);
  return button;
}

}  // namespace

void KitchenLayout::Build_Screen(UI_Kitchen* screen) {
  GameObject* root = GameObject::Create("KitchenCanvas", screen->gameObject(), true);
  auto* rt = static_cast<engine::RectTransform*>(root->transform());
  rt->setSizeDelta({1080.0f, 1920.0f});
  rt->setAnchoredPosition({540.0f, 960.0f});
  root->AddComponent<engine::Canvas>()->sortingOrder = 10;

  // The cook button sits outside the panel: the panel shows and hides it.
  engine::Button* cook = UiBuilder::CreateButton(root, "BtnCook", "Cooking", {300.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(cook), {1.0f, 0.0f}, {-190.0f, 330.0f});
  screen->m_cookingButtonText = cook->gameObject()->GetComponentInChildren<engine::Text>(true);
  engine::Ref<UI_Kitchen> self(screen);
  cook->onClick.AddListener([self]() { if (self) self->OnButtonCooking(); });
  cook->gameObject()->SetActive(false);

  engine::Button* wash = UiBuilder::CreateButton(root, "BtnWash", "Wash", {220.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(wash), {0.0f, 0.0f}, {150.0f, 330.0f});
  screen->m_washingText = wash->gameObject()->GetComponentInChildren<engine::Text>(true);
  wash->onClick.AddListener([self]() { if (self) self->Reset_Manufactort(); });
  engine::Image* hint = UiBuilder::CreateImage(root, "WashHint", Color{0.4f, 0.7f, 1.0f, 0.6f}, {240.0f, 20.0f});
  hint->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(hint), {0.0f, 0.0f}, {150.0f, 260.0f});
  screen->m_wash = hint->gameObject();

  // The relocate switch: in its mode the empty slots offer their add buttons and slots can be moved.
  engine::Button* relocate = UiBuilder::CreateButton(root, "BtnRelocate", "Relocate", {220.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(relocate), {1.0f, 0.0f}, {-190.0f, 480.0f});
  relocate->onClick.AddListener([self]() { if (self) self->Set_RelocateMode(); });

  engine::RectTransform* panelRect = UiBuilder::CreateRect(root, "Manufactory", {360.0f, 520.0f});
  UiBuilder::Place(panelRect, {0.5f, 0.0f}, {0.0f, 520.0f});
  GameObject* panel = panelRect->gameObject();
  engine::Image* cup = UiBuilder::CreateImage(panel, "CupBase", Color{1.0f, 1.0f, 1.0f, 0.85f}, {320.0f, 460.0f});
  cup->raycastTarget = false;
  // The layer template: a picture filling the layer and the material's name over it.
  engine::RectTransform* origin = UiBuilder::CreateRect(panel, "LayerOrigin", {300.0f, 80.0f});
  engine::Image* mat = UiBuilder::CreateImage(origin->gameObject(), "Material", Color{0.75f, 0.5f, 0.3f, 0.9f}, {300.0f, 80.0f});
  mat->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(mat), {0.5f, 0.0f});
  UiBuilder::RectOf(mat)->setPivot({0.5f, 0.0f});
  engine::Text* name = UiBuilder::CreateText(origin->gameObject(), "Name", "", 30, engine::TextAnchor::MiddleCenter, {300.0f, 60.0f});
  name->raycastTarget = false;
  auto* layer = origin->gameObject()->AddComponent<Kitchen_ManufactorySlot>();
  layer->m_imgMaterial = mat;
  layer->m_text = name;
  origin->gameObject()->SetActive(false);

  auto* manufactory = panel->AddComponent<Kitchen_Manufactory>();
  manufactory->m_slotOrigin = layer;
  manufactory->m_cupbase = cup->gameObject();
  manufactory->btn_Cook = cook->gameObject();
  screen->m_kitchen_Manufactory = manufactory;
}

Kitchen_Display* KitchenLayout::Build_Displays(GameObject* area) {
  GameObject* go = GameObject::Create("Display", area);
  go->transform()->setLocalPosition({0.0f, 3.6f, 0.0f});
  GameObject* fridge = GameObject::Create("RefrigeratorBackGround", go);
  auto* fridgeSprite = fridge->AddComponent<engine::SpriteRenderer>();
  fridgeSprite->color = Color{0.8f, 0.9f, 1.0f, 1.0f};
  fridge->SetActive(false);
  auto* display = go->AddComponent<Kitchen_Display>();
  display->m_refrigeratorBackGround = fridge;
  for (int i = 0; i < Kitchen_Display::m_iSlotCount; ++i) {
    GameObject* s = GameObject::Create("Slot" + std::to_string(i), go);
    s->transform()->setLocalPosition({-3.6f + 2.4f * static_cast<float>(i % 4), 2.4f - 2.4f * static_cast<float>(i / 4), 0.0f});
    s->AddComponent<engine::BoxCollider>()->size = {2.2f, 2.2f, 0.5f};
    GameObject* pic = GameObject::Create("Sprite", s);
    auto* sprite = pic->AddComponent<engine::SpriteRenderer>();
    GameObject* sel = GameObject::Create("Select", s);
    auto* select = sel->AddComponent<engine::SpriteRenderer>();
    select->color = Color{1.0f, 0.9f, 0.3f, 0.5f};
    sel->SetActive(false);
    GameObject* ad = GameObject::Create("Ad", s);
    ad->transform()->setLocalPosition({0.7f, 0.7f, 0.0f});
    ad->AddComponent<engine::SpriteRenderer>()->sprite = engine::Resources::GetSprite("Icon", "icon_ad");
    ad->SetActive(false);
    GameObject* sound = GameObject::Create("Sound", s);
    sound->AddComponent<SoundResource>();
    ButtonIngame* cancel = WorldButton(s, "BtnCancle", {0.8f, -0.8f}, "x", 0.6f);
    ButtonIngame* add = WorldButton(s, "BtnAdd", {0.0f, 0.0f}, "+", 1.8f);
    auto* slot = s->AddComponent<Item_DisplaySlot>();
    slot->m_sprite = sprite;
    slot->m_spriteSelect = select;
    slot->m_ad = ad;
    slot->m_sound = sound;
    slot->m_textCount = WorldText(s, "Count", -0.8f, 36);
    slot->m_nameText = WorldText(s, "Name", -1.05f, 30);
    slot->m_btnCancle = cancel;
    slot->m_btnAdd = add;
    slot->m_display = display;
    slot->Awake();
    display->m_displayItems[static_cast<size_t>(i)] = slot;
  }
  GameObject* sink = GameObject::Create("Sink", area);
  sink->transform()->setLocalPosition({-3.8f, -7.0f, 0.0f});
  sink->AddComponent<engine::BoxCollider>()->size = {2.4f, 1.6f, 0.5f};
  GameObject* effect = GameObject::Create("WashEffect", sink);
  effect->AddComponent<engine::SpriteRenderer>()->color = Color{0.6f, 0.8f, 1.0f, 0.7f};
  effect->SetActive(false);
  sink->AddComponent<Wash>()->WashEffect = effect;
  return display;
}

void KitchenLayout::Ensure_Area(UI_Kitchen* screen) {
  Area* area = nullptr;
  try {
    area = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Kitchen);
  } catch (const std::exception&) {
    return;
  }
  if (!area) return;
  Area_Kitchen* kitchen = dynamic_cast<Area_Kitchen*>(area);
  if (!kitchen) kitchen = area->gameObject()->GetComponent<Area_Kitchen>();
  const bool made = kitchen == nullptr;
  if (made) {
    Kitchen_Display* display = Build_Displays(area->gameObject());
    kitchen = area->gameObject()->AddComponent<Area_Kitchen>();
    display->m_areaKitchen = kitchen;
    kitchen->m_display = display;
  } else if (!kitchen->m_display) {
    kitchen->m_display = kitchen->gameObject()->GetComponentInChildren<Kitchen_Display>(true);
    if (!kitchen->m_display) kitchen->m_display = Build_Displays(kitchen->gameObject());
  }
  kitchen->m_UI_Kitchen = screen;
  engine::Log::Info(std::string("KitchenLayout: kitchen ") + (made ? "made" : "found") + " with its displays");
  if (!kitchen->m_area_UI) kitchen->m_area_UI = screen->gameObject();
  // The strip shows and hides the screen of its own entry.
  if (!area->m_area_UI) area->m_area_UI = screen->gameObject();
  if (AreaManager::instance()->CurrentArea() != AreaManager::Area_Flag::Kitchen) screen->gameObject()->SetActive(false);
}

}  // namespace game
