/*
 * Builds the widgets of the sale screen and the schedule screen in code and stores them in the
 * fields their components work with. Build makes both layers and gives them to ReproductManager,
 * then starts the manager, which fills the schedule. The sale's card waits for its first show,
 * while the schedule's card is laid out at once. Rows are made later through the factories
 * ContentSlot and Line, which place each new row by the number of children its root already has.
 */
#include "game/season/ReproductLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/season/ReproductItemScroll.h"
#include "game/season/ReproductItemSlot.h"
#include "game/season/ReproductListSlot.h"
#include "game/season/ReproductListUI.h"
#include "game/season/ReproductManager.h"
#include "game/season/ReproductUI.h"
#include "game/season/SeasonShopLayout.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/FirstShowLayout.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/Item_UI.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
using L = SeasonShopLayout;

// Three parts and two gaps of 12 take 3 * 316 + 2 * 12 = 972 of the card's 1040 width.
constexpr float kPartW = 316.0f, kPartH = 720.0f;

// A content slot, four to a row, placed by the slots already made.
ReproductItemSlot* ContentSlot(engine::Transform* root) {
  // Read before the new item is attached, so the first slot gets index 0. The root must hold
  // nothing but content slots, or the places shift.
  const int index = static_cast<int>(root->childCount());
  Item_UI* item = Item_UI::Layout(root->gameObject(), "Content" + std::to_string(index), {130.0f, 130.0f});
  // Index % 2 picks the column and index / 2 the row: index 3 is column 1, row 1, at x = 20 + 140
  // = 160 and y = -10 - 150 = -160.
  UiBuilder::Place(UiBuilder::RectOf(item), {0.0f, 1.0f},
                   {20.0f + static_cast<float>(index % 2) * 140.0f, -10.0f - static_cast<float>(index / 2) * 150.0f});
  auto* slot = item->gameObject()->AddComponent<ReproductItemSlot>();
  slot->m_itemUI = item;
  engine::Ref<ReproductItemSlot> self(slot);
  // Relies on Item_UI::Layout having put a Button on the item's object, since the result is used
  // untested.
  item->gameObject()->GetComponent<engine::Button>()->onClick.AddListener([self] { if (self) self->OnClick_Item(); });
  return slot;
}

// Makes one part's panel with its ribbon, item root, notices and buy button. Texts, price and
// items stay unset until ReproductItemScroll::Set_ScrollInfo runs.
ReproductItemScroll* Part(GameObject* card, const char* name, float x) {
  engine::Image* back = UiBuilder::CreateImage(card, name, Color::white(), {kPartW, kPartH});
  FramePicture::Dress(back, "panel_card");
  UiBuilder::Place(UiBuilder::RectOf(back), {0.5f, 1.0f}, {x, -670.0f});
  GameObject* go = back->gameObject();
  auto* scroll = go->AddComponent<ReproductItemScroll>();
  scroll->m_image = UiBuilder::CreateImage(go, "Ribbon", Color::white(), {kPartW, 60.0f});
  // A light drawn band the part's colour tints.
  FramePicture::Dress(scroll->m_image.get(), "bar_tint");
  UiBuilder::Place(UiBuilder::RectOf(scroll->m_image.get()), {0.5f, 1.0f}, {0.0f, 0.0f});
  // A child of the ribbon image, so it moves with the band; its own white is not touched by the
  // tint, which Set_ScrollInfo sets on the image alone.
  scroll->m_ribbonText = L::Label(scroll->m_image->gameObject(), "RibbonText", 28, {kPartW, 60.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
  scroll->m_ribbonText->color = Color::white();
  engine::RectTransform* root = UiBuilder::CreateRect(go, "Items", {kPartW - 20.0f, 480.0f});
  UiBuilder::Place(root, {0.5f, 1.0f}, {0.0f, -70.0f});
  scroll->m_root = root;
  // The scroll makes its slots through this function and so needs to know nothing of their layout.
  // Without it or the root, Init_ScrollItems makes no slots.
  scroll->m_itemSlot = [](engine::Transform* r) { return ContentSlot(r); };
  scroll->m_teaWarning = L::Label(go, "TeaWarning", 20, {kPartW - 20.0f, 50.0f}, {0.5f, 0.0f}, {0.0f, 195.0f});
  scroll->m_costText = L::Label(go, "Cost", 28, {kPartW, 40.0f}, {0.5f, 0.0f}, {0.0f, 150.0f});
  engine::Ref<ReproductItemScroll> self(scroll);
  // Created without a caption; ReproductItemScroll::Refresh sets that through Initiate.
  scroll->m_button = L::Button(go, "Buy", {260.0f, 90.0f}, {0.5f, 0.0f}, {0.0f, 50.0f},
                               [self] { if (self) self->OnClick_Buy(); });
  return scroll;
}

// The sale's card: its dates, banner, the whole package's price and the three parts.
void SaleContents(ReproductUI* screen) {
  // Fills the fields of a screen that already exists. Until this has run, its labels, images and
  // parts are unset.
  GameObject* layer = screen->gameObject();
  GameObject* card = L::Card(layer, {1040.0f, 1560.0f});
  engine::Ref<ReproductUI> self(screen);
  // Closing just hides the layer, so the widgets are kept and Open_Reproduct can show them again.
  L::Close(card, [self] { if (self) self->gameObject()->SetActive(false); });
  // Inside the frame's drawn edge, above the banner.
  screen->m_eventDate = L::Label(card, "EventDate", 26, {600.0f, 40.0f}, {0.5f, 1.0f}, {0.0f, -48.0f});
  screen->m_title = L::Label(card, "Title", 44, {800.0f, 60.0f}, {0.5f, 1.0f}, {0.0f, -86.0f});
  screen->m_date = L::Label(card, "Date", 28, {600.0f, 40.0f}, {0.5f, 1.0f}, {0.0f, -140.0f});

  screen->m_backGroundUIImage = UiBuilder::CreateImage(card, "BackGroundUI", Color::white(), {1000.0f, 420.0f});
  UiBuilder::Place(UiBuilder::RectOf(screen->m_backGroundUIImage.get()), {0.5f, 1.0f}, {0.0f, -180.0f});
  // White leaves the picture's own colours as they are, and an alpha of 0.35 lets the card show
  // through behind the texts.
  screen->m_backGroundUIImage->color = Color{1.0f, 1.0f, 1.0f, 0.35f};
  // The field gets its image, but the object is switched off, so nothing of it is drawn.
  screen->m_backGroundImage = UiBuilder::CreateImage(card, "BackGround", Color::white(), {10.0f, 10.0f});
  screen->m_backGroundImage->gameObject()->SetActive(false);
  screen->m_allPackageImage = UiBuilder::CreateImage(card, "AllPackageImage", Color::white(), {560.0f, 300.0f});
  UiBuilder::Place(UiBuilder::RectOf(screen->m_allPackageImage.get()), {0.0f, 1.0f}, {40.0f, -195.0f});
  screen->m_allPackage = L::Label(card, "AllPackage", 30, {360.0f, 50.0f}, {1.0f, 1.0f}, {-40.0f, -200.0f});
  screen->m_costText = L::Label(card, "Cost", 34, {360.0f, 50.0f}, {1.0f, 1.0f}, {-40.0f, -255.0f});
  screen->m_button = L::Button(card, "BuyAll", {320.0f, 100.0f}, {1.0f, 1.0f}, {-60.0f, -315.0f},
                               [self] { if (self) self->OnClick_BuyAllProduct(); });
  screen->m_buttonIcon = UiBuilder::CreateImage(screen->m_button->gameObject(), "BuyIcon", Color::white(), {60.0f, 60.0f});
  // The icon lies on the button; left out of hit tests, it cannot take the tap meant for the
  // button.
  screen->m_buttonIcon->raycastTarget = false;
  L::Button(card, "DateInfo", {300.0f, 96.0f}, {0.0f, 1.0f}, {40.0f, -505.0f}, [self] { if (self) self->OnClick_DateInfo(); })
      ->Initiate(L::Word("system_0465"), "", "button_yellow", "");
  L::Button(card, "Info", {300.0f, 96.0f}, {0.0f, 1.0f}, {360.0f, -505.0f}, [self] { if (self) self->OnClick_Info(); })
      ->Initiate(L::Word("system_0464"), "", "button_normal", "");

  screen->m_partsText = L::Label(card, "PartsText", 30, {900.0f, 50.0f}, {0.5f, 1.0f}, {0.0f, -610.0f});
  // The part's width plus the gap is 316 + 12 = 328, so the three parts stand at x = -328, 0 and
  // 328.
  screen->m_teaPackage = Part(card, "TeaPackage", -(kPartW + 12.0f));
  screen->m_dollPackage = Part(card, "DollPackage", 0.0f);
  screen->m_interiorPackage = Part(card, "InteriorPackage", kPartW + 12.0f);
  screen->m_warning = L::Label(card, "Warning", 22, {960.0f, 90.0f}, {0.5f, 0.0f}, {0.0f, 40.0f});
}

void BuildSale(GameObject* registry, ReproductManager* sale) {
  GameObject* layer = L::Window(registry, "Reproduct");
  // Hidden from the start, its card laid out when it first shows: a start outside the sale skips it.
  layer->SetActive(false);
  // Holds SaleContents back until the layer is first shown. The screen component itself exists
  // from here on.
  auto* contents = layer->AddComponent<FirstShowLayout>();
  auto* screen = layer->AddComponent<ReproductUI>();
  contents->LayOutWith(screen, &SaleContents);
  // Handed over before its card exists, because Open_Reproduct tests this field and then activates
  // the layer, which brings on the layout.
  sale->m_reproductUI = screen;
}

// Makes one schedule line and leaves its texts, icon and colour to ReproductListSlot::Init_Slot.
ReproductListSlot* Line(engine::Transform* root) {
  const int index = static_cast<int>(root->childCount());
  engine::Image* back = UiBuilder::CreateImage(root->gameObject(), "Line" + std::to_string(index), Color::white(), {860.0f, 150.0f});
  FramePicture::Dress(back, "panel_card");
  // A step of 165 is the line's 150 height and a gap of 15. Five lines take 4 * 165 + 150 = 810,
  // which fits the root's 860.
  UiBuilder::Place(UiBuilder::RectOf(back), {0.5f, 1.0f}, {0.0f, -165.0f * static_cast<float>(index)});
  GameObject* go = back->gameObject();
  auto* slot = go->AddComponent<ReproductListSlot>();
  // The season's colour strip, inside the card's round corners.
  slot->m_ribbon = UiBuilder::CreateImage(go, "Ribbon", Color::white(), {14.0f, 96.0f});
  FramePicture::Dress(slot->m_ribbon.get(), "band_tint");
  UiBuilder::Place(UiBuilder::RectOf(slot->m_ribbon.get()), {0.0f, 0.5f}, {16.0f, 0.0f});
  slot->m_icon = UiBuilder::CreateImage(go, "Icon", Color::white(), {120.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(slot->m_icon.get()), {0.0f, 0.5f}, {50.0f, 0.0f});
  slot->m_title = L::Label(go, "Title", 32, {560.0f, 60.0f}, {0.0f, 0.5f}, {200.0f, 25.0f}, TextAnchor::MiddleLeft);
  slot->m_date = L::Label(go, "Date", 28, {560.0f, 50.0f}, {0.0f, 0.5f}, {200.0f, -30.0f}, TextAnchor::MiddleLeft);
  return slot;
}

// The card is laid out at once, although the layer starts hidden: Init_ReproductManager fills the
// list straight after the build and needs the root and the line factory by then.
void BuildList(GameObject* registry, ReproductManager* sale) {
  GameObject* layer = L::Window(registry, "ReproductList");
  auto* list = layer->AddComponent<ReproductListUI>();
  GameObject* card = L::Card(layer, {960.0f, 1280.0f});
  engine::Ref<ReproductListUI> self(list);
  L::Close(card, [self] { if (self) self->OnClick_Back(); });
  list->m_smallTitle = L::Label(card, "SmallTitle", 28, {700.0f, 44.0f}, {0.5f, 1.0f}, {0.0f, -50.0f});
  list->m_title = L::Label(card, "Title", 42, {700.0f, 60.0f}, {0.5f, 1.0f}, {0.0f, -105.0f});
  engine::RectTransform* root = UiBuilder::CreateRect(card, "Lines", {900.0f, 860.0f});
  UiBuilder::Place(root, {0.5f, 1.0f}, {0.0f, -180.0f});
  list->m_root = root;
  // ReproductListUI::Set_List calls this once for each line it adds.
  list->m_slot = [](engine::Transform* r) { return Line(r); };
  list->m_warning = L::Label(card, "Warning", 24, {880.0f, 100.0f}, {0.5f, 0.0f}, {0.0f, 70.0f});
  layer->SetActive(false);
  sale->m_reproductListUI = list;
}

}  // namespace

// The ReproductManager must already exist. Its Init_ReproductManager comes last, as it returns
// without doing anything while the schedule screen is unset.
void ReproductLayout::Build(GameObject* registry) {
  ReproductManager* sale = ReproductManager::instance();
  BuildSale(registry, sale);
  BuildList(registry, sale);
  sale->Init_ReproductManager();
}

}  // namespace game
