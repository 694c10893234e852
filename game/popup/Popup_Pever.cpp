/*
 * Builds a banner with a coloured title image and two texts, then dresses it in one of two looks.
 * Layout leaves the object hidden and neither Set method activates it, so showing and hiding the
 * banner is up to the caller.
 */
#include "game/popup/Popup_Pever.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/popup/PopupCalls.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

Popup_Pever* Popup_Pever::Layout(GameObject* parent) {
  GameObject* go = UiBuilder::CreateRect(parent, "PeverEffect", {1080.0f, 400.0f})->gameObject();
  auto* p = go->AddComponent<Popup_Pever>();
  p->m_titleImage = UiBuilder::CreateImage(go, "TitleImage", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, {1000.0f, 220.0f});
  p->m_title = UiBuilder::CreateText(go, "Title", "", 80, engine::TextAnchor::MiddleCenter, {960.0f, 160.0f});
  p->m_title->bold = true;
  p->m_title->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  p->m_subTitle = UiBuilder::CreateText(go, "SubTitle", "", 40, engine::TextAnchor::MiddleCenter, {960.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_subTitle.get()), {0.5f, 0.0f}, {0.0f, 20.0f});
  go->SetActive(false);
  return p;
}

// This look has no subtitle, so the label is switched off; its old text may remain, unseen.
void Popup_Pever::Set_Pever_Hall() {
  m_title->text = PopupCalls::Text("system_0406");
  m_subTitle->gameObject()->SetActive(false);
  m_titleImage->color = m_color_hall;
}

// The same banner can change from one look to the other, so everything the hall look altered is
// set again here.
void Popup_Pever::Set_Pever_Today() {
  m_title->text = PopupCalls::Text("toast_0228");
  m_subTitle->text = PopupCalls::Text("system_0349");
  // Needed after Set_Pever_Hall, which leaves the subtitle object inactive.
  m_subTitle->gameObject()->SetActive(true);
  m_titleImage->color = m_color_today;
}

}  // namespace game
