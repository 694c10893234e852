/*
 * Lays out the yarn bowl screen in two stages and wires its parts together. Build makes just a
 * hidden layer with the dim backdrop, the data controller and the bowl component, and hands
 * Contents to FirstShowLayout. When the bowl is first shown, Contents creates the card, the prize
 * board and the how-to page, with a helper for each larger part. Widgets reach the bowl through
 * its public fields, which the helpers fill or Contents sets from what they return, so those
 * fields stay unset until that first show. Clicks go the other way, from button listeners into
 * methods of the bowl, the board and its slots.
 */
#include "game/events/UI_YarnbowlLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/events/EventLayout.h"
#include "game/events/Item_UI_Yarnbowl.h"
#include "game/events/MoveSwirl.h"
#include "game/events/UI_Yarnbowl.h"
#include "game/events/UI_YarnbowlPack.h"
#include "game/events/UI_YarnbowlPack_Item.h"
#include "game/events/UI_Yarnbowl_Effect.h"
#include "game/events/UI_Yarnbowl_Gauge.h"
#include "game/events/UI_Yarnbowl_GettingEffect.h"
#include "game/events/UI_Yarnbowl_Howto.h"
#include "game/events/UI_Yarnbowl_Scroll.h"
#include "game/events/YarnbowlDataController.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/HowtoButton.h"
#include "game/widgets/Item_UI.h"
#include "game/widgets/RecycleScrollRect.h"
#include "game/widgets/FirstShowLayout.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;

namespace {
// Over the main screen (22) and its money (32), under the popups (50).
constexpr int kSortingOrder = 34;
constexpr Color kCream{1.0f, 0.97f, 0.93f, 1.0f};
constexpr Color kRose{0.91f, 0.63f, 0.72f, 1.0f};
constexpr Color kBrown{0.42f, 0.3f, 0.25f, 1.0f};
// Anchors are fractions of the parent with y = 1 at its top, so offsets from kTop go down with a
// negative y and offsets from kBottom go up with a positive one.
const Vector2 kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f}, kCentre{0.5f, 0.5f};

// Names resolve in the Icon atlas alone, so a picture asked for through here has to be in that
// atlas.
engine::SpritePtr Art(const char* name) { return ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, name); }

// Turns the shared event label brown. A caller that wants another colour has to set it after this
// returns, as the gauge text and the list's warning do.
engine::Text* Label(GameObject* parent, const char* name, int size, Vector2 box, Vector2 anchor, Vector2 at) {
  engine::Text* text = EventLayout::Label(parent, name, size, box, anchor, at);
  text->color = kBrown;
  return text;
}

// The style goes on the caption even when label is empty, so a text filled in later already has
// its look. A caption that needs another size is changed afterwards, as BoardButton's is to 28.
engine::Button* Button(GameObject* parent, const char* name, const char* label, Vector2 size, Vector2 anchor, Vector2 at) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, label, size);
  UiBuilder::Place(UiBuilder::RectOf(button), anchor, at);
  if (auto* text = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
    text->fontSize = 34;
    text->color = kBrown;
  }
  return button;
}

engine::Slider* Bar(GameObject* parent, const char* name, Vector2 size, Color fillColor, bool back) {
  return EventLayout::Bar(parent, name, size, fillColor, back);
}

// Stacks two sliders and a text in one rect, and leaves the bowl a single component that holds all
// three.
void BuildGauge(UI_Yarnbowl* bowl, GameObject* card) {
  engine::RectTransform* rt = UiBuilder::CreateRect(card, "Gauge", {860.0f, 90.0f});
  UiBuilder::Place(rt, kTop, {0.0f, -610.0f});
  auto* gauge = rt->gameObject()->AddComponent<UI_Yarnbowl_Gauge>();
  // Both bars have the same size and parent, so their order matters: the future bar comes first
  // and asks for the back, the current one lies over it without a back. The paler future fill then
  // shows just where it reaches further than the current one.
  gauge->m_futureGauge = Bar(rt->gameObject(), "FutureGauge", {860.0f, 60.0f}, Color{0.98f, 0.8f, 0.86f, 1.0f}, true);
  gauge->m_currentGauge = Bar(rt->gameObject(), "CurrentGauge", {860.0f, 60.0f}, Color{0.88f, 0.36f, 0.54f, 1.0f}, false);
  gauge->m_gaugeText = Label(rt->gameObject(), "Text", 34, {860.0f, 60.0f}, kCentre, {});
  gauge->m_gaugeText->color = Color{0.25f, 0.16f, 0.13f, 1.0f};
  bowl->m_gaugeUI = gauge;
}

// Besides the bowl's picture, this makes the two effects the bowl holds: the sparkles with their
// swirls, and the tappable glow.
void BuildBowl(UI_Yarnbowl* bowl, GameObject* card) {
  engine::Image* art = UiBuilder::CreateImage(card, "Bowl", Art("yarnbowl_bowl"), {420.0f, 300.0f});
  // Decoration must not catch touches meant for the controls; the swirls are set the same way
  // below.
  art->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(art), kTop, {0.0f, -290.0f});
  // The effect spans the card so its sparkles can go from the bowl to the gauge.
  engine::RectTransform* fx = UiBuilder::CreateRect(card, "Effect", {1000.0f, 1600.0f});
  auto* effect = fx->gameObject()->AddComponent<UI_Yarnbowl_Effect>();
  for (const char* name : {"yarnbowl_sparkle_1", "yarnbowl_sparkle_2", "yarnbowl_sparkle_3"}) effect->m_resources.push_back(Art(name));
  // Makes an invisible marker: the effect reads its position and nothing else. Being children of
  // the effect's rect, the markers move with the card.
  auto spot = [fx](const char* name, Vector2 at) {
    engine::RectTransform* p = UiBuilder::CreateRect(fx->gameObject(), name, {10.0f, 10.0f});
    UiBuilder::Place(p, kTop, at);
    return p->gameObject();
  };
  effect->m_pos = spot("Pos", {0.0f, -430.0f});
  // Starts on the same point as Pos because it is the emitter that travels; Pos stays put so that
  // the emitter can be sent back to it.
  effect->m_movePos = spot("MovePos", {0.0f, -430.0f});
  // The gauge runs from 610 to 700 below the card's top and 430 to each side of its middle, so
  // this point lies inside it, near the right end.
  effect->m_target = spot("Target", {380.0f, -650.0f});
  // The two swirls differ in size and speed and have opposite m_dir values.
  const struct { const char* name; Vector2 at; float size, speed; int dir; } swirls[] = {
      {"Swirl0", {-80.0f, -300.0f}, 120.0f, 0.6f, 1}, {"Swirl1", {85.0f, -320.0f}, 90.0f, 0.9f, -1}};
  for (const auto& s : swirls) {
    engine::Image* img = UiBuilder::CreateImage(card, s.name, Art("yarnbowl_swirl"), {s.size, s.size});
    img->raycastTarget = false;
    UiBuilder::Place(UiBuilder::RectOf(img), kTop, s.at);
    auto* swirl = img->gameObject()->AddComponent<MoveSwirl>();
    swirl->m_speed = s.speed;
    swirl->m_dir = s.dir;
    // The effect needs the swirls too, since Start_GoEffect raises their speed after a fill.
    effect->m_swirl.emplace_back(swirl);
  }
  bowl->m_effect = effect;
  // The getting effect: a glow over the bowl for the prize just won.
  engine::Image* glow = UiBuilder::CreateImage(card, "GettingEffect", Art("yarnbowl_sparkle_1"), {320.0f, 320.0f});
  UiBuilder::Place(UiBuilder::RectOf(glow), kTop, {0.0f, -290.0f});
  auto* getting = glow->gameObject()->AddComponent<UI_Yarnbowl_GettingEffect>();
  auto* tap = glow->gameObject()->AddComponent<engine::Button>();
  tap->targetGraphic = glow;
  // The listener keeps a Ref and tests it, so a tap that comes after the component is gone does
  // nothing.
  engine::Ref<UI_Yarnbowl_GettingEffect> held(getting);
  tap->onClick.AddListener([held] { if (held) held->OnClick_Effect(); });
  glow->gameObject()->SetActive(false);
  bowl->m_gettingEffect = getting;
}

// Builds the usual scroll chain: the panel carries the ScrollRect, the viewport clips with its
// mask, and the content inside it moves. UI_Yarnbowl_Scroll sits on the panel and gets the content
// as the root for its items.
void BuildInput(UI_Yarnbowl* bowl, GameObject* card) {
  engine::Image* panel = UiBuilder::CreateImage(card, "Input", Color{0.99f, 0.92f, 0.94f, 1.0f}, {900.0f, 270.0f});
  FramePicture::Dress(panel, "panel_card", panel->color);
  UiBuilder::Place(UiBuilder::RectOf(panel), kTop, {0.0f, -720.0f});
  GameObject* go = panel->gameObject();
  engine::RectTransform* viewport = UiBuilder::CreateRect(go, "Viewport", {900.0f, 270.0f});
  UiBuilder::Fill(viewport);
  viewport->gameObject()->AddComponent<engine::RectMask2D>();
  engine::RectTransform* content = UiBuilder::CreateRect(viewport->gameObject(), "Content", {900.0f, 270.0f});
  // Anchored and pivoted at the left middle, the content stays on the viewport's left edge and
  // grows to the right when it gets wider.
  content->setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  content->setPivot({0.0f, 0.5f});
  auto* scrollRect = go->AddComponent<engine::ScrollRect>();
  scrollRect->setViewport(viewport);
  scrollRect->setContent(content);
  scrollRect->vertical = false;
  // Clamped keeps the content from being dragged past its ends; with vertical off, it moves
  // sideways only.
  scrollRect->movementType = engine::ScrollRect::MovementType::Clamped;
  auto* input = go->AddComponent<UI_Yarnbowl_Scroll>();
  input->m_scroll = scrollRect;
  input->m_root = content->gameObject();
  input->m_yarnbowl = bowl;
  // The button is a child of the card, not of the panel, so the panel's clipping and scrolling
  // leave it alone. The panel ends 990 below the card's top (720 + 270), which leaves a gap of 15
  // above the button.
  engine::Button* fill = Button(card, "FillButton", "", {420.0f, 100.0f}, kTop, {0.0f, -1005.0f});
  fill->gameObject()->GetComponent<engine::Image>()->color = kRose;
  bowl->m_buttonText = fill->gameObject()->GetComponentInChildren<engine::Text>(true);
  fill->onClick.AddListener([bowl] { bowl->OnClick_FillYarnbowl(); });
  // Since hiding the panel doesn't hide the button, the input keeps its object to switch it
  // separately; for the same reason both are deactivated here.
  input->m_button = fill->gameObject();
  go->SetActive(false);
  fill->gameObject()->SetActive(false);
  bowl->m_scroll = input;
}

// Lays out the lower part of the card: the prompt, the sideways list of items and the two messages
// around it.
void BuildList(UI_Yarnbowl* bowl, GameObject* card) {
  bowl->m_chooseText = Label(card, "Choose", 34, {900.0f, 60.0f}, kTop, {0.0f, -1115.0f});
  // The cell has no parent because it isn't shown on the card itself: it goes to the list as the
  // object its cells are made from.
  Item_UI_Yarnbowl* cell = Item_UI_Yarnbowl::Build(nullptr, "ItemCell");
  RecycleScrollRect* list = RecycleScrollRect::Layout(card, "ItemList", {920.0f, 300.0f}, cell->gameObject(),
                                                      BaseRecycleScrollRect::EScrollDir::Horizontal);
  UiBuilder::Place(UiBuilder::RectOf(list), kTop, {0.0f, -1185.0f});
  list->Padding = {15.0f, 25.0f};
  list->Spacing = {18.0f, 0.0f};
  bowl->m_scrollRect = list;
  // Shares the list's middle: the list spans 1185 to 1485 and this box 1275 to 1395, both centred
  // 1335 below the card's top, so the message stands where the items would be.
  bowl->m_noItemsText = Label(card, "NoItems", 32, {880.0f, 120.0f}, kTop, {0.0f, -1275.0f});
  // Above the rose band inside the frame's foot.
  bowl->m_warningText = Label(card, "Warning", 26, {900.0f, 60.0f}, kBottom, {0.0f, 50.0f});
  bowl->m_warningText->color = Color{0.6f, 0.45f, 0.4f, 1.0f};
}

// Builds the prize board as a panel beside the card, not inside it, and returns it hidden. Each
// time it is activated, UI_YarnbowlPack refreshes its slots and texts, which is why the captions
// are left empty here.
UI_YarnbowlPack* BuildBoard(UI_Yarnbowl* bowl, GameObject* layer) {
  engine::Image* panel = UiBuilder::CreateImage(layer, "Pack", kCream, {1000.0f, 1600.0f});
  FramePicture::Dress(panel, "popup_bg");
  UiBuilder::Place(UiBuilder::RectOf(panel), kCentre, {0.0f, -110.0f});
  GameObject* go = panel->gameObject();
  auto* pack = go->AddComponent<UI_YarnbowlPack>();
  pack->m_yarnbowl = bowl;
  pack->m_title = Label(go, "Title", 50, {700.0f, 90.0f}, kTop, {0.0f, -35.0f});
  pack->m_title->bold = true;
  pack->m_date = Label(go, "Date", 32, {700.0f, 50.0f}, kTop, {0.0f, -125.0f});
  engine::Button* close = Button(go, "Close", "", {90.0f, 90.0f}, {1.0f, 1.0f}, {-30.0f, -30.0f});
  CloseButton::Restyle(close);
  engine::Ref<GameObject> board(go);
  // Closing just hides the board, so its slots survive and are checked again by the refresh at the
  // next opening.
  close->onClick.AddListener([board] { if (board) board->SetActive(false); });
  // Slot 0 is the larger grand prize on top; slots 1 to 16 form a grid of four columns and four
  // rows below it.
  for (int slot = 0; slot < 17; ++slot) {
    const bool grand = slot == 0;
    const Vector2 size = grand ? Vector2{240.0f, 240.0f} : Vector2{180.0f, 180.0f};
    engine::Image* base = UiBuilder::CreateImage(go, "Slot" + std::to_string(slot), Color::white(), size);
    // A round card, whose colour the board sets by the prize's state.
    FramePicture::Dress(base, "panel_card");
    // Counts the small slots from 0 for the grid. For the grand slot it is -1, which goes unused
    // because that slot has a fixed place.
    const int i = slot - 1;
    // Slot 6, for example, has i = 5, so column 1 and row 1: x = -315 + 210 = -105 and y = -465 -
    // 200 = -665. The columns run from -315 to 315, even about the middle.
    const Vector2 at = grand ? Vector2{0.0f, -195.0f}
                             : Vector2{-315.0f + 210.0f * static_cast<float>(i % 4), -465.0f - 200.0f * static_cast<float>(i / 4)};
    UiBuilder::Place(UiBuilder::RectOf(base), kTop, at);
    auto* view = base->gameObject()->AddComponent<UI_YarnbowlPack_Item>();
    view->m_slotNum = slot;
    view->m_base = base;
    view->m_yarnbowl = bowl;
    // The item is 30 smaller than its slot each way and is then scaled: a small one goes from 150
    // to 93, the grand one from 210 to 178.5.
    view->m_itemUI = Item_UI::Layout(base->gameObject(), "Item", {size.x - 30.0f, size.y - 30.0f});
    // Pictures that come at their own size stay inside the slot.
    view->m_itemUI->transform()->setLocalScale(grand ? engine::Vector3{0.85f, 0.85f, 1.0f} : engine::Vector3{0.62f, 0.62f, 1.0f});
    // Without this the item's own graphics, which lie over the card, would take the tap before the
    // slot's button.
    for (engine::Graphic* g : view->m_itemUI->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
    auto* tap = base->gameObject()->AddComponent<engine::Button>();
    engine::Ref<UI_YarnbowlPack_Item> ref(view);
    tap->onClick.AddListener([ref] { if (ref) ref->OnClick_Item(); });
    if (grand) {
      // The grand prize may be worn: a small button shows it on a doll.
      engine::Button* spe = Button(base->gameObject(), "Preview", "", {70.0f, 70.0f}, {1.0f, 0.0f}, {-20.0f, 20.0f});
      spe->gameObject()->GetComponent<engine::Image>()->sprite = Art("icon_preview");
      // The button is there whatever prize the slot holds; OnClick_Spe itself ignores prizes that
      // aren't doll decorations.
      spe->onClick.AddListener([ref] { if (ref) ref->OnClick_Spe(); });
    }
    // Slots are added in number order, so a slot's index here equals its m_slotNum. Get_Pos_Items
    // depends on that.
    pack->m_itemsList.emplace_back(view);
  }
  engine::Button* reset = Button(go, "ResetButton", "", {460.0f, 110.0f}, kBottom, {0.0f, 110.0f});
  reset->gameObject()->GetComponent<engine::Image>()->color = kRose;
  pack->m_buttonText = reset->gameObject()->GetComponentInChildren<engine::Text>(true);
  // The button is a child of the board's own object, so the listener takes the plain pointer.
  reset->onClick.AddListener([pack] { pack->OnClick_Reset(); });
  pack->m_warning = Label(go, "Warning", 26, {900.0f, 60.0f}, kBottom, {0.0f, 30.0f});
  // Hidden last, once the slots and texts are all in place, so that showing it later triggers a
  // full refresh.
  go->SetActive(false);
  return pack;
}

// Builds the how-to page as another hidden panel over the card; its close button hides it and
// destroys nothing.
UI_Yarnbowl_Howto* BuildHowto(GameObject* layer) {
  engine::Image* panel = UiBuilder::CreateImage(layer, "Howto", Color{1.0f, 1.0f, 0.97f, 1.0f}, {940.0f, 1300.0f});
  FramePicture::Dress(panel, "popup_bg");
  UiBuilder::Place(UiBuilder::RectOf(panel), kCentre, {0.0f, -110.0f});
  GameObject* go = panel->gameObject();
  auto* howto = go->AddComponent<UI_Yarnbowl_Howto>();
  howto->m_title = Label(go, "Title", 48, {760.0f, 90.0f}, kTop, {0.0f, -40.0f});
  howto->m_title->bold = true;
  // Long text needs upper-left alignment, which Label has no parameter for, so this text and the
  // next are created directly and coloured by hand.
  howto->m_info = UiBuilder::CreateText(go, "Info", "", 34, TextAnchor::UpperLeft, {840.0f, 560.0f});
  howto->m_info->color = kBrown;
  UiBuilder::Place(UiBuilder::RectOf(howto->m_info.get()), kTop, {0.0f, -170.0f});
  howto->m_packName = UiBuilder::CreateText(go, "PackName", "", 32, TextAnchor::UpperLeft, {840.0f, 300.0f});
  howto->m_packName->color = kBrown;
  // The text above ends 730 below the panel's top (170 + 560), so this one starts 30 further down.
  UiBuilder::Place(UiBuilder::RectOf(howto->m_packName.get()), kTop, {0.0f, -760.0f});
  engine::Button* close = Button(go, "Close", "", {90.0f, 90.0f}, {1.0f, 1.0f}, {-30.0f, -30.0f});
  CloseButton::Restyle(close);
  engine::Ref<GameObject> page(go);
  close->onClick.AddListener([page] { if (page) page->SetActive(false); });
  go->SetActive(false);
  return howto;
}
}  // namespace

namespace {
// The bowl's card, boards and how-to page.
void Contents(UI_Yarnbowl* bowl);
}  // namespace

// Returns a bowl that has just its data controller set. Code that touches the card, board or
// how-to fields before the first show has to allow for them being empty.
UI_Yarnbowl* UI_YarnbowlLayout::Build(GameObject* parent) {
  GameObject* layer = UiBuilder::CreateLayer(parent, "UI_Yarnbowl", kSortingOrder);
  // Hidden before any component is added, so the screen isn't on show while it is being put
  // together.
  layer->SetActive(false);
  // The dim backdrop takes every touch beside the card.
  engine::Image* dim = UiBuilder::CreateImage(layer, "Dim", Color{0.0f, 0.0f, 0.0f, 0.45f}, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  // The card and its boards are laid out when the bowl first shows: a start that never opens it skips them.
  auto* contents = layer->AddComponent<FirstShowLayout>();
  layer->AddComponent<YarnbowlDataController>();
  auto* bowl = layer->AddComponent<UI_Yarnbowl>();
  bowl->m_dataController = layer->GetComponent<YarnbowlDataController>();
  // The function is passed, not called: the layout runs later with this same bowl, and finds the
  // layer again through the bowl's own object.
  contents->LayOutWith(bowl, &Contents);
  return bowl;
}

namespace {

// Creates the card first and the boards after it on the same layer, so that they lie over it when
// shown. The helpers need the card's object, so it has to exist before they are called.
void Contents(UI_Yarnbowl* bowl) {
  GameObject* layer = bowl->gameObject();
  engine::Image* card = UiBuilder::CreateImage(layer, "Background", kCream, {1000.0f, 1600.0f});
  FramePicture::Dress(card, "popup_bg");
  // Below the money row, which stays in view for the hearts a new board costs.
  UiBuilder::Place(UiBuilder::RectOf(card), kCentre, {0.0f, -110.0f});
  bowl->m_background = card;
  GameObject* c = card->gameObject();
  for (int i = 0; i < 2; ++i) {
    // Rose bands with round ends just inside the frame's edge.
    engine::Image* edge = UiBuilder::CreateImage(c, "Edge" + std::to_string(i), kRose, {880.0f, 16.0f});
    FramePicture::Dress(edge, "bar_tint", kRose);
    edge->raycastTarget = false;
    // Each band sits 36 in from its edge. The upper one is 16 high and so ends at 52, just where
    // the title begins.
    UiBuilder::Place(UiBuilder::RectOf(edge), i == 0 ? kTop : kBottom, {0.0f, i == 0 ? -36.0f : 36.0f});
    bowl->m_edge.emplace_back(edge);
  }
  // Below the rose band inside the frame's top.
  bowl->m_title = Label(c, "Title", 54, {700.0f, 90.0f}, kTop, {0.0f, -52.0f});
  bowl->m_title->bold = true;
  bowl->m_subTitle = Label(c, "SubTitle", 32, {560.0f, 100.0f}, kTop, {0.0f, -140.0f});
  bowl->m_dateText = Label(c, "Date", 30, {400.0f, 50.0f}, kTop, {0.0f, -234.0f});
  engine::Button* close = Button(c, "Close", "", {90.0f, 90.0f}, {1.0f, 1.0f}, {-30.0f, -30.0f});
  CloseButton::Restyle(close);
  close->onClick.AddListener([bowl] { bowl->OnClick_Back(); });
  engine::Button* help = Button(c, "HowtoButton", "", {90.0f, 90.0f}, {0.0f, 1.0f}, {30.0f, -30.0f});
  HowtoButton::Restyle(help);
  help->onClick.AddListener([bowl] { bowl->OnClick_Howto(); });
  // Created without a caption; the text is set further down.
  engine::Button* board = Button(c, "BoardButton", "", {200.0f, 90.0f}, {1.0f, 1.0f}, {-30.0f, -150.0f});
  board->gameObject()->GetComponent<engine::Image>()->color = Color{0.99f, 0.86f, 0.9f, 1.0f};
  board->onClick.AddListener([bowl] { bowl->Open_PackUI(); });
  BuildBowl(bowl, c);
  BuildGauge(bowl, c);
  BuildInput(bowl, c);
  BuildList(bowl, c);
  // Has the same size and offset as the card, so the open board covers it completely.
  bowl->m_packUI = BuildBoard(bowl, layer);
  // Uses the same text key as the board's title. It is read once, at layout, whereas the board
  // reads its texts again each time it is enabled.
  if (auto* label = board->gameObject()->GetComponentInChildren<engine::Text>(true)) {
    label->text = PopupManager::instance()->GetOutputContext("system_0357");
    label->fontSize = 28;
  }
  bowl->m_howto = BuildHowto(layer);
}

}  // namespace

}  // namespace game
