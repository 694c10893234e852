/*
 * Builds the hidden talk-scene layer and plays a chapter on it as a list of table rows. Play_Story
 * copies the rows, Start_StoryMode closes the first hall and saves its seats, and Set_Scene hands
 * one row at a time to a template chosen by its templet text. Taps advance the row number until an
 * end row or the end of the list. End_StoryMode gives the hall back, then either counts the
 * chapter or returns to the book. The playing flag lives in StoryManager and guards against a
 * second start and a second end.
 */
#include "game/story/StoryScene.h"

#include <algorithm>
#include <array>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/Pictures.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/data/DataBaseManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_Customer.h"
#include "game/mainscreen/Navigation.h"
#include "game/hall/UI_Hall.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/story/CutSceneManager.h"
#include "game/story/Item_Story.h"
#include "game/story/HanaStory.h"
#include "game/story/StoryManager.h"
#include "game/story/UI_Book.h"
#include "game/widgets/FramePicture.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;

// The outer width. Text and name plate are made 60 narrower, which leaves them 640.
constexpr float kBubbleWidth = 700.0f;
const Color kBubble{1.0f, 0.98f, 0.94f, 0.97f};
const Color kInk{0.24f, 0.18f, 0.14f, 1.0f};
const Color kNameInk{0.62f, 0.33f, 0.22f, 1.0f};

Area_Hall* FirstHall() {
  // The cast gives null when the area is not an Area_Hall, so users of the result test it first.
  return dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
}

// The first two seats of the first hall are the actors on the left and the right.
Hall_Customer* Seat(Area_Hall* hall, int index) {
  // The index is not compared with the number of seats; Talk passes 0 for the left actor and 1 for
  // the right.
  return hall ? hall->m_customers[static_cast<size_t>(index)].get() : nullptr;
}

// A missing root or child is passed over, so a screen without the named part needs no special case
// in the callers.
void ShowChild(GameObject* root, const char* name, bool on) {
  if (!root) return;
  if (engine::Transform* child = root->transform()->Find(name)) child->gameObject()->SetActive(on);
}

GameObject* HallScreen(Area_Hall* hall) {
  UI_Hall* screen = hall ? hall->UI() : nullptr;
  return screen ? screen->gameObject() : nullptr;
}

// The spelling has to match exactly. These two speakers use the layer's own skeleton views; others
// take a hall seat or, on the left side, the cat.
bool Standing(const std::string& speaker) { return speaker == "Hana" || speaker == "tutoman"; }

// A standing actor: a skeleton view fitted into a box that stands on the hall floor.
engine::SkeletonGraphic* Standing_View(GameObject* layer, const char* name, float x) {
  engine::RectTransform* box = UiBuilder::CreateRect(layer, name, {460.0f, 620.0f});
  UiBuilder::Place(box, {0.5f, 0.0f}, {x, 640.0f});
  GameObject* holder = GameObject::Create("Skeleton", box->gameObject(), true);
  auto* view = holder->AddComponent<engine::SkeletonGraphic>();
  // The figure must not catch taps, or a tap on it would not reach the Next area.
  view->raycastTarget = false;
  auto* rt = static_cast<engine::RectTransform*>(holder->transform());
  rt->setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  rt->setPivot({0.5f, 0.0f});
  rt->setAnchoredPosition({0.0f, -310.0f});
  // The box around the skeleton is what gets switched on and off later; the Box helper finds it as
  // the view's parent.
  box->gameObject()->SetActive(false);
  return view;
}

// The actor's skeleton by name, fitted to its box, playing the animation (looped but for the
// one-off moves).
void Set_PlayerAnim(engine::SkeletonGraphic* view, const std::string& name, const std::string& animation) {
  if (!view) return;
  const std::string skeleton = TextUtil::ToLower(name);
  // The skeleton is rebuilt only when its name changes, so a further line of the same actor merely
  // swaps the animation.
  if (view->skeletonDataName != skeleton) {
    view->skeletonDataName = skeleton;
    view->Initialize(true);
    if (const engine::SkeletonData* data = view->skeletonData()) {
      // Divides the size by the data's scale, then takes the smaller of the two ratios so that the
      // figure fits both ways without distortion. A size of 920 by 1000 gives min(0.5, 0.62), so a
      // scale of 0.5.
      const engine::Vector2 pixels = data->size() * (1.0f / data->scale());
      const float fit = std::min(460.0f / pixels.x, 620.0f / pixels.y);
      UiBuilder::RectOf(view)->setSizeDelta(pixels);
      view->transform()->setLocalScale({fit, fit, 1.0f});
    }
  }
  view->timeScale = 1.0f;
  static const std::array<const char*, 6> kOnce = {"drink", "drink_angry", "drink_happy", "putdown", "putup", "exit"};
  const bool once = std::find(kOnce.begin(), kOnce.end(), animation) != kOnce.end();
  // An empty animation becomes idle, and it loops because an empty name is not among the one-off
  // moves.
  view->SetAnimationName(animation.empty() ? "idle" : animation, !once);
}

GameObject* Box(engine::SkeletonGraphic* view) {
  return view && view->transform()->parent() ? view->transform()->parent()->gameObject() : nullptr;
}

}  // namespace

// ---- layout ----

StoryScene* StoryScene::Layout(GameObject* canvas) {
  GameObject* layer = UiBuilder::CreateLayer(canvas, "StoryScene", 30);
  UiBuilder::Fill(UiBuilder::RectOf(layer));
  auto* scene = layer->AddComponent<StoryScene>();
  scene->m_layer = layer;

  // The whole screen is the next control: any tap steps.
  engine::Image* tapArea = UiBuilder::CreateImage(layer, "Next", Color{0.0f, 0.0f, 0.0f, 0.0f}, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(tapArea));
  auto* next = tapArea->gameObject()->AddComponent<engine::Button>();
  // The listener holds a bare pointer to the scene. The scene is a component of the layer that
  // contains this button, so both belong to the same object tree.
  next->onClick.AddListener([scene] { scene->OnClick_Go(); });
  scene->m_nextButton = tapArea->gameObject();
  engine::Text* hint = UiBuilder::CreateText(tapArea->gameObject(), "Hint", PopupManager::instance()->GetOutputContext("cutscene_next") + " ▶",
                                             34, TextAnchor::MiddleRight, {320.0f, 80.0f});
  hint->color = Color{1.0f, 1.0f, 1.0f, 0.9f};
  UiBuilder::Place(UiBuilder::RectOf(hint), {1.0f, 0.0f}, {-200.0f, 90.0f});

  scene->m_standingCustomer_L = Standing_View(layer, "StandingLeft", -260.0f);
  scene->m_standingCustomer_R = Standing_View(layer, "StandingRight", 260.0f);
  // The cat's skeleton sits on a child of its box, where Set_CatAnim looks for it. Which skeleton
  // and animation it shows is set there and not here.
  engine::RectTransform* cat = UiBuilder::CreateRect(layer, "Cat", {300.0f, 300.0f});
  UiBuilder::Place(cat, {0.5f, 0.0f}, {-260.0f, 790.0f});
  engine::RectTransform* catSkeleton = UiBuilder::CreateRect(cat->gameObject(), "Skeleton", {260.0f, 240.0f});
  catSkeleton->gameObject()->AddComponent<engine::SkeletonGraphic>()->raycastTarget = false;
  cat->gameObject()->SetActive(false);
  scene->m_cat = cat->gameObject();

  engine::RectTransform* table = UiBuilder::CreateRect(layer, "TableItems", {960.0f, 150.0f});
  UiBuilder::Place(table, {0.5f, 0.0f}, {0.0f, 560.0f});
  // Slot names count from 1 and the array from 0. Positions start at -400 and step by 160, so
  // Slot1 is at -400 and Slot2 at -240, which leaves 20 between places that are 140 wide.
  for (int i = 0; i < kSlots; ++i) {
    engine::RectTransform* place = UiBuilder::CreateRect(table->gameObject(), "Slot" + std::to_string(i + 1), {140.0f, 140.0f});
    UiBuilder::Place(place, {0.5f, 0.5f}, {-400.0f + 160.0f * static_cast<float>(i), 0.0f});
    Item_Story* slot = Item_Story::Layout(place->gameObject());
    scene->m_slots[static_cast<size_t>(i)] = slot;
    place->gameObject()->SetActive(false);
  }

  // Speech bubbles become children of this root and come and go with the lines, while the parts
  // built below it stay for the layer's lifetime.
  scene->m_bubbleRoot = UiBuilder::CreateRect(layer, "Canvas", {1080.0f, 1920.0f})->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(scene->m_bubbleRoot.get()));

  engine::Image* titleFrame = UiBuilder::CreateImage(layer, "Title", Color{0.36f, 0.25f, 0.2f, 0.92f}, {900.0f, 110.0f});
  // The chapter's name on the drawn title ribbon, when there is one.
  if (engine::SpritePtr ribbon = Pictures::Find("UI", "panel_title")) {
    titleFrame->sprite = ribbon;
    titleFrame->type = engine::Image::Type::Sliced;
    // White leaves the ribbon's own colours unchanged; the brown given above is meant for the
    // plain frame.
    titleFrame->color = Color::white();
  }
  titleFrame->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(titleFrame), {0.5f, 1.0f}, {0.0f, -200.0f});
  engine::Text* title = UiBuilder::CreateText(titleFrame->gameObject(), "Text", "", 44, TextAnchor::MiddleCenter, {860.0f, 100.0f});
  title->color = Color{1.0f, 0.96f, 0.88f, 1.0f};
  title->bold = true;
  scene->m_titleFrame = titleFrame->gameObject();
  scene->m_titleText = title;
  // A Title row shows it, and it then stays up across the following rows until Set_Templete_End
  // hides it.
  titleFrame->gameObject()->SetActive(false);

  engine::Image* pop = UiBuilder::CreateImage(layer, "TalkPop", kBubble, {960.0f, 300.0f});
  FramePicture::Dress(pop, "speech_frame");
  pop->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(pop), {0.5f, 0.0f}, {0.0f, 260.0f});
  engine::Image* head = UiBuilder::CreateImage(pop->gameObject(), "head", engine::SpritePtr{}, {220.0f, 220.0f});
  UiBuilder::Place(UiBuilder::RectOf(head), {0.0f, 0.5f}, {140.0f, 0.0f});
  engine::Text* popText = UiBuilder::CreateText(pop->gameObject(), "MiddleTextNormal", "", 38, TextAnchor::MiddleCenter, {660.0f, 260.0f});
  popText->color = kInk;
  UiBuilder::Place(UiBuilder::RectOf(popText), {0.5f, 0.5f}, {120.0f, 0.0f});
  scene->m_talkPop = pop->gameObject();
  scene->m_talkPopHead = head;
  scene->m_talkPopText = popText;
  pop->gameObject()->SetActive(false);

  // Unlike the talk pop, this image takes taps. It covers the screen, so a tap while it is open
  // closes the picture and does not step the scene.
  engine::Image* mini = UiBuilder::CreateImage(layer, "Mini", Color{0.0f, 0.0f, 0.0f, 0.6f}, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(mini));
  engine::Image* picture = UiBuilder::CreateImage(mini->gameObject(), "Hint", engine::SpritePtr{}, {760.0f, 760.0f});
  picture->raycastTarget = false;
  auto* miniButton = mini->gameObject()->AddComponent<engine::Button>();
  miniButton->onClick.AddListener([scene] { scene->OnClick_Mini(); });
  scene->m_mini = mini->gameObject();
  scene->m_miniHint = picture;
  mini->gameObject()->SetActive(false);

  // The layer stays off until Start_StoryMode shows it.
  layer->SetActive(false);
  return scene;
}

// ---- playing ----

bool StoryScene::Playing() const { return StoryManager::instance()->m_isStory; }

void StoryScene::Play_Story(const std::string& customer, const std::string& chapter, bool isHall, bool isChat) {
  // A second call during a scene is dropped. If it went through, Start_StoryMode would run
  // Save_Customer on seats that already hold story actors instead of the hall's customers.
  if (chapter.empty() || Playing()) return;
  DataBaseManager* db = DataBaseManager::instance();
  const std::vector<std::string> chapters = isChat ? db->Get_Chapters_Chat(customer) : db->Get_Chapters(customer);
  // Checked before the rows are fetched, so the lookup below is made for a chapter that the
  // customer's list holds.
  if (std::find(chapters.begin(), chapters.end(), chapter) == chapters.end()) {
    engine::Log::Warning("Story: " + customer + " has no chapter " + chapter + "; nothing plays");
    return;
  }
  const DataBaseManager::StoryChapter& rows = isChat ? db->Get_DataDict_Chat(customer, chapter) : db->Get_DataDict(customer, chapter);
  std::vector<StoryCommonData> infos;
  for (const auto& [key, row] : rows) {
    // Rows are gathered in a local list first, so the return for a chapter without rows leaves the
    // members and the hall as they were.
    if (row.chapter == chapter) infos.push_back(row);
  }
  // A chapter without rows would leave the hall closed with nothing to tap through.
  if (infos.empty()) {
    engine::Log::Warning("Story: " + customer + " " + chapter + " has no rows; the scene does not start");
    return;
  }
  m_storyInfos = std::move(infos);
  m_chapterName = chapter;
  m_customerName = customer;
  m_isChat = isChat;
  // Must be reset before the first row is played, because Set_Scene itself raises the number when
  // sound rows follow.
  m_currentSceneNumber = 0;
  // The hall has to be prepared before the first row: a talk row may put its actor on a seat, and
  // by then the customer there must have been saved and removed.
  Start_StoryMode(isHall);
  Set_Scene(0);
  if (m_nextButton) m_nextButton->SetActive(true);
  engine::Log::Info("Story: " + customer + " plays " + chapter + (isChat ? " (chat)" : "") + (isHall ? " in the hall" : ""));
}

// What is switched off here is switched on again by Restore_Hall, so a change to one of them needs
// the matching change in the other.
void StoryScene::Start_StoryMode(bool isHall) {
  m_isHall = isHall;
  AreaManager* areas = AreaManager::instance();
  Area_Hall* hall = FirstHall();
  // Movement is enabled for the change of area and then disabled for the length of the scene;
  // Restore_Hall enables it again.
  areas->MOVEABLE(true);
  areas->Change_Area(AreaManager::Area_Flag::Hall_First);
  if (hall) hall->Active_UI(false);
  areas->MOVEABLE(false);
  if (hall) {
    // Read before the next line closes the hall. Read afterwards, it would no longer tell
    // Restore_Hall what the state was when the scene began.
    m_hallWasOpen = hall->HALL_OPEN();
    hall->Set_Hall_Open(false);
    hall->Set_HallTime(0.0f);
    hall->Stop_Buff();
    GameObject* screen = HallScreen(hall);
    ShowChild(screen, "Bill", false);
    // Every seat, the second hall's too: their customers are frozen and given back at the end.
    for (const engine::Ref<Hall_Customer>& seat : hall->m_customers) {
      if (!seat) continue;
      // Saving comes before emptying, since the saved customer is what Load_Customer brings back
      // after the scene. The story flag on the seat stays set until Restore_Hall clears it.
      seat->Save_Customer();
      seat->Set_Empty();
      seat->Init_forStory();
      seat->gameObject()->SetActive(false);
      seat->IsDoingStory(true);
    }
    if (UI_Hall* ui = hall->UI()) ui->setEnabled(false);
    ShowChild(screen, "BillLeft", false);
    ShowChild(screen, "BillRight", false);
  }
  UIManager::instance()->Set_StoryMode_UI(false);
  if (areas->m_navi) areas->m_navi->gameObject()->SetActive(false);
  m_currentSceneNumber = 0;
  StoryManager::instance()->m_isStory = true;
  HideSlots();
  // With no current speaker, the first talk row counts as a change of speaker, even when the
  // previous scene ended with the same one.
  m_currentCustomerName.clear();
  if (m_layer) m_layer->SetActive(true);
}

void StoryScene::Set_Scene(int number) {
  // A number outside the rows does nothing here. Ending the scene when the rows run out is left to
  // OnClick_Go.
  if (number < 0 || number >= static_cast<int>(m_storyInfos.size())) return;
  // The talk pop and the picture last for one row. Bubbles, table items and the title are left
  // alone at this point because they carry over to later rows.
  if (m_talkPop) m_talkPop->SetActive(false);
  if (m_mini) m_mini->SetActive(false);
  const StoryCommonData& row = m_storyInfos[static_cast<size_t>(number)];
  const std::vector<std::string>& res = row.resource;
  // A row may carry fewer resources than its template takes; the missing ones read as empty text.
  auto arg = [&res](size_t i) { return i < res.size() ? res[i] : std::string(); };
  const std::string& t = row.templet;
  engine::Recorder::Record("StoryScene", "Set_Scene", engine::Recorder::Join({std::to_string(number), t}));
  // The text is searched for a word and not compared whole, so Table3 reaches the Table branch and
  // keeps its digit for choosing the slot. The first match wins, so a new word that contains one
  // of these has to be tested before it.
  if (TextUtil::Contains(t, "Title")) {
    Set_Templete_Title(row.korcontext);
  } else if (TextUtil::Contains(t, "TalkLeft")) {
    Set_Templete_TalkLeft(arg(0), arg(1), row.korcontext, arg(2));
  } else if (TextUtil::Contains(t, "TalkRight")) {
    Set_Templete_TalkRight(arg(0), arg(1), row.korcontext, arg(2));
  } else if (TextUtil::Contains(t, "Table")) {
    Set_Templete_Table(t, arg(0));
  } else if (TextUtil::Contains(t, "Talkpop")) {
    // The speech bubbles are removed so that the pop stands alone.
    TurnOffScripts();
    InitChatBox_X(arg(0), row.korcontext);
  } else if (TextUtil::Contains(t, "Mini")) {
    Set_Templete_Mini(arg(0));
  } else if (TextUtil::Contains(t, "Get")) {
    Set_Templete_Get(res);
  } else if (TextUtil::Contains(t, "Sound")) {
    Set_Templete_Sound(arg(0));
  } else {
    // A templet with none of the words above ends the scene too, not just an explicit end row. The
    // return keeps a sound row that follows from being played after the end.
    Set_Templete_End();
    return;
  }
  // Sound rows play together with the row before them.
  const size_t after = static_cast<size_t>(number) + 1;
  if (after < m_storyInfos.size() && TextUtil::Contains(m_storyInfos[after].templet, "Sound")) {
    // The call nests for a run of sounds. With the rows Title, Sound, Sound and TalkLeft, row 0
    // also plays rows 1 and 2 and the number rises from 0 to 2, so the next tap shows row 3.
    Set_Scene(number + 1);
    ++m_currentSceneNumber;
  }
}

void StoryScene::OnClick_Go() {
  if (!Playing()) return;
  // The number stands at the last row played, sounds included, so it is raised before it is used.
  ++m_currentSceneNumber;
  // Rows that end without an end row still end the scene rather than trap the player in it.
  if (m_currentSceneNumber >= static_cast<int>(m_storyInfos.size())) {
    Set_Templete_End();
    return;
  }
  Set_Scene(m_currentSceneNumber);
}

void StoryScene::OnClick_Mini() {
  // Closes the picture without stepping; it takes another tap, on the Next area, to reach the
  // following row.
  if (m_mini) m_mini->SetActive(false);
}

void StoryScene::TurnOffChatBoxes() {
  if (m_talkPop) m_talkPop->SetActive(false);
}

// ---- templates ----

void StoryScene::Set_Templete_Title(const std::string& text) {
  // The part before the slash is the title and the part after it the main character's name: A/B
  // shows A and keeps B for the toast here and the heading of a later reward popup. Without a
  // slash the whole text is the title, since substr up to npos takes everything, and the kept name
  // does not change.
  const size_t slash = text.find('/');
  if (slash != std::string::npos) m_mainCharacterName = text.substr(slash + 1);
  if (m_titleText) m_titleText->text = text.substr(0, slash);
  if (m_titleFrame) m_titleFrame->SetActive(true);
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_ToastPopup(TextFormat::Format(popups->GetOutputContext("toast_0036"), {m_mainCharacterName}), 0.0f, 0.0f, 3.0f);
}

void StoryScene::Set_Templete_TalkLeft(const std::string& speaker, const std::string& animation, const std::string& text,
                                       const std::string& item) {
  Talk(true, speaker, animation, text, item);
}

void StoryScene::Set_Templete_TalkRight(const std::string& speaker, const std::string& animation, const std::string& text,
                                        const std::string& item) {
  Talk(false, speaker, animation, text, item);
}

// Shared by both sides. It chooses a standing skeleton, the cat or a hall seat as the actor, hides
// the seat or standing box that the actor replaces on that side, and works out a height. The
// bubble comes last because it needs that height.
void StoryScene::Talk(bool left, const std::string& speaker, const std::string& animation, const std::string& text,
                      const std::string& item) {
  if (speaker.empty()) {
    engine::Log::Warning("Story: a line of " + m_chapterName + " names no speaker; skipped");
    return;
  }
  // Lines of one speaker stack up, while a change of speaker removes the earlier bubbles first.
  if (speaker != m_currentCustomerName) {
    TurnOffScripts();
    m_currentCustomerName = speaker;
  }
  Hall_Customer* seat = Seat(FirstHall(), left ? 0 : 1);
  engine::SkeletonGraphic* standing = (left ? m_standingCustomer_L : m_standingCustomer_R).get();
  // A reference to the member for this side, so the move is remembered beyond the row and a
  // standing actor's next line without an animation repeats it.
  std::string& prevAnim = left ? m_prevAnim_L : m_prevAnim_R;
  engine::Vector3 position{0.0f, 0.0f, 0.0f};
  // A standing actor does not use the seat, so the seat on that side is hidden. The bubble height
  // comes to 400 + 420 + 30 = 850 for Hana and 530 + 420 + 30 = 980 for tutoman.
  if (Standing(speaker)) {
    if (seat) seat->gameObject()->SetActive(false);
    if (GameObject* box = Box(standing)) box->SetActive(true);
    if (!animation.empty()) prevAnim = animation;
    Set_PlayerAnim(standing, speaker, prevAnim);
    // Over the standing actor's head: the figure's feet stand 420 above the screen's foot.
    position.y = (speaker == "Hana" ? 400.0f : 530.0f) + 420.0f + 30.0f;
  } else if (left && TextUtil::Contains(speaker, "_cat")) {
    // The cat only mews: its picture and a sound, no bubble.
    if (seat) seat->gameObject()->SetActive(false);
    if (GameObject* box = Box(standing)) box->SetActive(false);
    prevAnim = speaker;
    if (m_cat) {
      m_cat->SetActive(true);
      // The speaker's name doubles as the name of the animation to play, and the row's own
      // animation is not used.
      Set_CatAnim(speaker);
    }
    SoundManager::instance()->Play_Audio(TextUtil::Contains(speaker, "mya") ? "sfx_cat1" : "sfx_cat2", false);
    // Leaves before the bubble is made, so text in a cat row is not shown.
    return;
  } else {
    if (GameObject* box = Box(standing)) box->SetActive(false);
    if (seat) {
      // The seat is given the speaker first and asked for its position afterwards, so the height
      // is read from a seat that already holds the right actor.
      seat->Set_Customer_forStory(speaker, animation, item);
      position = seat->Get_Pos();
    }
    // A seat gives its head's height; the bubble sits a little above it.
    position.y += 60.0f;
  }
  // A row without text still changes the actor and its move; it just adds no bubble.
  if (!text.empty()) InitChatBox(speaker, text, left, position);
}

void StoryScene::Set_CatAnim(const std::string& animation) {
  // The true argument extends the search to inactive children.
  auto* view = m_cat ? m_cat->GetComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
  if (!view) return;
  // Every move starts from the cat's setting pose, once through.
  view->skeletonDataName = kCatSkeleton;
  view->Initialize(true);
  view->timeScale = 1.0f;
  view->SetAnimationName(animation, false);
}

void StoryScene::Set_Templete_Table(const std::string& templet, const std::string& item) {
  // Digits are tried from 1 upwards and the first one found decides: Table3 fills index 2, and a
  // text with both 1 and 2 in it would fill index 0. One row fills one slot, and a text without a
  // fitting digit changes nothing.
  for (int digit = 1; digit <= kSlots; ++digit) {
    if (!TextUtil::Contains(templet, std::to_string(digit))) continue;
    const size_t slot = static_cast<size_t>(digit - 1);
    if (Item_Story* shown = m_slots[slot].get()) {
      shown->gameObject()->SetActive(true);
      shown->Init(item);
    }
    // Set_TableItem finds the slot by this name when an actor drinks. Clearing the mark beside it
    // cancels a pending return that belonged to the item shown before.
    m_itemNames[slot] = item;
    m_isReTurnOn[slot] = false;
    return;
  }
}

void StoryScene::Set_TableItem(const std::string& animation, const std::string& item) {
  // Searching for the word lets drink_happy and drink_angry count as drinking along with plain
  // drink.
  const bool drinking = TextUtil::Contains(animation, "drink") || TextUtil::Contains(animation, "_eat");
  for (size_t i = 0; i < m_slots.size(); ++i) {
    Item_Story* slot = m_slots[i].get();
    if (!slot) continue;
    // Just a visible slot is hidden, and it is marked as it goes. The mark tells a slot hidden by
    // drinking from one that was not in use, so the other branch does not bring up an empty place.
    if (drinking && m_itemNames[i] == item && slot->gameObject()->activeSelf()) {
      slot->gameObject()->SetActive(false);
      m_isReTurnOn[i] = true;
    } else if (!drinking && m_isReTurnOn[i] && !slot->gameObject()->activeSelf()) {
      // The item is not compared on the way back: a move that is not a drinking one returns the
      // marked slots whatever item it names.
      slot->gameObject()->SetActive(true);
      m_isReTurnOn[i] = false;
    }
  }
}

void StoryScene::Set_Templete_Mini(const std::string& picture) {
  if (!m_mini) return;
  m_mini->SetActive(true);
  // Moved behind its siblings in order, so it is drawn over the other parts of the layer.
  m_mini->transform()->SetAsLastSibling();
  // The popup takes taps only after half a second, so the tap that stepped here does not close it.
  if (auto* button = m_mini->GetComponent<engine::Button>()) {
    button->interactable = false;
    // A timer left from an earlier picture would otherwise cut this wait short. If a second
    // picture opened 0.3 seconds after the first, the old timer would let it take taps after 0.2
    // seconds.
    CancelInvoke("Mini_Timer");
    Invoke([this] {
      // Tested again because this runs half a second later, when the popup may be gone.
      if (m_mini) {
        if (auto* b = m_mini->GetComponent<engine::Button>()) b->interactable = true;
      }
    }, 0.5f, "Mini_Timer");
  }
  if (m_miniHint) m_miniHint->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Story, picture);
}

// Customer6 with chapter A gives StoryGet_customer6_A. Lowering the name makes different spellings
// of one customer share a single payment.
std::string StoryScene::RewardKey(const std::string& customer, const std::string& chapter) {
  return "StoryGet_" + TextUtil::ToLower(customer) + "_" + chapter;
}

// Lists the reward in a popup on each showing but adds the items to the stock only the first time,
// as told by a save entry for the customer and chapter.
void StoryScene::Set_Templete_Get(const std::vector<std::string>& items) {
  PopupManager* popups = PopupManager::instance();
  ItemManager* catalogue = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  // Keyed by the customer and chapter, not the shown name, which changes with the language.
  const std::string key = RewardKey(m_customerName, m_chapterName);
  // Taken before the entry is written. The steps below must go by this value, since after the
  // write the save no longer tells a first showing from a replay.
  const bool first = save->Get_GeneralInfo(key).empty();
  if (first) save->Save_GeneralFlag(key, true);
  std::vector<int> codes;
  std::string names;
  for (const std::string& name : items) {
    ItemManager::ItemInfo* info = catalogue->Get_ItemInfo(name);
    // An unknown name is left out of the popup and the payment, and the remaining items go on as
    // usual.
    if (!info) {
      engine::Log::Warning("Story: the reward " + name + " of " + m_chapterName + " is no item; skipped");
      continue;
    }
    codes.push_back(info->m_iItemCode);
    // The separator goes in front of each name but the first, so two items A and B read as A, B.
    names += (names.empty() ? "" : ", ") + info->m_strKorName;
    if (first) catalogue->Add_Item(info->m_iItemCode, 1);
  }
  if (!first) popups->Initiate_ToastPopup(popups->GetOutputContext("system_0145"), 0.0f, 0.0f, 3.0f);
  if (first) UIManager::instance()->Refresh();
  const std::string title = TextFormat::Format(popups->GetOutputContext("system_0170"), {m_mainCharacterName});
  // A replay gets this popup with the same items too, after the toast above, although nothing was
  // added.
  popups->Initiate_GettingPopup(title, "story_get_text", codes, PopupNotice::POPUP_TYPE::NORMAL, names);
  engine::Log::Info("Story: reward of " + m_chapterName + (first ? " paid" : " already paid"));
}

void StoryScene::Set_Templete_Sound(const std::string& sound) {
  SoundManager::instance()->Play_Audio(sound, TextUtil::Contains(sound, "bgm"));
}

// Clears away what the rows left on the layer, then leaves the story mode. Both an end row and
// running out of rows come through here.
void StoryScene::Set_Templete_End() {
  HideSlots();
  if (m_titleFrame) m_titleFrame->SetActive(false);
  TurnOffScripts();
  // Hides the boxes and not the views, matching the way Talk shows them. Box gives null for a
  // missing view, which is passed over.
  for (engine::SkeletonGraphic* view : {m_standingCustomer_L.get(), m_standingCustomer_R.get()}) {
    if (GameObject* box = Box(view)) box->SetActive(false);
  }
  End_StoryMode();
}

// ---- bubbles ----

std::string StoryScene::SpeakerName(const std::string& speaker) {
  DataBaseManager* db = DataBaseManager::instance();
  // The customer table is asked first, with the name in lower case. A missing row or an empty name
  // falls through to the general texts, which are asked with the spelling as given.
  if (const CustomerInfoData* info = db->m_customerInfoDataDict.Find(TextUtil::ToLower(speaker)); info && !info->Namekor().empty()) {
    return info->Namekor();
  }
  PopupManager* popups = PopupManager::instance();
  if (popups->GetOutputData(speaker)) return popups->GetOutputContext(speaker);
  // With no name found, InitChatBox builds the bubble without a name plate.
  return {};
}

// Box and text are created with a provisional height of 100, because the real one is known only
// after the text has been measured at its final width. Both are then resized before the bubble is
// placed.
void StoryScene::InitChatBox(const std::string& speaker, const std::string& text, bool isLeft, engine::Vector3 position) {
  if (!m_bubbleRoot) return;
  engine::Image* box = UiBuilder::CreateImage(m_bubbleRoot.get(), "ChatBox" + std::to_string(m_chatBoxList.size()), kBubble,
                                              {kBubbleWidth, 100.0f});
  FramePicture::Dress(box, "speech_frame");
  box->raycastTarget = false;
  engine::Text* line = UiBuilder::CreateText(box->gameObject(), "Text", text, 38, TextAnchor::UpperLeft, {kBubbleWidth - 60.0f, 100.0f});
  line->color = kInk;
  // Text lower than 50 is given 50, so even a bubble without a name is at least 100 high.
  const float textHeight = std::max(50.0f, line->preferredHeight());
  const std::string name = SpeakerName(speaker);
  const float nameHeight = name.empty() ? 0.0f : 54.0f;
  // A text 120 high with a name gives 120 + 54 + 50 = 224, and 170 without one.
  const float height = textHeight + nameHeight + 50.0f;
  UiBuilder::RectOf(box)->setSizeDelta({kBubbleWidth, height});
  UiBuilder::RectOf(line)->setSizeDelta({kBubbleWidth - 60.0f, textHeight});
  // The line fills the bubble from its lower margin; the name plate sits above it.
  UiBuilder::Place(UiBuilder::RectOf(line), {0.5f, 0.0f}, {0.0f, 25.0f});
  if (!name.empty()) {
    engine::Text* plate = UiBuilder::CreateText(box->gameObject(), "Name", name, 34, isLeft ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight,
                                                {kBubbleWidth - 60.0f, 50.0f});
    plate->color = kNameInk;
    plate->bold = true;
    UiBuilder::Place(UiBuilder::RectOf(plate), {0.5f, 1.0f}, {0.0f, -12.0f});
  }
  // The bubble's lower edge sits at the speaker's height, leaning to the speaker's side.
  UiBuilder::Place(UiBuilder::RectOf(box), {0.5f, 0.0f}, {isLeft ? -150.0f : 150.0f, position.y + height * 0.5f});
  // Added before the shift, because ResetChatboxPosition takes the last entry to be the newest
  // bubble.
  m_chatBoxList.push_back(box->gameObject());
  ResetChatboxPosition();
}

// The shifts are relative and add up, so this has to run once for each new bubble. A further call
// would push the older ones up again.
void StoryScene::ResetChatboxPosition() {
  // Bubbles that are gone or waiting to be destroyed are dropped first, so that they are neither
  // moved nor taken for the newest one.
  m_chatBoxList.erase(std::remove_if(m_chatBoxList.begin(), m_chatBoxList.end(),
                                     [](const engine::Ref<GameObject>& box) { return !box || box->destroyPending(); }),
                      m_chatBoxList.end());
  if (m_chatBoxList.size() < 2) return;
  // The newest bubble pushes every earlier one up by its own height and a gap.
  const float push = UiBuilder::RectOf(m_chatBoxList.back().get())->sizeDelta().y + m_termY * 0.5f;
  // Stopping at i + 1 leaves out the newest bubble. When C joins A and B, both move up by C's
  // height plus half of m_termY; A had already been moved once when B arrived.
  for (size_t i = 0; i + 1 < m_chatBoxList.size(); ++i) {
    engine::RectTransform* rt = UiBuilder::RectOf(m_chatBoxList[i].get());
    rt->setAnchoredPosition(rt->anchoredPosition() + Vector2{0.0f, push});
  }
}

// The list is emptied together with the requests to destroy, so the next bubble is ChatBox0 again
// and finds nothing to push.
void StoryScene::TurnOffScripts() {
  for (const engine::Ref<GameObject>& box : m_chatBoxList) {
    if (box) GameObject::Destroy(box.get());
  }
  m_chatBoxList.clear();
}

// The pop is one fixed object whose picture and text are replaced. It is not in m_chatBoxList, so
// TurnOffScripts does not hide it; Set_Scene does, at the next row.
void StoryScene::InitChatBox_X(const std::string& picture, const std::string& text) {
  if (!m_talkPop) return;
  m_talkPop->SetActive(true);
  if (m_talkPopHead) m_talkPopHead->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Customer, picture);
  if (m_talkPopText) m_talkPopText->text = text;
}

// ---- the end ----

void StoryScene::HideSlots() {
  // Visibility, mark and name are reset together. A mark left behind would let Set_TableItem bring
  // back an item from an earlier scene.
  for (size_t i = 0; i < m_slots.size(); ++i) {
    if (m_slots[i]) m_slots[i]->gameObject()->SetActive(false);
    m_isReTurnOn[i] = false;
    m_itemNames[i].clear();
  }
}

// Undoes Start_StoryMode for the hall, its seats and the surrounding controls. It relies on the
// seats having been saved there, so it must run once per started scene.
void StoryScene::Restore_Hall() {
  Area_Hall* hall = FirstHall();
  AreaManager* areas = AreaManager::instance();
  if (hall) {
    hall->Restart_Buff();
    hall->Active_UI(true);
  }
  areas->MOVEABLE(true);
  GameObject* screen = HallScreen(hall);
  ShowChild(screen, "Bill", true);
  if (hall) {
    // Each seat comes back as it was saved when the scene began (the story customer with its order).
    for (const engine::Ref<Hall_Customer>& seat : hall->m_customers) {
      if (!seat) continue;
      seat->IsDoingStory(false);
      seat->gameObject()->SetActive(false);
      // The seat is emptied before loading, so the story actor is gone when the saved customer
      // comes back.
      seat->Set_Empty();
      seat->Load_Customer();
    }
    if (hall->UI()) hall->UI()->setEnabled(true);
  }
  UIManager::instance()->Set_StoryMode_UI(true);
  if (areas->m_navi) areas->m_navi->gameObject()->SetActive(true);
  // The sign board decides whether the hall takes customers again (a closed sign keeps it closed).
  CutSceneManager::Restore_HallOpen(m_hallWasOpen);
}

// Reached from Set_Templete_End and directly from StoryManager. The check makes a second call do
// nothing, so the seats are not loaded again without a matching save.
void StoryScene::End_StoryMode() {
  if (!Playing()) return;
  if (m_cat) m_cat->SetActive(false);
  if (m_nextButton) m_nextButton->SetActive(false);
  if (m_layer) m_layer->SetActive(false);
  // The hall is put back while the playing flag is still set, so a new scene cannot start until
  // the seats hold their own customers again.
  Restore_Hall();
  StoryManager::instance()->m_isStory = false;
  // A chapter played in the hall is passed on to HanaStory and one replayed from the book is not,
  // so watching it again there does not raise the counters.
  if (m_isHall) {
    UIManager::instance()->SetActive_NewIcon_inNote(BookType::CUSTOMER, true, -1);
    // A human customer's chapter counts towards Hana's chapters (animals' do not).
    HanaStory::instance()->Count_TalkChapter(m_customerName, m_chapterName);
  } else if (UI_Main* main = UIManager::instance()->UI_MAIN()) {
    // Replayed from the book: back to the customer's page it was started from.
    main->On_NoteButtonClick();
    if (main->m_noteUI) {
      if (UI_Book* book = main->m_noteUI->GetComponent<UI_Book>()) {
        book->ChangeCategory(UI_Book::BOOK_TYPE::CUSTOMER);
        book->Open_CustomerPage(m_customerName);
      }
    }
  }
  // Repeats the clearing done by Set_Templete_End, for the case where the manager ends the scene
  // directly.
  HideSlots();
  engine::Recorder::Record("StoryScene", "End_StoryMode", engine::Recorder::Join({m_customerName, m_chapterName}));
  engine::Log::Info("Story: " + m_customerName + " " + m_chapterName + " ends");
}

}  // namespace game
