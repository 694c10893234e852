/*
 * Builds the kitchen from code: the screen's widgets on a 1080 x 1920 canvas, and the display
 * slots and sink in the world. Build_Screen creates the widgets, hands them to the UI_Kitchen
 * fields and leaves several hidden until a mode or state calls for them. Ensure_Area finds the
 * kitchen area or completes it, using Build_Displays when there is no display yet, and then links
 * area and screen. Listeners hold a Ref and test it before calling, so a tap that comes after its
 * target is gone does nothing.
 */
#include "game/kitchen/KitchenLayout.h"

#include <exception>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonPicture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/core/Pictures.h"
#include "game/core/SoundResource.h"
#include "game/hall/Area.h"
#include "game/hall/AreaManager.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/Item_DisplaySlot.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/kitchen/Kitchen_Manufactory.h"
#include "game/kitchen/Kitchen_ManufactorySlot.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/kitchen/UI_Kitchen_Refrigerator.h"
#include "game/kitchen/UI_Kitchen_Wash.h"
#include "game/kitchen/ButtonRelocate.h"
#include "game/kitchen/Kitchen_DecoBook.h"
#include "game/core/Constant.h"
#include "game/widgets/ButtonShelf.h"
#include "engine/ui/Slider.h"
#include "game/kitchen/Wash.h"
#include "game/widgets/ButtonIngame.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/HowtoButton.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

namespace {

// A caption in the player's language.
std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

// The text starts empty and is centred on a point y above or below the parent's middle, so a
// changing count or name stays centred.
engine::TextMesh* WorldText(GameObject* parent, const std::string& name, float y, int size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition({0.0f, y, 0.0f});
  auto* text = go->AddComponent<engine::TextMesh>();
  text->fontSize = size;
  text->characterSize = 0.1f;
  text->anchor = engine::TextAnchor::MiddleCenter;
  text->alignment = engine::TextAlignment::Center;
  text->color = Color{0.25f, 0.15f, 0.1f, 1.0f};
  return text;
}

// In front of the slot's own touch box, so the ray reaches the button first.
ButtonIngame* WorldButton(GameObject* parent, const std::string& name, Vector2 at, const std::string& label, float size) {
  GameObject* go = GameObject::Create(name, parent);
  // The button's box is 0.2 deep, so at z -0.4 it spans -0.5 to -0.3. A slot's box is 0.5 deep and
  // ends at -0.25, so the two do not overlap and the order of hits is clear.
  go->transform()->setLocalPosition({at.x, at.y, -0.4f});
  go->AddComponent<engine::BoxCollider>()->size = {size, size, 0.2f};
  auto* button = go->AddComponent<ButtonIngame>();
  WorldText(go, "Label", 0.0f, 40)->text = label;
  // Starts hidden; the slot shows it in relocate mode, the add button when empty and the remove
  // button when filled.
  go->SetActive(false);
  return button;
}

}  // namespace

// Expects a screen whose fields are still to be filled. The cook button must be made before the
// manufactory panel, which receives it near the end.
void KitchenLayout::Build_Screen(UI_Kitchen* screen) {
  GameObject* root = GameObject::Create("KitchenCanvas", screen->gameObject(), true);
  // The cast is unchecked, so the object must have been created with a RectTransform, as the last
  // argument above asks.
  auto* rt = static_cast<engine::RectTransform*>(root->transform());
  rt->setSizeDelta({1080.0f, 1920.0f});
  rt->setAnchoredPosition({540.0f, 960.0f});
  root->AddComponent<engine::Canvas>()->sortingOrder = 10;
  engine::Ref<UI_Kitchen> self(screen);
  GameObject* sound = GameObject::Create("Sound", root);
  sound->AddComponent<engine::AudioSource>();
  sound->AddComponent<SoundResource>();
  screen->m_sound = sound;

  // Screen picture, bottom up (centres on the 1080 x 1920 canvas). The displays' slots stand in
  // the world between y 970 and 1670 with the money display above them and the tray below y 210,
  // so the widgets fill the band between:
  //
  //   ... display slots ...                            y 960 - 1660
  //   [1][2][3][4][5]                  [R1][R2]        y  900  shelf and refrigerator tabs
  //   (book)          [ cup panel ]    (ice)           y  705  (panel y 300 - 820)
  //   [clear]                          [names]         y  530  relocate mode only
  //   (?)                              [relocate]      y  420
  //   [wash]                           [cooking]       y  290
  Build_ShelfTabs(screen, root);

  // The cook button sits outside the panel: the panel shows and hides it.
  engine::Button* cook = UiBuilder::CreateButton(root, "BtnCook", Word("system_0413"), {300.0f, 130.0f});
  // At 300 wide and centred on 900 the button spans x 750 to 1050, which leaves 30 units to the
  // canvas edge.
  At(cook, {900.0f, 290.0f});
  screen->m_cookingButtonText = cook->gameObject()->GetComponentInChildren<engine::Text>(true);
  cook->onClick.AddListener([self]() { if (self) self->OnButtonCooking(); });
  cook->gameObject()->SetActive(false);

  engine::Button* wash = UiBuilder::CreateButton(root, "BtnWash", Word("label_wash"), {220.0f, 110.0f});
  At(wash, {170.0f, 290.0f});
  screen->m_washingText = wash->gameObject()->GetComponentInChildren<engine::Text>(true);
  // The washing behaviour is a component on the button's own object, so no click listener is added
  // here.
  wash->gameObject()->AddComponent<UI_Kitchen_Wash>();
  screen->m_washButton = wash->gameObject();
  engine::Image* hint = UiBuilder::CreateImage(root, "WashHint", Color{0.4f, 0.7f, 1.0f, 0.6f}, {240.0f, 20.0f});
  hint->raycastTarget = false;
  // The wash button is 110 high around y 290 and ends at 235; the hint is 20 high around 222 and
  // ends at 232, so it lies as a thin strip 3 units below. It takes no touches.
  At(hint, {170.0f, 222.0f});
  screen->m_wash = hint->gameObject();

  engine::Button* howto = UiBuilder::CreateButton(root, "BtnHowTo", "?", {110.0f, 110.0f});
  HowtoButton::Restyle(howto);
  At(howto, {120.0f, 420.0f});
  howto->onClick.AddListener([self]() { if (self) self->OnClick_HowTo(); });
  screen->m_howtoBtn = howto->gameObject();

  // The clear-display button grows in when relocate mode starts; its tap is bound when the screen starts.
  engine::Button* reset = UiBuilder::CreateButton(root, "BtnClearDisplay", Word("label_clear"), {220.0f, 100.0f});
  At(reset, {170.0f, 530.0f});
  reset->gameObject()->SetActive(false);
  screen->m_resetButton = reset;

  // The relocate switch: in its mode the empty slots offer their add buttons and slots can be moved.
  engine::Image* relocateBox = UiBuilder::CreateImage(root, "BtnRelocate", Color{1.0f, 1.0f, 1.0f, 0.9f}, {240.0f, 100.0f});
  relocateBox->sprite = engine::ButtonPicture::Get();
  relocateBox->type = engine::Image::Type::Sliced;
  At(relocateBox, {900.0f, 420.0f});
  auto* relocate = relocateBox->gameObject()->AddComponent<ButtonRelocate>();
  // The component sits on a bare image rather than on a button from CreateButton, so the graphic
  // it tints has to be named here.
  relocate->targetGraphic = relocateBox;
  Build_Switch(relocateBox->gameObject(), Word("label_relocate"), Word("label_switch_on"));
  screen->m_btnRelocate = relocate;

  // The name switch, shown in relocate mode only.
  engine::Image* namesBox = UiBuilder::CreateImage(root, "TextOnOff", Color{1.0f, 1.0f, 1.0f, 0.9f}, {240.0f, 100.0f});
  namesBox->sprite = engine::ButtonPicture::Get();
  namesBox->type = engine::Image::Type::Sliced;
  At(namesBox, {900.0f, 530.0f});
  auto* names = namesBox->gameObject()->AddComponent<engine::Button>();
  names->targetGraphic = namesBox;
  names->onClick.AddListener([self]() { if (self) self->OnClick_TextButton(); });
  // The slider is kept so the screen can show the state. It is not interactable and its pictures
  // take no touches, so a tap lands on the box, whose button calls OnClick_TextButton.
  screen->m_displaySlider = Build_Switch(namesBox->gameObject(), Word("label_names"), Word("label_switch_on"));
  screen->m_textButton = namesBox->gameObject();
  namesBox->gameObject()->SetActive(false);

  Build_DecoBook(screen, root);
  Build_IceMachine(screen, root);

  engine::RectTransform* panelRect = UiBuilder::CreateRect(root, "Manufactory", {360.0f, 520.0f});
  UiBuilder::Place(panelRect, {0.5f, 0.0f}, {0.0f, 300.0f});
  GameObject* panel = panelRect->gameObject();
  engine::Image* cup = UiBuilder::CreateImage(panel, "CupBase", Color{1.0f, 1.0f, 1.0f, 0.85f}, {320.0f, 460.0f});
  if (engine::SpritePtr drawn = Pictures::Find("Scene", "kitchen_cupbase")) {
    cup->sprite = drawn;
    // The see-through white suits the plain box; a drawn cup is shown fully opaque in its own
    // colours.
    cup->color = Color::white();
  }
  cup->raycastTarget = false;
  // The layer template: a picture filling the layer and the material's name over it.
  engine::RectTransform* origin = UiBuilder::CreateRect(panel, "LayerOrigin", {300.0f, 80.0f});
  engine::Image* mat = UiBuilder::CreateImage(origin->gameObject(), "Material", Color{0.75f, 0.5f, 0.3f, 0.9f}, {300.0f, 80.0f});
  mat->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(mat), {0.5f, 0.0f});
  // With the pivot at the foot, a change of the material's height grows it upwards while its
  // bottom edge stays put.
  UiBuilder::RectOf(mat)->setPivot({0.5f, 0.0f});
  engine::Text* name = UiBuilder::CreateText(origin->gameObject(), "Name", "", 30, engine::TextAnchor::MiddleCenter, {300.0f, 60.0f});
  name->raycastTarget = false;
  auto* layer = origin->gameObject()->AddComponent<Kitchen_ManufactorySlot>();
  layer->m_imgMaterial = mat;
  layer->m_text = name;
  // The template is hidden so that it does not show as a layer of its own in the cup.
  origin->gameObject()->SetActive(false);

  // The panel's parts exist by now and are wired straight away: the layer template, the cup
  // picture and the cook button, which lies outside the panel.
  auto* manufactory = panel->AddComponent<Kitchen_Manufactory>();
  manufactory->m_slotOrigin = layer;
  manufactory->m_cupbase = cup->gameObject();
  manufactory->btn_Cook = cook->gameObject();
  screen->m_kitchen_Manufactory = manufactory;
}

void KitchenLayout::At(const engine::Component* widget, Vector2 centre) { At(UiBuilder::RectOf(widget), centre); }

// Anchors both corners to the parent's lower left, so the position given is the widget's centre
// measured from there. This matches canvas coordinates only when the parent covers the whole
// canvas. Anchors and pivot set earlier are overwritten.
void KitchenLayout::At(engine::RectTransform* r, Vector2 centre) {
  r->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  r->setPivot({0.5f, 0.5f});
  r->setAnchoredPosition(centre);
}

// Builds an on/off picture from a slider that code moves between its ends; the box around it takes
// the tap. In a box 240 wide, the caption's 120 and the track's 100 with margins of 8 and 10 take
// 238 units, so a wider caption would run into the track.
engine::Slider* KitchenLayout::Build_Switch(GameObject* box, const std::string& caption, const std::string& onLabel) {
  engine::Text* title = UiBuilder::CreateText(box, "Caption", caption, 30, engine::TextAnchor::MiddleCenter, {120.0f, 80.0f});
  title->raycastTarget = false;
  title->color = Color{0.25f, 0.2f, 0.15f, 1.0f};
  UiBuilder::Place(UiBuilder::RectOf(title), {0.0f, 0.5f}, {8.0f, 0.0f});
  engine::Image* track = UiBuilder::CreateImage(box, "Slider", engine::Resources::GetSprite("UI", "bar_bg"), {100.0f, 48.0f});
  track->type = engine::Image::Type::Sliced;
  track->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(track), {1.0f, 0.5f}, {-10.0f, 0.0f});
  GameObject* slider = track->gameObject();
  engine::RectTransform* fillArea = UiBuilder::CreateRect(slider, "Fill Area", {100.0f, 48.0f});
  // The fill starts with no width of its own; the slider stretches it through its anchors as the
  // value changes.
  engine::Image* fill = UiBuilder::CreateImage(fillArea->gameObject(), "Fill", engine::Resources::GetSprite("UI", "bar_fill"), {0.0f, 48.0f});
  fill->type = engine::Image::Type::Sliced;  // drawn green
  fill->raycastTarget = false;
  UiBuilder::Fill(UiBuilder::RectOf(fill));
  engine::Text* on = UiBuilder::CreateText(fillArea->gameObject(), "Label", onLabel, 24, engine::TextAnchor::MiddleLeft, {90.0f, 48.0f});
  on->raycastTarget = false;
  on->color = Constant::g_colRealWhite;
  UiBuilder::Place(UiBuilder::RectOf(on), {0.0f, 0.5f}, {6.0f, 0.0f});
  // The slide area is the track's 100 less the knob's 40. The knob's centre travels those 60
  // units, from 20 to 80 along the track, so its edges stop exactly at the track's ends.
  engine::RectTransform* slide = UiBuilder::CreateRect(slider, "Handle Slide Area", {60.0f, 48.0f});
  engine::RectTransform* handle = UiBuilder::CreateRect(slide->gameObject(), "Handle", {40.0f, 40.0f});
  engine::Image* knob = UiBuilder::CreateImage(handle->gameObject(), "HandleImage", engine::Resources::GetSprite("UI", "dot_round"), {40.0f, 40.0f});
  knob->raycastTarget = false;
  auto* s = slider->AddComponent<engine::Slider>();
  s->setFillRect(UiBuilder::RectOf(fill));
  s->setHandleRect(handle);
  s->interactable = false;
  // Sets the off position without telling change listeners, as nobody has switched anything yet.
  s->SetValueWithoutNotify(0.0f);
  // The "on" caption is hidden to match the off position.
  on->gameObject()->SetActive(false);
  return s;
}

// Makes one hidden pattern for the shelf tabs and one for the refrigerator tabs. The row is 1080
// wide and centred on x 540, so it covers the canvas from edge to edge.
void KitchenLayout::Build_ShelfTabs(UI_Kitchen* screen, GameObject* root) {
  engine::RectTransform* row = UiBuilder::CreateRect(root, "ShelfButtons", {1080.0f, 120.0f});
  At(row, {540.0f, 900.0f});
  ButtonShelf* shelf = ButtonShelf::Layout(row->gameObject(), "BtnShelfTemplate", {130.0f, 110.0f});
  shelf->gameObject()->SetActive(false);
  ButtonShelf* fridge = ButtonShelf::Layout(row->gameObject(), "BtnRefrigeratorTemplate", {130.0f, 110.0f});
  // The picture is swapped only if the child "Image" and its component are found; otherwise the
  // tab keeps the one it was laid out with.
  if (auto* picture = fridge->transform()->Find("Image")) {
    if (auto* image = picture->gameObject()->GetComponent<engine::Image>()) image->sprite = engine::Resources::GetSprite("Icon", "icon_refrigerator");
  }
  fridge->gameObject()->SetActive(false);
  screen->m_btnShelf = shelf;
  screen->m_btnRefregiator = fridge;
}

void KitchenLayout::Build_DecoBook(UI_Kitchen* screen, GameObject* root) {
  engine::Image* picture = UiBuilder::CreateImage(root, "DecoBook", Color{0.85f, 0.75f, 0.6f, 1.0f}, {160.0f, 200.0f});
  picture->raycastTarget = false;
  At(picture, {150.0f, 705.0f});
  auto* book = picture->gameObject()->AddComponent<Kitchen_DecoBook>();
  book->m_open = engine::Resources::GetSprite("UI", "kitchen_book_open");
  book->m_off = engine::Resources::GetSprite("UI", "kitchen_book_close");
  book->m_book = picture;
  // Comes after both pictures and the image are set, so that closing the book has them at hand.
  book->Close_Book();
  screen->m_book = book;
}

// Stacks three views of the ice machine in one group: the buy button, the compact status and the
// full dispenser. The last two start hidden, so the buy button alone is seen until the screen
// picks another view.
void KitchenLayout::Build_IceMachine(UI_Kitchen* screen, GameObject* root) {
  engine::RectTransform* group = UiBuilder::CreateRect(root, "Refrigerator", {220.0f, 260.0f});
  At(group, {900.0f, 705.0f});
  GameObject* machine = group->gameObject();
  engine::Ref<UI_Kitchen> self(screen);

  engine::Button* buy = UiBuilder::CreateButton(machine, "Add_Ice", Word("label_add_ice"), {200.0f, 140.0f});
  buy->onClick.AddListener([self]() { if (self) self->OnClick_AddIcon(); });

  // The compact status: a condition light and a small gauge; a tap names the machine.
  engine::Image* compactBox = UiBuilder::CreateImage(machine, "Refrigerator_Off", Color{0.85f, 0.92f, 1.0f, 1.0f}, {200.0f, 150.0f});
  FramePicture::Dress(compactBox, "panel_card", compactBox->color);
  auto* compact = compactBox->gameObject()->AddComponent<engine::Button>();
  compact->targetGraphic = compactBox;
  compact->onClick.AddListener([self]() { if (self) self->OnClick_Refrigerator_Off(); });
  engine::Image* condition = UiBuilder::CreateImage(compactBox->gameObject(), "Condition", Constant::g_colGreen, {40.0f, 40.0f});
  // The condition light: a round drawn lamp the machine's state colours.
  if (FramePicture::Dress(condition, "dot_round", Constant::g_colGreen)) condition->type = engine::Image::Type::Simple;
  condition->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(condition), {0.5f, 1.0f}, {0.0f, -20.0f});
  engine::Slider* compactGauge = Build_Gauge(compactBox->gameObject(), {170.0f, 24.0f});
  UiBuilder::Place(UiBuilder::RectOf(compactGauge), {0.5f, 0.0f}, {0.0f, 24.0f});
  compactBox->gameObject()->SetActive(false);
  screen->m_refrigerator_Off = compactBox->gameObject();

  // The dispenser: the machine body (tap: repair), its gauge and the ice button.
  engine::Image* body = UiBuilder::CreateImage(machine, "Refrigerator_On", Color{0.8f, 0.9f, 1.0f, 1.0f}, {220.0f, 260.0f});
  FramePicture::Dress(body, "panel_card", body->color);
  // The whole body is a button. The ice button is its child and is drawn over it, so a tap there
  // pours ice and a tap elsewhere on the body goes to the repair listener.
  auto* repair = body->gameObject()->AddComponent<engine::Button>();
  repair->targetGraphic = body;
  engine::Text* title = UiBuilder::CreateText(body->gameObject(), "Title", Word("label_ice"), 32, engine::TextAnchor::MiddleCenter, {200.0f, 50.0f});
  title->raycastTarget = false;
  title->color = Color{0.25f, 0.3f, 0.4f, 1.0f};
  UiBuilder::Place(UiBuilder::RectOf(title), {0.5f, 1.0f}, {0.0f, -10.0f});
  engine::Slider* gauge = Build_Gauge(body->gameObject(), {190.0f, 28.0f});
  UiBuilder::Place(UiBuilder::RectOf(gauge), {0.5f, 1.0f}, {0.0f, -75.0f});
  engine::Button* iceButton = UiBuilder::CreateButton(body->gameObject(), "BtnIce", Word("label_pour_ice"), {180.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(iceButton), {0.5f, 0.0f}, {0.0f, 20.0f});
  GameObject* iceSound = GameObject::Create("Sound", body->gameObject());
  iceSound->AddComponent<engine::AudioSource>();
  iceSound->AddComponent<SoundResource>();
  auto* dispenser = body->gameObject()->AddComponent<UI_Kitchen_Refrigerator>();
  dispenser->m_gaugeBar = gauge;
  dispenser->m_sound = iceSound;
  // These listeners call the dispenser and not the screen, so they need a Ref of their own and can
  // be bound only after the component has been added.
  engine::Ref<UI_Kitchen_Refrigerator> pour(dispenser);
  iceButton->onClick.AddListener([pour]() { if (pour) pour->OnClick_Ice(); });
  repair->onClick.AddListener([pour]() { if (pour) pour->OnClick_Refrigerator(); });
  body->gameObject()->SetActive(false);
  screen->m_refrigerator_On = body->gameObject();
  screen->m_refrigerator = dispenser;
  screen->m_addIce = buy->gameObject();
}

// A read-only bar: it has no handle and is not interactable, so its value changes through code
// alone. The caller places it, as the compact box and the dispenser need it at different spots.
engine::Slider* KitchenLayout::Build_Gauge(GameObject* parent, Vector2 size) {
  engine::Image* track = UiBuilder::CreateImage(parent, "Slider", engine::Resources::GetSprite("UI", "bar_bg"), size);
  track->type = engine::Image::Type::Sliced;
  track->raycastTarget = false;
  engine::RectTransform* area = UiBuilder::CreateRect(track->gameObject(), "Fill Area", size);
  engine::Image* fill = UiBuilder::CreateImage(area->gameObject(), "Fill", engine::Resources::GetSprite("UI", "bar_fill"), {0.0f, size.y});
  fill->type = engine::Image::Type::Sliced;  // drawn green
  fill->raycastTarget = false;
  UiBuilder::Fill(UiBuilder::RectOf(fill));
  auto* slider = track->gameObject()->AddComponent<engine::Slider>();
  slider->setFillRect(UiBuilder::RectOf(fill));
  slider->interactable = false;
  return slider;
}

Kitchen_Display* KitchenLayout::Build_Displays(GameObject* area) {
  GameObject* go = GameObject::Create("Display", area);
  go->transform()->setLocalPosition({0.0f, 3.6f, 0.0f});
  GameObject* fridge = GameObject::Create("RefrigeratorBackGround", go);
  auto* fridgeSprite = fridge->AddComponent<engine::SpriteRenderer>();
  fridgeSprite->color = Color{0.8f, 0.9f, 1.0f, 1.0f};
  fridge->SetActive(false);
  auto* display = go->AddComponent<Kitchen_Display>();
  display->m_refrigeratorBackGround = fridge;
  for (int i = 0; i < Kitchen_Display::m_iSlotCount; ++i) {
    GameObject* s = GameObject::Create("Slot" + std::to_string(i), go);
    // Four columns, filled row by row from the top left: slot 0 stands at (-3.6, 2.4), slot 5 at
    // (-1.2, 0) and slot 11 at (3.6, -2.4). The integer division i / 4 gives the row.
    s->transform()->setLocalPosition({-3.6f + 2.4f * static_cast<float>(i % 4), 2.4f - 2.4f * static_cast<float>(i / 4), 0.0f});
    // At 2.2 wide on a 2.4 grid, neighbouring tap areas keep a gap of 0.2 and a touch cannot
    // belong to two slots.
    s->AddComponent<engine::BoxCollider>()->size = {2.2f, 2.2f, 0.5f};
    // The display's own drawn plate under the material, the size of the slot's tap area.
    if (engine::SpritePtr plate = Pictures::Find("Scene", "kitchen_slot")) {
      auto* back = GameObject::Create("Plate", s)->AddComponent<engine::SpriteRenderer>();
      back->sprite = plate;
      back->drawMode = engine::SpriteDrawMode::Sliced;
      back->size = {2.2f, 2.2f};
      // Below the default order of 0, so the material's picture is drawn over the plate.
      back->sortingOrder = -1;
    }
    GameObject* pic = GameObject::Create("Sprite", s);
    auto* sprite = pic->AddComponent<engine::SpriteRenderer>();
    sprite->showLabel = false;  // the name text under the picture names it
    GameObject* sel = GameObject::Create("Select", s);
    auto* select = sel->AddComponent<engine::SpriteRenderer>();
    // This tint is seen only when the drawn golden frame is missing; the slot resets it to white
    // when the frame is found.
    select->color = Color{1.0f, 0.9f, 0.3f, 0.5f};
    sel->SetActive(false);
    GameObject* ad = GameObject::Create("Ad", s);
    ad->transform()->setLocalPosition({0.7f, 0.7f, 0.0f});
    ad->AddComponent<engine::SpriteRenderer>()->sprite = engine::Resources::GetSprite("Icon", "icon_ad");
    ad->SetActive(false);
    GameObject* sound = GameObject::Create("Sound", s);
    sound->AddComponent<SoundResource>();
    // At 0.6 wide around 0.8 the button reaches 1.1, exactly the edge of the 2.2 tap area, in the
    // lower right corner. It must be made before the add button, because the slot's own search for
    // a remove button takes the first one among its children.
    ButtonIngame* cancel = WorldButton(s, "BtnCancle", {0.8f, -0.8f}, "x", 0.6f);
    // Covers 1.8 of the slot's 2.2 units, so nearly the whole empty place can be tapped to add.
    ButtonIngame* add = WorldButton(s, "BtnAdd", {0.0f, 0.0f}, "+", 1.8f);
    auto* slot = s->AddComponent<Item_DisplaySlot>();
    slot->m_sprite = sprite;
    slot->m_spriteSelect = select;
    slot->m_ad = ad;
    slot->m_sound = sound;
    // The count inside the picture's foot, the name under it on the slot's own plate: under the plate
    // the next row's plates covered the name's lower half.
    slot->m_textCount = WorldText(s, "Count", -0.5f, 36);
    slot->m_textCount->bold = true;
    slot->m_nameText = WorldText(s, "Name", -0.9f, 28);
    slot->m_btnCancle = cancel;
    slot->m_btnAdd = add;
    slot->m_display = display;
    // Called by hand once the fields are set: the add button's click and the highlight picture
    // depend on references that were still empty when the component was added.
    slot->Awake();
    display->m_displayItems[static_cast<size_t>(i)] = slot;
  }
  GameObject* sink = GameObject::Create("Sink", area);
  sink->transform()->setLocalPosition({-3.8f, -7.0f, 0.0f});
  sink->AddComponent<engine::BoxCollider>()->size = {2.4f, 1.6f, 0.5f};
  GameObject* effect = GameObject::Create("WashEffect", sink);
  effect->AddComponent<engine::SpriteRenderer>()->color = Color{0.6f, 0.8f, 1.0f, 0.7f};
  effect->SetActive(false);
  // The effect is created hidden and handed to Wash, which is the one given control of it here.
  sink->AddComponent<Wash>()->WashEffect = effect;
  return display;
}

// Links the screen to the kitchen area and builds what the area lacks. Calling it again finds the
// kitchen and its display and builds nothing twice. If the area cannot be had, through an
// exception or a null result, it returns and leaves the screen as it is.
void KitchenLayout::Ensure_Area(UI_Kitchen* screen) {
  Area* area = nullptr;
  try {
    area = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Kitchen);
  } catch (const std::exception&) {
    return;
  }
  if (!area) return;
  // The area may itself be the kitchen, or the kitchen may be a separate component on the same
  // object; both are tried before a new one is made.
  Area_Kitchen* kitchen = dynamic_cast<Area_Kitchen*>(area);
  if (!kitchen) kitchen = area->gameObject()->GetComponent<Area_Kitchen>();
  const bool made = kitchen == nullptr;
  if (made) {
    // The display is built before the kitchen component is added, and the two are then pointed at
    // each other.
    Kitchen_Display* display = Build_Displays(area->gameObject());
    kitchen = area->gameObject()->AddComponent<Area_Kitchen>();
    display->m_areaKitchen = kitchen;
    kitchen->m_display = display;
  } else if (!kitchen->m_display) {
    // Inactive children are searched too, so a display that is merely hidden is reused rather than
    // built a second time.
    kitchen->m_display = kitchen->gameObject()->GetComponentInChildren<Kitchen_Display>(true);
    if (!kitchen->m_display) kitchen->m_display = Build_Displays(kitchen->gameObject());
  }
  // The screen link is replaced on every successful call, while the m_area_UI fields below are set
  // only when empty and keep an earlier choice.
  kitchen->m_UI_Kitchen = screen;
  engine::Log::Info(std::string("KitchenLayout: kitchen ") + (made ? "made" : "found") + " with its displays");
  if (!kitchen->m_area_UI) kitchen->m_area_UI = screen->gameObject();
  // The strip shows and hides the screen of its own entry.
  if (!area->m_area_UI) area->m_area_UI = screen->gameObject();
  // Built while another area is in view, the screen would cover it, so it is hidden until the
  // kitchen is shown.
  if (AreaManager::instance()->CurrentArea() != AreaManager::Area_Flag::Kitchen) screen->gameObject()->SetActive(false);
}

}  // namespace game
