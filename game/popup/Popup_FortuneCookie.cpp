/*
 * Shows a single cookie card and times its opening. Layout builds the card hidden, Init_Pack fills
 * it and starts a timer, and the timer turns on the glow. The glow's active flag doubles as the
 * "has opened" state that CanRemove reports, so hiding or showing it elsewhere would also change
 * when the popup may close.
 */
#include "game/popup/Popup_FortuneCookie.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/popup/PopupCalls.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/Item_UI.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

Popup_FortuneCookie* Popup_FortuneCookie::Layout(GameObject* parent, const std::string& name) {
  engine::Image* card = UiBuilder::CreatePanel(parent, name, {860.0f, 1000.0f}, engine::Color{1.0f, 0.96f, 0.88f, 1.0f});
  GameObject* go = card->gameObject();
  auto* c = go->AddComponent<Popup_FortuneCookie>();
  // The drawn glow behind the prize.
  engine::Image* glow = UiBuilder::CreateImage(go, "Particle", engine::Color{1.0f, 0.9f, 0.5f, 0.75f}, {600.0f, 600.0f});
  // The simple image type is set only when the halo picture was applied.
  if (FramePicture::Dress(glow, "glow_halo", glow->color)) glow->type = engine::Image::Type::Simple;
  // The glow is decoration and must not catch taps.
  glow->raycastTarget = false;
  c->m_particle = glow->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(c->m_particle.get()), {0.5f, 0.5f}, {0.0f, 150.0f});
  c->m_item = Item_UI::Layout(go, "Item", {240.0f, 240.0f});
  UiBuilder::Place(UiBuilder::RectOf(c->m_item.get()), {0.5f, 0.5f}, {0.0f, 150.0f});
  c->m_cookieText = UiBuilder::CreateText(go, "CookieText", "", 38, engine::TextAnchor::MiddleCenter, {780.0f, 160.0f});
  UiBuilder::Place(UiBuilder::RectOf(c->m_cookieText.get()), {0.5f, 0.5f}, {0.0f, -150.0f});
  c->m_itemText = UiBuilder::CreateText(go, "ItemText", "", 34, engine::TextAnchor::MiddleCenter, {780.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(c->m_itemText.get()), {0.5f, 0.0f}, {0.0f, 120.0f});
  c->m_particle->SetActive(false);
  go->SetActive(false);
  return c;
}

void Popup_FortuneCookie::Init_Pack(int prizeItemCode, int count, const std::string& fortuneCode) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(prizeItemCode);
  // An unknown prize returns before anything is touched, so a hidden card stays hidden and a shown
  // one keeps its content.
  if (!info) return;
  gameObject()->SetActive(true);
  m_item->Init_Item_Count(prizeItemCode, count);
  m_cookieText->text = PopupCalls::Text(fortuneCode);
  m_itemText->text = TextFormat::Format(PopupCalls::Text("system_0194"), {info->m_strKorName});
  // The opening restarts; the prize effect shows once the cookie has opened.
  m_particle->SetActive(false);
  // A timer left from an earlier call must go first. If the card were restarted after 0.6 s, the
  // old timer would light the glow 0.4 s into the new opening.
  CancelInvoke("Open");
  Invoke([this] { m_particle->SetActive(true); }, kOpenSeconds, "Open");
}

// False from Init_Pack until the timer fires, which is what holds the popup open meanwhile.
bool Popup_FortuneCookie::CanRemove() const { return m_particle && m_particle->activeSelf(); }

}  // namespace game
