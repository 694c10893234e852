#include "game/tutorial/TutorialLayout.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/hall/BillChatBox.h"
#include "game/popup/PopupCalls.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/Tutorial_Blocker.h"
#include "game/tutorial/Tutorial_GuideHand.h"
#include "game/tutorial/Tuto_HallCustomer.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/GuideHandPicture.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {

const Color kCard{1.0f, 0.98f, 0.93f, 0.97f};
const Color kRing{1.0f, 0.85f, 0.2f, 0.45f};
const Color kInk{0.27f, 0.22f, 0.18f, 1.0f};
constexpr float kCentreY = 960.0f;
// The swipe hint strokes across a band that no screen of the halls, the workshop or the kitchen fills.
constexpr float kStrokeY = 1200.0f;

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Vector2 box) {
  engine::Text* label = UiBuilder::CreateText(parent, name, text, size, engine::TextAnchor::MiddleCenter, box);
  label->color = kInk;
  label->raycastTarget = false;
  return label;
}

// A pointer is a ring of light over what it points at; it never takes the tap meant for its target.
GameObject* Ring(GameObject* root, const std::string& name) {
  engine::Image* ring = UiBuilder::CreateImage(root, name, UiBuilder::PlainDisc(), {140.0f, 140.0f});
  ring->color = kRing;
  ring->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(ring), {0.5f, 0.5f});
  ring->gameObject()->SetActive(false);
  return ring->gameObject();
}

// A fingertip that strokes from one point to another.
GameObject* Hand(GameObject* root, const std::string& name) {
  engine::Image* hand = UiBuilder::CreateImage(root, name, UiBuilder::PlainDisc(), {80.0f, 80.0f});
  hand->color = Color{1.0f, 0.62f, 0.45f, 0.95f};
  hand->raycastTarget = false;
  engine::Image* finger = UiBuilder::CreateImage(hand->gameObject(), "Finger", UiBuilder::PlainDisc(), {34.0f, 34.0f});
  finger->color = Color{1.0f, 0.95f, 0.9f, 1.0f};
  finger->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(hand), {0.5f, 0.5f});
  GuideHandPicture::Dress(hand, finger);
  hand->gameObject()->AddComponent<Tutorial_GuideHand>();
  hand->gameObject()->SetActive(false);
  return hand->gameObject();
}

// A cover of the whole screen with holes over the targets; a tap elsewhere says what to do.
GameObject* Blocker(GameObject* root, const std::string& name, std::vector<Tutorial_Blocker::Hole> holes, void (Tutorial::*onTap)(),
                    Tutorial* tutorial) {
  engine::RectTransform* rt = UiBuilder::CreateRect(root, name, {1080.0f, 1920.0f});
  UiBuilder::Fill(rt);
  auto* cover = rt->gameObject()->AddComponent<Tutorial_Blocker>();
  cover->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
  cover->m_holes = std::move(holes);
  engine::Ref<Tutorial> self(tutorial);
  rt->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([self, onTap] {
    if (self) (self.get()->*onTap)();
  });
  rt->gameObject()->SetActive(false);
  return rt->gameObject();
}

// A bubble side: the box, its tail and its text.
void BubbleSide(GameObject* bubble, const char* name, Vector2 anchor) {
  engine::Image* side = FramePicture::Create(bubble, name, "speech_frame", {410.0f, 120.0f}, kCard);
  side->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(side), anchor, {anchor.x < 0.5f ? 20.0f : -20.0f, 0.0f});
  UiBuilder::RectOf(side)->setPivot(anchor);
  // The tail hangs from the box's lower edge, its top over the edge's line so the two read as one.
  engine::Image* tail = UiBuilder::CreateImage(side->gameObject(), "tail", kCard, {30.0f, 30.0f});
  tail->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(tail), {0.5f, 0.0f}, {120.0f, -14.0f});
  if (FramePicture::Dress(tail, "speech_tail")) {
    tail->type = engine::Image::Type::Simple;
    UiBuilder::RectOf(tail)->setSizeDelta({40.0f, 34.0f});
    UiBuilder::RectOf(tail)->setAnchoredPosition({120.0f, -24.0f});
  }
  Label(side->gameObject(), "MiddleTextNormal", "", 30, {380.0f, 100.0f});
}

// A fixed chat box: the speaker's head on its left edge and the line.
GameObject* ChatBox(GameObject* root, int index, float fromTop) {
  engine::Image* box = FramePicture::Create(root, "ChatBox_" + std::to_string(index), "speech_frame", {660.0f, 140.0f}, kCard);
  box->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(box), {0.5f, 1.0f}, {60.0f, fromTop});
  engine::Image* head = UiBuilder::CreateImage(box->gameObject(), "head", Color::white(), {150.0f, 150.0f});
  head->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(head), {0.0f, 0.5f}, {-70.0f, 0.0f});
  Label(box->gameObject(), "MiddleTextNormal", "", 30, {600.0f, 100.0f});
  box->gameObject()->SetActive(false);
  return box->gameObject();
}

// The board the script shows in the doll workshop in place of the real one: tapped, it opens the shop.
GameObject* SignBoard_Tuto(GameObject* root, Tutorial* tutorial) {
  engine::Button* button = UiBuilder::CreateButton(root, "SignBoard_Tuto", "", {340.0f, 240.0f});
  GameObject* go = button->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(go), {0.5f, 0.5f}, {0.0f, -120.0f});
  // The workshop's own board pictures: the wooden frame, and the face in the closed shop's grey.
  if (auto* image = go->GetComponent<engine::Image>()) {
    image->color = Color{0.55f, 0.4f, 0.3f, 1.0f};
    FramePicture::Dress(image, "sign_frame");
  }
  if (engine::Transform* t = go->transform()->Find("Text")) GameObject::Destroy(t->gameObject());
  engine::Image* board = UiBuilder::CreateImage(go, "signBoard", Constant::g_colGrey, {300.0f, 150.0f});
  FramePicture::Dress(board, "sign_board", Constant::g_colGrey);
  board->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(board), {0.5f, 0.5f}, {0.0f, 20.0f});
  engine::Text* text = Label(board->gameObject(), "Text", PopupCalls::Text("tuto_sign_close"), 44, {280.0f, 110.0f});
  text->color = Constant::g_colRealWhite;
  text->bold = true;
  engine::Image* guide = UiBuilder::CreateImage(go, "Guide", UiBuilder::PlainDisc(), {380.0f, 380.0f});
  guide->color = kRing;
  guide->raycastTarget = false;
  // A glow behind the board.
  guide->transform()->SetSiblingIndex(0);
  engine::Ref<Tutorial> self(tutorial);
  button->onClick.AddListener([self] {
    if (self) self->OnClick_Sign();
  });
  go->SetActive(false);
  return go;
}

}  // namespace

Tutorial* TutorialLayout::Build(GameObject* registry) {
  GameObject* root = UiBuilder::CreateLayer(registry, "Tutorial", kSortingOrder);
  root->SetActive(false);
  auto* tutorial = root->AddComponent<Tutorial>();
  engine::Ref<Tutorial> self(tutorial);

  // The host stands on the right over the tray and speaks in the bubbles above it.
  engine::RectTransform* host = UiBuilder::CreateRect(root, "TutoMan", {300.0f, 300.0f});
  UiBuilder::Place(host, {1.0f, 0.0f}, {-150.0f, 20.0f});
  host->setPivot({0.5f, 0.0f});
  auto* figure = host->gameObject()->AddComponent<engine::SkeletonGraphic>();
  figure->raycastTarget = false;
  if (ResourceManager::SkeletonPtr data = ResourceManager::instance()->Get_CustomerSpine(ResourceManager::Customer::TutoMan)) {
    figure->skeletonDataName = data->name();
    figure->initialSkinName = "normal";
    figure->AnimationName = "idle";
  }
  tutorial->m_tutoMan = host->gameObject();

  engine::RectTransform* bubble = UiBuilder::CreateRect(root, "ChatBoxScript", {1000.0f, 120.0f});
  BubbleSide(bubble->gameObject(), "left", {0.0f, 0.5f});
  BubbleSide(bubble->gameObject(), "right", {1.0f, 0.5f});
  bubble->gameObject()->AddComponent<BillChatBox>();
  bubble->gameObject()->SetActive(false);
  tutorial->m_chatBox_script = bubble->gameObject();

  // Box 0 in the doll workshop under its title, above the swipe hint's band and the sign board; 1 and 2
  // over the kitchen's shelf; 3 for a hint.
  const float boxes[] = {-455.0f, -560.0f, -740.0f, -920.0f};
  for (int i = 0; i < 4; ++i) tutorial->m_ChatBoxXList.push_back(ChatBox(root, i, boxes[i]));
  ResourceManager* resources = ResourceManager::instance();
  tutorial->m_tutoHead1 = resources->Get_Sprite(ResourceManager::ATLAS::Customer, "tutohead1");
  tutorial->m_tutoHead2 = resources->Get_Sprite(ResourceManager::ATLAS::Customer, "tutohead2");
  tutorial->m_questmanHead = resources->Get_Sprite(ResourceManager::ATLAS::Customer, "questman");

  tutorial->m_signBoard_tuto = SignBoard_Tuto(root, tutorial);

  // 1 the cup, 2 the leaves, 3 the water, 4 the cook button, 6 the book button, 8 the coaster; 5 and 7
  // carry a hand from the tray to the quest man and to the sink. The script keeps them on their targets.
  tutorial->m_guide_1 = Ring(root, "Guide1");
  tutorial->m_guide_2 = Ring(root, "Guide2");
  tutorial->m_guide_3 = Ring(root, "Guide3");
  tutorial->m_guide_4 = Ring(root, "Guide4");
  tutorial->m_guide_5 = Hand(root, "Guide5");
  tutorial->m_guide_6 = Ring(root, "Guide6");
  tutorial->m_guide_7 = Hand(root, "Guide7");
  tutorial->m_guide_8 = Ring(root, "Guide8");

  // Each blocker leaves a hole where a guide of its step shows: under a pointer, and at both ends of a hand.
  using Hole = Tutorial_Blocker::Hole;
  auto ring = [](const engine::Ref<GameObject>& guide, Vector2 size) {
    return Hole{[guide]() -> std::optional<Vector3> {
                  if (!guide || !guide->activeInHierarchy()) return std::nullopt;
                  return guide->transform()->position();
                },
                size};
  };
  auto end = [](const engine::Ref<GameObject>& guide, bool start, Vector2 size) {
    return Hole{[guide, start]() -> std::optional<Vector3> {
                  auto* hand = guide && guide->activeInHierarchy() ? guide->GetComponent<Tutorial_GuideHand>() : nullptr;
                  if (!hand) return std::nullopt;
                  return start ? hand->m_startPos : hand->m_endPos;
                },
                size};
  };
  const Vector2 slot{170.0f, 170.0f};
  tutorial->m_blockMakeTea = Blocker(root, "BlockMakeTea",
                                     {ring(tutorial->m_guide_1, slot), ring(tutorial->m_guide_2, slot), ring(tutorial->m_guide_3, slot),
                                      ring(tutorial->m_guide_4, {320.0f, 150.0f})},
                                     &Tutorial::OnClick_BolckTea, tutorial);
  tutorial->m_blockServeTea = Blocker(root, "BlockServeTea",
                                      {end(tutorial->m_guide_5, true, {180.0f, 180.0f}), end(tutorial->m_guide_5, false, {340.0f, 560.0f})},
                                      &Tutorial::OnClick_ServeTea, tutorial);
  tutorial->m_blockNote = Blocker(root, "BlockNote", {ring(tutorial->m_guide_6, {180.0f, 160.0f})}, &Tutorial::Touch_Note, tutorial);
  tutorial->m_blockClean = Blocker(root, "BlockClean",
                                   {end(tutorial->m_guide_7, true, {180.0f, 180.0f}), end(tutorial->m_guide_7, false, {360.0f, 360.0f})},
                                   &Tutorial::OnClick_Empty, tutorial);

  // The swipe hint: a line of text and a fingertip stroking across the middle of the screen.
  engine::RectTransform* slide = UiBuilder::CreateRect(root, "GuideSlide", {1080.0f, 1920.0f});
  UiBuilder::Fill(slide);
  // Narrow enough to stay clear of the workshop's doll-making card on the right edge, and low enough
  // that the hand, which hangs some 100 points below the fingertip's stroke, passes over it.
  engine::Text* swipe = Label(slide->gameObject(), "SwipeText", PopupCalls::Text("tuto_swipe"), 40, {800.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(swipe), {0.5f, 0.5f}, {0.0f, kStrokeY - kCentreY - 170.0f});
  GameObject* stroke = Hand(slide->gameObject(), "Hand");
  stroke->SetActive(true);
  stroke->GetComponent<Tutorial_GuideHand>()->Init_Pos({820.0f, kStrokeY, 0.0f}, {180.0f, kStrokeY, 0.0f});
  slide->gameObject()->SetActive(false);
  tutorial->m_guide_Slide = slide->gameObject();

  // The continue catcher covers the screen; its word says that a tap goes on.
  engine::RectTransform* catcher = UiBuilder::CreateRect(root, "Default", {1080.0f, 1920.0f});
  UiBuilder::Fill(catcher);
  catcher->gameObject()->AddComponent<engine::Image>()->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
  catcher->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
  engine::Image* next = FramePicture::Create(catcher->gameObject(), "Next", "speech_frame", {240.0f, 80.0f}, kCard);
  next->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(next), {0.5f, 0.0f}, {0.0f, 240.0f});
  Label(next->gameObject(), "Text", PopupCalls::Text("tuto_next"), 34, {220.0f, 70.0f});
  tutorial->m_default = catcher->gameObject();

  engine::Button* skip = UiBuilder::CreateButton(root, "TutoSkip", PopupCalls::Text("tuto_skip"), {200.0f, 90.0f});
  // Beside the money panels, clear of the shelf's names and the mailbox.
  UiBuilder::Place(UiBuilder::RectOf(skip), {1.0f, 1.0f}, {-20.0f, -150.0f});
  skip->onClick.AddListener([self] {
    if (self) self->OnClick_Skip();
  });
  return tutorial;
}

void TutorialLayout::Attach_QuestMan(Tutorial* tutorial, Tuto_HallCustomer* questMan) {
  if (tutorial && questMan) tutorial->m_questMan = questMan->gameObject();
}

}  // namespace game
