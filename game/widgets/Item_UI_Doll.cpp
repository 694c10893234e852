/*
 * Draws a doll in an item slot from one of two sources. An item code is split by DollParts into
 * part names and colours, while a key fetches a saved record from SaveManager; either way
 * IDollLook dresses the "DollSpine" child. That child has to be bound before anything is drawn,
 * which Layout does once the tree stands. Each drawing call goes through Item_UI first for the
 * scroll and buttons, then switches the view on when there is something to show.
 */
#include "game/widgets/Item_UI_Doll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/widgets/IDollLook.h"

namespace game {

using engine::GameObject;

GameObject* Item_UI_Doll::AddDollView(GameObject* slot) {
  // The view takes no raycasts, so a press on the doll reaches the slot beneath, and it stays
  // hidden until a doll is drawn.
  engine::Image* view = engine::UiBuilder::CreateImage(slot, "DollSpine", engine::Color{1.0f, 0.9f, 0.85f, 1.0f}, {150.0f, 180.0f});
  view->raycastTarget = false;
  view->gameObject()->SetActive(false);
  return view->gameObject();
}

Item_UI_Doll* Item_UI_Doll::Layout(GameObject* parent, const std::string& name, engine::Vector2 size) {
  GameObject* go = GameObject::Create(name, parent, true);
  BuildTree(go, size, false, false);
  AddDollView(go);
  auto* slot = go->AddComponent<Item_UI_Doll>();
  // Both binds come after the children exist, because BindView finds "DollSpine" by its name.
  slot->BindTree();
  slot->BindView();
  return slot;
}

void Item_UI_Doll::BindView() {
  if (engine::Transform* t = transform()->Find("DollSpine")) m_dollSpine = t->gameObject();
}

Item_UI_Doll::Item_UI_Doll(const Item_UI_Doll& o)
    : engine::Cloneable<Item_UI_Doll, Item_UI>(o), m_dollSpine(o.m_dollSpine), m_name(o.m_name), m_code(o.m_code) {}

void Item_UI_Doll::RemapReferences(const engine::CloneMap& map) {
  Item_UI::RemapReferences(map);
  // Without this a copied slot would go on drawing on its template's doll view.
  m_dollSpine = map.Map(m_dollSpine.get());
}

void Item_UI_Doll::ShowView(bool on) {
  if (m_dollSpine) m_dollSpine->SetActive(on);
}

void Item_UI_Doll::DollParts(int itemCode, std::vector<std::string>& names, std::vector<std::string>& colours) {
  // Cleared before the lookup, so an unknown item hands back two empty lists, not the caller's old
  // ones.
  names.clear();
  colours.clear();
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* doll = items->Get_ItemInfo(itemCode);
  if (!doll) return;
  // One rule for every doll view: the whole second piece of the name ("Doll_21" draws pattern 21).
  names = ItemManager::Get_DollPaperNames(doll->m_strVariableName);
  for (const std::string& part : names) {
    ItemManager::ItemInfo* info = items->Get_ItemInfo(part);
    // One colour is pushed for each name, an empty string where the part is unknown or has no
    // tint, so both lists keep the same length and index.
    colours.push_back(info && info->m_colTint && !info->m_colTint->empty() ? info->m_colTint->front() : std::string());
  }
}

bool Item_UI_Doll::Initialize(int itemCode, SelectScroll* scroll) {
  Item_UI::Initialize(itemCode, scroll);
  ShowView(false);
  ShowView(true);
  std::vector<std::string> names, colours;
  DollParts(itemCode, names, colours);
  if (!names.empty()) IDollLook::Get().Dress(names, colours, m_dollSpine.get());
  return true;
}

bool Item_UI_Doll::Initialize_forRepair(int itemCode, SelectScroll* scroll) {
  Initialize(itemCode, scroll);
  IDollLook::Get().Mark_Special(m_dollSpine.get(), 10);
  return true;
}

bool Item_UI_Doll::Initialize_specialDoll(const std::string& key, SelectScroll* scroll, bool useButton) {
  Item_UI::Initialize(scroll);
  ShowView(false);
  std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(key);
  // A record without parts, or whose first part code is 0, counts as empty. The slot then keeps
  // the name and key of the doll it showed before.
  if (!doll || doll->m_iPartsCodes.empty() || doll->m_iPartsCodes[0] == 0) return false;
  ShowView(true);
  m_name = doll->m_strDollName;
  m_code = key;
  m_dollInfo = doll;
  IDollLook::Get().Dress(*doll, m_dollSpine.get());
  if (useButton) {
    // This comes after Item_UI::Initialize, which sets the buttons itself and would otherwise have
    // the last word.
    if (engine::Button* own = GetComponent<engine::Button>()) own->setEnabled(true);
  }
  return true;
}

bool Item_UI_Doll::Initialize_specialDoll_forRepair(const std::string& key, SelectScroll* scroll) {
  Item_UI::Initialize(scroll);
  ShowView(false);
  std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(key);
  if (!doll) return false;
  ShowView(true);
  m_name = doll->m_strDollName;
  m_code = key;
  m_dollInfo = doll;
  IDollLook::Get().Dress(*doll, m_dollSpine.get());
  return true;
}

void Item_UI_Doll::Reset_UI() {
  ShowView(false);
  m_name.clear();
  m_code.clear();
}

void Item_UI_Doll::Clear_Images() { ShowView(false); }

}  // namespace game
