/*
 * Builds the object tree of a shop list once and hands it back as a ShopScroll whose layout fields
 * point into that tree. Tab rows come first, then the scroll view, its content column and its
 * scrollbar, and last the slot roots and templates the shop type calls for. Templates are made
 * under a switched-off holder, while live slots belong under the content. Nothing here reads items
 * or fills slots; that is left to the ShopScroll, which works from the roots and templates set
 * here.
 */
#include "game/core/ResourceManager.h"
#include "game/store/ShopScrollLayout.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/Constant.h"
#include "game/store/Banner.h"
#include "game/store/ButtonCategory.h"
#include "game/store/ButtonStoreItem.h"
#include "game/store/ButtonSubCategory.h"
#include "game/store/ShopScroll.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::UiBuilder;
using engine::Vector2;

// Shared by the tab rows, the view and the material sections. Slots of 900 leave 20 free on either
// side.
constexpr float kWidth = 940.0f;
constexpr float kCategoryHeight = 86.0f;
constexpr float kSubHeight = 64.0f;
// 86 + 64 + 24 = 174: both rows with a gap of 12 between them and 12 below. The second row starts
// at 98 and ends at 162, so the view begins at 174; change a gap here together with the row offset
// in Build.
constexpr float kTabsHeight = kCategoryHeight + kSubHeight + 24.0f;
constexpr Vector2 kPlainSlot{900.0f, 200.0f};
constexpr Vector2 kLongSlot{900.0f, 200.0f};
constexpr Vector2 kBannerSlot{900.0f, 260.0f};
constexpr Vector2 kBasicSlot{212.0f, 290.0f};
const Color kSlotBack{1.0f, 1.0f, 1.0f, 0.95f};
const Color kTabBack{0.93f, 0.89f, 0.83f, 1.0f};

// Hangs a NEW mark on the parent's top right corner, switched off until the NewIcon is told
// otherwise. It takes no raycasts, so a tap on it still counts for the tab beneath.
void Badge(GameObject* parent) {
  engine::Image* mark = UiBuilder::CreateImage(parent, "NewIcon", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new"), {22.0f, 22.0f});
  mark->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(mark), {1.0f, 1.0f}, {-6.0f, -6.0f});
  mark->gameObject()->AddComponent<NewIcon>()->IsActive(false);
}

// The holder itself is inactive, which keeps everything built under it off the screen without
// switching off each template.
GameObject* Holder(GameObject* go) {
  GameObject* holder = GameObject::Create("Templates", go, true);
  holder->SetActive(false);
  return holder;
}

// A store slot: the store button's own template at the slot's size.
GameObject* StoreSlot(GameObject* holder, const char* name, Vector2 size) {
  return ButtonStoreItem::Layout(holder, name, ButtonStoreItem::Look::Shop, size)->gameObject();
}

// The picture is 20 smaller than the slot each way, 880 by 240, so the panel shows as a rim and
// receives the taps.
GameObject* BannerSlot(GameObject* holder) {
  engine::Image* back = UiBuilder::CreatePanel(holder, "Banner", kBannerSlot, kSlotBack);
  engine::Image* picture = UiBuilder::CreateImage(back->gameObject(), "Image", Color::white(), {kBannerSlot.x - 20.0f, kBannerSlot.y - 20.0f});
  picture->raycastTarget = false;
  back->gameObject()->AddComponent<Banner>();
  return back->gameObject();
}

GameObject* CategoryTab(GameObject* holder) {
  engine::Button* button = UiBuilder::CreateButton(holder, "CategoryTab", "", {200.0f, kCategoryHeight});
  GameObject* go = button->gameObject();
  if (auto* image = go->GetComponent<engine::Image>()) image->color = kTabBack;
  auto* tab = go->AddComponent<ButtonCategory>();
  // The label is found by its child name. Without a child "Text" the field stays null and the
  // styling below is skipped.
  engine::Transform* text = go->transform()->Find("Text");
  tab->m_categoryNameText = text ? text->gameObject()->GetComponent<engine::Text>() : nullptr;
  if (tab->m_categoryNameText) {
    tab->m_categoryNameText->fontSize = 30;
    // The icon spans 8 to 52 from the left edge, so the inset of 56 keeps the label clear of it.
    UiBuilder::Fill(UiBuilder::RectOf(tab->m_categoryNameText.get()), 56.0f, 6.0f, 0.0f, 0.0f);
    tab->m_categoryNameText->alignment = engine::TextAnchor::MiddleLeft;
  }
  engine::Image* icon = UiBuilder::CreateImage(go, "Icon", Color::white(), {44.0f, 44.0f});
  icon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 0.5f}, {8.0f, 0.0f});
  tab->m_icon = icon;
  // The selected mark fills the tab behind its icon and label, which then turn light.
  engine::Image* select = UiBuilder::CreateImage(go, "Select", engine::Resources::GetSprite("UI", "tab_on"), {200.0f, kCategoryHeight});
  select->type = engine::Image::Type::Sliced;
  select->color = Constant::g_colMain;
  select->raycastTarget = false;
  UiBuilder::Fill(UiBuilder::RectOf(select));
  // The mark is created after the label and icon and would cover them; as first sibling it is
  // drawn before them.
  select->transform()->SetAsFirstSibling();
  tab->m_select = select->gameObject();
  Badge(go);
  return go;
}

// Plainer than a category tab: it has a label and a badge, but no icon and no selected mark.
GameObject* SubCategoryTab(GameObject* holder) {
  engine::Button* button = UiBuilder::CreateButton(holder, "SubCategoryTab", "", {140.0f, kSubHeight});
  GameObject* go = button->gameObject();
  if (auto* image = go->GetComponent<engine::Image>()) image->color = Color{1.0f, 0.98f, 0.95f, 1.0f};
  auto* tab = go->AddComponent<ButtonSubCategory>();
  engine::Transform* text = go->transform()->Find("Text");
  tab->m_categoryNameText = text ? text->gameObject()->GetComponent<engine::Text>() : nullptr;
  if (tab->m_categoryNameText) tab->m_categoryNameText->fontSize = 22;
  Badge(go);
  return go;
}

// A row whose tabs share its width.
GameObject* TabRow(GameObject* go, const char* name, float height, float top) {
  RectTransform* rt = UiBuilder::CreateRect(go, name, {kWidth, height});
  UiBuilder::Place(rt, {0.5f, 1.0f}, {0.0f, -top});
  auto* row = rt->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 4.0f;
  // The row sets the tab sizes, so a template's own width is not final. Four tabs with equal
  // preferred widths get (940 - 3 * 4) / 4 = 232 each.
  row->childControlWidth = true;
  row->childControlHeight = true;
  row->childForceExpandWidth = true;
  row->childForceExpandHeight = true;
  return rt->gameObject();
}

// Starts with no height. The column controls heights in the material list, so a section grows with
// the slots stacked in it.
GameObject* Section(GameObject* content, const char* name) {
  RectTransform* rt = UiBuilder::CreateRect(content, name, {kWidth, 0.0f});
  UiBuilder::StackChildren(rt->gameObject(), 12.0f);
  return rt->gameObject();
}

}  // namespace

// The object must already have its final size: sizeDelta is read once, and a height of 1400 gives
// a view of 1400 - 174 = 1226. The type picks the layout but is not stored in the list, so the
// later Init calls must be given the same type, or they would look for roots and templates that
// were never set.
ShopScroll* ShopScrollLayout::Build(GameObject* go, ItemManager::SHOP_TYPE type) {
  auto* list = go->AddComponent<ShopScroll>();
  const Vector2 size = UiBuilder::RectOf(go)->sizeDelta();
  GameObject* holder = Holder(go);

  list->m_categoryRoot = TabRow(go, "Categories", kCategoryHeight, 0.0f);
  list->m_subCategoryRoot = TabRow(go, "SubCategories", kSubHeight, kCategoryHeight + 12.0f);
  list->m_categoryBtn = CategoryTab(holder);
  list->m_subCategoryBtn = SubCategoryTab(holder);

  const Vector2 view{kWidth, size.y - kTabsHeight};
  GameObject* scroll = UiBuilder::CreateRect(go, "Scroll", view)->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(scroll), {0.5f, 0.0f}, {0.0f, 0.0f});
  auto* rect = scroll->AddComponent<engine::ScrollRect>();
  rect->horizontal = false;
  GameObject* viewport = UiBuilder::CreateRect(scroll, "Viewport", view)->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(viewport));
  // An invisible image still takes raycasts, so a drag that starts in a gap between slots can
  // scroll the list.
  viewport->AddComponent<engine::Image>()->color = Color::clear();
  viewport->AddComponent<engine::RectMask2D>();
  RectTransform* content = UiBuilder::CreateRect(viewport, "Content", {view.x, 0.0f});
  // Anchored along the viewport's top edge with the pivot at the top: the width follows the
  // viewport, and added height grows downwards, leaving the first slot in place.
  content->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content->setPivot({0.5f, 1.0f});
  content->setSizeDelta({0.0f, 0.0f});
  content->setAnchoredPosition({0.0f, 0.0f});
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 12.0f;
  column->padding = engine::RectOffset(0, 0, 8, 24);
  column->childAlignment = engine::TextAnchor::UpperCenter;
  const bool material = type == ItemManager::SHOP_TYPE::material;
  // The material sections size themselves; plain slots keep their own size.
  column->childControlWidth = material;
  column->childControlHeight = material;
  column->childForceExpandWidth = false;
  column->childForceExpandHeight = false;
  // The height comes from the children. Two plain slots give 8 + 200 + 12 + 200 + 24 = 444.
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  rect->setContent(content);
  rect->setViewport(UiBuilder::RectOf(viewport));
  list->m_slotRoot = content->gameObject();

  RectTransform* bar = UiBuilder::CreateRect(go, "Scrollbar", {12.0f, view.y});
  UiBuilder::Place(bar, {1.0f, 0.0f}, {4.0f, 0.0f});
  engine::Image* groove = bar->gameObject()->AddComponent<engine::Image>();
  groove->color = Color{0.85f, 0.82f, 0.78f, 1.0f};
  FramePicture::Dress(groove, "scroll_pill", groove->color);
  RectTransform* area = UiBuilder::CreateRect(bar->gameObject(), "SlidingArea", {0.0f, 0.0f});
  UiBuilder::Fill(area);
  engine::Image* handle = UiBuilder::CreateImage(area->gameObject(), "Handle", Constant::g_colMain, {0.0f, 0.0f});
  FramePicture::Dress(handle, "scroll_pill", handle->color);
  UiBuilder::Fill(UiBuilder::RectOf(handle));
  auto* scrollbar = bar->gameObject()->AddComponent<engine::Scrollbar>();
  scrollbar->setHandleRect(UiBuilder::RectOf(handle));
  // A vertical scroll position of 1 is the top of the list, so the bar must count from the bottom
  // up.
  scrollbar->setDirection(engine::Scrollbar::Direction::BottomToTop);
  scrollbar->targetGraphic = handle;
  rect->setVerticalScrollbar(scrollbar);

  if (material) {
    // The sections are stacked in the order they are created: banner, long, then the grid.
    list->m_bannerRoot = Section(content->gameObject(), "banner");
    list->m_longRoot = Section(content->gameObject(), "long");
    RectTransform* basic = UiBuilder::CreateRect(content->gameObject(), "item", {kWidth, 0.0f});
    auto* grid = basic->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kBasicSlot;
    grid->spacing = {10.0f, 12.0f};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Four cells take 4 * 212 + 3 * 10 = 878 of the 940; a fifth would not fit.
    grid->constraintCount = 4;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    list->m_basicRoot = basic->gameObject();
    list->m_banner = BannerSlot(holder);
    list->m_storeSlot_long = StoreSlot(holder, "Long", kLongSlot);
    list->m_storeSlot = StoreSlot(holder, "Item", kBasicSlot);
  } else {
    // The banner, long and basic roots and the other two templates stay unset here; plain slots go
    // straight under m_slotRoot.
    list->m_storeSlot = StoreSlot(holder, "Slot", kPlainSlot);
  }
  return list;
}

}  // namespace game
