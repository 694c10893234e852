/*
 * Builds a scene around a recycled list of 10,000 rows and checks that list while it runs.
 * BuildScene lays out the objects and puts a WidgetGallery2 component on the canvas; Start then
 * hands that component to the list as its data provider. Through that interface SetCell fills a
 * view for a row index, and LateUpdate compares what the views show, and where they sit, with what
 * their index calls for. Two buttons share one picker, each opening it with its own set of held
 * item codes.
 */
#include "tests/gallery/WidgetGallery2.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/world/Camera.h"
#include "game/core/ItemManager.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/Item_UI.h"
#include "game/widgets/RecycleScrollRect.h"
#include "game/widgets/RecycleScrollRectImpl.h"
#include "game/widgets/SelectScroll_Item.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;

namespace {
constexpr float kRowWidth = 880.0f;
constexpr float kRowHeight = 100.0f;
constexpr float kRowGap = 10.0f;

// One row: a tinted bar with its label in "Text".
GameObject* RowTemplate() {
  engine::Image* bar = UiBuilder::CreateImage(nullptr, "Row", Color{1.0f, 1.0f, 1.0f, 1.0f}, {kRowWidth, kRowHeight});
  // SetCell and LateUpdate find this label by the name "Text"; under another name the rows would
  // stay blank and the check would report the first cell as bad.
  engine::Text* label = UiBuilder::CreateText(bar->gameObject(), "Text", "", 44, TextAnchor::MiddleLeft, {kRowWidth - 60.0f, kRowHeight});
  label->color = Color{0.196f, 0.25f, 0.231f, 1.0f};
  label->raycastTarget = false;
  return bar->gameObject();
}
}  // namespace

void WidgetGallery2::BuildScene() {
  // The result is dropped: the call is there to have the manager in place before the item widgets
  // below are bound.
  ItemManager::instance();
  engine::Camera::CreateMain();
  GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  engine::Image* background = UiBuilder::CreateImage(canvas, "Background", Color{0.86f, 0.9f, 0.88f, 1.0f}, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(background));
  background->raycastTarget = false;

  auto* gallery = canvas->AddComponent<WidgetGallery2>();
  engine::Text* title = UiBuilder::CreateText(canvas, "Title", "Widgets", 64, TextAnchor::MiddleCenter, {800.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(title), {0.5f, 1.0f}, {0.0f, -70.0f});
  title->raycastTarget = false;

  GameObject* row = RowTemplate();
  RecycleScrollRect* list = RecycleScrollRect::Layout(canvas, "List", {kRowWidth + 40.0f, 1000.0f}, row);
  UiBuilder::Place(UiBuilder::RectOf(list), {0.5f, 1.0f}, {0.0f, -230.0f});
  // The list is 40 wider than a row, which leaves the 20 of padding on either side. With the gap,
  // rows repeat every 110 units.
  list->Padding = {20.0f, 10.0f};
  list->Spacing = {0.0f, kRowGap};
  gallery->m_list = list;

  gallery->m_cells = UiBuilder::CreateText(canvas, "Cells", "", 40, TextAnchor::MiddleLeft, {480.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(gallery->m_cells), {0.0f, 1.0f}, {300.0f, -150.0f});
  gallery->m_check = UiBuilder::CreateText(canvas, "Check", "", 40, TextAnchor::MiddleRight, {480.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(gallery->m_check), {1.0f, 1.0f}, {-300.0f, -150.0f});

  // An item slot bound by code, and the picker it opens.
  Item_UI* slot = Item_UI::Layout(canvas, "Slot");
  UiBuilder::Place(UiBuilder::RectOf(slot), {0.5f, 0.0f}, {-300.0f, 470.0f});
  slot->Init_Item_Count(101, 12345);
  gallery->m_chosen = UiBuilder::CreateText(canvas, "Chosen", "Chosen: none", 40, TextAnchor::MiddleLeft, {560.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(gallery->m_chosen), {0.5f, 0.0f}, {120.0f, 470.0f});
  engine::Button* open = UiBuilder::CreateButton(canvas, "OpenPicker", "Pick", {260.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(open), {0.5f, 0.0f}, {300.0f, 430.0f});

  SelectScroll_Item* picker = SelectScroll_Item::LayoutAs<SelectScroll_Item>(canvas, "Picker");
  UiBuilder::Place(UiBuilder::RectOf(picker), {0.5f, 0.0f}, {0.0f, 200.0f});
  gallery->m_picker = picker;
  // The listeners outlive this function, so they hold a Ref and test it on each call before
  // touching the gallery.
  engine::Ref<WidgetGallery2> self = gallery;
  open->onClick.AddListener([self] {
    if (!self || !self->m_picker) return;
    // Reset before Initialize, so the callback finds a text ending in ':' even if a code is
    // reported during that call.
    self->m_chosen->text = "Chosen:";
    std::vector<int> held;
    // Takes the first six items with a count above zero, in list order; with none held the picker
    // gets an empty list.
    for (const auto& info : ItemManager::instance()->m_itemList) {
      if (info->m_iItemCount > 0 && held.size() < 6) held.push_back(info->m_iItemCode);
    }
    self->m_picker->Initialize(held, [self](int code) {
      if (!self || !self->m_chosen) return;
      // Every value the picker reports, in order.
      std::string& text = self->m_chosen->text;
      // The colon marks that nothing has been added yet: codes 101 and 102 give "Chosen: 101",
      // then "Chosen: 101, 102".
      text += (text.back() == ':' ? " " : ", ") + std::to_string(code);
    }, ItemManager::SHOP_TYPE::end, "", "");
  });

  // The same picker over the fruit teas with its tabs: all of them, the plain fruits, the season goods.
  engine::Button* season = UiBuilder::CreateButton(canvas, "OpenSeasonPicker",
                                                   PopupManager::instance()->GetOutputContext("picker_tab_season"), {260.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(season), {0.5f, 0.0f}, {300.0f, 560.0f});
  season->onClick.AddListener([self] {
    if (!self || !self->m_picker) return;
    ItemManager* items = ItemManager::instance();
    std::vector<int> held;
    // Narrowed in two steps, first to the category and then to the subcategory within it, before
    // items with a zero count are dropped.
    for (int code : items->Get_ItemCodes_By_SubCategory(items->Get_ItemCodes_By_Category("tea_mat"), "fruittea")) {
      if (items->Get_ItemInfo(code)->m_iItemCount > 0) held.push_back(code);
    }
    // The callback is empty, so picks made after this opening leave the "Chosen" line as it was.
    self->m_picker->Initialize(held, [](int) {}, ItemManager::SHOP_TYPE::end, "tea_mat", "fruittea");
    self->m_picker->Category_Initialize("tea_mat", "fruittea", {"all", "fruit", "season"}, {});
  });
}

void WidgetGallery2::Start() {
  if (m_list) m_list->DoAwake(this);
}

// Colour and text both come from the index alone and are both rewritten, so a reused view keeps
// nothing of its former row. Even rows, starting with row 0, get the lighter shade.
void WidgetGallery2::SetCell(engine::RectTransform* cell, int index) {
  if (auto* image = cell->gameObject()->GetComponent<engine::Image>()) {
    image->color = index % 2 == 0 ? Color{1.0f, 0.984f, 0.973f, 1.0f} : Color{0.849f, 0.837f, 0.805f, 1.0f};
  }
  if (engine::Transform* t = cell->Find("Text")) t->gameObject()->GetComponent<engine::Text>()->text = RowText(index);
}

// Until the list has its Impl, both status texts keep their last value. The verdict is worked out
// afresh on each call and names the first cell that fails, so later bad cells go unreported.
void WidgetGallery2::LateUpdate() {
  RecycleScrollRectImpl* impl = m_list ? m_list->Impl() : nullptr;
  if (!impl) return;
  if (m_cells) m_cells->text = "Cells: " + std::to_string(impl->CreatedCellCount());
  std::string verdict = "ok";
  for (const ScrollRectCell& cell : impl->AllCells()) {
    engine::RectTransform* rect = cell.Rect();
    engine::Transform* label = rect ? rect->Find("Text") : nullptr;
    bool shows = label && label->gameObject()->GetComponent<engine::Text>()->text == RowText(cell.Index);
    engine::Vector2 at = rect ? rect->anchoredPosition() : engine::Vector2{};
    engine::Vector2 want = impl->GetAnchorPos(cell.Index);
    // A cell with no rect or no label counts as bad through "shows". Positions are compared
    // exactly, with no tolerance, so the list must place cells at precisely what GetAnchorPos
    // returns.
    if (!shows || at.x != want.x || at.y != want.y) {
      verdict = "bad " + std::to_string(cell.Index);
      break;
    }
  }
  if (m_check) m_check->text = "Check: " + verdict;
}

}  // namespace game
