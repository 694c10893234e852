/*
 * Builds and switches the views of a doll cell, and handles its taps. Build creates two siblings,
 * the note with the doll pictures and the add mark; Draw shows the first and Enable_AddIcon the
 * second. That visible state also steers the tap: a showing add mark leads to buying a slot,
 * otherwise the cell's BookItem goes to the book's popup. Buying with hearts ends by refreshing
 * the book, so the cells are laid out from the new slot count.
 */
#include "game/story/BookDollCell.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/data/TableReader.h"
#include "game/core/UIManager.h"
#include "game/doll/DollObject.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/story/BookDollSlots.h"
#include "game/story/BookItem.h"
#include "game/story/DollBookUI.h"
#include "game/story/ItemPopupSlots.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {
using engine::Color;
using engine::UiBuilder;
constexpr Color kShade{0.62f, 0.58f, 0.52f, 1.0f};
const char* const kMyDoll = "item_MyDoll";
const char* const kPackMyDoll = "pack_MyDoll";
}  // namespace

// The pictures and the add mark start hidden, so a new cell shows no doll until Draw or
// Enable_AddIcon is called. The label is not made here; whoever builds the cell sets it if a name
// is wanted.
BookDollCell* BookDollCell::Build(engine::GameObject* go, engine::Vector2 size) {
  auto* cell = go->AddComponent<BookDollCell>();
  engine::RectTransform* note = UiBuilder::CreateRect(go, "Note", size);
  UiBuilder::Fill(note);
  cell->m_note = note->gameObject();
  // Alpha 0 hides the image's own rectangle; the object serves to carry the figure that DollObject
  // puts on it.
  engine::Image* doll = UiBuilder::CreateImage(note->gameObject(), "Doll", Color{1.0f, 1.0f, 1.0f, 0.0f}, size * 0.8f);
  // None of the pictures takes raycasts, so a tap on them still reaches the cell's button.
  doll->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(doll), {0.5f, 0.5f}, {0.0f, 18.0f});
  DollObject::View(doll->gameObject());
  doll->gameObject()->SetActive(false);
  cell->m_dollUI = doll->gameObject();
  engine::Image* unknown = UiBuilder::CreateImage(note->gameObject(), "UnknownDoll", UiBuilder::PlainDisc(), size * 0.5f);
  unknown->color = kShade;
  unknown->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(unknown), {0.5f, 0.5f}, {0.0f, 18.0f});
  engine::Text* mark = UiBuilder::CreateText(unknown->gameObject(), "Mark", "?", 64, engine::TextAnchor::MiddleCenter, size * 0.5f);
  mark->color = Color::white();
  mark->raycastTarget = false;
  unknown->gameObject()->SetActive(false);
  cell->m_unknownUI_doll = unknown->gameObject();
  engine::Image* silhouette = UiBuilder::CreateImage(note->gameObject(), "Silhouette", Color::white(), size * 0.6f);
  silhouette->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(silhouette), {0.5f, 0.5f}, {0.0f, 18.0f});
  silhouette->gameObject()->SetActive(false);
  cell->m_dollSilhouette = silhouette;
  engine::Image* add = UiBuilder::CreateImage(go, "AddIcon", UiBuilder::PlainDisc(), size * 0.45f);
  add->color = Color{0.95f, 0.7f, 0.35f, 1.0f};
  add->raycastTarget = false;
  engine::Text* plus = UiBuilder::CreateText(add->gameObject(), "Plus", "+", 80, engine::TextAnchor::MiddleCenter, size * 0.45f);
  plus->color = Color::white();
  plus->raycastTarget = false;
  add->gameObject()->SetActive(false);
  cell->m_addIcon = add->gameObject();
  return cell;
}

// Points a copied cell at its own views. A reference left out here would keep the original's view,
// and drawing the copy would then change the original. Any new view reference needs a line here
// too.
void BookDollCell::RemapReferences(const engine::CloneMap& map) {
  engine::Component::RemapReferences(map);
  m_note = map.Map(m_note.get());
  m_dollUI = map.Map(m_dollUI.get());
  m_unknownUI_doll = map.Map(m_unknownUI_doll.get());
  m_dollSilhouette = map.Map(m_dollSilhouette.get());
  m_addIcon = map.Map(m_addIcon.get());
  m_label = map.Map(m_label.get());
}

void BookDollCell::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick_WithNote(); });
}

void BookDollCell::OnClick_WithNote() {
  // The add mark's visibility is the only sign that this is the add-slot cell; such a cell has no
  // entry to show.
  if (m_addIcon && m_addIcon->activeInHierarchy()) {
    GoToStore();
    return;
  }
  // The badge goes out on the first tap, before the popup opens.
  if (NewIcon* badge = gameObject()->GetComponentInChildren<NewIcon>(true)) badge->IsActive(false);
  DollBookUI* list = GetComponentInParent<DollBookUI>(true);
  auto* item = GetComponent<BookItem>();
  if (list && item) list->Display_Popup(item);
}

void BookDollCell::GoToStore() {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* single = items->Get_ItemInfo(std::string(kMyDoll));
  ItemManager::ItemInfo* pack = items->Get_ItemInfo(std::string(kPackMyDoll));
  PopupManager* popups = PopupManager::instance();
  // The popup can outlast this cell, for example when the list is rebuilt, so the callbacks hold a
  // checked reference and do nothing once the cell is gone.
  engine::Ref<BookDollCell> self(this);
  // With a maximum of 5, owning 0 to 4 offers the single slot and owning 5 moves on to the
  // package. When both are at their maximum, no popup opens.
  if (single && single->m_iItemCount < single->m_iItemMaxCount) {
    popups->Initiate_SimplePopup(single->m_iItemCode, "simplepopup189", nullptr, [self] { if (self) self->Buy_Slot(); },
                                 ResourceManager::ATLAS::Item_SpecialShop, "", 0);
  } else if (pack && pack->m_iItemCount < pack->m_iItemMaxCount) {
    popups->Initiate_SimplePopup(pack->m_iItemCode, "simplepopup156", nullptr, [self] { if (self) self->Buy_Slot_Package(); },
                                 ResourceManager::ATLAS::Item_SpecialShop, "", 0);
  }
}

void BookDollCell::Buy_Slot() {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* single = items->Get_ItemInfo(std::string(kMyDoll));
  if (!single) return;
  const int price = single->m_iPriceHeart;
  // The balance is checked when the purchase is confirmed. A price of 30 goes through with exactly
  // 30 hearts and leaves 0; with 29 nothing is changed.
  if (items->Heart() < price) {
    engine::Log::Info("BookDollCell: too few hearts for a doll slot");
    return;
  }
  items->Heart(items->Heart() - price);
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast("heart", -price);
  items->Add_Item(single, 1);
  engine::Log::Info("BookDollCell: one custom doll slot bought for hearts");
  // Comes after the item is added, since the number of slots is counted from the owned items.
  if (DollBookUI* list = GetComponentInParent<DollBookUI>(true)) list->Refresh_DollBook();
}

// Only hands the product over to PurchaseManager; neither the item counts nor the list are touched
// here.
void BookDollCell::Buy_Slot_Package() { PurchaseManager::instance()->BuyProductID("pack_mydoll"); }

void BookDollCell::Enable_AddIcon() {
  if (m_note) m_note->SetActive(false);
  if (m_addIcon) m_addIcon->SetActive(true);
}

// The number after the last underscore is the slot's position from 0. With 15 basic slots and 2
// bought for hearts, "None_16" gets the first silhouette and "None_17" the package one. A key
// without an underscore gets the first one, and so does a tail that is no number, as it counts as
// 0.
std::string BookDollCell::Get_Shillute(const std::string& key) {
  const size_t cut = key.rfind('_');
  if (key.empty() || cut == std::string::npos) return "doll_silhouette_my";
  const int n = TableReader::WholeNumber(key.substr(cut + 1)).value_or(0);
  ItemManager::ItemInfo* bought = ItemManager::instance()->Get_ItemInfo(std::string(kMyDoll));
  const int hearts = bought ? bought->m_iItemCount : 0;
  return n < BookDollSlots::kBasicSlots + hearts ? "doll_silhouette_my" : "doll_silhouette_my2";
}

void BookDollCell::Draw(const BookItem& item) {
  if (m_note) m_note->SetActive(true);
  if (m_addIcon) m_addIcon->SetActive(false);
  // Item code 0 marks a custom slot, the value BookItem stores when it is bound by key.
  const bool custom = item.ITEM_CODE() == 0;
  const bool found = item.IsFounded();
  // Stays false when no figure could be made, so the doll view is hidden instead of showing the
  // doll drawn there before.
  bool drawn = false;
  if (found && m_dollUI) {
    if (custom && item.DOLLINFO()) {
      DollObject::Set_Doll_withSpine(*item.DOLLINFO(), m_dollUI.get());
      drawn = true;
    } else if (auto look = ItemPopupSlots::CatalogueDoll(item.ITEM_CODE())) {
      DollObject::Set_Doll_withSpine(look->names, look->colours, m_dollUI.get());
      drawn = true;
    } else {
      engine::Log::Warning("BookDollCell: no doll to draw for item " + std::to_string(item.ITEM_CODE()));
    }
  }
  if (m_dollUI) m_dollUI->SetActive(drawn);
  if (m_unknownUI_doll) m_unknownUI_doll->SetActive(!found && !custom);
  if (m_dollSilhouette) {
    const bool empty = !found && custom;
    m_dollSilhouette->gameObject()->SetActive(empty);
    if (empty) m_dollSilhouette->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, Get_Shillute(item.KEY()));
  }
  if (m_label) {
    // The catalogue is not asked about custom slots, whose name comes from the saved doll.
    const ItemManager::ItemInfo* info = custom ? nullptr : ItemManager::instance()->Get_ItemInfo(item.ITEM_CODE());
    if (custom) m_label->text = found && item.DOLLINFO() ? item.DOLLINFO()->m_strDollName : std::string();
    else m_label->text = found && info ? info->m_strKorName : "???";
  }
}

}  // namespace game
