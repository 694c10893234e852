/*
 * Builds the demo scene in code, from the camera and a clickable world sprite to the canvas
 * widgets. BuildDemoScene creates the DemoScene component first, because BuildWorld links the
 * sprite's tap handler to it, and fills in the component's widget references at the end. Helpers
 * assemble the slider and the scrolling list, whose parts have to be joined by hand. Registration
 * stores a function under the scene's name, and the objects are made when that function is called.
 */
#include "tests/gallery/demo/DemoLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/gallery/demo/DemoScene.h"
#include "tests/gallery/demo/DemoWorldTap.h"

namespace demo {

using namespace engine;

namespace {

const Vector2 kTop{0.5f, 1.0f};

// Placed by its top edge, this far below the top of the screen.
template <class W>
W* AtTop(W* widget, float below, float x = 0.0f) {
  // Offsets count upwards, so the distance is negated: 900 below the top becomes y -900.
  UiBuilder::Place(UiBuilder::RectOf(widget), kTop, {x, -below});
  return widget;
}

// Builds the fill and the handle first, each inside its own area, then joins them to a Slider on
// the parent object. The caller places the whole by that object.
Slider* BuildSlider(GameObject* parent) {
  RectTransform* rt = UiBuilder::CreateRect(parent, "Slider", {700.0f, 60.0f});
  GameObject* go = rt->gameObject();
  UiBuilder::CreateImage(go, "Background", Resources::GetSprite("UI", "bar_bg"), {700.0f, 24.0f});
  RectTransform* fillArea = UiBuilder::CreateRect(go, "FillArea", {700.0f, 24.0f});
  Image* fill = UiBuilder::CreateImage(fillArea->gameObject(), "Fill", Resources::GetSprite("UI", "bar_fill"), {0.0f, 24.0f});
  fill->raycastTarget = false;
  UiBuilder::Fill(UiBuilder::RectOf(fill));
  // 60 narrower than the 700 track, the width of the handle. With its centre at either end of this
  // area the handle reaches 30 past it, just to the track's edge.
  RectTransform* handleArea = UiBuilder::CreateRect(go, "HandleArea", {640.0f, 60.0f});
  Image* handle = UiBuilder::CreateImage(handleArea->gameObject(), "Handle", Resources::GetSprite("Icon", "icon_gold"),
                                         {60.0f, 60.0f});
  // The slider stretches the handle over its area's height; it keeps only its own width.
  UiBuilder::RectOf(handle)->setSizeDelta({60.0f, 0.0f});
  auto* slider = go->AddComponent<Slider>();
  slider->setFillRect(UiBuilder::RectOf(fill));
  slider->setHandleRect(UiBuilder::RectOf(handle));
  slider->targetGraphic = handle;
  return slider;
}

// Nests frame, viewport and content: the viewport clips, the content grows with its rows, and the
// ScrollRect on the frame moves the content inside the viewport.
void BuildList(GameObject* parent) {
  Image* frame = UiBuilder::CreatePanel(parent, "List", {700.0f, 560.0f}, Color{0.93f, 0.89f, 0.80f, 1.0f});
  AtTop(frame, 900.0f);
  GameObject* list = frame->gameObject();
  RectTransform* viewport = UiBuilder::CreateRect(list, "Viewport", {700.0f, 560.0f});
  // An inset of 10 on each side leaves 680 x 540 of the frame for the rows.
  UiBuilder::Fill(viewport, 10, 10, 10, 10);
  viewport->gameObject()->AddComponent<RectMask2D>();

  RectTransform* content = UiBuilder::CreateRect(viewport->gameObject(), "Content", {680.0f, 0.0f});
  // Anchored across the viewport's top edge, so a width delta of 0 means the full viewport width.
  // The pivot at the top makes added height extend downwards and keeps Row1 at the top.
  content->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content->setPivot({0.5f, 1.0f});
  content->setAnchoredPosition({0.0f, 0.0f});
  content->setSizeDelta({0.0f, 0.0f});
  auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->spacing = 8.0f;
  group->childForceExpandHeight = false;
  // Rows keep their own height of 80 and are not resized by the group.
  group->childControlHeight = false;
  auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
  // Takes the content's height from the group: 30 rows of 80 and 29 gaps of 8 make 2632, well over
  // the viewport's 540, so there is something to scroll.
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

  for (int i = 1; i <= 30; ++i) {
    Color shade = (i % 2) ? Color{1.0f, 0.98f, 0.94f, 1.0f} : Color{0.97f, 0.93f, 0.85f, 1.0f};
    Image* row = UiBuilder::CreatePanel(content->gameObject(), "Row" + std::to_string(i), {680.0f, 80.0f}, shade);
    Text* label = UiBuilder::CreateText(row->gameObject(), "Text", "Row " + std::to_string(i), 36,
                                        TextAnchor::MiddleLeft, {640.0f, 80.0f});
    UiBuilder::Fill(UiBuilder::RectOf(label), 24, 0, 0, 0);
    label->raycastTarget = false;
  }

  auto* scroll = list->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->setViewport(viewport);
  scroll->setContent(content);
}

void BuildWorld(DemoScene* scene) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->setTag("MainCamera");
  // Set back along z so that the sprite at z 0 lies in front of the camera.
  cameraObject->transform()->setPosition({0.0f, 0.0f, -10.0f});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = Color{0.80f, 0.88f, 0.78f, 1.0f};

  // Low on the screen, below the list: the camera sees 10.8 x 19.2 units.
  GameObject* sprite = GameObject::Create("WorldSprite");
  sprite->transform()->setPosition({0.0f, -6.6f, 0.0f});
  auto* renderer = sprite->AddComponent<SpriteRenderer>();
  renderer->sprite = Resources::GetSprite("Tea", "tea_green");
  auto* box = sprite->AddComponent<BoxCollider>();
  // Read after the sprite is assigned, so the collider matches the picture's size; the depth of 1
  // gives the flat image some thickness.
  Vector2 size = renderer->localSize();
  box->size = {size.x, size.y, 1.0f};
  sprite->AddComponent<DemoWorldTap>()->scene = scene;
}

}  // namespace

void BuildDemoScene() {
  GameObject* canvas = Canvas::CreateRoot("Canvas");
  auto* scene = canvas->AddComponent<DemoScene>();
  BuildWorld(scene);

  Text* title = UiBuilder::CreateText(canvas, "Title", "찻집에 오신 것을 환영합니다\nようこそ茶屋へ", 60,
                                      TextAnchor::MiddleCenter, {1000.0f, 200.0f});
  title->bold = true;
  AtTop(title, 60.0f);

  RectTransform* icons = UiBuilder::CreateRect(canvas, "Icons", {960.0f, 140.0f});
  UiBuilder::Place(icons, kTop, {0.0f, -280.0f});
  auto* row = icons->gameObject()->AddComponent<HorizontalLayoutGroup>();
  row->spacing = 16.0f;
  row->childAlignment = TextAnchor::MiddleCenter;
  // With control and expansion off the icons stay 120 wide: six of them and five gaps of 16 take
  // 800 of the row's 960, centred.
  row->childControlWidth = false;
  row->childControlHeight = false;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  const char* sprites[][2] = {{"Icon", "icon_gold"},      {"Icon", "icon_ruby"}, {"Icon", "icon_heart"},
                              {"Item", "item_tea_leaf"}, {"Item", "item_milk"}, {"Item", "item_honey"}};
  for (const auto& s : sprites) {
    Image* image = UiBuilder::CreateImage(icons->gameObject(), s[1], Resources::GetSprite(s[0], s[1]), {120.0f, 120.0f});
    image->raycastTarget = false;
  }

  Button* tap = UiBuilder::CreateButton(canvas, "TapButton", "Tap", {320.0f, 120.0f});
  if (auto* image = tap->GetComponent<Image>()) image->color = Color{0.45f, 0.75f, 0.40f, 1.0f};
  // The button spans x -360 to -40 and the counter starts at 0, which leaves 40 between them.
  AtTop(tap, 460.0f, -200.0f);
  Text* counter = UiBuilder::CreateText(canvas, "Counter", "Taps: 0", 44, TextAnchor::MiddleLeft, {400.0f, 120.0f});
  AtTop(counter, 460.0f, 200.0f);

  Slider* slider = BuildSlider(canvas);
  // Shifted left to make room for the readout: the slider ends at x 230 and the text begins at
  // 250.
  AtTop(slider, 640.0f, -120.0f);
  Text* sliderText = UiBuilder::CreateText(canvas, "SliderValue", "Value: 0.00", 36, TextAnchor::MiddleLeft,
                                           {260.0f, 60.0f});
  AtTop(sliderText, 640.0f, 380.0f);

  Text* status = UiBuilder::CreateText(canvas, "Status", "Loading...", 40, TextAnchor::MiddleCenter, {600.0f, 70.0f});
  AtTop(status, 770.0f);

  BuildList(canvas);

  Text* worldTaps = UiBuilder::CreateText(canvas, "WorldTaps", "World taps: 0", 40, TextAnchor::MiddleCenter,
                                          {600.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(worldTaps), {0.5f, 0.0f}, {0.0f, 60.0f});
  worldTaps->raycastTarget = false;

  // These must be set before DemoScene::Start runs, since it attaches the listeners once and skips
  // a widget that is null at that moment.
  scene->tapButton = tap;
  scene->counterText = counter;
  scene->slider = slider;
  scene->sliderText = sliderText;
  scene->statusText = status;
  scene->worldTapsText = worldTaps;
}

void RegisterDemoScene(SceneManager& scenes) { scenes.Register("Demo", [] { BuildDemoScene(); }); }

}  // namespace demo
