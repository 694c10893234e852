/*
 * Builds the mini-game's objects in code and wires them together: a host object with the
 * controller and its tables, the event window with its stage, ready, doll choice, play and loading
 * parts, and the icon on the main screen. Small helpers make labels, pictures, buttons and bars;
 * the Build functions make one part each, add its script and fill the script's references, leaving
 * some captions to the scripts. The order of the calls matters, because the play part needs the
 * doll made with the stage, and the stage's game then needs the play part. The window starts
 * hidden.
 */
#include "game/events/MiniGameLayout.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/CapsuleCollider2D.h"
#include "engine/world/Rigidbody2D.h"
#include "game/core/ItemManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/SoundResource.h"
#include "game/events/Game_MiniGame.h"
#include "game/events/Game_MiniGameMap.h"
#include "game/events/Game_MiniGame_Collider.h"
#include "game/events/Game_MiniGame_Doll.h"
#include "game/events/Game_MiniGame_Obstacle.h"
#include "game/events/MiniGameController.h"
#include "game/events/MiniGameDatabase.h"
#include "game/events/MiniGameTexts.h"
#include "game/events/ObjectPooling.h"
#include "game/events/UI_MiniGame.h"
#include "game/events/UI_MiniGame_DollSelect.h"
#include "game/events/UI_MiniGame_Loading.h"
#include "game/events/UI_MiniGame_Play.h"
#include "game/events/UI_MiniGame_Ready.h"
#include "game/events/UI_MiniGame_RewardSlot.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/ToastKeepClear.h"
#include "game/store/StoreItemRules.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/Item_UI.h"
#include "game/widgets/Item_UI_Doll.h"
#include "game/widgets/SelectScroll_ItemDoll.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;

// Over the main screen (22) and the tray (24), with the shops (25) and the money (32) above it.
constexpr int kSortingOrder = 30;
const Vector2 kTop{0.5f, 1.0f}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0.0f}, kLeft{0.0f, 0.5f};
// The stage: where the doll runs and the hurdles come.
constexpr float kStageWidth = 1080.0f, kStageHeight = 620.0f, kGroundHeight = 150.0f;
// Hurdles stand on the ground's top; flying ones pass above a standing doll.
constexpr float kGroundTop = -kStageHeight * 0.5f + kGroundHeight;
// Measured up from kGroundTop, which is -620 / 2 + 150 = -160 from the stage's centre, so the
// flying lane's mark sits at 75.
constexpr float kFlyAbove = 235.0f;

const Color kBrown{0.42f, 0.29f, 0.22f, 1.0f};

// A sound player of its own, so one sound never cuts another short.
SoundResource* Sound(GameObject* parent, const char* name) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<engine::AudioSource>();
  return go->AddComponent<SoundResource>();
}

engine::SpritePtr Picture(const char* name) { return engine::Resources::GetSprite(MiniGameDatabase::kAtlas, name); }

// Starts without text, which the caller or the part's script fills in later. Labels take no
// touches, so one lying over a button doesn't block it.
engine::Text* Label(GameObject* parent, const char* name, int size, Vector2 box, Vector2 anchor, Vector2 at,
                    TextAnchor align = TextAnchor::MiddleCenter, Color color = kBrown) {
  engine::Text* text = UiBuilder::CreateText(parent, name, "", size, align, box);
  UiBuilder::Place(UiBuilder::RectOf(text), anchor, at);
  text->color = color;
  text->raycastTarget = false;
  return text;
}

engine::Image* Picture(GameObject* parent, const char* name, const char* sprite, Vector2 size, Vector2 anchor, Vector2 at) {
  engine::Image* image = UiBuilder::CreateImage(parent, name, Picture(sprite), size);
  UiBuilder::Place(UiBuilder::RectOf(image), anchor, at);
  image->raycastTarget = false;
  return image;
}

// The listener outlives this call, so it holds a Ref and tests it at each press: a button whose
// target has been destroyed does nothing. The action is a method pointer without arguments, and
// the caption is left to the caller or the target's script.
template <class T, class F>
ButtonPopup* Button(GameObject* parent, const char* name, Vector2 size, Vector2 anchor, Vector2 at, T* target, F action) {
  ButtonPopup* button = ButtonPopup::Layout(parent, name, size);
  UiBuilder::Place(UiBuilder::RectOf(button), anchor, at);
  engine::Ref<T> self(target);
  button->onClick.AddListener([self, action] {
    if (self) (self.get()->*action)();
  });
  return button;
}

// A bar that fills from the left, watched and never dragged.
engine::Slider* Bar(GameObject* parent, const char* name, Vector2 size, Vector2 at, Color fillColor) {
  engine::RectTransform* rt = UiBuilder::CreateRect(parent, name, size);
  UiBuilder::Place(rt, kTop, at);
  GameObject* go = rt->gameObject();
  engine::Image* groove = UiBuilder::CreateImage(go, "Background", Color{0.29f, 0.23f, 0.19f, 0.25f}, size);
  groove->raycastTarget = false;
  FramePicture::Dress(groove, "bar_bg");
  // The fill gets an area of the bar's full size to stretch over; the slider is then given the
  // fill's rectangle and shows its value through it.
  engine::RectTransform* area = UiBuilder::CreateRect(go, "FillArea", size);
  engine::Image* fill = UiBuilder::CreateImage(area->gameObject(), "Fill", fillColor, {0.0f, size.y});
  fill->raycastTarget = false;
  // The light drawn bar takes the bar's own colour.
  FramePicture::Dress(fill, "bar_tint", fillColor);
  UiBuilder::Fill(UiBuilder::RectOf(fill));
  auto* slider = go->AddComponent<engine::Slider>();
  slider->setFillRect(UiBuilder::RectOf(fill));
  // Without this the player could drag the bar and show a value the game never set.
  slider->interactable = false;
  return slider;
}

// The stage: back picture with clouds, ground with stripes, the front hedge, the hurdles' track, the
// left edge that takes hurdles off, and the doll with its hit boxes.
Game_MiniGame* BuildStage(GameObject* window, MiniGameController* controller) {
  engine::RectTransform* stageRect = UiBuilder::CreateRect(window, "Stage", {kStageWidth, kStageHeight});
  UiBuilder::Place(stageRect, kTop, {0.0f, -510.0f});
  GameObject* stage = stageRect->gameObject();
  // Hurdles start and end outside the stage's 1080 by 620; the mask hides them there.
  stage->AddComponent<engine::RectMask2D>();
  auto* game = stage->AddComponent<Game_MiniGame>();
  // Both scripts sit on the stage object. The game gets the map and the controller here, the doll
  // and the sounds at the end, once they are built.
  auto* map = stage->AddComponent<Game_MiniGameMap>();
  game->m_controller = controller;
  game->m_map = map;

  GameObject* backGo = UiBuilder::CreateRect(stage, "Back", {kStageWidth, kStageHeight})->gameObject();
  auto* back = backGo->AddComponent<engine::RawImage>();
  back->raycastTarget = false;
  for (int i = 0; i < 4; ++i) {
    engine::Image* cloud = Picture(backGo, ("Cloud" + std::to_string(i)).c_str(), "minigame_cloud", {160.0f, 60.0f}, kCentre,
                                   {0.0f, 210.0f - 70.0f * static_cast<float>(i % 2)});
    cloud->color = Color{1.0f, 1.0f, 1.0f, 0.8f};
  }
  map->m_back = back;

  engine::RectTransform* groundRect = UiBuilder::CreateRect(stage, "Ground", {kStageWidth, kGroundHeight});
  UiBuilder::Place(groundRect, kBottom, {0.0f, 0.0f});
  auto* ground = groundRect->gameObject()->AddComponent<engine::RawImage>();
  ground->raycastTarget = false;
  for (int i = 0; i < 9; ++i) {
    engine::Image* stripe = Picture(groundRect->gameObject(), ("Stripe" + std::to_string(i)).c_str(), "minigame_stripe",
                                    {60.0f, 18.0f}, kCentre, {0.0f, i % 2 ? -20.0f : 30.0f});
    stripe->color = Color{0.0f, 0.0f, 0.0f, 0.15f};
  }
  map->m_ground = ground;
  engine::Image* front = Picture(stage, "Front", "Set_1_front", {kStageWidth, 50.0f}, kBottom, {0.0f, 0.0f});
  map->m_front = front;

  // The track the hurdles move on; the template stands where ground hurdles start, just off the right.
  engine::RectTransform* track = UiBuilder::CreateRect(stage, "Track", {kStageWidth, kStageHeight});
  map->m_parent = track->gameObject();
  engine::Image* hurdleImage = UiBuilder::CreateImage(track->gameObject(), "Hurdle", engine::Resources::DefaultSprite(), {100.0f, 100.0f});
  hurdleImage->raycastTarget = false;
  engine::RectTransform* hurdleRect = UiBuilder::RectOf(hurdleImage);
  // With the pivot at the bottom, a hurdle of any height stands on the ground line; with a centred
  // pivot a taller one would sink into it.
  hurdleRect->setPivot({0.5f, 0.0f});
  // 540 + 120 = 660 from the centre: a hurdle 100 wide begins with its left edge at 610, 70
  // outside the visible stage.
  hurdleRect->setAnchoredPosition({kStageWidth * 0.5f + 120.0f, kGroundTop});
  GameObject* hurdle = hurdleImage->gameObject();
  auto* obstacle = hurdle->AddComponent<Game_MiniGame_Obstacle>();
  obstacle->m_image = hurdleImage;
  obstacle->m_rect = hurdleRect;
  obstacle->m_collider = hurdle->AddComponent<engine::CapsuleCollider2D>();
  // A trigger reports contact without pushing, and the kinematic body below keeps gravity from
  // pulling the hurdle down. The doll's boxes and the left edge get no body here, so the hurdle's
  // is the one body in those contacts.
  obstacle->m_collider->isTrigger = true;
  obstacle->m_collider->direction = engine::CapsuleDirection2D::Horizontal;
  hurdle->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
  // Hidden, so the template itself neither shows nor runs into the doll; the map holds it in
  // m_obstacle as the object to copy.
  hurdle->SetActive(false);
  map->m_obstacle = hurdle;
  // Marks where flying hurdles start: the same 660 to the right, but 235 higher.
  engine::RectTransform* up = UiBuilder::CreateRect(track->gameObject(), "UpPos", {10.0f, 10.0f});
  up->setAnchoredPosition({kStageWidth * 0.5f + 120.0f, kGroundTop + kFlyAbove});
  map->m_upPos = up->gameObject();
  map->m_objectPool = track->gameObject()->AddComponent<ObjectPooling>();

  // Centre at -540 - 160 = -700, so the edge's right side is at -680. A hurdle 100 wide touches it
  // with its own right side at -580, already out of sight past -540, so it doesn't vanish in view.
  // Twice the stage's height lets the edge catch the flying lane as well.
  engine::RectTransform* edge = UiBuilder::CreateRect(stage, "LeftEdge", {40.0f, kStageHeight * 2.0f});
  edge->setAnchoredPosition({-kStageWidth * 0.5f - 160.0f, 0.0f});
  // The tag tells this edge from the doll's hit boxes, which carry "Player"; the two must stay
  // different.
  edge->gameObject()->setTag("Finish");
  auto* edgeBox = edge->gameObject()->AddComponent<engine::BoxCollider2D>();
  edgeBox->size = {40.0f, kStageHeight * 2.0f};
  edgeBox->isTrigger = true;

  engine::RectTransform* dollRect = UiBuilder::CreateRect(stage, "Doll", {200.0f, 200.0f});
  // The pivot at the feet lets the doll stand at kGroundTop directly, by the same rule as the
  // hurdles.
  dollRect->setPivot({0.5f, 0.0f});
  dollRect->setAnchoredPosition({-330.0f, kGroundTop});
  GameObject* dollGo = dollRect->gameObject();
  dollGo->SetActive(false);
  auto* doll = dollGo->AddComponent<Game_MiniGame_Doll>();
  doll->m_rectTransform = dollRect;
  // High enough to clear the tallest hurdle, low enough to stay under the flying ones' lane top.
  doll->m_height = 230.0f;
  // The doll's drawing stands on the rectangle's bottom edge, its feet on the ground.
  engine::RectTransform* view = UiBuilder::CreateRect(dollGo, "DollView", {200.0f, 200.0f});
  view->setPivot({0.5f, 0.0f});
  // Counted from the middle of the 200 tall rectangle, so -100 is its bottom edge.
  view->setAnchoredPosition({0.0f, -100.0f});
  doll->m_dollView = view->gameObject();
  doll->m_sound_jump = Sound(dollGo, "JumpSound");
  // Hit boxes: the usual one, and a lower one for the small doll kind 3.
  auto hitBox = [dollGo](const char* name, Vector2 size) {
    engine::RectTransform* rt = UiBuilder::CreateRect(dollGo, name, size);
    rt->setPivot({0.5f, 0.0f});
    rt->setAnchoredPosition({0.0f, 10.0f});
    rt->gameObject()->setTag("Player");
    auto* box = rt->gameObject()->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    // The rectangle's pivot is at its bottom, so the box is lifted by half its height to cover it:
    // 80 for a box 160 tall. Without the offset half of it would hang below.
    box->offset = {0.0f, size.y * 0.5f};
    box->isTrigger = true;
    auto* marker = rt->gameObject()->AddComponent<Game_MiniGame_Collider>();
    // Both boxes start hidden, so neither takes hits until one is switched on.
    rt->gameObject()->SetActive(false);
    return marker;
  };
  doll->m_normal = hitBox("Normal", {120.0f, 160.0f});
  // No field keeps this marker: the child's name "3" is all that identifies it, so it shouldn't be
  // renamed alone.
  hitBox("3", {120.0f, 130.0f});
  game->m_doll = doll;
  game->m_score_100 = Sound(stage, "ScoreSound");
  game->m_gameOver = Sound(stage, "GameOverSound");
  return game;
}

// Serves twice in BuildReady, as the hidden template of the strip and as the preview "Pass3", so a
// change here shows in both.
UI_MiniGame_RewardSlot* BuildSlot(GameObject* parent, const char* name) {
  engine::Image* base = UiBuilder::CreateImage(parent, name, Picture("minigame_slot"), {210.0f, 250.0f});
  GameObject* go = base->gameObject();
  auto* slot = go->AddComponent<UI_MiniGame_RewardSlot>();
  slot->m_base = base;
  slot->m_stepNumText = Label(go, "StepNum", 34, {200.0f, 44.0f}, kTop, {0.0f, -8.0f});
  slot->m_stepNumText->bold = true;
  // An item cell at its usual size, shown small enough for three in a row.
  Item_UI* item = Item_UI::Layout(go, "ItemTemplate", {200.0f, 200.0f});
  UiBuilder::Place(UiBuilder::RectOf(item), kCentre, {0.0f, 18.0f});
  item->transform()->setLocalScale({0.42f, 0.42f, 1.0f});
  engine::Image* magnifying = Picture(item->gameObject(), "magnifying", "minigame_magnifier", {80.0f, 80.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
  magnifying->gameObject()->SetActive(false);
  slot->m_itemTemplate = item->gameObject();
  // The lock covers the items, not the button, so a pass stays on sale behind it.
  engine::Image* lock = Picture(go, "Lock", "minigame_lock", {210.0f, 170.0f}, kTop, {0.0f, 0.0f});
  // The lock is 170 of the slot's 250 tall, which leaves 80 at the bottom: room for the button, 64
  // tall and 12 up.
  lock->color = Color{0.35f, 0.29f, 0.26f, 0.45f};
  slot->m_lock = lock->gameObject();
  engine::Image* stamp = Picture(go, "Stamp", "minigame_stamp", {110.0f, 110.0f}, kCentre, {0.0f, 22.0f});
  stamp->color = Color{0.88f, 0.35f, 0.35f, 0.7f};
  stamp->gameObject()->SetActive(false);
  slot->m_stemp = stamp->gameObject();
  // The slot binds its own buttons as it starts, so each copy of the template answers for itself.
  slot->m_button = ButtonPopup::Layout(go, "Button", {190.0f, 64.0f});
  UiBuilder::Place(UiBuilder::RectOf(slot->m_button.get()), kBottom, {0.0f, 12.0f});
  if (slot->m_button->m_text) slot->m_button->m_text->fontSize = 26;
  ButtonPopup* magnifier = ButtonPopup::Layout(go, "Magnifier", {56.0f, 56.0f});
  UiBuilder::Place(UiBuilder::RectOf(magnifier), {1.0f, 1.0f}, {-8.0f, -8.0f});
  magnifier->Initiate("+", "", "button_yellow", "");
  magnifier->gameObject()->SetActive(false);
  slot->m_magnifier = magnifier->gameObject();
  return slot;
}

UI_MiniGame_Ready* BuildReady(GameObject* window, MiniGameController* controller) {
  engine::Image* panel = UiBuilder::CreateImage(window, "Ready", Picture("minigame_panel"), {1040.0f, 460.0f});
  UiBuilder::Place(UiBuilder::RectOf(panel), kTop, {0.0f, -1145.0f});
  GameObject* go = panel->gameObject();
  auto* ready = go->AddComponent<UI_MiniGame_Ready>();
  ready->m_controller = controller;
  ready->m_bestScoreText = Label(go, "BestLabel", 30, {240.0f, 46.0f}, {0.0f, 1.0f}, {30.0f, -18.0f});
  ready->m_bestScore = Label(go, "BestScore", 40, {240.0f, 56.0f}, {0.0f, 1.0f}, {30.0f, -62.0f});
  ready->m_bestScore->bold = true;
  engine::Text* stepLabel = Label(go, "StepLabel", 32, {200.0f, 50.0f}, kTop, {-40.0f, -18.0f}, TextAnchor::MiddleRight);
  // This fixed caption is set once, in the language of the moment, and no field keeps its label;
  // the labels held in the script's fields are left empty for it.
  stepLabel->text = PopupManager::instance()->GetOutputContext(MiniGameTexts::kStep);
  ready->m_stepText = Label(go, "StepNum", 40, {80.0f, 50.0f}, kTop, {110.0f, -18.0f}, TextAnchor::MiddleLeft);
  ready->m_stepText->bold = true;
  ready->m_step = Label(go, "StepScore", 32, {300.0f, 50.0f}, {1.0f, 1.0f}, {-30.0f, -18.0f}, TextAnchor::MiddleRight);
  // Two bars of the same size in the same place: the target is made first, so the progress bar is
  // drawn over it. Swapped, the target would cover the progress.
  ready->m_slider = Bar(go, "TargetBar", {560.0f, 26.0f}, {110.0f, -82.0f}, Color{0.98f, 0.86f, 0.55f, 1.0f});
  ready->m_slider_current = Bar(go, "ProgressBar", {560.0f, 26.0f}, {110.0f, -82.0f}, Color{0.48f, 0.8f, 0.35f, 1.0f});
  engine::Image* effect = Picture(go, "Effect", "minigame_effect", {90.0f, 90.0f}, {1.0f, 1.0f}, {-60.0f, -60.0f});
  effect->color = Color{1.0f, 0.89f, 0.54f, 0.8f};
  effect->gameObject()->SetActive(false);
  ready->m_effect = effect->gameObject();
  ready->m_addScoreSound = Sound(go, "AddScoreSound");
  // A toast (the shop opened at launch, a refused step) goes elsewhere than over the scores and the step.
  for (engine::Text* line : {ready->m_bestScoreText.get(), ready->m_bestScore.get(), stepLabel, ready->m_stepText.get(), ready->m_step.get()})
    line->gameObject()->AddComponent<ToastKeepClear>();

  // The strip of steps, scrolled by its root inside a clipping view; the preview of the last step on the right.
  engine::RectTransform* viewport = UiBuilder::CreateRect(go, "Viewport", {780.0f, 270.0f});
  UiBuilder::Place(viewport, {0.0f, 0.0f}, {20.0f, 20.0f});
  viewport->gameObject()->AddComponent<engine::RectMask2D>();
  engine::RectTransform* root = UiBuilder::CreateRect(viewport->gameObject(), "Root", {780.0f, 270.0f});
  // Held at its left edge, the root can grow to the right as steps are added while the first step
  // keeps its place; scrolling then moves its x.
  root->setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  root->setPivot({0.0f, 0.5f});
  root->setAnchoredPosition({0.0f, 0.0f});
  ready->m_root = root;
  UI_MiniGame_RewardSlot* slotTemplate = BuildSlot(root->gameObject(), "SlotTemplate");
  engine::RectTransform* templateRect = UiBuilder::RectOf(slotTemplate);
  templateRect->setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  // Only a pattern for the strip's slots, so it must not show as a step of its own.
  slotTemplate->gameObject()->SetActive(false);
  ready->m_slotTemplate = slotTemplate->gameObject();
  // Hangs from the panel, not the root, so it neither scrolls nor gets clipped. The view covers 20
  // to 800 of the panel's 1040 and this slot 810 to 1020, which leaves a gap of 10.
  UI_MiniGame_RewardSlot* preview = BuildSlot(go, "Pass3");
  UiBuilder::Place(UiBuilder::RectOf(preview), {1.0f, 0.0f}, {-20.0f, 30.0f});
  ready->m_pass3 = preview;
  return ready;
}

UI_MiniGame_DollSelect* BuildDollSelect(GameObject* window, MiniGameController* controller) {
  engine::Image* panel = UiBuilder::CreateImage(window, "DollSelect", Picture("minigame_panel"), {1040.0f, 290.0f});
  UiBuilder::Place(UiBuilder::RectOf(panel), kBottom, {0.0f, 20.0f});
  GameObject* go = panel->gameObject();
  auto* select = go->AddComponent<UI_MiniGame_DollSelect>();
  select->m_controller = controller;
  engine::Image* silhouette = Picture(go, "Silhouette", "minigame_silhouette", {220.0f, 220.0f}, kLeft, {40.0f, 0.0f});
  select->m_dollSilhouette = silhouette->gameObject();
  // Takes the same 220 by 220 place as the silhouette, and starts hidden so the silhouette shows
  // until a doll is chosen.
  Item_UI_Doll* doll = Item_UI_Doll::Layout(go, "Doll", {220.0f, 220.0f});
  UiBuilder::Place(UiBuilder::RectOf(doll), kLeft, {40.0f, 0.0f});
  doll->gameObject()->SetActive(false);
  select->m_doll = doll;
  ButtonPopup* add = Button(go, "BtnAdd", {300.0f, 110.0f}, kCentre, {-90.0f, 0.0f}, select, &UI_MiniGame_DollSelect::OnClick_Add);
  add->Initiate(PopupManager::instance()->GetOutputContext(MiniGameTexts::kChooseDoll), "", "button_yellow", "");
  select->m_button = Button(go, "BtnStart", {320.0f, 140.0f}, {1.0f, 0.5f}, {-40.0f, 25.0f}, select, &UI_MiniGame_DollSelect::OnClick_Start);
  Picture(go, "TicketIcon", "minigame_ticket", {56.0f, 40.0f}, {1.0f, 0.5f}, {-220.0f, -95.0f});
  select->m_itemCountText = Label(go, "Price", 34, {120.0f, 50.0f}, {1.0f, 0.5f}, {-90.0f, -95.0f}, TextAnchor::MiddleLeft);
  // Made under the window rather than the panel, as it opens at 560 above the bottom, well over
  // the panel's top at 310. It stays hidden until it is opened.
  SelectScroll_ItemDoll* picker = SelectScroll_ItemDoll::Layout(window, "DollPicker");
  UiBuilder::Place(UiBuilder::RectOf(picker), kBottom, {0.0f, 560.0f});
  picker->gameObject()->SetActive(false);
  select->m_scroll_doll = picker;
  return select;
}

// Needs the stage built first, because the jump button takes the doll from game.
UI_MiniGame_Play* BuildPlay(GameObject* window, MiniGameController* controller, Game_MiniGame* game) {
  engine::RectTransform* rt = UiBuilder::CreateRect(window, "Play", {1080.0f, 760.0f});
  UiBuilder::Place(rt, kBottom, {0.0f, 20.0f});
  GameObject* go = rt->gameObject();
  auto* play = go->AddComponent<UI_MiniGame_Play>();
  // In spite of its name, this field holds the controller, not the Game_MiniGame passed in as
  // game.
  play->m_game = controller;
  play->m_score_best = Sound(go, "BestSound");
  play->m_currentScoreText = Label(go, "CurrentLabel", 32, {300.0f, 50.0f}, kTop, {-250.0f, -10.0f});
  play->m_currentScore = Label(go, "CurrentScore", 64, {320.0f, 80.0f}, kTop, {-250.0f, -55.0f});
  play->m_currentScore->bold = true;
  play->m_bestScoreText = Label(go, "BestLabel", 32, {300.0f, 50.0f}, kTop, {250.0f, -10.0f});
  play->m_bestScore = Label(go, "BestScore", 64, {320.0f, 80.0f}, kTop, {250.0f, -55.0f});
  play->m_bestScore->bold = true;
  for (engine::Text* line : {play->m_currentScoreText.get(), play->m_currentScore.get(), play->m_bestScoreText.get(), play->m_bestScore.get()})
    line->gameObject()->AddComponent<ToastKeepClear>();

  GameObject* ing = UiBuilder::CreateRect(go, "Running", {1080.0f, 600.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(ing), kBottom, {0.0f, 0.0f});
  play->m_ing = ing;
  play->m_subTitleText = Label(ing, "SubTitle", 34, {980.0f, 60.0f}, kTop, {0.0f, -10.0f});
  // The jump control: a wide pad a thumb finds without looking.
  engine::Ref<Game_MiniGame_Doll> doll(game->m_doll.get());
  ButtonPopup* jump = ButtonPopup::Layout(ing, "BtnJump", {900.0f, 440.0f});
  UiBuilder::Place(UiBuilder::RectOf(jump), kBottom, {0.0f, 40.0f});
  jump->Initiate("", "", "button_green", "");
  // Bound straight to the doll, past the play script. The listener keeps a Ref, so a press after
  // the doll is gone does nothing.
  jump->onClick.AddListener([doll] {
    if (doll) doll->Start_Jump();
  });
  play->m_jumpText = jump->m_text.get();
  if (play->m_jumpText) play->m_jumpText->fontSize = 72;

  // Shares the bottom of the play part with "Running" and is made after it, so it lies over the
  // jump pad when shown.
  engine::Image* over = UiBuilder::CreateImage(go, "GameOver", Picture("minigame_panel"), {1000.0f, 580.0f});
  UiBuilder::Place(UiBuilder::RectOf(over), kBottom, {0.0f, 0.0f});
  GameObject* overGo = over->gameObject();
  play->m_gameOver = overGo;
  play->m_gameOverText = Label(overGo, "GameOverText", 56, {900.0f, 80.0f}, kTop, {0.0f, -50.0f});
  play->m_gameOverText->bold = true;
  play->m_restartText = Label(overGo, "RestartText", 32, {900.0f, 60.0f}, kTop, {0.0f, -150.0f});
  play->m_restartButton = Button(overGo, "BtnRestart", {380.0f, 140.0f}, kBottom, {-210.0f, 120.0f}, play, &UI_MiniGame_Play::OnClick_Restart);
  Picture(overGo, "HeartIcon", "minigame_stamp", {44.0f, 44.0f}, kBottom, {-240.0f, 55.0f})->color = Color{0.94f, 0.42f, 0.55f, 1.0f};
  play->m_restartHeartCountText = Label(overGo, "HeartCount", 34, {100.0f, 50.0f}, kBottom, {-175.0f, 52.0f});
  play->m_stopButton = Button(overGo, "BtnStop", {380.0f, 140.0f}, kBottom, {210.0f, 120.0f}, play, &UI_MiniGame_Play::OnClick_Stop);
  // Hidden in its own right as well as through its parent, so showing the play part doesn't bring
  // up the game over panel.
  overGo->SetActive(false);
  go->SetActive(false);
  return play;
}

// The cover's words stand below the band the game's toasts show in.
UI_MiniGame_Loading* BuildLoading(GameObject* window) {
  engine::Image* cover = UiBuilder::CreateImage(window, "Loading", Color{0.97f, 0.9f, 0.78f, 1.0f}, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(cover));
  GameObject* go = cover->gameObject();
  auto* loading = go->AddComponent<UI_MiniGame_Loading>();
  loading->m_titleText = Label(go, "Title", 72, {1000.0f, 110.0f}, kCentre, {0.0f, 110.0f});
  loading->m_titleText->bold = true;
  loading->m_dateText = Label(go, "Date", 38, {900.0f, 60.0f}, kCentre, {0.0f, 20.0f});
  Picture(go, "Icon", "minigame_icon", {200.0f, 200.0f}, kCentre, {0.0f, -150.0f});
  loading->m_loading = Label(go, "LoadingText", 40, {900.0f, 60.0f}, kCentre, {0.0f, -310.0f});
  loading->m_tip = Label(go, "Tip", 34, {900.0f, 140.0f}, kCentre, {0.0f, -430.0f});
  return loading;
}

// The event icon on the main screen's bar: its title and the time left below it.
void BuildIcon(UI_Main* main, MiniGameController* controller) {
  // On the left, below the money and the first top-up button, above the band the toasts show in.
  ButtonPopup* icon = Button(main->gameObject(), "BtnMiniGame", {200.0f, 130.0f}, {0.0f, 1.0f}, {30.0f, -365.0f}, controller,
                             &MiniGameController::Enable_UI);
  icon->Initiate("", "", "button_yellow", "");
  controller->m_title_icon = icon->m_text.get();
  // Moves the caption from the middle to the top so the time fits below: the title takes 6 to 82
  // of the button's 130 from the top, and the date, 34 tall and 10 up, starts at 86.
  if (engine::Text* title = controller->m_title_icon.get()) {
    title->fontSize = 26;
    engine::RectTransform* rt = UiBuilder::RectOf(title);
    rt->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rt->setPivot({0.5f, 1.0f});
    rt->setSizeDelta({190.0f, 76.0f});
    rt->setAnchoredPosition({0.0f, -6.0f});
  }
  // MiniGameController::Set_DateText writes the time left here, at Start and with each tick while
  // the event is on.
  controller->m_dateText_icon = Label(icon->gameObject(), "DateText", 22, {190.0f, 34.0f}, kBottom, {0.0f, 10.0f});
  // Stays hidden until MiniGameController::Set_Date or Update finds the event on and shows it.
  icon->gameObject()->SetActive(false);
  controller->m_icon = icon->gameObject();
}

// The passes sell on the local store at their prices, and a bought one opens its steps at once.
void OfferPasses(MiniGameController* controller) {
  // Each product code doubles as the code of the item handed over on purchase, so the two have to
  // match.
  const struct {
    const char* product;
    std::vector<std::string> prices;
  } passes[] = {{"pack_pass1", {"2.99", "3300", "480"}}, {"pack_pass2", {"4.99", "5500", "800"}}, {"pack_pass3", {"9.99", "11000", "1600"}}};
  engine::Ref<MiniGameController> self(controller);
  for (const auto& pass : passes) {
    const std::string product = pass.product;
    // The callbacks run after this function has returned and its table is gone, so they capture
    // copies, not references.
    const std::vector<std::string> prices = pass.prices;
    PurchaseManager::instance()->Offer_Local(
        product,
        [prices] {
          // Worked out at each call, not once at start, so the price follows a change of language.
          return StoreItemRules::Local_Price(prices, LanguageManager::instance()->CURRENT_LANGUAGE() == LanguageManager::Language::kor);
        },
        [self, product] {
          if (ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(product)) ItemManager::instance()->Add_Item(info, 1);
          // The pass is added first, so the refreshed slots find it. The window is gone once the
          // event has ended, hence the checks along the chain; the purchase itself doesn't depend
          // on them.
          if (self && self->m_miniGame_ui && self->m_miniGame_ui->m_ready) self->m_miniGame_ui->m_ready->Refresh_Slot();
        });
  }
}

}  // namespace

// PopupManager, for captions, and PurchaseManager, for the passes, are used while building, so
// both must be up before this is called.
MiniGameController* MiniGameLayout::Build(GameObject* registry, UI_Main* main) {
  // The controller lives on an object of its own, outside the window: it must keep ticking while
  // the window is hidden and outlive it when Set_Date destroys it.
  GameObject* host = GameObject::Create(MiniGameController::kTypeName);
  auto* controller = host->AddComponent<MiniGameController>();
  controller->m_database = host->AddComponent<MiniGameDatabase>();
  // MiniGameDatabase::Get_Texture answers for listed names alone. This lists six, from
  // "Set_1_background" to "Set_3_ground"; a fourth set needs the loop raised.
  for (int n = 1; n <= 3; ++n) {
    controller->m_database->m_textures.push_back("Set_" + std::to_string(n) + "_background");
    controller->m_database->m_textures.push_back("Set_" + std::to_string(n) + "_ground");
  }

  GameObject* window = UiBuilder::CreateLayer(registry, "UI_MiniGame", kSortingOrder);
  // Built hidden: its opening work runs when the icon first shows it.
  window->SetActive(false);
  engine::Image* backdrop = UiBuilder::CreateImage(window, "Backdrop", Color{0.96f, 0.92f, 0.85f, 1.0f}, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(backdrop));
  auto* ui = window->AddComponent<UI_MiniGame>();
  ui->m_titleText = Label(window, "Title", 60, {700.0f, 90.0f}, kTop, {0.0f, -255.0f});
  ui->m_titleText->bold = true;
  ui->m_dateText = Label(window, "Date", 34, {500.0f, 50.0f}, kTop, {0.0f, -345.0f});
  Picture(window, "TicketIcon", "minigame_ticket", {64.0f, 44.0f}, {0.0f, 1.0f}, {50.0f, -430.0f});
  engine::Text* tickets = Label(window, "TicketLabel", 30, {240.0f, 44.0f}, {0.0f, 1.0f}, {130.0f, -410.0f}, TextAnchor::MiddleLeft);
  tickets->text = PopupManager::instance()->GetOutputContext(MiniGameTexts::kTickets);
  ui->m_itemCountText = Label(window, "TicketCount", 34, {240.0f, 44.0f}, {0.0f, 1.0f}, {130.0f, -452.0f}, TextAnchor::MiddleLeft);
  engine::Text* fullIn = Label(window, "FullInLabel", 30, {300.0f, 44.0f}, {1.0f, 1.0f}, {-50.0f, -410.0f}, TextAnchor::MiddleRight);
  fullIn->text = PopupManager::instance()->GetOutputContext(MiniGameTexts::kFullIn);
  ui->m_timer = Label(window, "Timer", 34, {300.0f, 44.0f}, {1.0f, 1.0f}, {-50.0f, -452.0f}, TextAnchor::MiddleRight);
  for (engine::Text* line : {ui->m_itemCountText.get(), ui->m_timer.get()}) line->gameObject()->AddComponent<ToastKeepClear>();
  ui->m_timer->text = UI_MiniGame::Time_Text(0.0f);
  ButtonPopup* cost = Button(window, "BtnCost", {150.0f, 80.0f}, {1.0f, 1.0f}, {-40.0f, -260.0f}, ui, &UI_MiniGame::OnClick_Cost);
  cost->Initiate("+", "", "button_green", "");
  if (cost->m_text) cost->m_text->fontSize = 40;
  // Goes to the controller, whose Disable_UI just hides the window, so it can be opened again from
  // the icon.
  ButtonPopup* close = Button(window, "BtnClose", {150.0f, 80.0f}, {0.0f, 1.0f}, {40.0f, -260.0f}, controller, &MiniGameController::Disable_UI);
  close->Initiate(PopupManager::instance()->GetOutputContext(MiniGameTexts::kClose), "", "button_normal", "");
  if (close->m_text) close->m_text->fontSize = 32;

  Game_MiniGame* game = BuildStage(window, controller);
  ui->m_game = game;
  ui->m_ready = BuildReady(window, controller);
  ui->m_dollSelect = BuildDollSelect(window, controller);
  ui->m_play = BuildPlay(window, controller, game);
  // Closes the circle: BuildPlay needed the game, so the game gets its play part only now.
  game->m_playUI = ui->m_play;
  // Made last, so the cover lies over all the window's other parts.
  ui->m_loading = BuildLoading(window);

  // MiniGameController::Start gives up when m_miniGame is null, so this link must stand before
  // Start runs.
  controller->m_miniGame = game;
  controller->m_miniGame_ui = ui;
  BuildIcon(main, controller);
  OfferPasses(controller);
  return controller;
}

}  // namespace game
