/*
 * Builds the cell of one vote candidate and keeps its shown number in step with m_count. Layout
 * creates the parts, Init_VoteItem fills them, and Refresh or Increase_Vote change the number
 * later through Show_Count. A tap runs OnClick, which hands the code to m_onSelect and then turns
 * this cell's marker on; turning off the marker of another cell is left to whoever set the
 * callback.
 */
#include "game/season/PopupVote_Item.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/popup/PopupCalls.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::UiBuilder;

PopupVote_Item* PopupVote_Item::Layout(engine::GameObject* parent, const std::string& name) {
  engine::Image* back = UiBuilder::CreatePanel(parent, name, {380.0f, 420.0f}, engine::Color{1.0f, 0.96f, 0.88f, 1.0f});
  engine::GameObject* go = back->gameObject();
  auto* cell = go->AddComponent<PopupVote_Item>();
  engine::Image* marker = UiBuilder::CreateImage(go, "Select", engine::Color{0.98f, 0.75f, 0.2f, 0.45f}, {380.0f, 420.0f});
  FramePicture::Dress(marker, "panel_card", marker->color);
  UiBuilder::Fill(UiBuilder::RectOf(marker));
  // The marker is stretched over the whole panel, so it must not catch the taps meant for the
  // panel's button.
  marker->raycastTarget = false;
  cell->m_select = marker->gameObject();
  cell->m_iconImage = UiBuilder::CreateImage(go, "Icon", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, {200.0f, 200.0f});
  cell->m_iconImage->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(cell->m_iconImage.get()), {0.5f, 1.0f}, {0.0f, -30.0f});
  cell->m_name = UiBuilder::CreateText(go, "Name", "", 32, engine::TextAnchor::MiddleCenter, {270.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(cell->m_name.get()), {0.5f, 0.0f}, {0.0f, 95.0f});
  cell->m_voteCount = UiBuilder::CreateText(go, "Count", "", 30, engine::TextAnchor::MiddleCenter, {270.0f, 50.0f});
  UiBuilder::Place(UiBuilder::RectOf(cell->m_voteCount.get()), {0.5f, 0.0f}, {0.0f, 35.0f});
  go->AddComponent<engine::Button>()->onClick.AddListener([cell] { cell->OnClick(); });
  cell->Set_Select(false);
  return cell;
}

void PopupVote_Item::Init_VoteItem(const std::string& code, const std::string& name, const std::string& image, int count) {
  m_code = code;
  m_count = count;
  if (m_name) m_name->text = name;
  if (m_iconImage) m_iconImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_" + image);
  Show_Count();
  Set_Select(false);
}

// Name, picture and marker stay as they are, so a selected cell remains selected while its number
// changes.
void PopupVote_Item::Refresh(const std::string& code, int count) {
  m_code = code;
  m_count = count;
  Show_Count();
}

void PopupVote_Item::Increase_Vote(int count) {
  m_count += count;
  Show_Count();
}

void PopupVote_Item::Show_Count() {
  if (m_voteCount) m_voteCount->text = PopupCalls::Text("system_0020") + std::to_string(m_count);
}

void PopupVote_Item::Set_Select(bool selected) {
  if (m_select) m_select->SetActive(selected);
}

void PopupVote_Item::OnClick() {
  // The callback runs before the marker goes on, so a callback that clears the markers of all
  // cells does not undo this one. With an empty code the marker is left alone.
  if (m_onSelect) m_onSelect(m_code);
  if (!m_code.empty()) Set_Select(true);
}

}  // namespace game
