/*
 * Builds the roasting screen's widget tree in code and hands the parts to the UI_Roasting that
 * drives them. Build_Screen makes the canvas, timer, gauge, fire, start button and reward itself
 * and calls the four other builders on the way. These pass results on through the screen's fields,
 * so their order counts: the basket needs the pot, and the count chooser needs the basket's item
 * slot. Parts that belong to a later stage are built hidden and wait for other code to show them.
 */
#include "game/kitchen/RoastingLayout.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonPicture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/Pictures.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundResource.h"
#include "game/hall/GettingEffect.h"
#include "game/kitchen/Button_RoastingAdd.h"
#include "game/kitchen/SelectScroll_Roasting.h"
#include "game/kitchen/Slot_SpinningAdd.h"
#include "game/kitchen/GuideUI.h"
#include "game/kitchen/KitchenLayout.h"
#include "game/kitchen/RoastingGuage.h"
#include "game/kitchen/RoastingPot.h"
#include "game/kitchen/RoastingTimer.h"
#include "game/kitchen/SetCount_EventTrigger.h"
#include "game/kitchen/TeaAnimation.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/kitchen/UI_Roasting_Info.h"
#include "game/kitchen/UI_Roasting_Machine.h"
#include "game/kitchen/UI_Roasting_Pot.h"
#include "game/kitchen/UI_Roasting_SetCount.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

namespace {

std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }


engine::Image* RoundImage(GameObject* parent, const std::string& name, Color tint, float side) {
  engine::Image* image = UiBuilder::CreateImage(parent, name, UiBuilder::PlainDisc(), {side, side});
  image->color = tint;
  return image;
}

// Puts the drawn picture on a piece, in its own colours; a piece without one keeps its tinted shape.
void Draw(engine::Image* image, const char* picture) {
  // When no picture is found the image is left untouched, so the size and tint given at creation
  // must already make a usable piece.
  if (engine::SpritePtr sprite = Pictures::Find("Scene", picture)) {
    image->sprite = sprite;
    image->color = Color::white();
  }
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Vector2 box) {
  engine::Text* t = UiBuilder::CreateText(parent, name, text, size, engine::TextAnchor::MiddleCenter, box);
  // Captions ignore the pointer, so one lying on a button or a tappable panel does not take the
  // tap meant for what is beneath it.
  t->raycastTarget = false;
  t->color = Constant::g_colBalck;
  return t;
}

engine::Text* ButtonText(engine::Button* button) { return button->gameObject()->GetComponentInChildren<engine::Text>(true); }

// Pot, guide and reward are all placed by this value and move together. The fire and the gauge
// have positions of their own and must be moved by hand if the pot is.
constexpr Vector2 kPotCentre{540.0f, 830.0f};
constexpr float kPotSide = 520.0f;

}  // namespace

void RoastingLayout::Build_Screen(UI_Roasting* screen) {
  GameObject* root = GameObject::Create("RoastingCanvas", screen->gameObject(), true);
  auto* rt = static_cast<engine::RectTransform*>(root->transform());
  rt->setSizeDelta({1080.0f, 1920.0f});
  rt->setAnchoredPosition({540.0f, 960.0f});
  root->AddComponent<engine::Canvas>()->sortingOrder = 10;
  GameObject* sound = GameObject::Create("Sound", root);
  sound->AddComponent<engine::AudioSource>();
  screen->m_sound = sound->AddComponent<SoundResource>();

  // Top down (centres on the 1080 x 1920 canvas), under the money display and the area's name:
  //   timer                                    y 1420  (toasts below it)
  //   [icon] quality gauge                     y 1180
  //          ( pot, reward icon )              y  830  (y 570 - 1090)
  //          fire                              y  540
  //   (basket|info)  [-] n [+]  (machine|buy)  y  390
  //              picker                        y  620  while open
  //              [ start ]                     y  230
  engine::Text* timer = Label(root, "Timer", "0:00", 64, {400.0f, 100.0f});
  KitchenLayout::At(timer, {540.0f, 1420.0f});
  auto* roastingTimer = timer->gameObject()->AddComponent<RoastingTimer>();
  roastingTimer->m_timerText = timer;
  screen->m_roastingTimer = roastingTimer;

  engine::RectTransform* gaugeBox = UiBuilder::CreateRect(root, "Guage", {700.0f, 60.0f});
  KitchenLayout::At(gaugeBox, {540.0f, 1180.0f});
  engine::Slider* bar = KitchenLayout::Build_Gauge(gaugeBox->gameObject(), {580.0f, 40.0f});
  // The 580 wide bar leaves 120 spare in the 700 wide box. Moving it 50 to the right puts 110 of
  // that on the left, where the icon stands, and 10 on the right.
  UiBuilder::Place(UiBuilder::RectOf(bar), {0.5f, 0.5f}, {50.0f, 0.0f});
  // A slider may come without a fill rectangle, and the fill without an image; the bar then simply
  // keeps its own colour.
  if (engine::RectTransform* fill = bar->fillRect()) {
    if (auto* image = fill->gameObject()->GetComponent<engine::Image>()) image->color = Constant::g_colYellow;
  }
  engine::Image* gaugeIcon = RoundImage(gaugeBox->gameObject(), "Icon", Constant::g_colDarkRed, 56.0f);
  gaugeIcon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(gaugeIcon), {0.0f, 0.5f}, {30.0f, 0.0f});
  auto* gauge = gaugeBox->gameObject()->AddComponent<RoastingGuage>();
  // RoastingGuage can search for a missing bar or screen in Awake, but not for the icon: without
  // this link Use_GaugeIcon does nothing.
  gauge->m_guageBar = bar;
  gauge->m_icon = gaugeIcon->gameObject();
  gauge->m_roastingUI = screen;
  screen->m_roastingGuage = gauge;

  engine::Image* fire = UiBuilder::CreateImage(root, "Fire", Color{1.0f, 0.55f, 0.2f, 0.9f}, {420.0f, 70.0f});
  // The orange tint counts only while there is no picture; Draw sets the colour to white so that
  // the tint does not stain the drawing.
  Draw(fire, "roast_fire");
  fire->raycastTarget = false;
  KitchenLayout::At(fire, {540.0f, 540.0f});
  fire->gameObject()->SetActive(false);
  screen->m_fire = fire->gameObject();

  // Keep this order. Build_Basket goes through m_roastingPot to place the chosen item, and
  // Build_Count copies the item slot from m_itemAddButton; called earlier, the chooser would be
  // left without its slot.
  Build_Pot(screen, root);
  Build_Basket(screen, root);
  Build_Count(screen, root);
  Build_Machine(screen, root);
  // On the screen itself, which stays up while the reward it flies from goes.
  screen->m_getEffect = GettingEffect::Attach(root);

  engine::Button* start = UiBuilder::CreateButton(root, "BtnStart", Word("Howto_0120"), {380.0f, 130.0f});
  KitchenLayout::At(start, {540.0f, 230.0f});
  // The button callbacks hold this reference rather than the bare pointer and test it before each
  // call, so a tap does nothing once the reference is empty.
  engine::Ref<UI_Roasting> self(screen);
  start->onClick.AddListener([self]() { if (self) self->OnClick_GameStart(); });
  screen->m_startButton = start->gameObject();
  screen->m_startButtonText = ButtonText(start);
  // Hidden only after its caption has been fetched; the screen keeps both the object, to show it,
  // and the text, to change it.
  start->gameObject()->SetActive(false);

  // Over the pot once a roast is done: a tap takes the product.
  engine::Image* reward = UiBuilder::CreateImage(root, "Reward", Color::white(), {260.0f, 260.0f});
  // Added to the root after the pot, so it is drawn over the pot and receives the tap first.
  KitchenLayout::At(reward, kPotCentre);
  auto* rewardButton = reward->gameObject()->AddComponent<engine::Button>();
  // The image was made without a button, so the component and the graphic it works with are joined
  // by hand.
  rewardButton->targetGraphic = reward;
  rewardButton->onClick.AddListener([self]() { if (self) self->OnClick_Reward(); });
  engine::Text* take = Label(reward->gameObject(), "Label", Word("label_roast_take"), 40, {260.0f, 70.0f});
  // Inside the product's picture, where the pot's ring behind cannot cross it.
  UiBuilder::Place(UiBuilder::RectOf(take), {0.5f, 0.0f}, {0.0f, 60.0f});
  reward->gameObject()->SetActive(false);
  screen->m_rewardIcon = reward->gameObject();
}

// Stacks the pot from the bottom up, since later children are drawn over earlier ones: floor, tea,
// beans, rim, spoon. The images laid on the pot here have raycastTarget off, so a stirring finger
// meets the pot's own image, on the object that carries RoastingPot. A new piece needs the same
// setting or it will block the stirring where it lies.
void RoastingLayout::Build_Pot(UI_Roasting* screen, GameObject* root) {
  engine::Image* potImage = RoundImage(root, "Pot", Color{0.36f, 0.25f, 0.2f, 1.0f}, kPotSide);
  Draw(potImage, "roast_pot");
  KitchenLayout::At(potImage, kPotCentre);
  GameObject* potObject = potImage->gameObject();
  auto* pot = potObject->AddComponent<RoastingPot>();
  pot->m_roastingUI = screen;
  GameObject* potSound = GameObject::Create("PotSound", potObject);
  potSound->AddComponent<engine::AudioSource>();
  pot->m_sound = potSound->AddComponent<SoundResource>();
  screen->m_roastingPot = pot;

  // At 520 - 70 = 450 across, the floor leaves a ring 35 wide of the outer pot showing all round.
  engine::Image* inner = RoundImage(potObject, "Inner", Color{0.55f, 0.42f, 0.33f, 1.0f}, kPotSide - 70.0f);
  Draw(inner, "roast_pot_inner");
  inner->raycastTarget = false;
  // Beans on the pot's floor that the stirring turns round, over the tea that turns with them.
  engine::RectTransform* turn = UiBuilder::CreateRect(potObject, "Beans", {kPotSide, kPotSide});
  // Made before the beans so that it lies under them. It has no sprite of its own; its pictures
  // come from the frame list below.
  engine::Image* tea = UiBuilder::CreateImage(turn->gameObject(), "Tea", engine::SpritePtr(), {kPotSide - 150.0f, kPotSide - 150.0f});
  tea->raycastTarget = false;
  auto* frames = tea->gameObject()->AddComponent<TeaAnimation>();
  frames->m_target = tea;
  // Fills one flat list in a fixed order: roast_tea_0 to roast_tea_3 at indexes 0 to 3, then
  // roast_flower_0 to roast_flower_3 at 4 to 7. Adding a frame to the first kind shifts the
  // second.
  for (const char* kind : {"tea", "flower"}) {
    for (int i = 0; i < 4; ++i)
      frames->m_teaImages.push_back(ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen,
                                                                            std::string("roast_") + kind + "_" + std::to_string(i)));
  }
  tea->gameObject()->SetActive(false);
  pot->m_tea = tea->gameObject();
  // Offsets from the pot's centre. The first three lie about 190 out and a third of a turn apart,
  // the other two about 85 out. With half a bean's width, 22, the outer ones reach 212 and so stay
  // within the floor's radius of 225.
  const Vector2 beans[] = {{0.0f, 190.0f}, {165.0f, -95.0f}, {-165.0f, -95.0f}, {60.0f, 60.0f}, {-80.0f, 20.0f}};
  int n = 0;
  for (Vector2 at : beans) {
    engine::Image* bean = RoundImage(turn->gameObject(), "Bean" + std::to_string(n++), Color{0.42f, 0.28f, 0.16f, 1.0f}, 44.0f);
    Draw(bean, "roast_leaf");
    bean->raycastTarget = false;
    UiBuilder::Place(UiBuilder::RectOf(bean), {0.5f, 0.5f}, at);
  }
  // Tea and beans are children of this one object, so turning it about its centre carries them all
  // round while the pot, rim and spoon stay still.
  pot->m_turn = turn->gameObject();

  // The machine's pot rim and spoon, over the pot while the machine works.
  engine::Image* upgrade = RoundImage(potObject, "MachinePot", Color{0.6f, 0.62f, 0.66f, 0.45f}, kPotSide + 40.0f);
  upgrade->raycastTarget = false;
  engine::Image* spoon = UiBuilder::CreateImage(potObject, "Spoon", Color{0.85f, 0.75f, 0.55f, 1.0f}, {40.0f, 260.0f});
  Draw(spoon, "roast_spoon");
  spoon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(spoon), {0.5f, 0.5f}, {0.0f, 90.0f});
  auto* machinePot = potObject->AddComponent<UI_Roasting_Pot>();
  machinePot->m_upgradePot = upgrade->gameObject();
  machinePot->m_spoon = spoon->gameObject();
  // Called after both parts are linked, so that the starting mode can act on them.
  machinePot->SetManualMode();
  screen->m_pot = machinePot;

  // A child of the root and not of the pot, so it does not follow if the pot object itself is
  // moved or turned. Its size argument is 520 - 120 = 400, smaller than the pot.
  GuideUI* guide = GuideUI::Layout(root, kPotSide - 120.0f);
  KitchenLayout::At(UiBuilder::RectOf(guide), kPotCentre);
  screen->m_roastingGuideUI = guide;
}

// Builds the left end of the lower row, the item shown in the pot and the list to choose it from.
// Build_Pot must have run, because m_roastingPot is used here without a test.
void RoastingLayout::Build_Basket(UI_Roasting* screen, GameObject* root) {
  engine::Image* box = UiBuilder::CreateImage(root, "BtnAdd", Color{1.0f, 1.0f, 1.0f, 0.9f}, {200.0f, 200.0f});
  box->sprite = engine::ButtonPicture::Get();
  // Sliced drawing keeps the picture's corners at their own size while the middle stretches to the
  // 200 x 200 box.
  box->type = engine::Image::Type::Sliced;
  KitchenLayout::At(box, {180.0f, 390.0f});
  auto* add = box->gameObject()->AddComponent<Button_RoastingAdd>();
  auto* button = box->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = box;
  engine::Ref<Button_RoastingAdd> basket(add);
  button->onClick.AddListener([basket]() { if (basket) basket->OnClick(); });
  engine::Image* icon = UiBuilder::CreateImage(box->gameObject(), "Icon", Color::white(), {80.0f, 80.0f});
  icon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.5f, 0.5f}, {0.0f, 40.0f});
  engine::Text* caption = Label(box->gameObject(), "Basket", Word("label_roast_basket"), 30, {200.0f, 50.0f});
  UiBuilder::Place(UiBuilder::RectOf(caption), {0.5f, 0.0f}, {0.0f, 25.0f});
  add->m_buttonImage = icon;
  // Only the caption's object is handed over, so it can be shown or hidden apart from the icon
  // above it.
  add->m_basket = caption->gameObject();
  add->m_ui = screen;
  add->m_pot = screen->m_roastingPot;

  // The chosen raw item, inside the pot.
  Slot_SpinningAdd* item = Slot_SpinningAdd::Layout(screen->m_roastingPot->gameObject(), "Item", {200.0f, 200.0f});
  // The slot hangs on the pot itself, not on the turning Beans object, so the stirring does not
  // carry it round. It stays hidden at first, as nothing has been chosen yet.
  item->gameObject()->SetActive(false);
  add->m_itemSlot = item;

  SelectScroll_Roasting* picker = SelectScroll_Roasting::Layout(root, "SelectScroll");
  SelectScroll::Cover_MainBars(picker->gameObject());
  KitchenLayout::At(UiBuilder::RectOf(picker), {540.0f, 640.0f});
  // Built closed; the basket keeps the reference through which the list is reached.
  picker->gameObject()->SetActive(false);
  add->m_scroll = picker;
  screen->m_itemAddButton = add;

  engine::RectTransform* info = UiBuilder::CreateRect(root, "Info", {220.0f, 220.0f});
  // The same centre as the basket button. The two would cover each other, so they are meant to be
  // shown in turn: the basket starts visible and this one hidden.
  KitchenLayout::At(info, {180.0f, 390.0f});
  engine::Image* infoIcon = UiBuilder::CreateImage(info->gameObject(), "Icon", Color::white(), {140.0f, 140.0f});
  infoIcon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(infoIcon), {0.5f, 0.5f}, {0.0f, 30.0f});
  engine::Text* done = Label(info->gameObject(), "Count", "", 40, {220.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(done), {0.5f, 0.0f}, {0.0f, 20.0f});
  auto* infoWidget = info->gameObject()->AddComponent<UI_Roasting_Info>();
  infoWidget->m_icon = infoIcon;
  infoWidget->m_countText = done;
  info->gameObject()->SetActive(false);
  screen->m_displayCount = infoWidget;
}

// Builds the middle of the lower row, the number with its two buttons. It runs after Build_Basket
// because it borrows that builder's item slot.
void RoastingLayout::Build_Count(UI_Roasting* screen, GameObject* root) {
  engine::RectTransform* box = UiBuilder::CreateRect(root, "SetCount", {400.0f, 110.0f});
  // In this row the basket covers x 80 to 280, the chooser 340 to 740 and the machine panel 760 to
  // 1040. Only 20 is free on the right, so a wider chooser would run into the machine.
  KitchenLayout::At(box, {540.0f, 390.0f});
  auto* chooser = box->gameObject()->AddComponent<UI_Roasting_SetCount>();
  chooser->m_ui = screen;
  engine::Ref<UI_Roasting_SetCount> ref(chooser);
  // Both buttons repeat while held, so a machine batch of many items is quickly counted.
  engine::Button* minus = UiBuilder::CreateButton(box->gameObject(), "BtnMinus", "-", {100.0f, 100.0f});
  // Inside the 400 wide box the minus button takes 0 to 100, the number 120 to 280 and the plus
  // button 300 to 400, which leaves gaps of 20 between them.
  UiBuilder::Place(UiBuilder::RectOf(minus), {0.0f, 0.5f}, {50.0f, 0.0f});
  minus->gameObject()->AddComponent<SetCount_EventTrigger>()->m_setCount.AddListener([ref]() { if (ref) ref->Set_Count_Decrease(); });
  engine::Button* plus = UiBuilder::CreateButton(box->gameObject(), "BtnPlus", "+", {100.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(plus), {1.0f, 0.5f}, {-50.0f, 0.0f});
  plus->gameObject()->AddComponent<SetCount_EventTrigger>()->m_setCount.AddListener([ref]() { if (ref) ref->Set_Count_Increase(); });
  engine::Text* count = Label(box->gameObject(), "Count", "1", 56, {160.0f, 100.0f});
  chooser->m_countText = count;
  chooser->m_trigger_left = minus->gameObject();
  chooser->m_trigger_right = plus->gameObject();
  // Without a basket the chooser is still built, but its slot reference stays empty.
  if (screen->m_itemAddButton) chooser->m_spinnAdd = screen->m_itemAddButton->m_itemSlot;
  box->gameObject()->SetActive(false);
  screen->m_setCountText = chooser;
}

// Builds the right end of the lower row twice over: the button that offers the machine, and the
// panel of the machine itself. It reads nothing the other builders left behind, so its place among
// the calls affects only the drawing order.
void RoastingLayout::Build_Machine(UI_Roasting* screen, GameObject* root) {
  engine::Ref<UI_Roasting> self(screen);
  engine::RectTransform* passive = UiBuilder::CreateRect(root, "PassiveUI", {300.0f, 300.0f});
  KitchenLayout::At(passive, {900.0f, 390.0f});
  engine::Button* upgrade = UiBuilder::CreateButton(passive->gameObject(), "ButtonUpgrade", Word("label_roast_machine_buy"),
                                                    {260.0f, 110.0f});
  upgrade->onClick.AddListener([self]() { if (self) self->OnClick_AddIcon(); });
  // The screen gets the button's object, not the PassiveUI box around it; hiding the button leaves
  // the empty box in place.
  screen->m_buttonUpgarde = upgrade->gameObject();

  engine::Image* panel = UiBuilder::CreateImage(root, "Machine", Color{1.0f, 1.0f, 1.0f, 0.9f}, {280.0f, 270.0f});
  FramePicture::Dress(panel, "panel_card");
  // The same centre as the box with the buying button, so only one of the two should be visible.
  // The panel is the one hidden at the end.
  KitchenLayout::At(panel, {900.0f, 390.0f});
  auto* machine = panel->gameObject()->AddComponent<UI_Roasting_Machine>();
  machine->m_ui = screen;
  engine::Ref<UI_Roasting_Machine> ref(machine);
  // A tap on the machine itself offers the repair.
  auto* repair = panel->gameObject()->AddComponent<engine::Button>();
  // The whole panel is the tap area. Its captions let taps through to it, while the switch further
  // down is a button of its own and answers for itself.
  repair->targetGraphic = panel;
  repair->onClick.AddListener([ref]() { if (ref) ref->OnClick_Machine(); });
  engine::Text* name = Label(panel->gameObject(), "Name", "", 32, {260.0f, 50.0f});
  // Measured from the panel's middle, with 135 above and below: the name covers 78 to 128, the bar
  // 30 to 60, the endurance text -15 to 25 and the switch -120 to -50. Check these spans before
  // making any of them taller.
  UiBuilder::Place(UiBuilder::RectOf(name), {0.5f, 1.0f}, {0.0f, -32.0f});
  machine->m_machineText = name;
  engine::Slider* bar = KitchenLayout::Build_Gauge(panel->gameObject(), {220.0f, 30.0f});
  UiBuilder::Place(UiBuilder::RectOf(bar), {0.5f, 0.5f}, {0.0f, 45.0f});
  machine->m_gaugeBar = bar;
  // The fill's object is kept apart from the bar, so it can be hidden on its own; with no fill
  // rectangle the reference stays empty.
  if (engine::RectTransform* fill = bar->fillRect()) machine->m_gaugeImage = fill->gameObject();
  engine::Text* endurance = Label(panel->gameObject(), "Endurance", "", 28, {220.0f, 40.0f});
  UiBuilder::Place(UiBuilder::RectOf(endurance), {0.5f, 0.5f}, {0.0f, 5.0f});
  machine->m_text = endurance;
  engine::Button* toggle = UiBuilder::CreateButton(panel->gameObject(), "Switch", "", {200.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(toggle), {0.5f, 0.0f}, {0.0f, 50.0f});
  toggle->onClick.AddListener([ref]() { if (ref) ref->OnClick_Switch(); });
  // The button comes with a caption that would lie under the two labels below, so it is switched
  // off.
  if (engine::Text* blank = ButtonText(toggle)) blank->gameObject()->SetActive(false);
  engine::Text* on = Label(toggle->gameObject(), "On", Word("label_roast_machine_on"), 30, {200.0f, 70.0f});
  on->color = Constant::g_colMain;
  engine::Text* off = Label(toggle->gameObject(), "Off", Word("label_roast_machine_off"), 30, {200.0f, 70.0f});
  off->color = Constant::g_colGrey;
  // Both labels fill the same 200 x 70 area, so they must not be visible together; the machine
  // gets each one's object to switch between them.
  machine->m_switchOn = on->gameObject();
  machine->m_switchOff = off->gameObject();
  // Comes after both labels are linked, so the starting state reaches them, and before the panel
  // is hidden, so the switch is already set when the panel first appears.
  machine->Set_Switch(false);
  panel->gameObject()->SetActive(false);
  screen->m_machine = machine;
}

}  // namespace game
