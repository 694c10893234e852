/*
 * Draws a book cell and routes its taps. CellTemplate builds the hidden original, and
 * RemapReferences points a copy at its own children. Initiate then binds an item, draws its
 * picture and finds the parent the cell serves, while the found, unknown and add-slot modes choose
 * which parts show. A tap goes to today's menu if the cell lies in one, else to the store when the
 * add icon shows, else to the item popup. The item, its found flag and the saved favourites decide
 * the marks.
 */
#include "game/story/ButtonBookItem.h"

#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/Pictures.h"
#include "game/core/ResourceManager.h"
#include "game/data/TableReader.h"
#include "game/core/UIManager.h"
#include "game/doll/DollObject.h"
#include "game/hall/UI_TodayMenuPopup.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/story/BookItem.h"
#include "game/story/BookUIList.h"
#include "game/story/DollBookUI.h"
#include "game/story/ItemPopupSlots.h"
#include "game/story/ItemPopupUI.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {

// Custom doll slots owned before any purchase; Get_Shillute adds the bought ones to this.
constexpr int kFreeSlots = 15;
constexpr int kSlotsPerPackage = 12;
// Child names inside the tea group. They must match the names given in CellTemplate, or TintTea
// passes the cups over.
const char* const kCupImages[] = {"cup", "cup_back", "cup_top"};

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// The group object a picture sits in (the tea group, the doll group).
engine::GameObject* ParentOf(engine::Transform* t) {
  engine::Transform* parent = t ? t->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}
// Switching the group rather than the picture takes the cups along with the tea.
engine::GameObject* GroupOf(const engine::Component* picture) { return picture ? ParentOf(picture->transform()) : nullptr; }
engine::GameObject* GroupOf(const engine::Ref<engine::GameObject>& picture) {
  return picture ? ParentOf(picture->transform()) : nullptr;
}

void ShowGroup(engine::GameObject* group, bool shown) {
  if (group) group->SetActive(shown);
}

// "doll_7" gives "7"; a text without an underscore comes back whole, and one ending in an
// underscore gives an empty string.
std::string TailAfterUnderscore(const std::string& text) {
  const size_t at = text.rfind('_');
  return at == std::string::npos ? text : text.substr(at + 1);
}

}  // namespace

void ButtonBookItem::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
  Set_Object();
  m_isSelect = false;
  Show(m_marker, false);
}

// A copied cell has to refer to its own children, not to those of the cell it was copied from. A
// new reference field that points into the cell needs a line here too.
void ButtonBookItem::RemapReferences(const engine::CloneMap& map) {
  engine::Component::RemapReferences(map);
  m_bookItem = map.Map(m_bookItem.get());
  m_beverageImage = map.Map(m_beverageImage.get());
  m_marker = map.Map(m_marker.get());
  m_dollSilhouette = map.Map(m_dollSilhouette.get());
  m_dollUI = map.Map(m_dollUI.get());
  m_unknownUI_tea = map.Map(m_unknownUI_tea.get());
  m_unknownUI_doll = map.Map(m_unknownUI_doll.get());
  m_select = map.Map(m_select.get());
  m_baseColor = map.Map(m_baseColor.get());
  m_addIcon = map.Map(m_addIcon.get());
  m_note = map.Map(m_note.get());
  m_name = map.Map(m_name.get());
  // Found again in the copy's own tree and parents.
  newIcon = nullptr;
  m_todayMenu = nullptr;
  m_itemDisplayPopup = nullptr;
}

NewIcon* ButtonBookItem::Badge() {
  // Inactive children are searched as well, since the badge starts hidden.
  if (!newIcon) newIcon = gameObject()->GetComponentInChildren<NewIcon>(true);
  return newIcon.get();
}

void ButtonBookItem::Set_Object() {
  // The add icon alone tells whether the search was done, so a cell without one searches again on
  // each call.
  if (m_addIcon) return;
  if (engine::Transform* add = transform()->Find("AddIcon")) m_addIcon = add->gameObject();
  if (engine::Transform* note = transform()->Find("Note")) m_note = note->gameObject();
}

// Prepares a cell for an item, clearing what the previous one left: selection, marker, favourite
// background and scale. It does not choose between the found and unknown look; that takes a call
// of SetFoundedMode or SetUnknownMode.
void ButtonBookItem::Initiate(BookItem* _bookItem) {
  m_isSelect = false;
  Show(m_marker, false);
  Show(m_baseColor, false);
  // Set before Reset_FavoriteMark below, which asks IsFavorite about this very item.
  m_bookItem = _bookItem;
  if (_bookItem) {
    // A catalogue entry takes precedence over custom doll data, and any category but "Tea" is
    // drawn as a doll.
    if (ItemManager::ItemInfo* info = _bookItem->m_itemInfo) {
      if (info->m_strCategory == "Tea") {
        SetButtonUI_tea(info->m_strMainSpriteName);
      } else {
        SetButtonUI_doll(info->m_iItemCode);
      }
    } else if (_bookItem->m_info) {
      SetButtonUI_doll(*_bookItem->m_info);
    }
    // An unfound item gets an empty name, so the cell does not give it away, and a reused cell
    // loses its old one.
    if (m_name) m_name->text = _bookItem->m_itemInfo && _bookItem->m_isFounded ? _bookItem->m_itemInfo->m_strKorName : std::string();
  }
  transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  Reset_FavoriteMark();
  Set_Parent();
}

void ButtonBookItem::SetFoundedMode() {
  Set_Object();
  Show(m_note, true);
  Show(m_addIcon, false);
  if (m_dollSilhouette) m_dollSilhouette->gameObject()->SetActive(false);
  BookItem* item = m_bookItem.get();
  ItemManager::ItemInfo* info = item ? item->m_itemInfo : nullptr;
  const bool tea = info && info->m_strCategory == "Tea";
  // A custom doll has no catalogue entry, only its saved data, and still counts as a doll.
  const bool doll = (info && info->m_strCategory == "doll") || (!info && item && item->m_info);
  // Tea and doll groups are switched as a pair so that one replaces the other. An item of neither
  // kind leaves both as they were.
  if (tea || doll) {
    ShowGroup(GroupOf(m_beverageImage.get()), tea);
    ShowGroup(GroupOf(m_dollUI), doll);
  }
  Show(m_baseColor, IsFavorite());
  Show(m_unknownUI_tea, false);
  Show(m_unknownUI_doll, false);
}

void ButtonBookItem::SetUnknownMode() {
  Set_Object();
  Show(m_note, true);
  Show(m_addIcon, false);
  Show(m_baseColor, false);
  if (m_dollSilhouette) m_dollSilhouette->gameObject()->SetActive(false);
  BookItem* item = m_bookItem.get();
  ItemManager::ItemInfo* info = item ? item->m_itemInfo : nullptr;
  // A catalogue item shows the question mark of its kind. A cell with neither entry nor doll data
  // is an empty custom slot and shows a silhouette, which tells by its picture whether the slot is
  // owned.
  if (info) {
    const bool tea = info->m_strCategory == "Tea";
    Show(m_unknownUI_tea, tea);
    Show(m_unknownUI_doll, !tea);
  } else if (item && !item->m_info) {
    Show(m_unknownUI_tea, false);
    Show(m_unknownUI_doll, false);
    if (m_dollSilhouette) {
      m_dollSilhouette->gameObject()->SetActive(true);
      m_dollSilhouette->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, Get_Shillute());
    }
  }
  ShowGroup(GroupOf(m_beverageImage.get()), false);
  ShowGroup(GroupOf(m_dollUI), false);
}

void ButtonBookItem::SetButtonUI_tea(const std::string& _strImageName) {
  if (m_beverageImage) m_beverageImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, _strImageName);
}

void ButtonBookItem::SetButtonUI_doll(int _itemCode) {
  if (!m_dollUI) return;
  // A species without its own tail or ear wears the generic one in its head's colour.
  const std::optional<ItemPopupSlots::DollLook> look = ItemPopupSlots::CatalogueDoll(_itemCode);
  // An item without a doll look keeps the picture the cell had.
  if (!look) return;
  try {
    DollObject::Set_Doll_withSpine(look->names, look->colours, m_dollUI.get());
  } catch (const std::exception& e) {
    // The failure is logged with the item code and goes no further, so one bad doll does not stop
    // the rest of the list from being filled.
    engine::Log::Error("ButtonBookItem: doll picture failed for item " + std::to_string(_itemCode) + ": " + e.what());
  }
}

void ButtonBookItem::SetButtonUI_doll(const SaveManager::SaveDollInfo& _info) {
  if (!m_dollUI) return;
  try {
    DollObject::Set_Doll_withSpine(_info, m_dollUI.get());
  } catch (const std::exception&) {
    // A custom doll that cannot be drawn keeps the picture the cell had.
  }
}

void ButtonBookItem::Set_ItemTint() {
  // The grey is taken from the shared constant, with alpha 0.3 to fade the tea as well.
  TintTea(engine::Color{Constant::g_colGrey.r, Constant::g_colGrey.g, Constant::g_colGrey.b, 0.3f});
}

void ButtonBookItem::Reset_ItemTint() { TintTea(engine::Color::white()); }

void ButtonBookItem::TintTea(engine::Color colour) {
  if (m_beverageImage) m_beverageImage->color = colour;
  engine::GameObject* group = GroupOf(m_beverageImage.get());
  if (!group) return;
  // The cups are siblings of the tea picture, found by name under the same group; a missing one is
  // skipped.
  for (const char* name : kCupImages) {
    if (engine::Transform* cup = group->transform()->Find(name)) {
      if (auto* image = cup->gameObject()->GetComponent<engine::Image>()) image->color = colour;
    }
  }
}

// Swaps the content for the add icon. OnClick_WithNote reads that icon's visibility to send the
// tap to the store, and both SetFoundedMode and SetUnknownMode undo the swap.
void ButtonBookItem::Enable_AddIcon() {
  Set_Object();
  Show(m_note, false);
  Show(m_addIcon, true);
}

// Teas and catalogue dolls are looked up by item code in separate lists, custom dolls by slot key
// in a third. A catalogue item not yet found is never a favourite, even if its code is in the
// list.
bool ButtonBookItem::IsFavorite() const {
  BookItem* item = m_bookItem.get();
  if (!item) return false;
  SaveManager* save = SaveManager::instance();
  if (ItemManager::ItemInfo* info = item->m_itemInfo) {
    if (!item->m_isFounded) return false;
    const char* list = info->m_strCategory == "Tea" ? SaveManager::m_strBookTea_Favorite : SaveManager::m_strBookDoll_Favorite;
    return save->FavoriteBook_Contain(list, info->m_iItemCode);
  }
  if (item->m_info) return save->FavoriteBook_Contain(SaveManager::m_strBookCustomDoll_Favorite, item->m_info->m_strSlotKey);
  return false;
}

void ButtonBookItem::Reset_FavoriteMark() { Show(m_baseColor, IsFavorite()); }

void ButtonBookItem::Reset_Marker() {
  m_isSelect = false;
  Show(m_marker, false);
}

void ButtonBookItem::Set_Marker(bool _isActive) { Show(m_marker, _isActive); }

void ButtonBookItem::Reset_Select() { Show(m_select, false); }

void ButtonBookItem::OnClick() {
  // The today's-menu handler answers false when the cell is not in that menu, and only then does
  // the book's handling run.
  if (!OnClick_WithTodayMenu()) OnClick_WithNote();
}

bool ButtonBookItem::OnClick_WithTodayMenu() {
  if (!m_todayMenu) return false;
  // A cell without an item passes code 0.
  m_todayMenu->Select_Menu(m_bookItem ? m_bookItem->ITEM_CODE() : 0);
  Show(m_select, true);
  return true;
}

void ButtonBookItem::OnClick_WithNote() {
  // The icon must be visible in the hierarchy, not just present, because ordinary cells carry a
  // hidden one.
  if (m_addIcon && m_addIcon->activeInHierarchy()) {
    GoToStore();
    return;
  }
  if (NewIcon* badge = Badge()) badge->IsActive(false);
  BookUIList* list = gameObject()->GetComponentInParent<BookUIList>(true);
  if (!list) return;
  // Clears the markers of all cells, this one included, so its own marker has to be set after this
  // call.
  list->Reset_Select();
  list->Display_Popup(m_bookItem.get());
  m_isSelect = true;
  Show(m_marker, true);
}

// A single slot is offered while its count is below the maximum, and the package only once that is
// no longer so. If neither can be bought, or the entries are missing, the tap does nothing. The
// purchase itself is left to the popup's callback.
void ButtonBookItem::GoToStore() {
  ItemManager* items = ItemManager::instance();
  PopupManager* popups = PopupManager::instance();
  ItemManager::ItemInfo* slot = items->Get_ItemInfo("item_MyDoll");
  ItemManager::ItemInfo* pack = items->Get_ItemInfo("pack_MyDoll");
  if (slot && slot->m_iItemCount < slot->m_iItemMaxCount) {
    popups->Initiate_SimplePopup("simplepopup189", nullptr, [this] { Buy_Slot(); }, ResourceManager::ATLAS::Item_SpecialShop,
                                 "", 0, std::to_string(slot->m_iItemCode));
  } else if (pack && kSlotsPerPackage * pack->m_iItemCount < kSlotsPerPackage * pack->m_iItemMaxCount) {
    popups->Initiate_SimplePopup("simplepopup156", nullptr, [this] { Buy_Slot_Package(); },
                                 ResourceManager::ATLAS::Item_SpecialShop, "", 0, std::to_string(pack->m_iItemCode));
  }
}

void ButtonBookItem::Buy_Slot() {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* slot = items->Get_ItemInfo("item_MyDoll");
  if (!slot) return;
  const int price = slot->m_iPriceHeart;
  // Hearts are checked here, at the purchase, not when the popup opens. A balance equal to the
  // price is enough: 30 hearts at a price of 30 leave 0.
  if (items->Heart() < price) {
    engine::Log::Info("ButtonBookItem: too few hearts for a doll slot");
    return;
  }
  // Nothing is changed before the checks above have passed; from here the payment, its toast and
  // the new slot follow without another way out.
  items->Heart(items->Heart() - price);
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast("heart", -price);
  items->Add_Item(slot->m_iItemCode, 1);
  engine::Log::Info("ButtonBookItem: one custom doll slot bought for hearts");
  // The doll list the cell lies in shows the new slot.
  if (DollBookUI* list = gameObject()->GetComponentInParent<DollBookUI>(true)) list->Refresh_DollBook();
}

// Only hands the product over to the purchase manager; no slot is added here.
void ButtonBookItem::Buy_Slot_Package() { PurchaseManager::instance()->BuyProductID("pack_mydoll"); }

// Picks the silhouette of an empty custom slot by its number. With 2 slots bought the limit is 15
// + 2 = 17, so a key ending in "_16" gets the first picture and "_17" the second. A tail that is
// not a number counts as 0 and an empty key skips the count, so both get the first picture.
std::string ButtonBookItem::Get_Shillute() const {
  const std::string key = m_bookItem ? m_bookItem->m_key : std::string();
  if (key.empty()) return "doll_silhouette_my";
  const int n = TableReader::WholeNumber(TailAfterUnderscore(key)).value_or(0);
  ItemManager::ItemInfo* slot = ItemManager::instance()->Get_ItemInfo("item_MyDoll");
  const int bought = slot ? slot->m_iItemCount : 0;
  return n < kFreeSlots + bought ? "doll_silhouette_my" : "doll_silhouette_my2";
}

void ButtonBookItem::Set_Parent() {
  Set_Object();
  // Looked up again at each Initiate. The menu is tried first, and when it is found the book's
  // popup is not looked for.
  m_todayMenu = gameObject()->GetComponentInParent<UI_TodayMenuPopup>(true);
  if (m_todayMenu) return;
  if (BookUIList* list = gameObject()->GetComponentInParent<BookUIList>(true)) {
    if (list->m_bookPopup) m_itemDisplayPopup = list->m_bookPopup->GetComponent<ItemPopupUI>();
  }
}

}  // namespace game

namespace game {

namespace {

engine::Image* Picture(engine::GameObject* parent, const std::string& name, engine::Color colour, engine::Vector2 size) {
  engine::Image* image = engine::UiBuilder::CreateImage(parent, name, colour, size);
  // Pictures let taps through, so that they reach the button on the cell itself.
  image->raycastTarget = false;
  return image;
}

// A card of the drawn card picture in the colour; a plain box when the picture is missing.
engine::Image* Card(engine::GameObject* parent, const std::string& name, engine::Color colour, engine::Vector2 size) {
  engine::Image* card = Picture(parent, name, colour, size);
  FramePicture::Dress(card, "panel_card", colour);
  return card;
}

// A stand-in with a question mark: something not found yet, drawn as the kind's grey silhouette (a cup,
// a doll), or a grey round one when the silhouette is missing.
engine::GameObject* Unknown(engine::GameObject* parent, const std::string& name, const char* silhouette) {
  engine::Image* disc = Picture(parent, name, engine::Color{0.80f, 0.78f, 0.74f, 1.0f}, {150.0f, 150.0f});
  disc->sprite = engine::UiBuilder::PlainDisc();
  // The drawn silhouette replaces the disc and its grey: white leaves the sprite's own colours,
  // and the aspect is kept because the box is square. The question mark stays on top in either
  // case.
  if (engine::SpritePtr drawn = Pictures::Find("Icon", silhouette)) {
    disc->sprite = std::move(drawn);
    disc->color = engine::Color::white();
    disc->preserveAspect = true;
  }
  engine::Text* mark = engine::UiBuilder::CreateText(disc->gameObject(), "Mark", "?", 80, engine::TextAnchor::MiddleCenter, {150.0f, 150.0f});
  mark->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  mark->raycastTarget = false;
  // Starts hidden; SetUnknownMode shows the one that fits the item.
  disc->gameObject()->SetActive(false);
  return disc->gameObject();
}

}  // namespace

// Builds the parts in drawing order, from the favourite background up to the badge, so moving a
// line changes what covers what. The child names matter as much as the order, because Set_Object
// and TintTea find parts by name.
engine::GameObject* ButtonBookItem::CellTemplate() {
  using engine::UiBuilder;
  const engine::Vector2 size{220.0f, 220.0f};
  engine::RectTransform* rt = UiBuilder::CreateRect(nullptr, "BookCell", size);
  engine::GameObject* cell = rt->gameObject();
  // Invisible, yet it spans the whole cell and gives the button its tap area.
  cell->AddComponent<engine::Image>()->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
  cell->AddComponent<engine::Button>();
  engine::Image* favourite = Card(cell, "Favorite", Constant::g_colYellow, size);
  // The paper is 16 smaller than the card beneath, 204 against 220, so a centred paper leaves a
  // rim of 8 on each side where the favourite colour shows.
  Card(cell, "Paper", engine::Color{1.0f, 0.98f, 0.93f, 1.0f}, {size.x - 16.0f, size.y - 16.0f});

  engine::GameObject* note = UiBuilder::CreateRect(cell, "Note", size)->gameObject();
  engine::GameObject* teaGroup = UiBuilder::CreateRect(note, "Tea", size)->gameObject();
  Picture(teaGroup, "cup_back", engine::Color::white(), {0.0f, 0.0f})->sprite =
      ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, "cup_back");
  engine::Image* tea = Picture(teaGroup, "Beverage", engine::Color::white(), {150.0f, 150.0f});
  Picture(teaGroup, "cup", engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, {150.0f, 150.0f});
  Picture(teaGroup, "cup_top", engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, {150.0f, 150.0f});
  engine::GameObject* dollGroup = UiBuilder::CreateRect(note, "Doll", size)->gameObject();
  engine::GameObject* dollView = UiBuilder::CreateRect(dollGroup, "DollSpine", {190.0f, 190.0f})->gameObject();
  // The tea group stays on and the doll group off until a mode method sorts them by the item.
  dollGroup->SetActive(false);
  engine::Image* silhouette = Picture(note, "Silhouette", engine::Color::white(), {170.0f, 170.0f});
  silhouette->gameObject()->SetActive(false);

  engine::Image* add = Picture(cell, "AddIcon", Constant::g_colDarkMain, {110.0f, 110.0f});
  add->sprite = UiBuilder::PlainDisc();
  engine::Text* plus = UiBuilder::CreateText(add->gameObject(), "Plus", "+", 90, engine::TextAnchor::MiddleCenter, {110.0f, 110.0f});
  plus->raycastTarget = false;
  // The drawn add mark in place of the round stand-in and its "+".
  if (engine::SpritePtr mark = Pictures::Find("Icon", "icon_add")) {
    add->sprite = std::move(mark);
    add->color = engine::Color::white();
    plus->gameObject()->SetActive(false);
  }
  // Hidden here because a visible add icon would turn each tap into a visit to the store.
  add->gameObject()->SetActive(false);

  // Lies over the content, so its alpha of 0.35 lets the item show through.
  engine::Image* marker = Card(cell, "Marker", engine::Color{1.0f, 0.55f, 0.2f, 0.35f}, size);
  marker->gameObject()->SetActive(false);
  engine::Image* badge = Picture(cell, "NewIcon", engine::Color{0.9f, 0.2f, 0.2f, 1.0f}, {34.0f, 34.0f});
  badge->sprite = UiBuilder::PlainDisc();
  UiBuilder::Place(UiBuilder::RectOf(badge), {1.0f, 1.0f}, {-12.0f, -12.0f});
  // Badge and the list's binding step find the badge by this component, not by its name.
  badge->gameObject()->AddComponent<NewIcon>();
  badge->gameObject()->SetActive(false);

  auto* item = cell->AddComponent<BookItem>();
  auto* button = cell->AddComponent<ButtonBookItem>();
  // These references are what RemapReferences carries over to a copy. The add icon and the note
  // are left to Set_Object; m_select and m_name stay null in a book cell, and the code that uses
  // them tests for that.
  button->m_bookItem = item;
  button->m_beverageImage = tea;
  button->m_marker = marker->gameObject();
  button->m_dollSilhouette = silhouette;
  button->m_dollUI = dollView;
  button->m_unknownUI_tea = Unknown(note, "UnknownTea", "cup_silhouette");
  button->m_unknownUI_doll = Unknown(note, "UnknownDoll", "doll_silhouette");
  button->m_baseColor = favourite->gameObject();
  favourite->gameObject()->SetActive(false);
  // The template never shows itself, and a copy has to be activated by whoever places it.
  cell->SetActive(false);
  return cell;
}

}  // namespace game
