// The mini-quest popup's layout: the card of the running theme and the layers that stand over it.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/events/EventLayout.h"
#include "game/events/MiniQuest_DrinkList.h"
#include "game/events/MiniQuest_PrevResultPopup.h"
#include "game/events/MiniQuest_QuestList.h"
#include "game/events/MiniQuest_QuestSlot.h"
#include "game/events/MiniQuest_ResultPopup.h"
#include "game/events/MiniQuest_ThemeItemSlot.h"
#include "game/events/MiniQuest_WarningPopup.h"
#include "game/events/Popup_MiniQuest.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;

namespace {
constexpr Color kCream{1.0f, 0.98f, 0.94f, 1.0f};
// Anchors as fractions of the parent. Offsets from kTop go down with negative y, and offsets from
// kBottom go up with positive y.
const Vector2 kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f}, kCentre{0.5f, 0.5f};
// The number of quest cells is fixed when the popup is built and does not follow the number of
// quests in a theme.
constexpr int kQuestCells = 3;

engine::Text* Label(GameObject* parent, const char* name, int size, Vector2 box, Vector2 anchor, Vector2 at,
                    TextAnchor align = TextAnchor::MiddleCenter) {
  return EventLayout::Label(parent, name, size, box, anchor, at, align);
}

// The button sits on parent but hides closes, which may be a different object: a layer's button
// sits on its card and hides the whole layer, backdrop included.
engine::Button* CloseCorner(GameObject* parent, GameObject* closes) {
  engine::Button* close = UiBuilder::CreateButton(parent, "Close", "X", {90.0f, 90.0f});
  CloseButton::Restyle(close);
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-55.0f, -55.0f});
  engine::Ref<GameObject> target(closes);
  close->onClick.AddListener([target] { if (target) target->SetActive(false); });
  return close;
}

// Gives back the slider with its fill image, which EventLayout hands out through the last
// argument. The fill starts white because the theme's colour is only known later;
// Update_TotalCount tints the goal's bar.
std::pair<engine::Slider*, engine::Image*> Bar(GameObject* parent, const char* name, Vector2 size) {
  engine::Image* fill = nullptr;
  engine::Slider* slider = EventLayout::Bar(parent, name, size, Color::white(), true, &fill);
  return {slider, fill};
}

// A layer over the card: a dim backdrop that closes it and a card of its own.
GameObject* Layer(GameObject* parent, const char* name, Vector2 size) {
  // The layer's root covers the full 1080 by 1920 layout and holds backdrop and card side by side,
  // so one SetActive on it shows or hides both.
  engine::RectTransform* rt = UiBuilder::CreateRect(parent, name, {1080.0f, 1920.0f});
  engine::Image* dim = UiBuilder::CreateImage(rt->gameObject(), "Dim", Color{0.0f, 0.0f, 0.0f, 0.4f}, {1080.0f, 1920.0f});
  engine::Ref<GameObject> layer(rt->gameObject());
  // The listener holds a ref to the root and not to the backdrop, because a tap has to hide the
  // card as well.
  dim->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([layer] { if (layer) layer->SetActive(false); });
  engine::Image* card = UiBuilder::CreateImage(rt->gameObject(), "Card", kCream, size);
  FramePicture::Dress(card, "popup_bg");
  CloseCorner(card->gameObject(), rt->gameObject());
  // Layers start hidden. Back relies on this flag to tell which of them is open.
  rt->gameObject()->SetActive(false);
  // The card is returned for the callers to fill. They reach the root as its parent, so the card
  // must stay a direct child of the root.
  return card->gameObject();
}

// The close button over whatever the layer's card drew after it.
void RaiseClose(GameObject* card) {
  // Found by the name CloseCorner gives it; under another name the raise would silently do
  // nothing. It has to be called after the layer's last element is added.
  if (engine::Transform* close = card->transform()->Find("Close")) close->SetAsLastSibling();
}

// Places two slots around the centre, at x -120 and 120, and appends them to slots in that order,
// which is the order Initialize uses for the theme's first and second item.
void ThemeItems(GameObject* card, std::vector<engine::Ref<MiniQuest_ThemeItemSlot>>& slots, float y) {
  for (int i = 0; i < 2; ++i) {
    MiniQuest_ThemeItemSlot* slot = MiniQuest_ThemeItemSlot::Layout(card, "ThemeItem" + std::to_string(i));
    UiBuilder::Place(UiBuilder::RectOf(slot), kTop, {-120.0f + 240.0f * static_cast<float>(i), y});
    slots.emplace_back(slot);
  }
}

MiniQuest_ResultPopup* BuildResult(GameObject* parent) {
  GameObject* card = Layer(parent, "ResultPopup", {860.0f, 900.0f});
  // The component goes on the layer's root, one level above the card. Back hides the object of the
  // component, so on the card it would leave the backdrop standing.
  auto* result = card->transform()->parent()->gameObject()->AddComponent<MiniQuest_ResultPopup>();
  result->m_title = Label(card, "Title", 40, {760.0f, 120.0f}, kTop, {0.0f, -120.0f});
  result->m_title->bold = true;
  ThemeItems(card, result->m_themeItemSlots, -360.0f);
  result->m_context = Label(card, "Context", 34, {760.0f, 100.0f}, kTop, {0.0f, -560.0f});
  engine::Button* share = UiBuilder::CreateButton(card, "Share", "", {360.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(share), kBottom, {0.0f, 90.0f});
  // The button is made without a caption, and its label is kept so that the text can be set later;
  // true lets the search include inactive children.
  result->m_shareText = share->gameObject()->GetComponentInChildren<engine::Text>(true);
  share->onClick.AddListener([result] { result->OnClick_Sharing(); });
  RaiseClose(card);
  return result;
}

MiniQuest_PrevResultPopup* BuildPrevResult(GameObject* parent) {
  GameObject* card = Layer(parent, "PrevResult", {860.0f, 1000.0f});
  // On the root for the same reason as in BuildResult: the object that Back checks and hides must
  // be the whole layer.
  auto* prev = card->transform()->parent()->gameObject()->AddComponent<MiniQuest_PrevResultPopup>();
  prev->m_ribbonImage = UiBuilder::CreateImage(card, "Ribbon", Color::white(), {860.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(prev->m_ribbonImage.get()), kTop, {0.0f, -55.0f});
  // A child of the ribbon, so the text keeps its place on the band if the band is moved.
  prev->m_title_ribbon = Label(prev->m_ribbonImage->gameObject(), "Text", 40, {700.0f, 100.0f}, kCentre, {});
  prev->m_themeName = Label(card, "ThemeName", 36, {760.0f, 70.0f}, kTop, {0.0f, -170.0f});
  prev->m_icon = UiBuilder::CreateImage(card, "Icon", Color::white(), {200.0f, 200.0f});
  // A plain picture that should not catch taps.
  prev->m_icon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(prev->m_icon.get()), kTop, {0.0f, -330.0f});
  prev->m_title = Label(card, "Title", 38, {760.0f, 120.0f}, kTop, {0.0f, -530.0f});
  prev->m_context = Label(card, "Context", 32, {760.0f, 100.0f}, kTop, {0.0f, -660.0f});
  engine::Button* share = UiBuilder::CreateButton(card, "Share", "", {360.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(share), kBottom, {0.0f, 90.0f});
  prev->m_shareText = share->gameObject()->GetComponentInChildren<engine::Text>(true);
  share->onClick.AddListener([prev] { prev->OnClick_Sharing(); });
  RaiseClose(card);
  return prev;
}

MiniQuest_WarningPopup* BuildWarning(GameObject* parent) {
  GameObject* card = Layer(parent, "Warning", {800.0f, 500.0f});
  GameObject* layer = card->transform()->parent()->gameObject();
  auto* warning = layer->AddComponent<MiniQuest_WarningPopup>();
  // Looked up by the name that Layer gives its backdrop. The result is used without a check, so
  // the two names must be changed together.
  warning->m_lightBox = layer->transform()->Find("Dim")->gameObject();
  warning->m_text = Label(card, "Text", 32, {700.0f, 340.0f}, kCentre, {0.0f, -20.0f});
  RaiseClose(card);
  return warning;
}
}  // namespace

// Builds the tree once and leaves it without theme data: texts, colours and pictures come with
// Initialize. The root carries the component and holds the backdrop, the card and the layers as
// siblings.
Popup_MiniQuest* Popup_MiniQuest::Layout(GameObject* parent) {
  engine::RectTransform* rt = UiBuilder::CreateRect(parent, "Popup_MiniQuest", {1080.0f, 1920.0f});
  GameObject* go = rt->gameObject();
  auto* popup = go->AddComponent<Popup_MiniQuest>();
  // Unlike the backdrop of a layer, this one has no button, so a tap beside the card does not
  // close the popup.
  UiBuilder::CreateImage(go, "Dim", Color{0.0f, 0.0f, 0.0f, 0.45f}, {1080.0f, 1920.0f});
  engine::Image* base = UiBuilder::CreateImage(go, "Base", kCream, {1000.0f, 1720.0f});
  FramePicture::Dress(base, "popup_bg");
  UiBuilder::Place(UiBuilder::RectOf(base), kCentre, {0.0f, -40.0f});
  GameObject* card = base->gameObject();
  // The card is kept apart from the root so that TrySet_PrevEventPopup can hide it while the
  // result layer, a child of the root, stays visible.
  popup->m_base = card;
  // The theme's coloured band inside the frame's top edge, on the drawn card so its corners are round.
  popup->m_ribbonImage = UiBuilder::CreateImage(card, "Ribbon", Color::white(), {820.0f, 110.0f});
  // The band is white until Initialize tints it with the theme's colour; the title is its child
  // and stays white on it.
  FramePicture::Dress(popup->m_ribbonImage.get(), "panel_card");
  UiBuilder::Place(UiBuilder::RectOf(popup->m_ribbonImage.get()), kTop, {0.0f, -22.0f});
  popup->m_title = Label(popup->m_ribbonImage->gameObject(), "Title", 46, {800.0f, 100.0f}, kCentre, {});
  popup->m_title->bold = true;
  popup->m_title->color = Color::white();
  engine::Button* close = UiBuilder::CreateButton(card, "Close", "X", {90.0f, 90.0f});
  CloseButton::Restyle(close);
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-15.0f, -15.0f});
  // Goes through Disable_Popup, which hides the root with everything on it, not just the card.
  close->onClick.AddListener([popup] { popup->Disable_Popup(); });
  popup->m_timeText = Label(card, "Time", 30, {400.0f, 50.0f}, kTop, {0.0f, -128.0f});
  popup->m_context = Label(card, "Context", 32, {900.0f, 60.0f}, kTop, {0.0f, -185.0f});
  popup->m_context_subcontext = Label(card, "SubContext", 28, {900.0f, 50.0f}, kTop, {0.0f, -245.0f});
  ThemeItems(card, popup->m_themeItemSlots, -305.0f);
  // ThemeItems centres the pair, and here it moves 170 to the left, from x -120 and 120 to -290
  // and -50, which makes room for the package at 330. Their height is unchanged.
  for (const auto& slot : popup->m_themeItemSlots) UiBuilder::RectOf(slot.get())->setAnchoredPosition(UiBuilder::RectOf(slot.get())->anchoredPosition() + Vector2{-170.0f, 0.0f});
  // The package corner, right of the theme items.
  engine::Button* pack = UiBuilder::CreateButton(card, "Package", "", {200.0f, 200.0f});
  UiBuilder::Place(UiBuilder::RectOf(pack), kTop, {330.0f, -305.0f});
  pack->onClick.AddListener([popup] { popup->OnClick_Package(); });
  // The whole button is the parent that Initialize_Pack hides when the theme has no package, so
  // the tap area goes with the picture.
  popup->m_packParent = pack->gameObject();
  // The button's own image shows the package, so there is no separate picture object to keep in
  // step.
  popup->m_packImage = pack->gameObject()->GetComponent<engine::Image>();
  popup->m_teaCountText = Label(card, "TeaCount", 32, {900.0f, 50.0f}, kTop, {0.0f, -555.0f});

  // The shared goal: a tap on it explains it.
  engine::Button* gauge = UiBuilder::CreateButton(card, "Gauge", "", {900.0f, 150.0f});
  gauge->gameObject()->GetComponent<engine::Image>()->color = Color{1.0f, 1.0f, 1.0f, 0.6f};
  // The gauge has its own labels, so the button's built-in text is switched off.
  if (engine::Transform* label = gauge->transform()->Find("Text")) label->gameObject()->SetActive(false);
  UiBuilder::Place(UiBuilder::RectOf(gauge), kTop, {0.0f, -610.0f});
  gauge->onClick.AddListener([popup] { popup->OnClick_Gauge(); });
  // The gauge as a whole, not just the slider: when Set_GoalSlider scales it to zero and the reply
  // grows it back, the bar, the texts, the reward and the stamp follow as its children.
  popup->m_sliderObject = gauge->gameObject();
  auto [total, totalFill] = Bar(gauge->gameObject(), "Slider", {640.0f, 44.0f});
  // The bar sits 22 above the gauge's middle and the total's text 36 below it, which gives two
  // rows from the same left edge.
  UiBuilder::Place(UiBuilder::RectOf(total), {0.0f, 0.5f}, {30.0f, 22.0f});
  popup->m_slider_total = total;
  popup->m_sliderFill = totalFill;
  // Has the bar's size and is its child, so the percentage stays centred on the bar whatever the
  // fill.
  popup->m_totalCount_percent = Label(total->gameObject(), "Percent", 28, {640.0f, 44.0f}, kCentre, {});
  popup->m_totalCount = Label(gauge->gameObject(), "Total", 28, {640.0f, 44.0f}, {0.0f, 0.5f}, {30.0f, -36.0f});
  popup->m_itemImage_total = UiBuilder::CreateImage(gauge->gameObject(), "Reward", Color::white(), {130.0f, 130.0f});
  // The reward and the stamp lie on the gauge but take no raycasts, which leaves the taps there to
  // the gauge.
  popup->m_itemImage_total->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(popup->m_itemImage_total.get()), {1.0f, 0.5f}, {-40.0f, 0.0f});
  engine::Image* stamp = UiBuilder::CreateImage(gauge->gameObject(), "Stamp", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "miniquest_stamp"), {220.0f, 220.0f});
  stamp->raycastTarget = false;
  // Placed over the reward at the right edge. The stamp is made at 220 but shown at a scale of
  // 0.55, about 121 across, close to the reward's 130.
  UiBuilder::Place(UiBuilder::RectOf(stamp), {1.0f, 0.5f}, {-5.0f, 0.0f});
  popup->m_stamp = stamp->gameObject();
  // Hidden until Update_TotalCount finds the goal reached.
  popup->m_stamp->SetActive(false);

  // The quests.
  engine::RectTransform* quests = UiBuilder::CreateRect(card, "QuestList", {900.0f, 620.0f});
  UiBuilder::Place(quests, kTop, {0.0f, -790.0f});
  // The quest list is a component of its own. The popup only keeps a reference to it, and
  // Initialize passes it the theme's colour.
  auto* list = quests->gameObject()->AddComponent<MiniQuest_QuestList>();
  list->m_questTitle = Label(quests->gameObject(), "Title", 34, {400.0f, 50.0f}, {0.0f, 1.0f}, {10.0f, -5.0f}, TextAnchor::MiddleLeft);
  auto [progress, progressFill] = Bar(quests->gameObject(), "Progress", {300.0f, 30.0f});
  // Anchored to the right edge, 110 in, which leaves room for the 90 wide progress text beside it.
  UiBuilder::Place(UiBuilder::RectOf(progress), {1.0f, 1.0f}, {-110.0f, -15.0f});
  list->m_slider = progress;
  list->m_sliderImage = progressFill;
  list->m_questProgressText = Label(quests->gameObject(), "ProgressText", 26, {90.0f, 40.0f}, {1.0f, 1.0f}, {-10.0f, -10.0f});
  engine::RectTransform* cells = UiBuilder::CreateRect(quests->gameObject(), "Cells", {900.0f, 560.0f});
  UiBuilder::Place(cells, kTop, {0.0f, -65.0f});
  // The container stacks its children with a gap of 14, so the cells made below need no positions
  // of their own.
  UiBuilder::StackChildren(cells->gameObject(), 14.0f);
  for (int i = 0; i < kQuestCells; ++i) list->m_questSlot.emplace_back(MiniQuest_QuestSlot::Layout(cells->gameObject(), "Quest" + std::to_string(i)));
  list->m_nullText = Label(quests->gameObject(), "Null", 32, {800.0f, 200.0f}, kCentre, {0.0f, -30.0f});
  popup->m_questList = list;

  // The rewards of all the theme's quests.
  popup->m_itemListTitle = Label(card, "RewardTitle", 32, {400.0f, 50.0f}, kTop, {0.0f, -1395.0f});
  engine::RectTransform* rewards = UiBuilder::CreateRect(card, "Rewards", {900.0f, 200.0f});
  UiBuilder::Place(rewards, kTop, {0.0f, -1455.0f});
  // Stays empty here, since the number of cells depends on the theme's quests. Set_ItemList
  // creates them under this root and destroys them at the next opening.
  popup->m_itemListRoot = rewards->gameObject();

  // The layers are children of the root and made after the card, so they draw over it and do not
  // vanish when the card is hidden.
  popup->m_resultPopup = BuildResult(go);
  popup->m_prevResult = BuildPrevResult(go);
  popup->m_warning = BuildWarning(go);
  popup->m_drinkList = MiniQuest_DrinkList::Layout(go);
  // Left hidden once everything is built; Initialize shows the popup when it is given a theme.
  go->SetActive(false);
  return popup;
}

}  // namespace game
