/*
 * Builds the hall's widgets in code and hands them to the components that run them. Build works on
 * the screen's layer and calls one helper per part; a helper creates a subtree, adds its component
 * and stores the pieces in fields of that component or of the screen. Parts that show on demand
 * are left inactive, so other code has to switch them on. Click listeners hold an engine::Ref to
 * their component and test it first, so a tap that outlives the component does nothing. Positions
 * are fixed canvas points, and several are derived from the same constants.
 */
#include "game/core/Pictures.h"
#include "game/hall/Hall_ScreenLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/hall/BillChatBox.h"
#include "game/hall/BillPopup_Tea.h"
#include "game/hall/ButtonHint.h"
#include "game/hall/Hall_Bill.h"
#include "game/hall/Hall_BillButton.h"
#include "game/hall/Hall_BillPopupUI.h"
#include "game/hall/Hall_CloseSwitch.h"
#include "game/hall/UI_Hall.h"
#include "game/mainscreen/UI_DisplayMail.h"
#include "game/popup/PopupManager.h"
#include "game/quest/ButtonQuestChat.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::UiBuilder;
using engine::Vector2;

// Canvas points of the screen (origin lower left). The camera shows 100 points per world unit
// centred on the area, and a seat's customer stands 2.6 units left or right of the centre.
constexpr float kLeftSeatX = 540.0f - 260.0f;
// 2.6 units at 100 points each give 260, so the right seat lies at 800 and the left one at 280,
// mirrored about the centre at 540.
constexpr float kRightSeatX = 540.0f + 260.0f;
// Centre height of both bill buttons. They are 300 points tall, so they span 1130 to 1430.
constexpr float kBillY = 1280.0f;
// Centre height of both close switches; at 56 points tall they span 732 to 788, well below the
// foot of the bill buttons at 1130.
constexpr float kSwitchY = 760.0f;
// Works out to 1620. The mail button (1520) and the mail display (1440) are placed relative to it,
// so changing it moves them along with the gauge.
constexpr float kGaugeY = 1920.0f - 200.0f - 100.0f;

const Color kPaper{1.0f, 0.98f, 0.93f, 1.0f};
const Color kInk{0.33f, 0.22f, 0.15f, 1.0f};
const Color kBubble{1.0f, 1.0f, 1.0f, 0.95f};
const Color kHint{0.93f, 0.42f, 0.36f, 1.0f};

// Centres the widget on a point of the screen.
void Centre(RectTransform* rt, Vector2 point) {
  // Both anchors sit on the parent's lower left corner, so the point is a screen point only while
  // the parent's corner is the screen's. The middle pivot makes it the widget's centre: a 240-wide
  // widget at x 280 covers 160 to 400.
  rt->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rt->setPivot({0.5f, 0.5f});
  rt->setAnchoredPosition(point);
}

// A caption in the player's language.
std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

// Makes a centred text that starts empty; callers set the words afterwards, here or at run time
// through the child's name or a stored pointer.
engine::Text* Label(GameObject* parent, const std::string& name, int size, Vector2 box, Color colour = kInk) {
  engine::Text* text = UiBuilder::CreateText(parent, name, "", size, engine::TextAnchor::MiddleCenter, box);
  text->color = colour;
  // Labels lie over buttons and boxes; as raycast targets they would take the taps meant for what
  // is under them.
  text->raycastTarget = false;
  return text;
}

// A drawn bar of the UI atlas (a gauge's track or fill), stretched with its round ends kept.
engine::SpritePtr Bar(const char* name) { return engine::Resources::GetSprite("UI", name); }

// A round red "N" badge at the bill's upper right.
void Badge(GameObject* bill) {
  engine::Image* badge = UiBuilder::CreateImage(bill, "New", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new"), {44.0f, 44.0f});
  badge->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(badge), {1.0f, 1.0f}, {-6.0f, -6.0f});
  Label(badge->gameObject(), "Text", 28, {44.0f, 44.0f}, Color::white())->text = "N";
  badge->gameObject()->AddComponent<NewIcon>();
  // The badge starts hidden, so a bill shows no mark until other code activates it.
  badge->gameObject()->SetActive(false);
}

// One bill button: the tea bill (picture and name) above the doll bill (name).
Hall_BillButton* BillButton(GameObject* root, const char* name, float x) {
  // The root carries the Hall_BillButton and holds two separate buttons, hung from its top and its
  // foot. Their heights of 180 and 100 leave 20 of the root's 300 points free between them.
  RectTransform* rt = UiBuilder::CreateRect(root, name, {240.0f, 300.0f});
  Centre(rt, {x, kBillY});
  GameObject* go = rt->gameObject();
  auto* button = go->AddComponent<Hall_BillButton>();
  engine::Ref<Hall_BillButton> self(button);

  engine::Button* tea = UiBuilder::CreateButton(go, "Bill_tea", "", {230.0f, 180.0f});
  UiBuilder::Place(UiBuilder::RectOf(tea), {0.5f, 1.0f}, {0.0f, 0.0f});
  if (auto* image = tea->gameObject()->GetComponent<engine::Image>()) image->color = kPaper;
  // CreateButton may bring a caption child named Text. The bill has its own icon and name, so the
  // child is removed if it is there.
  if (engine::Transform* t = tea->transform()->Find("Text")) GameObject::Destroy(t->gameObject());
  engine::Image* icon = UiBuilder::CreateImage(tea->gameObject(), "Icon", Color::white(), {100.0f, 100.0f});
  icon->raycastTarget = false;
  icon->showLabel = false;  // the name under it says what the customer asks for
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.5f, 1.0f}, {0.0f, -10.0f});
  engine::Text* teaName = Label(tea->gameObject(), "Name", 30, {220.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(teaName), {0.5f, 0.0f}, {0.0f, 6.0f});
  Badge(tea->gameObject());
  // Both bills report to the same component but through different handlers, so the tea and the
  // doll of one customer are opened separately.
  tea->onClick.AddListener([self]() { if (self) self->OnClick_Tea(); });
  tea->gameObject()->SetActive(false);

  // The doll bill has no icon, just a name filling nearly the whole button, and a lilac ground
  // that tells it from the paper-coloured tea bill.
  engine::Button* doll = UiBuilder::CreateButton(go, "Bill_doll", "", {230.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(doll), {0.5f, 0.0f}, {0.0f, 0.0f});
  if (auto* image = doll->gameObject()->GetComponent<engine::Image>()) image->color = Color{0.93f, 0.9f, 1.0f, 1.0f};
  if (engine::Transform* t = doll->transform()->Find("Text")) GameObject::Destroy(t->gameObject());
  Label(doll->gameObject(), "Name", 30, {220.0f, 90.0f});
  Badge(doll->gameObject());
  doll->onClick.AddListener([self]() { if (self) self->OnClick_Doll(); });
  doll->gameObject()->SetActive(false);

  button->m_billTea = tea->gameObject();
  button->m_billDoll = doll->gameObject();
  // The root and both bills are now inactive. Showing a bill therefore takes two steps: activating
  // the root and activating that bill.
  go->SetActive(false);
  return button;
}

// A bubble side: the box, its tail and its text.
void BubbleSide(GameObject* bubble, const char* name, Vector2 anchor) {
  // The side is 410 wide, and two of them share a box of 1000, which leaves 180 points free
  // between left and right.
  engine::Image* side = FramePicture::Create(bubble, name, "speech_frame", {410.0f, 120.0f}, kBubble);
  side->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(side), anchor);
  // A plain 30-point square stands in for the tail. If Dress finds no drawn picture, the square
  // keeps its size and place.
  engine::Image* tail = UiBuilder::CreateImage(side->gameObject(), "tail", kBubble, {30.0f, 30.0f});
  tail->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(tail), {0.5f, 0.0f}, {60.0f, -20.0f});
  // The drawn tail hangs from the frame's lower edge at its own size.
  if (FramePicture::Dress(tail, "speech_tail")) {
    tail->type = engine::Image::Type::Simple;
    UiBuilder::RectOf(tail)->setSizeDelta({40.0f, 34.0f});
  }
  Label(side->gameObject(), "MiddleTextNormal", 30, {380.0f, 100.0f});
}

// Lays a screen-filling layer that carries the Hall_Bill, with one chat box and the quest chat
// button as its children. The box has both bubble sides and starts hidden; no position is chosen
// for it here.
void ChatLayer(UI_Hall* screen, GameObject* root) {
  RectTransform* rt = UiBuilder::CreateRect(root, "Bill", {1080.0f, 1920.0f});
  UiBuilder::Fill(rt);
  GameObject* layer = rt->gameObject();
  auto* bill = layer->AddComponent<Hall_Bill>();

  RectTransform* box = UiBuilder::CreateRect(layer, "ChatBox", {1000.0f, 120.0f});
  BubbleSide(box->gameObject(), "left", {0.0f, 0.5f});
  BubbleSide(box->gameObject(), "right", {1.0f, 0.5f});
  box->gameObject()->AddComponent<BillChatBox>();
  box->gameObject()->SetActive(false);

  bill->m_chatBox = box->gameObject();
  bill->m_chatBox_Quest = ButtonQuestChat::Layout(layer);
  screen->m_bill = bill;
}

// Assembles the gauge from the back forward: track, fill, slider, then the head marks, the overlay
// and the texts. The pieces that change at run time are stored on the screen at the end.
void FeverGauge(UI_Hall* screen, GameObject* root) {
  // Right of the first top-up button below the Dollar counter (its right edge at 190), so neither covers
  // the other; the bar says what it fills toward.
  constexpr float kWidth = 680.0f;
  // Centred at 630 and 680 wide, the bar runs from 290 to 970. The ring starts 60 points further
  // left, at 230, and still clears the top-up button that ends at 190.
  RectTransform* rt = UiBuilder::CreateRect(root, "PeverGauge", {kWidth, 56.0f});
  Centre(rt, {630.0f, kGaugeY});
  GameObject* gauge = rt->gameObject();
  engine::Image* back = UiBuilder::CreateImage(gauge, "Background", Bar("bar_bg"), {kWidth, 56.0f});
  back->type = engine::Image::Type::Sliced;
  back->raycastTarget = false;
  // The area is smaller than the track by 20 across and 16 down, which leaves a rim of 10 points
  // at the ends and 8 above and below the fill.
  RectTransform* area = UiBuilder::CreateRect(gauge, "Fill Area", {kWidth - 20.0f, 40.0f});
  engine::Image* fill = UiBuilder::CreateImage(area->gameObject(), "Fill", Bar("bar_fill"), {0.0f, 40.0f});
  fill->type = engine::Image::Type::Sliced;
  fill->raycastTarget = false;
  // The fill was created with no width; stretching it over the area gives the slider a rectangle
  // it can shrink and grow by its value.
  UiBuilder::Fill(UiBuilder::RectOf(fill));
  auto* slider = gauge->AddComponent<engine::Slider>();
  slider->setFillRect(UiBuilder::RectOf(fill));
  // The slider serves as a display: the player can't drag it, and its value changes from code
  // alone.
  slider->interactable = false;
  // Starts the bar empty without raising the value-changed event, so no listener takes the set-up
  // for a real change.
  slider->SetValueWithoutNotify(0.0f);

  // Round marks at the bar's head: the ring shown during fever and the icon the fever tints.
  engine::Image* circle = UiBuilder::CreateImage(gauge, "PeverCircle", UiBuilder::PlainDisc(), {110.0f, 110.0f});
  circle->color = Constant::g_colYellow;
  circle->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(circle), {0.0f, 0.5f}, {-60.0f, 0.0f});
  // The icon is 84 wide at -48 and the ring 110 wide at -60, so their centres fall at -6 and -5:
  // the disc sits in the ring and leaves a border of about 13 points. Changing one size or offset
  // means adjusting the other.
  engine::Image* icon = UiBuilder::CreateImage(gauge, "PeverIcon", UiBuilder::PlainDisc(), {84.0f, 84.0f});
  icon->color = Constant::g_colGrey;
  icon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 0.5f}, {-48.0f, 0.0f});
  // A white veil at a quarter of full opacity over the whole bar; like the ring it is hidden at
  // the start.
  engine::Image* texture = UiBuilder::CreateImage(gauge, "Texture", Color{1.0f, 1.0f, 1.0f, 0.25f}, {kWidth, 56.0f});
  texture->raycastTarget = false;
  engine::Text* name = Label(gauge, "Label", 30, {360.0f, 56.0f}, Color::white());
  name->text = Word("label_fever_gauge");
  name->alignment = engine::TextAnchor::MiddleLeft;
  // The ring reaches 50 points into the bar (-60 + 110), so the caption starts at 60 to stay clear
  // of it.
  UiBuilder::Place(UiBuilder::RectOf(name), {0.0f, 0.5f}, {60.0f, 0.0f});
  engine::Text* time = Label(gauge, "TimeText", 34, {200.0f, 56.0f}, Color::white());
  time->bold = true;
  time->alignment = engine::TextAnchor::MiddleRight;
  UiBuilder::Place(UiBuilder::RectOf(time), {1.0f, 0.5f}, {-20.0f, 0.0f});

  screen->m_peverGauge = gauge;
  screen->m_buffGaugeSlider = slider;
  screen->m_peverIcon = icon;
  screen->m_peverCircle = circle->gameObject();
  screen->m_texture = texture->gameObject();
  screen->m_timeText = time;
  // Only the ring and the veil are hidden; the bar, the grey icon and the texts are visible from
  // the start.
  circle->gameObject()->SetActive(false);
  texture->gameObject()->SetActive(false);
}

// Makes an inactive object with two spark emitters, one to each side, 4 units apart. The second
// may hold 60 particles at once, the first 40.
GameObject* Effect(GameObject* parent, const char* name, Color colour) {
  GameObject* effect = GameObject::Create(name, parent);
  for (int i = 0; i < 2; ++i) {
    GameObject* go = GameObject::Create(std::string("Particle") + std::to_string(i), effect);
    go->transform()->setLocalPosition({i == 0 ? -2.0f : 2.0f, 4.0f, 0.0f});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // Activating the effect does not start the emitters by itself; whoever shows it also has to
    // play them.
    ps->main.playOnAwake = false;
    ps->main.maxParticles = 40 + 20 * i;
    ps->main.startColor = colour;
    ps->main.startSize = 0.3f;
    ps->main.startSpeed = 1.5f;
    ps->main.startLifetime = 2.0f;
    ps->sprite = Pictures::Find("Common", "spark");
  }
  effect->SetActive(false);
  return effect;
}

// Builds a bar that shows a state and takes a tap. The slider and the button share one object: the
// slider draws the fill, the button passes the tap to OnClick_Lock.
Hall_CloseSwitch* CloseSwitch(GameObject* root, const char* name, float x) {
  RectTransform* rt = UiBuilder::CreateRect(root, name, {130.0f, 56.0f});
  Centre(rt, {x, kSwitchY});
  GameObject* go = rt->gameObject();
  // Unlike the fill, the background stays a raycast target, so there is something under the finger
  // for the button to receive.
  UiBuilder::CreateImage(go, "Background", Bar("bar_bg"), {130.0f, 56.0f})->type = engine::Image::Type::Sliced;
  RectTransform* area = UiBuilder::CreateRect(go, "Fill Area", {130.0f, 56.0f});
  engine::Image* fill = UiBuilder::CreateImage(area->gameObject(), "Fill", Bar("bar_tint"), {0.0f, 56.0f});
  fill->type = engine::Image::Type::Sliced;
  fill->color = Constant::g_colRed;
  fill->raycastTarget = false;
  UiBuilder::Fill(UiBuilder::RectOf(fill));
  auto* slider = go->AddComponent<engine::Slider>();
  slider->setFillRect(UiBuilder::RectOf(fill));
  // With dragging off, a touch can't move the bar, and the switch's value stays in the hands of
  // the code.
  slider->interactable = false;
  auto* sw = go->AddComponent<Hall_CloseSwitch>();
  sw->m_slider = slider;
  auto* tap = go->AddComponent<engine::Button>();
  engine::Ref<Hall_CloseSwitch> self(sw);
  tap->onClick.AddListener([self]() { if (self) self->OnClick_Lock(); });
  go->SetActive(false);
  return sw;
}

// Builds the popup as a dimmed ground with a panel over it, wires the buttons to the
// Hall_BillPopupUI, and hands it the parts it fills for each order.
void BillPopup(UI_Hall* screen, GameObject* root) {
  RectTransform* rt = UiBuilder::CreateRect(root, "BillPopup", {1080.0f, 1920.0f});
  UiBuilder::Fill(rt);
  GameObject* popupGo = rt->gameObject();
  auto* popup = popupGo->AddComponent<Hall_BillPopupUI>();
  engine::Ref<Hall_BillPopupUI> self(popup);

  // The dim covers the whole screen and stays a raycast target, so taps beside the panel end here
  // and go to OnClick_Empty instead of reaching the hall behind.
  engine::Image* dim = UiBuilder::CreateImage(popupGo, "Background", Color{0.0f, 0.0f, 0.0f, 0.55f}, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  dim->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([self]() { if (self) self->OnClick_Empty(); });

  engine::Image* panel = UiBuilder::CreateImage(popupGo, "Panel", kPaper, {940.0f, 1080.0f});
  FramePicture::Dress(panel, "popup_bg");
  // Lifted 60 points above the middle, the 1080-tall panel spans 480 to 1560 on a 1920-point
  // screen.
  UiBuilder::Place(UiBuilder::RectOf(panel), {0.5f, 0.5f}, {0.0f, 60.0f});
  GameObject* p = panel->gameObject();

  engine::Image* head = UiBuilder::CreateImage(p, "Head", Color::white(), {180.0f, 180.0f});
  head->raycastTarget = false;
  // The head takes 60 to 240 points below the panel's top and 40 to 220 across. The tea slot at
  // 280 and the chat column at 250 are set to clear it.
  UiBuilder::Place(UiBuilder::RectOf(head), {0.0f, 1.0f}, {40.0f, -60.0f});

  // The order's lines in a column beside the head; the hint box follows the last line.
  RectTransform* chatRoot = UiBuilder::CreateRect(p, "ChatRoot", {670.0f, 600.0f});
  UiBuilder::Place(chatRoot, {0.0f, 1.0f}, {250.0f, -60.0f});
  // The group stacks its children but neither resizes nor stretches them, so each keeps the size
  // it was given, with 24 points between neighbours.
  auto* column = chatRoot->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 24.0f;
  column->childControlWidth = false;
  column->childControlHeight = false;
  column->childForceExpandWidth = false;
  column->childForceExpandHeight = false;
  column->childAlignment = engine::TextAnchor::UpperLeft;

  // This line is a child of the panel, not of the column, and stays inactive, so it takes up no
  // room among the order's lines. The popup receives it as m_chatX.
  engine::Image* line = UiBuilder::CreateImage(p, "ChatX", Color::white(), {410.0f, 110.0f});
  FramePicture::Dress(line, "speech_frame");
  line->raycastTarget = false;
  engine::Image* tail = UiBuilder::CreateImage(line->gameObject(), "Chattail", Color::white(), {26.0f, 26.0f});
  tail->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(tail), {0.0f, 0.5f}, {-10.0f, 0.0f});
  // The drawn tail, turned to point at the customer's head on the left.
  if (FramePicture::Dress(tail, "speech_tail")) {
    tail->type = engine::Image::Type::Simple;
    UiBuilder::RectOf(tail)->setSizeDelta({40.0f, 34.0f});
    UiBuilder::RectOf(tail)->setAnchoredPosition({-22.0f, 0.0f});
    // The picture points down as it does under a chat bubble; a turn of -90 degrees carries down
    // to left.
    tail->transform()->setLocalRotationZ(-90.0f);
  }
  engine::Text* lineText = Label(line->gameObject(), "MiddleTextNormal", 30, {380.0f, 100.0f});
  lineText->alignment = engine::TextAnchor::MiddleLeft;
  line->gameObject()->SetActive(false);

  // The hint is the column's first child, and a vertical group places children in sibling order.
  // Code that adds lines must therefore keep the hint behind them.
  engine::Image* hintBox = UiBuilder::CreateImage(chatRoot->gameObject(), "ChatHint", kHint, {300.0f, 100.0f});
  // The tint is passed again so that dressing the box with the button picture keeps the hint's
  // red.
  FramePicture::Dress(hintBox, "button_base", kHint);
  auto* hint = hintBox->gameObject()->AddComponent<ButtonHint>();
  hint->m_billPopupUI = popup;
  engine::Ref<ButtonHint> hintRef(hint);
  hint->onClick.AddListener([hintRef]() { if (hintRef) hintRef->OnButtonClick(); });
  Label(hintBox->gameObject(), "Text", 32, {290.0f, 90.0f}, Color::white())->text = Word("label_hint");

  RectTransform* dollParent = UiBuilder::CreateRect(p, "DollView", {360.0f, 360.0f});
  UiBuilder::Place(dollParent, {0.5f, 0.0f}, {0.0f, 300.0f});
  // The outer rectangle fixes the place and the inner one is what the popup receives, so the
  // doll's contents can change without moving the view.
  RectTransform* dollView = UiBuilder::CreateRect(dollParent->gameObject(), "Doll", {360.0f, 360.0f});

  engine::Image* teaImage = UiBuilder::CreateImage(p, "TeaSlot", Color::white(), {200.0f, 200.0f});
  teaImage->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(teaImage), {0.0f, 1.0f}, {40.0f, -280.0f});
  auto* teaSlot = teaImage->gameObject()->AddComponent<BillPopup_Tea>();
  // The slot component and its image live on the same object; the field points it at its own
  // picture.
  teaSlot->m_tea = teaImage;

  ButtonPopup* reject = ButtonPopup::Layout(p, "Reject", {380.0f, 150.0f});
  // Each button is 380 wide and set 210 from the middle, which leaves 40 points between them. They
  // end 260 above the panel's foot, below the doll view that begins at 300.
  UiBuilder::Place(UiBuilder::RectOf(reject), {0.5f, 0.0f}, {-210.0f, 110.0f});
  reject->onClick.AddListener([self]() { if (self) self->OnClick_Reject(); });
  // The refusal carries its fee in the small line at the foot: the caption sits higher to clear it.
  if (engine::Transform* caption = reject->transform()->Find("Text")) {
    static_cast<RectTransform*>(caption)->setAnchoredPosition({0.0f, 24.0f});
  }
  ButtonPopup* sell = ButtonPopup::Layout(p, "Sell", {380.0f, 150.0f});
  UiBuilder::Place(UiBuilder::RectOf(sell), {0.5f, 0.0f}, {210.0f, 110.0f});
  sell->onClick.AddListener([self]() { if (self) self->OnClick_SellDoll(); });

  popup->m_chatRoot = chatRoot->gameObject();
  popup->m_chatX = line->gameObject();
  popup->m_chatHint = hintBox;
  popup->m_customerHeadImage = head;
  popup->m_button = sell;
  popup->m_rejectButton = reject;
  popup->m_doll = dollView->gameObject();
  popup->m_itemSlot = teaSlot;
  screen->m_billPopup = popup;
  // Hidden last, once its parts and listeners are in place.
  popupGo->SetActive(false);
}

}  // namespace

// The screen must not be null, and one call per screen is meant: a second call would add another
// full set of widgets and point the screen's fields at it.
void Hall_ScreenLayout::Build(UI_Hall* screen) {
  GameObject* root = screen->Layer();
  ChatLayer(screen, root);
  screen->m_leftBillButton = BillButton(root, "LeftBill", kLeftSeatX);
  screen->m_rightBillButton = BillButton(root, "RightBill", kRightSeatX);
  FeverGauge(screen, root);
  // At 130 wide the switches cover 25 to 155 and 925 to 1055, the same distance from either edge
  // of the 1080-point screen.
  screen->m_leftSwitch = CloseSwitch(root, "LeftSwitch", 90.0f);
  screen->m_rightSwitch = CloseSwitch(root, "RightSwitch", 990.0f);

  engine::Button* mail = UiBuilder::CreateButton(root, "MailButton", Word("label_mail"), {150.0f, 90.0f});
  // The button spans 1475 to 1565 in height, below the gauge's lower edge at 1592.
  Centre(UiBuilder::RectOf(mail), {985.0f, kGaugeY - 100.0f});
  engine::Ref<UI_Hall> self(screen);
  mail->onClick.AddListener([self]() { if (self) self->OnClick_Mail(); });
  screen->m_displayMail = UI_DisplayMail::Layout(root);
  // Under the area name, left of the offer buttons that stand under the mail button.
  Centre(UiBuilder::RectOf(screen->m_displayMail.get()), {670.0f, kGaugeY - 180.0f});

  // Both effects hang from the screen's own object, not from the layer, and their emitters sit at
  // small unit offsets instead of canvas points.
  screen->m_hallPiverEffect = Effect(screen->gameObject(), "HallPiverEffect", Constant::g_colYellow);
  screen->m_halloweenEffect = Effect(screen->gameObject(), "HalloweenEffect", Color{1.0f, 0.55f, 0.1f, 1.0f});
  BillPopup(screen, root);
}

}  // namespace game
