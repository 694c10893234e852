/*
 * Builds a horizontal row of reward entries and refills it from records. Layout makes the label,
 * the row root and one hidden entry that serves as a template. Set_NoticeItems then copies that
 * template per record and keeps the copies in m_items, so the next refill can destroy them.
 */
#include "game/popup/Popup_Notice_ItemList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/Popup_Notice_Item.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

Popup_Notice_ItemList* Popup_Notice_ItemList::Layout(GameObject* parent) {
  GameObject* go = UiBuilder::CreateRect(parent, "NoticeItemList", {860.0f, 240.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(go), {0.5f, 0.5f}, {0.0f, -420.0f});
  auto* list = go->AddComponent<Popup_Notice_ItemList>();
  list->m_text = UiBuilder::CreateText(go, "Text", "", 34, engine::TextAnchor::MiddleCenter, {800.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(list->m_text.get()), {0.5f, 1.0f}, {0.0f, -20.0f});
  GameObject* root = UiBuilder::CreateRect(go, "Root", {840.0f, 170.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(root), {0.5f, 0.0f}, {0.0f, 85.0f});
  auto* row = root->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 20.0f;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  // With child control off, entries keep the 140 by 140 size of the template; the group only
  // positions them.
  row->childControlWidth = false;
  row->childControlHeight = false;
  list->m_root = root;
  // The template hangs from the list object and not from the row root, so it is never among the
  // children being laid out.
  list->m_item = Item_UI::LayoutAs<Popup_Notice_Item>(go, "Item", {140.0f, 140.0f});
  list->m_item->gameObject()->SetActive(false);
  go->SetActive(false);
  return list;
}

// Needs m_item and m_root from Layout. An empty vector still shows the list, with its label and no
// entries.
void Popup_Notice_ItemList::Set_NoticeItems(const std::vector<NoticeItemInfo>& rows) {
  if (m_text) m_text->text = PopupCalls::Text("system_0497");
  gameObject()->SetActive(true);
  for (auto& old : m_items)
    if (old) GameObject::Destroy(old.get());
  m_items.clear();
  for (const NoticeItemInfo& row : rows) {
    GameObject* copy = GameObject::Instantiate(m_item->gameObject(), m_root->transform());
    // The copy comes from an inactive template; Init_Item is what switches it on.
    copy->GetComponent<Popup_Notice_Item>()->Init_Item(row.m_itemCode, row.m_itemCount);
    m_items.emplace_back(copy);
  }
}

void Popup_Notice_ItemList::Disable_This() { gameObject()->SetActive(false); }
void Popup_Notice_ItemList::Enable_This() { gameObject()->SetActive(true); }

}  // namespace game
