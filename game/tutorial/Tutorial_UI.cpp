/*
 * Builds the tutorials' overlay once, mostly hidden, and then shows, moves and hides its parts as
 * tutorial steps ask for them. Guide groups are addressed by group and object index, and pointers
 * aimed at a target are also recorded in m_pointed. Update runs per frame: it first fits the
 * overlay round an open book or top menu, then moves the recorded pointers that are shown after
 * their live objects. Taps on the two buttons go to TutorialManager, and a tap on the title goes
 * to Tutorial_Title. While the book covers the guides, show and hide wishes are stored and applied
 * when it closes.
 */
#include "game/tutorial/Tutorial_UI.h"

#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Main_More.h"
#include "game/core/TextUtil.h"
#include "game/popup/PopupCalls.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/GuideHandPicture.h"
#include "game/widgets/Item_UI.h"
#include "game/tutorial/TutorialTargets.h"
#include "game/tutorial/Tutorial_Chat.h"
#include "game/tutorial/Tutorial_GuideHand.h"
#include "game/tutorial/Tutorial_Objects.h"
#include "game/tutorial/Tutorial_Title.h"
#include "game/tutorial/Tuto_HallCustomer.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {
const engine::Color kCard{1.0f, 0.98f, 0.93f, 0.97f};
// The low alpha leaves the target visible through the disc laid over it.
const engine::Color kGuide{1.0f, 0.85f, 0.2f, 0.45f};
// The speaker's name reads light on its red plate.
const engine::Color kPlateInk{1.0f, 0.97f, 0.9f, 1.0f};

// Accepts null because the references kept here can be empty, for instance a group's slot after
// Destroy_Group.
void SetActive(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// A fingertip that strokes from one point to another; it never takes a tap.
Tutorial_GuideHand* GuideHand(GameObject* parent) {
  engine::Image* hand = UiBuilder::CreateImage(parent, "Hand", UiBuilder::PlainDisc(), {80.0f, 80.0f});
  hand->color = engine::Color{1.0f, 0.62f, 0.45f, 0.95f};
  hand->raycastTarget = false;
  engine::Image* finger = UiBuilder::CreateImage(hand->gameObject(), "Finger", UiBuilder::PlainDisc(), {34.0f, 34.0f});
  finger->color = engine::Color{1.0f, 0.95f, 0.9f, 1.0f};
  finger->raycastTarget = false;
  GuideHandPicture::Dress(hand, finger);
  // The component sits on the larger disc, so moving or hiding that object carries the finger, its
  // child, along.
  return hand->gameObject()->AddComponent<Tutorial_GuideHand>();
}

// The swipe hint's fingertip strokes right to left across the lower half of the guide area, its words
// under it: the speech lines stand above the area's middle, so neither covers the other. The hand hangs
// below its fingertip (about 100 units), so the words sit lower still, clear of it all along the stroke.
constexpr float kSwipeStrokeY = 820.0f;
// Measured from the middle of the guide area, unlike kSwipeStrokeY, which is a screen height. On a
// 1920-high layer the middle is 960, so the words centre on 630 and their 100-high plate tops out
// at 680. That is 140 under the fingertip at 820, which leaves about 40 below the hand.
constexpr float kSwipeTextOffset = -330.0f;

}  // namespace

// Creation order is drawing order among siblings: guide area and groups first, then speakers, chat
// lines, buttons and at last the title, which covers them. Moving a block changes what hides what.
// Other methods find guides by child index, so the order inside a group matters too.
Tutorial_UI* Tutorial_UI::Layout(GameObject* parent) {
  // Over every screen of the shop, under the cut-scenes (a tutorial's own cut-scene plays over it) and
  // the popups.
  GameObject* root = UiBuilder::CreateLayer(parent, "Tutorial_UI", kSortingOrder);
  auto* ui = root->AddComponent<Tutorial_UI>();

  // Guide groups sit under the texts so that a pointer never hides a line.
  engine::Image* area = UiBuilder::CreatePanel(root, "GuideArea", {1080.0f, 700.0f}, engine::Color{0, 0, 0, 0.25f});
  area->raycastTarget = false;
  // The guide area asks for the swipe that the next step waits for.
  // The words stand on a name plate, so they read over the tables and chairs behind them.
  engine::Image* plate = FramePicture::Create(area->gameObject(), "SwipePlate", "name_plate", {780.0f, 100.0f},
                                              engine::Color{0.79f, 0.38f, 0.31f, 1.0f});
  plate->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(plate), {0.5f, 0.5f}, {0.0f, kSwipeTextOffset});
  engine::Text* swipeHint = UiBuilder::CreateText(area->gameObject(), "SwipeHint", PopupCalls::Text("tuto_swipe"), 42,
                                             engine::TextAnchor::MiddleCenter, {740.0f, 100.0f});
  swipeHint->raycastTarget = false;
  swipeHint->color = engine::Color::white();
  UiBuilder::Place(UiBuilder::RectOf(swipeHint), {0.5f, 0.5f}, {0.0f, kSwipeTextOffset + 3.0f});
  Tutorial_GuideHand* stroke = GuideHand(area->gameObject());
  // The stroke's ends live on the component, and Show_GuideArea reads them back to restart it. The
  // fingertip travels 560 units from right to left.
  stroke->m_startPos = {820.0f, kSwipeStrokeY, 0.0f};
  stroke->m_endPos = {260.0f, kSwipeStrokeY, 0.0f};
  ui->m_guideArea = area->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(ui->m_guideArea.get()), {0.5f, 0.5f}, {0.0f, 0.0f});
  ui->m_guideArea->SetActive(false);
  for (int g = 0; g < kGroupCount; ++g) {
    GameObject* group = UiBuilder::CreateRect(root, "Group" + std::to_string(g), {1080.0f, 1920.0f})->gameObject();
    UiBuilder::Fill(UiBuilder::RectOf(group));
    auto* objects = group->AddComponent<Tutorial_Objects>();
    // State and index both carry the group's position in m_tutoObjects, which is the number
    // callers pass as group.
    objects->m_state = g;
    objects->m_index = g;
    objects->m_guideArea = ui->m_guideArea;
    // A pointer is a ring of light over what it points at; it never takes the tap meant for its target.
    for (int i = 0; i < kObjectsPerGroup; ++i) {
      engine::Image* obj = UiBuilder::CreateImage(group, "Obj" + std::to_string(i), UiBuilder::PlainDisc(), {110.0f, 110.0f});
      obj->color = kGuide;
      obj->raycastTarget = false;
      UiBuilder::Place(UiBuilder::RectOf(obj), {0.5f, 0.5f}, {0.0f, 0.0f});
      obj->gameObject()->SetActive(false);
      objects->m_objs.emplace_back(obj->gameObject());
    }
    // The hand has to be created after the numbered objects: they take children 0 to 12, which
    // makes it child 13, the value of kHandIndex. A child added to the group before it would make
    // Move_Hand and HandPath pick the wrong object.
    objects->m_movingHands = GuideHand(group);
    objects->m_movingHands->gameObject()->SetActive(false);
    group->SetActive(false);
    // Pushed in loop order, so the vector index equals the group number that the lookups rely on.
    ui->m_tutoObjects.push_back(group);
  }

  // The wool-catching tutorial's first guide is the ghost itself, floating over the hall.
  if (GameObject* ghostAt = ui->m_tutoObjects[6]->transform()->children()[0]->gameObject()) {
    ghostAt->transform()->setPosition({540.0f, 820.0f, 0.0f});
    engine::RectTransform* body = UiBuilder::CreateRect(ghostAt, "Ghost", {120.0f, 120.0f});
    // With the pivot at the bottom middle, doubling the scale makes the ghost grow upwards from
    // its foot instead of in both directions.
    body->setPivot({0.5f, 0.0f});
    body->setLocalScale({2.0f, 2.0f, 1.0f});
    auto* ghost = body->gameObject()->AddComponent<engine::SkeletonGraphic>();
    ghost->skeletonDataName = "ghost";
    ghost->AnimationName = "Downy_Idle";
    ghost->raycastTarget = false;
  }

  // The spinning tutorial's fourth guide shows the thread just spun.
  if (GameObject* spun = ui->m_tutoObjects[7]->transform()->children()[3]->gameObject()) {
    spun->transform()->setPosition({540.0f, 1250.0f, 0.0f});
    Item_UI::Layout(spun, "Item", {150.0f, 150.0f}, false, true);
  }

  // The two sides mirror each other: the left stand is anchored to the left edge and set 170
  // inwards, the right one to the right edge and set -170. The figures get no skeleton here;
  // Show_Character assigns one when somebody speaks.
  for (int side = 0; side < 2; ++side) {
    // A speaker stands at the foot of the screen beside the bubbles, on a name plate.
    engine::RectTransform* stand = UiBuilder::CreateRect(root, side == 0 ? "Character_L" : "Character_R", {300.0f, 520.0f});
    GameObject* character = stand->gameObject();
    UiBuilder::Place(stand, {side == 0 ? 0.0f : 1.0f, 0.0f}, {side == 0 ? 170.0f : -170.0f, 480.0f});
    engine::RectTransform* body = UiBuilder::CreateRect(character, "Figure", {220.0f, 360.0f});
    UiBuilder::Place(body, {0.5f, 0.0f}, {0.0f, 70.0f});
    // A figure stands on its pivot.
    body->setPivot({0.5f, 0.0f});
    body->setLocalScale({1.25f, 1.25f, 1.0f});
    auto* figure = body->gameObject()->AddComponent<engine::SkeletonGraphic>();
    figure->raycastTarget = false;
    engine::Image* plate = FramePicture::Create(character, "NamePlate", "name_plate", {320.0f, 64.0f}, kCard);
    plate->raycastTarget = false;
    UiBuilder::Place(UiBuilder::RectOf(plate), {0.5f, 0.0f}, {0.0f, 40.0f});
    engine::Text* name = UiBuilder::CreateText(plate->gameObject(), "Name", "", 30, engine::TextAnchor::MiddleCenter, {300.0f, 56.0f});
    name->bold = true;
    name->color = kPlateInk;
    // Hidden until Show_Character turns the stand on; the figure and name plate are its children
    // and follow it.
    character->SetActive(false);
    (side == 0 ? ui->m_character_L : ui->m_character_R) = character;
    (side == 0 ? ui->m_characterText_L : ui->m_characterText_R) = name;
    (side == 0 ? ui->m_figure_L : ui->m_figure_R) = figure;
  }

  // Lines hang from the top edge, 220 apart, and higher numbers stand higher: the offsets are
  // -740, -520 and -300 for places 1, 2 and 3. The boxes are 200 high, so 20 units stay free
  // between neighbours. Keep_Clear later takes these positions as the lines' homes.
  for (int i = 0; i < kChatLines; ++i) {
    // Lines and bubbles only talk: taps go through them to the shop.
    engine::Image* panel = FramePicture::Create(root, "Chat" + std::to_string(i + 1), "speech_frame", {1000.0f, 200.0f}, kCard);
    panel->raycastTarget = false;
    GameObject* line = panel->gameObject();
    // Over the empty wall of the halls and the kitchen, clear of the toasts and the money panels.
    UiBuilder::Place(UiBuilder::RectOf(line), {0.5f, 1.0f}, {0.0f, -740.0f + 220.0f * static_cast<float>(i)});
    auto* chat = line->AddComponent<Tutorial_Chat>();
    // The speaker's name on a plate astride the box's top edge, over its middle.
    engine::Image* namePlate = FramePicture::Create(line, "NamePlate", "name_plate", {340.0f, 64.0f}, kCard);
    namePlate->raycastTarget = false;
    UiBuilder::Place(UiBuilder::RectOf(namePlate), {0.5f, 1.0f}, {0.0f, 30.0f});
    chat->m_headImage = UiBuilder::CreateText(namePlate->gameObject(), "Head", "", 30, engine::TextAnchor::MiddleCenter, {320.0f, 56.0f});
    chat->m_headImage->bold = true;
    chat->m_headImage->color = kPlateInk;
    UiBuilder::Place(UiBuilder::RectOf(chat->m_headImage.get()), {0.5f, 0.5f}, {0.0f, 2.0f});
    // Two lines of text fit under the name plate.
    chat->m_text = UiBuilder::CreateText(line, "MiddleTextNormal", "", 36, engine::TextAnchor::MiddleCenter, {920.0f, 130.0f});
    UiBuilder::Place(UiBuilder::RectOf(chat->m_text.get()), {0.5f, 0.5f}, {0.0f, -12.0f});
    line->SetActive(false);
    // The vector is zero-based while Init_Chat counts places from 1, so place 1 is the first entry
    // pushed.
    ui->m_chat.emplace_back(chat);
  }

  // The continue button covers the lower screen: a tap anywhere there goes on.
  engine::Button* next = UiBuilder::CreateButton(root, "TutoNext", PopupCalls::Text("tuto_next"), {300.0f, 110.0f});
  // Between the tray and the buy and cook buttons on the right.
  UiBuilder::Place(UiBuilder::RectOf(next), {0.5f, 0.0f}, {-30.0f, 110.0f});
  // The manager is looked up at the moment of the tap, so the button holds no pointer to it.
  next->onClick.AddListener([] { TutorialManager::instance()->Play_Tutorial(); });
  ui->m_button = next->gameObject();
  engine::Button* skip = UiBuilder::CreateButton(root, "TutoSkip", PopupCalls::Text("tuto_skip"), {200.0f, 52.0f});
  // In the top corner, over the strip above the main screen's buttons that every screen a tutorial
  // shows leaves free: the book's tabs and close button, the money panels, the garden's fields and
  // the kitchen's buttons all stay in reach.
  UiBuilder::Place(UiBuilder::RectOf(skip), {1.0f, 1.0f}, {-116.0f, -2.0f});
  // The label is made smaller to suit a button just 52 units high.
  if (auto* label = skip->gameObject()->GetComponentInChildren<engine::Text>(true)) label->fontSize = 30;
  skip->onClick.AddListener([] { TutorialManager::instance()->OnClick_Skip(); });
  ui->m_skipButton = skip->gameObject();
  ui->m_button->SetActive(false);
  ui->m_skipButton->SetActive(false);

  engine::Image* title = UiBuilder::CreatePanel(root, "Title", {1080.0f, 1920.0f}, engine::Color{0, 0, 0, 0.6f});
  UiBuilder::Fill(UiBuilder::RectOf(title));
  // The dimmed panel fills the screen and is itself the button, so a tap beside the card counts as
  // well as one on it.
  title->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([ui] { ui->OnClick_Title(); });
  auto* titleCard = title->gameObject()->AddComponent<Tutorial_Title>();
  GameObject* card = FramePicture::Create(title->gameObject(), "Card", "popup_bg", {900.0f, 320.0f}, kCard)->gameObject();
  titleCard->m_text = UiBuilder::CreateText(card, "TitleText", "", 60, engine::TextAnchor::MiddleCenter, {860.0f, 160.0f});
  titleCard->m_text->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(titleCard->m_text.get()), {0.5f, 0.5f}, {0.0f, 40.0f});
  engine::Text* hint = UiBuilder::CreateText(card, "TapHint", PopupCalls::Text("tuto_tap"), 32, engine::TextAnchor::MiddleCenter, {860.0f, 60.0f});
  // Inside the frame's inner line.
  UiBuilder::Place(UiBuilder::RectOf(hint), {0.5f, 0.0f}, {0.0f, 80.0f});
  ui->m_title = titleCard;
  title->gameObject()->SetActive(false);
  // Words never take a tap: the buttons' own pictures do.
  for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) text->raycastTarget = false;

  return ui;
}

// The overlay's root is switched on first, because a title under an inactive root would stay
// unseen. func is moved on to the title card, which keeps it for the tap.
void Tutorial_UI::Set_Title(const std::string& context, Click_Func func) {
  gameObject()->SetActive(true);
  if (m_title) m_title->Set_Title(context, std::move(func));
}

void Tutorial_UI::Hide_Title() {
  if (m_title) m_title->gameObject()->SetActive(false);
}

void Tutorial_UI::OnClick_Title() {
  if (m_title) m_title->OnClick_RightBox();
}

// Clearing comes before the range check, so a place outside 1 to 3 still clears the lines and then
// shows nothing. Place 2 reaches m_chat[1]. Clearing with false lets a line that has a delay stay
// once.
void Tutorial_UI::Init_Chat(int place, const std::string& imageName, const std::string& context, const std::string& delay) {
  Clear_Chat_head(false);
  if (place < 1 || place > static_cast<int>(m_chat.size())) return;
  if (Tutorial_Chat* chat = m_chat[static_cast<size_t>(place - 1)].get()) chat->Init_TutoChat(imageName, context, delay);
}

void Tutorial_UI::Clear_Chat_head(bool isAllClear) {
  for (const engine::Ref<Tutorial_Chat>& chat : m_chat)
    if (chat) chat->Clear_Chat(isAllClear);
}

// Any place other than "left" counts as right. Only "hana" and "tutoman" are drawn as figures; for
// another name the stand on that side is hidden, yet its bubble still appears when context is not
// empty.
void Tutorial_UI::Init_Character(const std::string& place, const std::string& character, const std::string& animation,
                                 const std::string& context) {
  const bool left = place == "left";
  const bool own = character == "hana" || character == "tutoman";
  GameObject* figure = left ? m_character_L.get() : m_character_R.get();
  if (own) {
    std::string move = animation;
    // The fairy's moods are named after its idle ones.
    if (character == "tutoman") {
      // The second test does not undo the first: "happy" becomes "Idle_happy", which is not equal
      // to "Idle". A plain "Idle" becomes "idle", and other names pass unchanged.
      if (move == "happy") move = "Idle_happy";
      if (move == "Idle") move = "idle";
    }
    Show_Character(left, character == "hana" ? "Hana" : "TutoMan", move);
  } else {
    SetActive(figure, false);
  }
  // The fairy's bubble starts 100 units higher than the others'.
  if (!context.empty()) InitChatBox(context, left, character == "tutoman" ? 350.0f : 250.0f);
}

// The stand and the name are shown before the skeleton is looked up, so they appear even for a
// kind that has no figure; a warning is then logged.
void Tutorial_UI::Show_Character(bool left, const std::string& kind, const std::string& animation) {
  GameObject* stand = left ? m_character_L.get() : m_character_R.get();
  engine::SkeletonGraphic* figure = left ? m_figure_L.get() : m_figure_R.get();
  engine::Text* name = left ? m_characterText_L.get() : m_characterText_R.get();
  if (!stand || !figure) return;
  stand->SetActive(true);
  if (name) name->text = Tutorial_Chat::SpeakerName(kind);
  ResourceManager::SkeletonPtr data = ResourceManager::instance()->Get_CustomerSpine(kind);
  if (!data) {
    engine::Log::Warning("Tutorial_UI: no figure for " + kind);
    return;
  }
  figure->skeletonDataName = data->name();
  figure->AnimationName = "idle";
  figure->loop = true;
  figure->timeScale = 1.0f;
  // The skeleton and animation names must be set before this call, which builds the figure from
  // them. The animation state is fetched after it for the same reason: a state taken earlier would
  // belong to the previous figure.
  figure->Initialize(true);
  engine::AnimationState* state = figure->state();
  if (animation.empty() || !state) return;
  // The table may write a move in either case; a move the figure lacks leaves it idling.
  std::string move = animation;
  // The spelling as given is tried first and lower case second, so "Happy" plays "Happy" where the
  // figure has it and "happy" otherwise.
  if (!state->HasAnimation(move)) move = TextUtil::ToLower(move);
  if (!state->HasAnimation(move)) {
    engine::Log::Warning("Tutorial_UI: " + kind + " has no move " + animation);
    return;
  }
  // The move plays once on track 0, and the looping idle is queued behind it on the same track, so
  // the figure returns to rest by itself.
  state->SetAnimation(0, move, false);
  state->AddAnimation(0, "idle", true, 0.0f);
}

// Turns on the ghost's holder with its ring unseen, then plays the move on track 0. The group
// itself is not switched on here, so it must already be shown, for instance by Show_Group. An
// animation the ghost lacks is skipped and the current one goes on.
void Tutorial_UI::Ghost_Show(const std::string& animation, bool loop) {
  constexpr int kCatchGroup = 6;
  TurnOn_Objs(kCatchGroup, 0);
  if (!Has_Group(kCatchGroup)) return;
  auto* ghost = m_tutoObjects[kCatchGroup]->GetComponentInChildren<engine::SkeletonGraphic>(true);
  if (!ghost) return;
  // A figure that has not been built yet has no usable state, so it is initialised before the
  // state is asked for.
  if (!ghost->valid()) ghost->Initialize(true);
  if (engine::AnimationState* state = ghost->state(); state && state->HasAnimation(animation)) state->SetAnimation(0, animation, loop);
}

// The quest man speaks from the left, and no side figure is touched.
void Tutorial_UI::Init_Character_forQuestMan(const std::string& context) {
  if (!context.empty()) InitChatBox(context, true, 250.0f);
}

void Tutorial_UI::Hide_Characters() {
  SetActive(m_character_L.get(), false);
  SetActive(m_character_R.get(), false);
}

// The new bubble goes to the end of the list and the earlier ones are pushed up to make room. With
// y = 250 it is placed at 700 + 250 + 30 = 980. It is not hidden by the chat line methods;
// Clear_Chat removes it.
void Tutorial_UI::InitChatBox(const std::string& text, bool isLeft, float y) {
  engine::Image* bubble =
      FramePicture::Create(gameObject(), "ChatBox" + std::to_string(m_chatBoxList.size()), "speech_frame", {800.0f, 160.0f}, kCard);
  bubble->raycastTarget = false;
  GameObject* box = bubble->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(box), {0.5f, 0.0f}, {isLeft ? 60.0f : -60.0f, 700.0f + y + 30.0f});
  UiBuilder::CreateText(box, "Text", text, 34, engine::TextAnchor::MiddleCenter, {760.0f, 140.0f})->raycastTarget = false;
  m_chatBoxList.push_back(box);
  // Must follow the push: the restacking leaves the last entry where it is and takes it for the
  // newest bubble.
  ResetChatboxPosition();
}

// Each call lifts every bubble but the last, so it is meant to run once per added bubble; calling
// it again would lift them again.
void Tutorial_UI::ResetChatboxPosition() {
  for (size_t i = 0; i + 1 < m_chatBoxList.size(); ++i) {
    GameObject* box = m_chatBoxList[i].get();
    if (!box) continue;
    float h = m_termY;
    // The lift is the height of the bubble that follows plus half of m_termY: 160 + 100 = 260.
    // Three bubbles added at y = 250 thus end at 1500, 1240 and 980, oldest first. When the
    // following one is gone, the plain m_termY of 200 is used.
    if (GameObject* next = m_chatBoxList[i + 1].get()) h = UiBuilder::RectOf(next)->sizeDelta().y + m_termY * 0.5f;
    engine::RectTransform* rt = UiBuilder::RectOf(box);
    rt->setAnchoredPosition({rt->anchoredPosition().x, rt->anchoredPosition().y + h});
  }
  // Entries whose object is gone are dropped after the pass, so that indices stay steady while
  // neighbours are compared.
  std::erase_if(m_chatBoxList, [](const engine::Ref<GameObject>& box) { return !box; });
}

void Tutorial_UI::Clear_Chat() {
  for (auto& box : m_chatBoxList)
    if (GameObject* go = box.get()) GameObject::Destroy(go);
  m_chatBoxList.clear();
}

// The guide area is not among the groups and keeps its state; Clear_Group is what hides it.
void Tutorial_UI::Clear_Objects() {
  for (int g = 0; g < static_cast<int>(m_tutoObjects.size()); ++g) Show_Guide(g, false);
}

// Uncovered, the change takes effect at once. Under cover it goes to the slot Cover_Guides reads
// back: slot g for group g, and the one after the last group for the guide area. With 13 groups
// that is slot 13. Switching a group directly instead would let its pointers show over the book.
void Tutorial_UI::Show_Guide(int group, bool on) {
  GameObject* guide = group < 0 ? m_guideArea.get() : Has_Group(group) ? m_tutoObjects[static_cast<size_t>(group)].get() : nullptr;
  if (!guide) return;
  if (!m_covered) {
    guide->SetActive(on);
    return;
  }
  const size_t slot = group < 0 ? m_tutoObjects.size() : static_cast<size_t>(group);
  if (slot < m_shownUnderCover.size()) m_shownUnderCover[slot] = on;
}

// False for a number out of range and also for a destroyed group, whose slot stays in the vector
// as null.
bool Tutorial_UI::Has_Group(int group) const {
  return group >= 0 && group < static_cast<int>(m_tutoObjects.size()) && m_tutoObjects[group];
}

// Asks for visibility through the whole hierarchy, so an object that is on inside a hidden or
// covered group does not count as shown.
bool Tutorial_UI::Is_Shown(int group, int index) const {
  if (!Has_Group(group)) return false;
  const auto& children = m_tutoObjects[group]->transform()->children();
  return index >= 0 && index < static_cast<int>(children.size()) && children[index]->gameObject()->activeInHierarchy();
}

// The group comes up empty, ready for its pointers to be turned on one by one. Clearing also hides
// the guide area, so a step that wants both has to call Show_GuideArea after this.
void Tutorial_UI::Show_Group(int group) {
  Show_Guide(group, true);
  Clear_Group(group);
}

Tutorial_Objects* Tutorial_UI::Group(int group) const {
  return Has_Group(group) ? m_tutoObjects[static_cast<size_t>(group)]->GetComponent<Tutorial_Objects>() : nullptr;
}

void Tutorial_UI::Clear_Group(int group) {
  Show_Guide(-1, false);
  if (Tutorial_Objects* objects = Group(group)) {
    objects->Clear();
    return;
  }
  if (!Has_Group(group)) return;
  // Reached for a group that exists but carries no Tutorial_Objects: its children, the hand
  // included, are switched off directly.
  for (engine::Transform* child : m_tutoObjects[group]->transform()->children()) child->gameObject()->SetActive(false);
}

// Shows the object without recording a target, so GuideTarget does not report it on account of
// this call. Place_Obj, or the overload that takes a target, makes the ring visible.
void Tutorial_UI::TurnOn_Objs(int group, int index) {
  if (!Has_Group(group)) return;
  const auto& children = m_tutoObjects[group]->transform()->children();
  if (index < 0 || index >= static_cast<int>(children.size())) return;
  children[index]->gameObject()->SetActive(true);
  // A ring shows only round something: one turned on without a place stays unseen.
  Show_Ring(children[index]->gameObject(), false);
}

// Switches just the object's own image, not the object, so children such as the ghost or the spun
// thread can show without a ring round them.
void Tutorial_UI::Show_Ring(GameObject* obj, bool on) {
  if (auto* ring = obj->GetComponent<engine::Image>()) ring->setEnabled(on);
}

// The offset shifts the picture alone: the recorded target is the bare point, because that is
// where the tap belongs. With target (500, 900) and offset (0, 80) the ring stands at (500, 980)
// while GuideTarget answers (500, 900).
void Tutorial_UI::TurnOn_Objs(int group, int index, engine::Vector3 target, engine::Vector3 offset) {
  if (!Has_Group(group)) return;
  const auto& children = m_tutoObjects[group]->transform()->children();
  if (index < 0 || index >= static_cast<int>(children.size())) return;
  children[index]->gameObject()->SetActive(true);
  Show_Ring(children[index]->gameObject(), true);
  children[index]->setPosition(target + offset);
  // The old record goes first, so there is at most one per object and the new one is at the back
  // as the newest. Any object or find function the pointer was following before goes with it.
  std::erase_if(m_pointed, [group, index](const Pointed& p) { return p.group == group && p.index == index; });
  m_pointed.push_back({group, index, target});
}

void Tutorial_UI::Point_At(int group, int index, GameObject* target) {
  std::optional<engine::Vector3> at = TutorialTargets::ScreenPoint(target);
  // A target with no screen point yet starts at the zero point; Update moves the ring once
  // ScreenPoint answers.
  TurnOn_Objs(group, index, at.value_or(engine::Vector3{}), {});
  // The call above returns without adding a record when the group or index does not exist, so the
  // last record is checked before the object is attached to it.
  if (!m_pointed.empty() && m_pointed.back().group == group && m_pointed.back().index == index) m_pointed.back().object = target;
}

// find is asked once right away and then again in Update while the pointer is shown. It must not
// turn on or add pointers itself, since that would change m_pointed while Update is walking
// through it.
void Tutorial_UI::Point_At(int group, int index, std::function<GameObject*()> find) {
  GameObject* target = find ? find() : nullptr;
  Point_At(group, index, target);
  // The overload above has just switched the ring on, so with no target it is switched off again
  // here. The object stays active, which lets Update keep asking find and light the ring once it
  // answers.
  if (!target) TurnOn_Objs(group, index);
  // At most one record matches, because older ones for the same object are erased, so find is
  // moved from just once.
  for (Pointed& pointed : m_pointed)
    if (pointed.group == group && pointed.index == index) pointed.find = std::move(find);
}

void Tutorial_UI::Update() {
  // Runs first so that on the frame the book opens the groups are already hidden, and the loop
  // below skips their pointers.
  Keep_Clear();
  for (Pointed& pointed : m_pointed) {
    if (!Is_Shown(pointed.group, pointed.index)) continue;
    if (pointed.find) {
      GameObject* now = pointed.find();
      Show_Ring(m_tutoObjects[pointed.group]->transform()->children()[pointed.index]->gameObject(), now != nullptr);
      pointed.object = now;
    }
    // A pointer laid at a fixed point has no object and stays where it was put. One whose object
    // has no screen point at the moment keeps its last place and target.
    if (!pointed.object) continue;
    std::optional<engine::Vector3> at = TutorialTargets::ScreenPoint(pointed.object.get());
    if (!at) continue;
    pointed.target = *at;
    m_tutoObjects[pointed.group]->transform()->children()[pointed.index]->setPosition(*at);
  }
}

namespace {
// The bounds of an object's shown children (the top menu's entries), or nothing when none shows.
std::optional<engine::Rect> ShownChildren(const GameObject* parent) {
  std::optional<engine::Rect> bounds;
  if (!parent || !parent->activeInHierarchy()) return bounds;
  for (engine::Transform* child : parent->transform()->children()) {
    engine::RectTransform* rect = child->gameObject()->activeInHierarchy() ? UiBuilder::RectOf(child->gameObject()) : nullptr;
    if (!rect) continue;
    const engine::Rect r = rect->worldRect();
    if (!bounds) {
      bounds = r;
      continue;
    }
    const float x0 = std::min(bounds->xMin(), r.xMin()), y0 = std::min(bounds->yMin(), r.yMin());
    bounds = engine::Rect{x0, y0, std::max(bounds->xMax(), r.xMax()) - x0, std::max(bounds->yMax(), r.yMax()) - y0};
  }
  return bounds;
}

// The comparisons are strict, so rectangles that merely touch along an edge do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Room kept between the lines, the menu over them and the button under them; the line's name plate
// stands this far over its top edge.
constexpr float kClearGap = 16.0f;
constexpr float kPlateRise = 32.0f;
}  // namespace

// Works out the layout afresh from the home positions on each call, so closing the book or the
// menu restores it without any separate undo step.
void Tutorial_UI::Keep_Clear() {
  UI_Main* main = UIManager::instance()->UI_MAIN();
  const bool bookOpen = main && main->m_noteUI && main->m_noteUI->activeInHierarchy();
  // The mark lasts for one opening of the book. Set while the book is still closed, it is dropped
  // here unless the book is active by the next Update.
  if (!bookOpen) m_bookStep = false;
  if (bookOpen && !m_bookStep) {
    if (!m_covered) Cover_Guides(true);
  } else if (m_covered) {
    Cover_Guides(false);
  }

  // Homes are captured on the first pass, before anything has been moved, and kept while the
  // number of lines stays the same. Code that moves a line or the continue button later is
  // overruled by the positions stored here.
  if (m_chatHome.size() != m_chat.size()) {
    m_chatHome.clear();
    for (const engine::Ref<Tutorial_Chat>& chat : m_chat)
      m_chatHome.push_back(chat ? UiBuilder::RectOf(chat->gameObject())->anchoredPosition() : engine::Vector2{});
    if (engine::RectTransform* button = UiBuilder::RectOf(m_button.get())) m_buttonHome = button->anchoredPosition();
  }
  // The lines step down under the open top menu's entries as far as the highest one needs.
  std::optional<engine::Rect> menu = main && main->m_more && main->m_more->IsOpen() ? ShownChildren(main->m_more->m_buttonRoot.get()) : std::nullopt;
  float drop = 0.0f;
  for (size_t i = 0; i < m_chat.size(); ++i) {
    engine::RectTransform* rect = m_chat[i] ? UiBuilder::RectOf(m_chat[i]->gameObject()) : nullptr;
    if (!rect) continue;
    // The line goes home before it is measured. Measuring it where the last frame left it would
    // find no overlap, send it back up and make it jump between the two places.
    rect->setAnchoredPosition(m_chatHome[i]);
    if (!menu || !m_chat[i]->gameObject()->activeInHierarchy()) continue;
    engine::Rect r = rect->worldRect();
    r.height += kPlateRise;
    // A line whose top is at 1280 counts as reaching 1312 with its plate. Over a menu whose lower
    // edge is at 1250 it needs 1312 + 16 - 1250 = 78, which leaves a gap of 16. The largest need
    // wins, and all lines move by it, so their spacing is kept.
    if (Overlap(r, *menu)) drop = std::max(drop, r.yMax() + kClearGap - menu->yMin());
  }
  std::optional<float> lowest;
  for (size_t i = 0; i < m_chat.size(); ++i) {
    engine::RectTransform* rect = m_chat[i] ? UiBuilder::RectOf(m_chat[i]->gameObject()) : nullptr;
    if (!rect) continue;
    if (drop > 0.0f) rect->setAnchoredPosition(m_chatHome[i] - engine::Vector2{0.0f, drop});
    // Measured after the drop, so the button below is placed under the lines where they now stand.
    // Hidden lines move too but are not counted.
    if (m_chat[i]->gameObject()->activeInHierarchy()) lowest = std::min(lowest.value_or(rect->worldRect().yMin()), rect->worldRect().yMin());
  }
  // Over the book the continue button stands just under the lines, at their right, off the info panel
  // where the tea's name and recipe show.
  if (engine::RectTransform* button = UiBuilder::RectOf(m_button.get())) {
    engine::Vector2 at = m_buttonHome;
    // The layer fills the screen from its lower left, and the button stands on its bottom edge.
    if (bookOpen && lowest) at = {m_buttonHome.x + 330.0f, *lowest - kClearGap - button->size().y};
    button->setAnchoredPosition(at);
  }
}

// Called by Keep_Clear when the covered state changes. Covering twice in a row would record the
// already hidden groups as hidden and lose what should come back.
void Tutorial_UI::Cover_Guides(bool covered) {
  if (covered) {
    m_shownUnderCover.assign(m_tutoObjects.size() + 1, false);
    // Saves each group's own switch before turning it off. activeSelf is used so that a hidden
    // overlay root does not make the groups look switched off.
    for (size_t g = 0; g < m_tutoObjects.size(); ++g) m_shownUnderCover[g] = m_tutoObjects[g] && m_tutoObjects[g]->activeSelf();
    m_shownUnderCover.back() = m_guideArea && m_guideArea->activeSelf();
    for (const engine::Ref<GameObject>& group : m_tutoObjects) SetActive(group.get(), false);
    SetActive(m_guideArea.get(), false);
    m_covered = true;
    engine::Log::Info("Tutorial_UI: the guides wait under the book");
    return;
  }
  m_covered = false;
  // Applies the stored states, which include changes Show_Guide made meanwhile. A group destroyed
  // under cover has a null reference, and SetActive skips it.
  for (size_t g = 0; g < m_tutoObjects.size() && g < m_shownUnderCover.size(); ++g) SetActive(m_tutoObjects[g].get(), m_shownUnderCover[g]);
  if (!m_shownUnderCover.empty()) SetActive(m_guideArea.get(), m_shownUnderCover.back());
  m_shownUnderCover.clear();
  engine::Log::Info("Tutorial_UI: the guides come back");
}

// Nothing is recorded, so GuideTarget does not learn this point. A pointer that is already
// following a live object is moved back to it by the next Update.
void Tutorial_UI::Place_Obj(int group, int index, engine::Vector3 point) {
  if (!Has_Group(group)) return;
  const auto& children = m_tutoObjects[group]->transform()->children();
  if (index < 0 || index >= static_cast<int>(children.size())) return;
  children[index]->setPosition(point);
  Show_Ring(children[index]->gameObject(), true);
}

void Tutorial_UI::Move_Hand(int group, engine::Vector3 from, engine::Vector3 to) {
  if (!Has_Group(group)) return;
  const auto& children = m_tutoObjects[group]->transform()->children();
  if (kHandIndex >= static_cast<int>(children.size())) return;
  engine::Log::Info("Tutorial_UI: hand from " + std::to_string(static_cast<int>(from.x)) + "," + std::to_string(static_cast<int>(from.y)) +
                    " to " + std::to_string(static_cast<int>(to.x)) + "," + std::to_string(static_cast<int>(to.y)));
  if (Tutorial_Objects* objects = Group(group)) {
    objects->Move_Hand(from, to);
    return;
  }
  GameObject* hand = children[kHandIndex]->gameObject();
  hand->SetActive(true);
  if (auto* guide = hand->GetComponent<Tutorial_GuideHand>()) guide->Init_Pos(from, to);
}

// Under cover the area itself stays hidden and just the wish is stored, to be honoured when the
// guides return.
void Tutorial_UI::Show_GuideArea() {
  Show_Guide(-1, true);
  // Shown again, the swipe's fingertip starts its stroke over.
  if (auto* hand = m_guideArea ? m_guideArea->GetComponentInChildren<Tutorial_GuideHand>() : nullptr)
    hand->Init_Pos(hand->m_startPos, hand->m_endPos);
}

// Walks from the newest record back to the first whose object is really visible. Records of
// hidden, covered or destroyed groups are skipped rather than removed, so an older pointer can
// become the answer.
std::optional<engine::Vector3> Tutorial_UI::GuideTarget() const {
  for (auto it = m_pointed.rbegin(); it != m_pointed.rend(); ++it) {
    if (!Has_Group(it->group)) continue;
    const auto& children = m_tutoObjects[it->group]->transform()->children();
    if (it->index >= static_cast<int>(children.size()) || !children[it->index]->gameObject()->activeInHierarchy()) continue;
    // A ring left with nothing to ring points nowhere.
    auto* ring = children[it->index]->gameObject()->GetComponent<engine::Image>();
    if (ring && !ring->enabled()) continue;
    return it->target;
  }
  return std::nullopt;
}

// Takes the first group in order whose hand is shown. from and to are written only when the answer
// is true.
bool Tutorial_UI::HandPath(engine::Vector3& from, engine::Vector3& to) const {
  for (const auto& group : m_tutoObjects) {
    if (!group) continue;
    const auto& children = group->transform()->children();
    if (kHandIndex >= static_cast<int>(children.size()) || !children[kHandIndex]->gameObject()->activeInHierarchy()) continue;
    if (auto* guide = children[kHandIndex]->gameObject()->GetComponent<Tutorial_GuideHand>()) {
      from = guide->m_startPos;
      to = guide->m_endPos;
      return true;
    }
  }
  return false;
}

void Tutorial_UI::Destroy_Group(int group) {
  if (!Has_Group(group)) return;
  GameObject::Destroy(m_tutoObjects[group].get());
  // The slot is emptied and not erased, because removing it would renumber the groups after it.
  m_tutoObjects[group] = nullptr;
}

// Asking for either button also wakes the overlay, but hiding both leaves it on. The skip wish is
// stored even while held: after Show_Buttons(true, true) during a cut-scene the continue button
// shows at once, and skip appears on Hold_Skip(false).
void Tutorial_UI::Show_Buttons(bool showContinue, bool showSkip) {
  if (showContinue || showSkip) gameObject()->SetActive(true);
  SetActive(m_button.get(), showContinue);
  m_skipWanted = showSkip;
  SetActive(m_skipButton.get(), showSkip && !m_skipHeld);
}

void Tutorial_UI::Hold_Skip(bool held) {
  m_skipHeld = held;
  SetActive(m_skipButton.get(), m_skipWanted && !held);
}

// The point must be in the same space as the buttons' world rectangles. Only the two buttons
// count; the title panel, which also takes taps, is not considered.
bool Tutorial_UI::Takes_Pointer(engine::Vector2 point) const {
  for (const engine::Ref<GameObject>& button : {m_button, m_skipButton}) {
    if (!button || !button->activeInHierarchy()) continue;
    if (engine::RectTransform* rect = UiBuilder::RectOf(button.get()); rect && rect->worldRect().Contains(point)) return true;
  }
  return false;
}

GameObject* Tutorial_UI::m_questMan_object() const { return m_questMan ? m_questMan->gameObject() : nullptr; }

}  // namespace game
