/*
 * Builds the item popup and fills it for one entry at a time. Init and DisplayItemInfo choose a
 * mode, which decides the frames in view; a Change method then writes the texts, binds the own
 * item view and draws the slots. That view holds the current entry: the favourite marker, the
 * discard and the large display read the item code or doll record from it, so it has to be bound
 * before them. Catalogue entries travel as item codes and custom dolls as shared SaveDollInfo
 * records, hence the paired overloads.
 */
#include "game/story/ItemPopupUI.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/popup/PopupManager.h"
#include "game/story/BookItem.h"
#include "game/story/ButtonBookItem.h"
#include "game/story/DollBookUI.h"
#include "game/story/FavoriteMarker.h"
#include "game/story/ItemPopupSlots.h"
#include "game/story/UI_Book.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/Item_UI.h"

namespace game {

namespace {

using engine::Color;
using engine::UiBuilder;
using Widget = ItemPopupSlots::Slot::Widget;

constexpr Color kPanel{1.0f, 0.97f, 0.9f, 1.0f};
constexpr Color kFrame{0.93f, 0.88f, 0.8f, 1.0f};
constexpr Color kInk{0.25f, 0.18f, 0.12f, 1.0f};
constexpr Color kHandle{0.93f, 0.88f, 0.78f, 1.0f};
constexpr float kSlotSize = 120.0f;
constexpr float kHandleHeight = 70.0f;
const char* const kUnknown = "???";

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

bool IsTea(const ItemManager::ItemInfo* info) { return info && info->m_strCategory == "Tea"; }

// A custom slot's item code is 0: no catalogue record to look up (and no error line for it).
const ItemManager::ItemInfo* Catalogue(int itemCode) {
  return itemCode >= 1 ? ItemManager::instance()->Get_ItemInfo(itemCode) : nullptr;
}

engine::Button* TextButton(engine::GameObject* parent, const std::string& name, const std::string& code, engine::Vector2 size) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, Text(code), size);
  if (engine::Transform* label = button->transform()->Find("Text")) {
    if (auto* text = label->gameObject()->GetComponent<engine::Text>()) {
      text->fontSize = 30;
      text->color = kInk;
    }
  }
  return button;
}

}  // namespace

ItemPopupUI* ItemPopupUI::Layout(engine::GameObject* parent, engine::Vector2 size) {
  engine::Image* panel = UiBuilder::CreateImage(parent, "ItemPopup", kPanel, size);
  FramePicture::Dress(panel, "panel_card", kPanel);
  UiBuilder::Place(UiBuilder::RectOf(panel), {0.5f, 0.0f}, {0.0f, 0.0f});
  engine::GameObject* go = panel->gameObject();
  auto* popup = go->AddComponent<ItemPopupUI>();

  // The handle along the top edge raises and lowers the panel (the book binds it).
  engine::Button* handle = UiBuilder::CreateButton(go, "Handle", "", {size.x, kHandleHeight});
  UiBuilder::Place(UiBuilder::RectOf(handle), {0.5f, 1.0f}, {0.0f, 0.0f});
  if (auto* image = handle->gameObject()->GetComponent<engine::Image>()) image->color = kHandle;
  const float top = -kHandleHeight;

  // The entry itself on the left, drawn by a book cell; the large display behind the icon under it.
  engine::GameObject* own = ButtonBookItem::CellTemplate();
  own->setName("OwnItem");
  own->transform()->SetParent(go->transform(), false);
  UiBuilder::Place(UiBuilder::RectOf(own), {0.0f, 1.0f}, {20.0f, top - 20.0f});
  own->SetActive(true);
  popup->m_bookItem = own->GetComponent<BookItem>();
  popup->m_buttonBookItem = own->GetComponent<ButtonBookItem>();
  engine::Button* icon = TextButton(go, "BtnIcon", "book_popup_zoom", {200.0f, 64.0f});
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 1.0f}, {30.0f, top - 256.0f});
  icon->onClick.AddListener([popup] { popup->OnClick_Icon(); });
  popup->m_icon = icon->gameObject();

  popup->m_titleText = UiBuilder::CreateText(go, "Title", "", 44, engine::TextAnchor::MiddleLeft, {520.0f, 70.0f});
  popup->m_titleText->color = kInk;
  popup->m_titleText->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(popup->m_titleText.get()), {0.0f, 1.0f}, {270.0f, top - 20.0f});
  popup->m_itemInfo = UiBuilder::CreateText(go, "Info", "", 30, engine::TextAnchor::UpperLeft, {700.0f, 120.0f});
  popup->m_itemInfo->color = kInk;
  UiBuilder::Place(UiBuilder::RectOf(popup->m_itemInfo.get()), {0.0f, 1.0f}, {270.0f, top - 100.0f});

  popup->m_marker = FavoriteMarker::Layout(go, "FavoriteMarker");
  UiBuilder::Place(UiBuilder::RectOf(popup->m_marker.get()), {1.0f, 1.0f}, {-24.0f, top - 10.0f});
  engine::Button* dump = TextButton(go, "BtnDump", "book_doll_dump", {160.0f, 64.0f});
  UiBuilder::Place(UiBuilder::RectOf(dump), {1.0f, 1.0f}, {-136.0f, top - 26.0f});
  dump->onClick.AddListener([popup] { popup->OnClick_Dump(); });
  dump->gameObject()->SetActive(false);
  popup->m_dumpButton = dump->gameObject();

  // Two rows of five: a tea's recipe or a doll's patterns above, a doll's threads below.
  for (int i = 0; i < ItemPopupSlots::kSlots; ++i) {
    engine::Image* frame = UiBuilder::CreateImage(go, "Slot" + std::to_string(i), kFrame, {kSlotSize, kSlotSize});
    FramePicture::Dress(frame, "slot_well", kFrame);
    // Columns are 136 apart (120 plus a gap of 16): slot 7 is column 2 of the lower row, at x =
    // 270 + 2 * 136 = 542 and y = -70 - 362 = -432.
    const float x = 270.0f + static_cast<float>(i % 5) * (kSlotSize + 16.0f);
    // Clear of the book's back button under the raised panel.
    const float y = top - (i < 5 ? 222.0f : 362.0f);
    UiBuilder::Place(UiBuilder::RectOf(frame), {0.0f, 1.0f}, {x, y});
    Item_UI* widget = Item_UI::Layout(frame->gameObject(), "Item_UI", {kSlotSize, kSlotSize}, false);
    UiBuilder::Place(UiBuilder::RectOf(widget), {0.5f, 0.5f});
    widget->gameObject()->SetActive(false);
    // The position in this list is the slot number used by the drawing code: 0 to 4 are the upper
    // row, 5 to 9 the lower. Only the frame is kept; SlotWidget finds the widget under it by the
    // name "Item_UI", so the two names must agree.
    popup->m_recipeSlots.push_back(frame->gameObject());
  }
  popup->Load_JsonData();
  return popup;
}

void ItemPopupUI::Awake() {
  // Layout loads the table itself; the flag keeps a popup already loaded from reading it a second
  // time.
  if (!m_loaded) Load_JsonData();
}

void ItemPopupUI::Start() {
  if (!m_marker) m_marker = GetComponentInChildren<FavoriteMarker>(true);
  if (!m_buttonBookItem && m_bookItem) m_buttonBookItem = m_bookItem->gameObject()->GetComponent<ButtonBookItem>();
}

// Exchanges each reference to an object of the original for its counterpart in the copy. A Ref
// added to the class needs its own line here, or the copy would go on drawing into the original's
// widgets. The recipes are plain data and need none.
void ItemPopupUI::RemapReferences(const engine::CloneMap& map) {
  engine::Component::RemapReferences(map);
  m_bookItem = map.Map(m_bookItem.get());
  m_buttonBookItem = map.Map(m_buttonBookItem.get());
  m_titleText = map.Map(m_titleText.get());
  m_itemInfo = map.Map(m_itemInfo.get());
  m_dumpButton = map.Map(m_dumpButton.get());
  for (auto& slot : m_recipeSlots) slot = map.Map(slot.get());
  m_icon = map.Map(m_icon.get());
  m_marker = map.Map(m_marker.get());
}

void ItemPopupUI::Load_JsonData() {
  // Set before the read, so Awake does not try again after a failure.
  m_loaded = true;
  JsonNode table = JsonManager::instance()->Get_JsonData(Area_Kitchen::kRecipeTable, true);
  if (table.IsNone()) {
    engine::Log::Warning("ItemPopupUI: the recipe table cannot be read; teas show no recipe");
    return;
  }
  // Cleared only once the new table is in hand, so a failed reload keeps the recipes read earlier.
  m_recipeDic.clear();
  for (int i = 0; i < table.Count(); ++i) {
    JsonNode row = table[i];
    RecipeData recipe;
    recipe.m_itemCode = row["ItemCode"].AsInt();
    recipe.m_mustOrder = row["MustOrder"].AsInt();
    // Columns count from 1 and the vectors from 0: m = 0 reads "Material1" and m = 4 reads
    // "Material5".
    for (size_t m = 0; m < recipe.m_matCode.size(); ++m) recipe.m_matCode[m] = row["Material" + std::to_string(m + 1)].AsInt();
    for (size_t c = 0; c < recipe.m_matCategory.size(); ++c)
      recipe.m_matCategory[c] = row["CategoryMaterial" + std::to_string(c + 1)].Value();
    // The first row of a tea wins.
    m_recipeDic.emplace(recipe.m_itemCode, std::move(recipe));
  }
}

// The pointer leads into m_recipeDic, so it must not be kept across a Load_JsonData, which clears
// the map.
const ItemPopupUI::RecipeData* ItemPopupUI::Recipe(int itemCode) const {
  auto it = m_recipeDic.find(itemCode);
  return it == m_recipeDic.end() ? nullptr : &it->second;
}

// Gives null for an index past the slots, an empty slot or a frame without the widget; the drawing
// helpers accept that null and draw nothing there.
Item_UI* ItemPopupUI::SlotWidget(size_t i) const {
  if (i >= m_recipeSlots.size() || !m_recipeSlots[i]) return nullptr;
  engine::Transform* child = m_recipeSlots[i]->transform()->Find("Item_UI");
  return child ? child->gameObject()->GetComponent<Item_UI>() : nullptr;
}

void ItemPopupUI::ShowMarker(bool shown) {
  if (m_marker) m_marker->gameObject()->SetActive(shown);
}

void ItemPopupUI::ShowIcon(bool shown) {
  if (m_icon) m_icon->SetActive(shown);
}

void ItemPopupUI::Init(BookItem* item) {
  if (!item) return;
  if (!m_marker) m_marker = GetComponentInChildren<FavoriteMarker>(true);
  const ItemManager::ItemInfo* info = Catalogue(item->ITEM_CODE());
  if (info) {
    SetMode(IsTea(info) ? UI_MODE::ITEM : UI_MODE::DOLL, false);
    DisplayItemInfo(info->m_iItemCode);
    // DisplayItemInfo has just drawn the entry as found, so for a cell not found ChangeUnknownMode
    // must run after it to overwrite the title, text and slots and to hide the icon and marker.
    if (item->IsFounded()) ChangeFoundedMode(info->m_iItemCode);
    else ChangeUnknownMode(info);
  } else if (!item->DOLLINFO()) {
    // The cast picks the overload: a bare nullptr would fit both the ItemInfo pointer and the
    // shared_ptr.
    ChangeUnknownMode(static_cast<const ItemManager::ItemInfo*>(nullptr));
  } else {
    SetMode(UI_MODE::DOLL, true);
    DisplayItemInfo(item->DOLLINFO());
    ChangeFoundedMode(item->DOLLINFO());
  }
}

void ItemPopupUI::DisplayItemInfo(int itemCode) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info) return;
  // The mode goes first because it shows the upper five frames again; ChangeFoundedMode may then
  // hide those whose category is empty. In the other order they would come back.
  SetMode(IsTea(info) ? UI_MODE::ITEM : UI_MODE::DOLL, false);
  ChangeFoundedMode(itemCode);
}

void ItemPopupUI::DisplayItemInfo(const std::shared_ptr<SaveDollInfo>& info) {
  if (!info) return;
  SetMode(UI_MODE::DOLL, true);
  ChangeFoundedMode(info);
}

void ItemPopupUI::ChangeFoundedMode(int itemCode) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (info) {
    if (m_titleText) m_titleText->text = info->m_strKorName;
    if (m_itemInfo) m_itemInfo->text = info->m_strKorInfo;
    // The own view is bound before Set_FavoriteMark, since BindMarker takes the code from it; the
    // other way round the marker would be tied to the entry shown before.
    if (m_bookItem) m_bookItem->SetItemInfo(itemCode, true);
    ShowIcon(true);
    if (IsTea(info)) SetReceipeSlot_item(itemCode, UI_MODE::ITEM);
    else SetReceipeSlot_Doll(itemCode, UI_MODE::DOLL);
    Set_FavoriteMark();
  }
  // Reached with an unknown code too: the old contents stay, but marker and icon go if the own
  // view is not found.
  if (m_bookItem && !m_bookItem->IsFounded()) {
    ShowMarker(false);
    ShowIcon(false);
  }
}

void ItemPopupUI::ChangeFoundedMode(const std::shared_ptr<SaveDollInfo>& info) {
  if (info) {
    if (m_titleText) m_titleText->text = info->m_strDollName;
    if (m_itemInfo) m_itemInfo->text.clear();
    if (m_bookItem) m_bookItem->SetItemInfo(info->m_strSlotKey, info, true);
    ShowIcon(true);
    SetReceipeSlot_Doll(info, UI_MODE::DOLL);
    Set_FavoriteMark();
  }
  if (m_bookItem && !m_bookItem->IsFounded()) {
    ShowMarker(false);
    ShowIcon(false);
  }
}

void ItemPopupUI::ChangeUnknownMode(const ItemManager::ItemInfo* info) {
  if (m_titleText) m_titleText->text = kUnknown;
  if (m_itemInfo) m_itemInfo->text = kUnknown;
  ShowIcon(false);
  ShowMarker(false);
  if (info && m_bookItem) m_bookItem->SetItemInfo(info->m_iItemCode, false);
  // Code 0 asks for empty slots: CatalogueDoll refuses codes below 1, so all ten widgets are
  // hidden, while a tea without a recipe hides the upper five. A null info takes the tea path.
  if (!info || IsTea(info)) SetReceipeSlot_item(0, UI_MODE::ITEM);
  else SetReceipeSlot_Doll(0, UI_MODE::DOLL);
  if (m_bookItem && !m_bookItem->IsFounded()) ShowMarker(false);
}

// Only the two texts, the icon and possibly the marker change; the record is not used, and the
// slots and own view keep what they had.
void ItemPopupUI::ChangeUnknownMode(const std::shared_ptr<SaveDollInfo>& /*info*/) {
  if (m_titleText) m_titleText->text = kUnknown;
  if (m_itemInfo) m_itemInfo->text = kUnknown;
  ShowIcon(false);
  if (m_bookItem && !m_bookItem->IsFounded()) ShowMarker(false);
}

// The real name is shown, while the text becomes one of four hints. A tea whose note contains
// "SP_" gets system_0530, another tea system_0547; for a doll these are system_0531 and
// system_0548.
void ItemPopupUI::ChangeUnFoundedMode(int itemCode) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (info) {
    const bool tea = IsTea(info);
    const bool season = TextUtil::Contains(info->m_strNote, "SP_");
    if (m_titleText) m_titleText->text = info->m_strKorName;
    if (m_bookItem) m_bookItem->SetItemInfo(itemCode, false);
    ShowIcon(true);
    ReSetReceipeSlot_item(itemCode, tea ? "Tea" : "Doll");
    const char* hint = tea ? (season ? "system_0530" : "system_0547") : (season ? "system_0531" : "system_0548");
    if (m_itemInfo) m_itemInfo->text = Text(hint);
  }
  // Has to follow ShowIcon(true) above: an own view that reports not found takes the icon away
  // again.
  if (m_bookItem && !m_bookItem->IsFounded()) {
    ShowMarker(false);
    ShowIcon(false);
  }
}

void ItemPopupUI::SetMode(UI_MODE mode, bool isCustom) {
  if (m_dumpButton) m_dumpButton->SetActive(mode == UI_MODE::DOLL && isCustom);
  SetRecipeSlotCount(mode);
}

// A tea uses slots 0 to 4, a doll all ten. The upper frames are switched on in both modes, which
// brings back any frame a previous tea hid.
void ItemPopupUI::SetRecipeSlotCount(UI_MODE mode) {
  for (size_t i = 0; i < m_recipeSlots.size(); ++i) {
    if (m_recipeSlots[i]) m_recipeSlots[i]->SetActive(i < 5 || mode == UI_MODE::DOLL);
  }
}

namespace {

void ShowWidget(Item_UI* widget, bool shown) {
  if (widget) widget->gameObject()->SetActive(shown);
}

// The widget draws its pictures (a thread's line over its picture too) at the sprites' own size; in
// the popup they fit inside the frame.
void FitPicture(Item_UI* widget) {
  // A frame of 120 leaves 104 for the picture. One of 208 by 104 is scaled by 104 / 208 = 0.5 to
  // 104 by 52, keeping its proportions; smaller ones are not enlarged.
  const float fit = kSlotSize - 16.0f;
  for (engine::Transform* child : widget->transform()->children()) {
    auto* image = child->gameObject()->GetComponent<engine::Image>();
    if (!image) continue;
    engine::RectTransform* rt = UiBuilder::RectOf(image);
    const engine::Vector2 native = rt->sizeDelta();
    const float longest = std::max(native.x, native.y);
    if (longest > fit) rt->setSizeDelta(native * (fit / longest));
  }
}

// A material not learnt yet shows as a dark shape (binding an item gives the widget its own colours back).
void Shade(Item_UI* widget) {
  const engine::Color dark{0.25f, 0.22f, 0.22f, 1.0f};
  if (widget->m_sprite) widget->m_sprite->color = dark;
  if (widget->m_spriteIcon) widget->m_spriteIcon->color = dark;
}

// A code below 1 binds nothing: the widget is hidden rather than left showing what it drew before.
void ShowItem(Item_UI* widget, int itemCode) {
  if (!widget) return;
  widget->gameObject()->SetActive(itemCode >= 1);
  if (itemCode >= 1 && widget->Initialize(itemCode)) FitPicture(widget);
}

}  // namespace

namespace {

void DrawSlots(ItemPopupUI& popup, const std::vector<ItemPopupSlots::Slot>& slots) {
  // Found teas bring five records and hints ten, so the shorter list sets the end; slots beyond it
  // are not touched.
  for (size_t j = 0; j < slots.size() && j < popup.m_recipeSlots.size(); ++j) {
    const ItemPopupSlots::Slot& slot = slots[j];
    if (slot.frameShown && popup.m_recipeSlots[j]) popup.m_recipeSlots[j]->SetActive(*slot.frameShown);
    Item_UI* widget = popup.SlotWidget(j);
    if (slot.widget == Widget::Item) {
      ShowItem(widget, slot.itemCode);
    } else if (slot.widget == Widget::Category && widget) {
      ShowWidget(widget, true);
      widget->InitUI_SubInfo(slot.category);
      // Shade may have darkened this widget for an earlier entry; white clears that tint for the
      // category picture.
      if (widget->m_sprite) widget->m_sprite->color = engine::Color::white();
      FitPicture(widget);
    } else {
      ShowWidget(widget, false);
    }
    // Comes last, because binding the item in ShowItem would undo the dark colour.
    if (widget && slot.dim) Shade(widget);
  }
}

}  // namespace

void ItemPopupUI::SetReceipeSlot_item(int itemCode, UI_MODE /*mode*/) { DrawSlots(*this, ItemPopupSlots::FoundTea(Recipe(itemCode))); }

void ItemPopupUI::ReSetReceipeSlot_item(int itemCode, const std::string& kind) {
  // A material is learnt once the player holds it; the others show their shape only.
  auto learnt = [](int code) {
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    // The test is the present count, so a material whose count is back at 0 shows dark again.
    return info && info->m_iItemCount >= 1;
  };
  DrawSlots(*this, ItemPopupSlots::HintTea(Recipe(itemCode), kind == "Tea", learnt));
}

void ItemPopupUI::SetReceipeSlot_Doll(int itemCode, UI_MODE /*mode*/) {
  const std::optional<ItemPopupSlots::DollLook> look = ItemPopupSlots::CatalogueDoll(itemCode);
  for (size_t j = 0; j < static_cast<size_t>(ItemPopupSlots::kSlots); ++j) {
    if (!look) {
      ShowWidget(SlotWidget(j), false);
      continue;
    }
    // The rows line up by part: slot 2 shows the body pattern and slot 7 threadCodes[2], its
    // thread. CatalogueDoll pushes one entry per part into both lists, so the five indexes exist
    // whenever look is set.
    ShowItem(SlotWidget(j), j < 5 ? look->patternCodes[j] : look->threadCodes[j - 5]);
  }
}

void ItemPopupUI::SetReceipeSlot_Doll(const std::shared_ptr<SaveDollInfo>& info, UI_MODE /*mode*/) {
  for (size_t j = 0; j < static_cast<size_t>(ItemPopupSlots::kSlots); ++j) {
    if (!info) {
      ShowWidget(SlotWidget(j), false);
      continue;
    }
    const std::vector<int>& codes = j < 5 ? info->m_iPartsCodes : info->m_iThreadCodes;
    const size_t k = j % 5;
    // A saved list may be shorter than five; a missing place becomes code 0, which ShowItem hides.
    ShowItem(SlotWidget(j), k < codes.size() ? codes[k] : 0);
  }
}

// The end callback is a member pointer, so Set_FavoriteMark can hand itself over and stay bound
// after each toggle. The lambda checks its Ref before calling, as the toggle comes later than the
// binding.
void ItemPopupUI::BindMarker(void (ItemPopupUI::*endFunc)()) {
  if (!m_marker || !m_bookItem) return;
  engine::Ref<ItemPopupUI> self(this);
  auto then = [self, endFunc] {
    if (self) (self.get()->*endFunc)();
  };
  if (const std::shared_ptr<SaveDollInfo>& doll = m_bookItem->DOLLINFO()) {
    m_marker->Set_Active(doll->m_strSlotKey, then);
  } else {
    m_marker->Set_Active(m_bookItem->ITEM_CODE(), then);
  }
}

void ItemPopupUI::Set_FavoriteMark() {
  // Each toggle rebinds the marker to its new state and redraws the own item view's badge.
  BindMarker(&ItemPopupUI::Set_FavoriteMark);
  if (!m_buttonBookItem && m_bookItem) m_buttonBookItem = m_bookItem->gameObject()->GetComponent<ButtonBookItem>();
  if (m_buttonBookItem) m_buttonBookItem->Reset_FavoriteMark();
}

void ItemPopupUI::Refresh() {
  // The toggle happened on the large display, so the popup's own marker has to take up the new
  // state; its next end callback is Set_FavoriteMark, not this method.
  BindMarker(&ItemPopupUI::Set_FavoriteMark);
  if (m_bookItem && !m_bookItem->IsFounded()) ShowMarker(false);
  if (UI_Book* book = GetComponentInParent<UI_Book>(true)) book->Refresh_ItemList();
}

void ItemPopupUI::OnClick_Dump() {
  if (!m_bookItem || !m_bookItem->DOLLINFO()) return;
  const std::string key = m_bookItem->DOLLINFO()->m_strSlotKey;
  if (key.empty()) {
    engine::Log::Warning("ItemPopupUI: a kept doll without a slot key cannot be discarded");
    return;
  }
  // The slot is overwritten with an empty name and five zero codes each for parts and threads; the
  // list is redrawn only after this, so that it follows the save.
  SaveManager::instance()->Save_DollInfo(key, "", std::vector<int>(5, 0), std::vector<int>(5, 0), -1, false);
  engine::Log::Info("ItemPopupUI: the doll in " + key + " was discarded");
  engine::Transform* parent = transform()->parent();
  engine::Transform* grand = parent ? parent->parent() : nullptr;
  if (!grand) return;
  if (DollBookUI* list = grand->gameObject()->GetComponentInChildren<DollBookUI>(false)) list->OnClick_Custom();
}

void ItemPopupUI::OnClick_Icon() {
  if (!m_bookItem) return;
  PopupManager* popups = PopupManager::instance();
  engine::Ref<ItemPopupUI> self(this);
  auto refresh = [self] {
    if (self) self->Refresh();
  };
  if (const std::shared_ptr<SaveDollInfo>& doll = m_bookItem->DOLLINFO()) {
    popups->Initiate_GettingPopupDisplay_Doll(doll->m_strSlotKey, *doll, true);
    // The display is opened first and its marker set after, under the same key; a toggle there
    // runs Refresh, which brings the popup and the list into step.
    popups->Active_Marker(doll->m_strSlotKey, refresh);
    return;
  }
  const ItemManager::ItemInfo* info = Catalogue(m_bookItem->ITEM_CODE());
  if (!info) return;
  if (IsTea(info)) {
    popups->Initiate_GettingPopupDisplay_Tea(info->m_iItemCode, {"cup_back", "cup_top", info->m_strMainSpriteName, "cup_0"});
  } else if (auto look = ItemPopupSlots::CatalogueDoll(info->m_iItemCode)) {
    popups->Initiate_GettingPopupDisplay_Doll(info->m_iItemCode, look->names, look->colours, true);
  } else {
    return;
  }
  popups->Active_Marker(info->m_iItemCode, refresh);
}

}  // namespace game
