/*
 * Builds a toggle for a book list and keeps its look in step with that list. The on/off state
 * lives in the list's m_isFavoriteMode, not here: a tap goes to the list first, and SetMode then
 * repaints the star and knob from the flag. Init_FavoriteButton has to supply the list before a
 * tap can change anything.
 */
#include "game/story/NoteFavoriteButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/popup/PopupManager.h"
#include "game/story/BookUIList.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::UiBuilder;

NoteFavoriteButton* NoteFavoriteButton::Layout(engine::GameObject* parent) {
  engine::Image* body = UiBuilder::CreateImage(parent, "FavoriteButton", engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, {330.0f, 80.0f});
  engine::GameObject* go = body->gameObject();
  // Added before the switch component, so that the lookup in Awake finds a button however early
  // Awake runs.
  go->AddComponent<engine::Button>();
  auto* sw = go->AddComponent<NoteFavoriteButton>();
  sw->m_iconImage = UiBuilder::CreateImage(
      go, "Icon", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_star"), {56.0f, 56.0f});
  // The picture, label, track and knob all give up raycasts, leaving the invisible body to take
  // taps over the whole 330 by 80 area.
  sw->m_iconImage->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(sw->m_iconImage.get()), {0.0f, 0.5f}, {4.0f, 0.0f});
  engine::Text* label = UiBuilder::CreateText(go, "Text", "", 28, engine::TextAnchor::MiddleLeft, {166.0f, 70.0f});
  label->color = Constant::g_colDarkMain;
  label->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(label), {0.0f, 0.5f}, {66.0f, 0.0f});

  engine::Image* track = UiBuilder::CreateImage(go, "Slider", Constant::g_colLightGrey, {84.0f, 40.0f});
  FramePicture::Dress(track, "bar_tint", Constant::g_colLightGrey);
  track->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(track), {1.0f, 0.5f}, {-4.0f, 0.0f});
  engine::RectTransform* slide = UiBuilder::CreateRect(track->gameObject(), "Handle Slide Area", {44.0f, 40.0f});
  engine::RectTransform* handle = UiBuilder::CreateRect(slide->gameObject(), "Handle", {40.0f, 40.0f});
  engine::Image* knob = UiBuilder::CreateImage(handle->gameObject(), "HandleImage", Constant::g_colDarkMain, {36.0f, 36.0f});
  if (FramePicture::Dress(knob, "dot_round", Constant::g_colDarkMain)) knob->type = engine::Image::Type::Simple;
  knob->raycastTarget = false;
  sw->m_slider = track->gameObject()->AddComponent<engine::Slider>();
  sw->m_slider->setHandleRect(handle);
  // The slider only displays the state; its value is set from code by the two mode methods.
  sw->m_slider->interactable = false;
  sw->m_label = label;
  // No list is attached yet, so the switch starts in the off look.
  sw->Set_InActiveMode();
  return sw;
}

void NoteFavoriteButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void NoteFavoriteButton::Init_FavoriteButton(BookUIList* _itemList) {
  // Stored before SetMode below, which reads the flag through it.
  m_itemList = _itemList;
  // Worded at each showing: the player may have changed the language since the book was built.
  if (m_label) m_label->text = PopupManager::instance()->GetOutputContext("book_favorite_switch");
  SetMode();
}

void NoteFavoriteButton::SetMode() {
  // Without a list the switch shows as off.
  if (m_itemList && m_itemList->m_isFavoriteMode) {
    Set_ActiveMode();
  } else {
    Set_InActiveMode();
  }
}

void NoteFavoriteButton::OnClick() {
  if (m_itemList) m_itemList->OnClick_SetFavorite();
  // Runs after the list has handled the tap, so the look follows the flag as that call left it.
  SetMode();
}

void NoteFavoriteButton::Set_ActiveMode() {
  if (m_iconImage) m_iconImage->color = Constant::g_colGold;
  if (m_slider) m_slider->setValue(1.0f);
}

void NoteFavoriteButton::Set_InActiveMode() {
  if (m_iconImage) m_iconImage->color = Constant::g_colGrey;
  if (m_slider) m_slider->setValue(0.0f);
}

}  // namespace game
