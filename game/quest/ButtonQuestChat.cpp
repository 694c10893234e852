/*
 * Shows a customer's quest as a speech bubble over a hall seat. Layout builds a hidden bubble with
 * a left and a right shape; Init picks one, shortens the quest's text to one line and sizes the
 * box to it. The bubble ends through Leave, either when its time runs out or after a tap has
 * opened the quest book. Leave sends the seat's customer out and destroys the bubble.
 */
#include "game/quest/ButtonQuestChat.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/OutputManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_Customer.h"
#include "game/mainscreen/UI_Main.h"
#include "game/quest/QuestBookUI.h"
#include "game/quest/QuestManager.h"
#include "game/story/UI_Book.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/TextCalculater.h"

namespace game {

namespace {

using engine::UiBuilder;

constexpr engine::Color kPaper{1.0f, 0.95f, 0.7f, 0.95f};
constexpr engine::Color kInk{0.25f, 0.18f, 0.12f, 1.0f};
// Shape gives the label this name and Init finds it by the same one, so the two must agree.
constexpr const char* kLabel = "MiddleTextNormal";

// One shape of the bubble: the box (the tap area), its tail under it and its label.
void Shape(engine::GameObject* bubble, const char* name, engine::Vector2 anchor) {
  // The size is provisional, as Init resizes the shape it shows to fit its text.
  engine::Image* box = UiBuilder::CreateImage(bubble, name, kPaper, {410.0f, 120.0f});
  FramePicture::Dress(box, "speech_frame");
  // A little above the row's line, so the bubble clears the customer's head.
  UiBuilder::Place(UiBuilder::RectOf(box), anchor, {0.0f, 40.0f});
  engine::Image* tail = UiBuilder::CreateImage(box->gameObject(), "tail", kPaper, {30.0f, 30.0f});
  if (FramePicture::Dress(tail, "speech_tail")) tail->type = engine::Image::Type::Simple;
  // The tail and label let taps pass, so the box alone is the button.
  tail->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(tail), {0.5f, 0.0f}, {60.0f, -20.0f});
  engine::Text* label = UiBuilder::CreateText(box->gameObject(), kLabel, "", 30, engine::TextAnchor::MiddleLeft, {380.0f, 100.0f});
  label->color = kInk;
  label->raycastTarget = false;
}

// Spaces, dots, digits and Latin letters are narrow in the bubble's font.
bool IsNarrow(char c) {
  // MakeContext uses this to choose how much room to keep for the dots, not to measure the text.
  return c == ' ' || c == '.' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Bytes of the UTF-8 character that starts with this byte.
size_t CharLength(unsigned char c) {
  // The leading bits tell the length: 0x41 is one byte, 0xC3 starts two, 0xEA three and 0xF0 four.
  // A byte that can't start a character counts as one, so a walk through damaged text still moves
  // forward.
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

// The item's name in the player's language; the catalogue holds its text code.
std::string ItemName(const ItemManager::ItemInfo& info) { return OutputManager::instance()->Get_ItemOutput(info.m_strKorName); }

}  // namespace

engine::GameObject* ButtonQuestChat::Layout(engine::GameObject* parent) {
  engine::RectTransform* rt = UiBuilder::CreateRect(parent, "ChatBox_Quest", {1000.0f, 120.0f});
  engine::GameObject* bubble = rt->gameObject();
  Shape(bubble, "left", {0.0f, 0.5f});
  Shape(bubble, "right", {1.0f, 0.5f});
  bubble->AddComponent<ButtonQuestChat>();
  // Kept inactive until it is needed, so its countdown doesn't run before then.
  bubble->SetActive(false);
  return bubble;
}

// Makes both shapes tappable, adding a button where the box has none. A shape that is missing is
// passed over.
void ButtonQuestChat::Awake() {
  for (const char* name : {"left", "right"}) {
    engine::Transform* side = transform()->Find(name);
    if (!side) continue;
    engine::GameObject* box = side->gameObject();
    auto* button = box->GetComponent<engine::Button>();
    if (!button) button = box->AddComponent<engine::Button>();
    if (auto* image = box->GetComponent<engine::Image>()) {
      image->raycastTarget = true;
      button->targetGraphic = image;
    }
    // Earlier listeners are dropped first, so one tap runs OnClick once and on this bubble.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { OnClick(); });
  }
}

void ButtonQuestChat::Update() {
  m_fTimeDelta -= TimeManager::instance()->DELTA_TIME();
  if (m_fTimeDelta <= 0.0f) Leave();
}

void ButtonQuestChat::Init(const std::string& questCode, int seat, bool isLeft, int itemCode) {
  m_index = seat;
  m_questCode = questCode;
  m_itemCode = itemCode;
  // One bubble a seat: a bubble made again for the seat (the customer sat down) replaces the earlier one.
  if (engine::Transform* layer = transform()->parent()) {
    for (ButtonQuestChat* other : layer->gameObject()->GetComponentsInChildren<ButtonQuestChat>(false)) {
      // Destroyed directly and not through Leave, because Leave would send the seat's customer out
      // while the new bubble is being made.
      if (other != this && other->m_index == seat && !other->gameObject()->destroyPending()) engine::GameObject::Destroy(other->gameObject());
    }
  }
  // The book's quest page reads this same table.
  QuestManager* quests = QuestManager::instance();
  auto row = quests->QuestDataDic().find(questCode);
  if (row == quests->QuestDataDic().end()) engine::Log::Warning("ButtonQuestChat: quest " + questCode + " has no row");
  // A quest without a row is logged and gives an empty bubble, which can still be tapped or time
  // out.
  std::string text = row != quests->QuestDataDic().end() ? row->second.context : std::string();
  if (quests->Get_RandomItemCode(questCode) >= 1) {
    if (const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(quests->Get_RandomItemCode(questCode))) {
      std::vector<TextFormat::Arg> args{ItemName(*item)};
      const int count = quests->Get_RandomItemCount(questCode);
      // The count is passed as the second argument only when there is one, so a text that names
      // just the item gets the name alone.
      if (count >= 1) args.emplace_back(static_cast<int64_t>(count));
      text = TextFormat::Format(text, args);
    }
  }
  // Shortened before the box is measured below, so the shape fits the text that is really shown.
  m_context = MakeContext(text);

  engine::Transform* leftT = transform()->Find("left");
  engine::Transform* rightT = transform()->Find("right");
  if (leftT) leftT->gameObject()->SetActive(isLeft);
  if (rightT) rightT->gameObject()->SetActive(!isLeft);
  engine::Transform* shown = isLeft ? leftT : rightT;
  if (!shown) {
    engine::Log::Warning("ButtonQuestChat: the bubble has no " + std::string(isLeft ? "left" : "right") + " shape");
    return;
  }
  engine::Vector2 box;
  engine::Vector2 textSize;
  TextCalculater::TextBoxSizeCalculate(box, textSize, m_context);
  static_cast<engine::RectTransform*>(shown)->setSizeDelta(box);
  engine::Transform* tail = shown->Find("tail");
  m_tail = tail ? tail->gameObject() : nullptr;
  // The tail is drawn pointing right; a left bubble mirrors it, once.
  if (isLeft && tail) {
    auto* tailRt = static_cast<engine::RectTransform*>(tail);
    const engine::Vector2 at = tailRt->anchoredPosition();
    // The offset goes from 60 to -60. If Init runs again it finds a negative offset and leaves it,
    // so the tail doesn't flip back.
    if (at.x > 0.0f) tailRt->setAnchoredPosition({-at.x, at.y});
  }
  if (engine::Transform* labelT = shown->Find(kLabel)) {
    static_cast<engine::RectTransform*>(labelT)->setSizeDelta(textSize);
    if (auto* label = labelT->gameObject()->GetComponent<engine::Text>()) {
      label->alignment = engine::TextAnchor::MiddleLeft;
      label->text = m_context;
    }
  }
  engine::Log::Info("ButtonQuestChat: " + questCode + " over seat " + std::to_string(seat));
}

// Keeps the first line of the text and, if it is too wide, cuts it between characters and adds
// dots. A text without a line break is taken whole.
std::string ButtonQuestChat::MakeContext(const std::string& text) const {
  const std::string line = text.substr(0, text.find('\n'));
  if (CalculateStringLength(line) < kFitWidth) return line;
  // Grow the prefix a character at a time; a wide character must leave a little more room for the "...".
  size_t end = CharLength(static_cast<unsigned char>(line[0]));
  while (end < line.size()) {
    // The character about to be added decides the limit. A prefix exactly kFitWidth - 3 wide is
    // cut before a wide character, but can still take a narrow one.
    const int limit = IsNarrow(line[end]) ? kFitWidth - 2 : kFitWidth - 3;
    const std::string prefix = line.substr(0, end);
    if (CalculateStringLength(prefix) >= limit) return prefix + "...";
    // The step is capped at what is left, so a character broken off at the end of the text can't
    // carry the position past it.
    end += std::min(CharLength(static_cast<unsigned char>(line[end])), line.size() - end);
  }
  // Reached when no shorter prefix met its limit, so the last character alone makes the line too
  // wide.
  return line + "...";
}

// Adds up widths in font size units, a third of the size for a space, dot or digit. With a size of
// 30, "Go 12" is 30 + 30 + 10 + 10 + 10 = 90. Text inside a markup tag is skipped, since it isn't
// drawn.
int ButtonQuestChat::CalculateStringLength(const std::string& text) const {
  const int full = static_cast<int>(m_fontSize);
  int width = 0;
  bool inTag = false;
  for (size_t i = 0; i < text.size(); i += CharLength(static_cast<unsigned char>(text[i]))) {
    const char c = text[i];
    if (c == '<') inTag = true;
    else if (c == '>') inTag = false;
    if (inTag) continue;
    width += (c == ' ' || c == '.' || (c >= '0' && c <= '9')) ? full / 3 : full;
  }
  return width;
}

void ButtonQuestChat::OnClick() {
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (main) main->On_NoteButtonClick();
  UI_Book* book = main && main->m_noteUI ? main->m_noteUI->GetComponent<UI_Book>() : nullptr;
  if (book) book->ChangeCategory(UI_Book::BOOK_TYPE::QUEST);
  const std::vector<std::string>& open = QuestManager::instance()->m_currentQuestCodes;
  // The quest may have been closed while the bubble was up. The book then still opens at its quest
  // category, but isn't moved to that quest.
  if (book && std::find(open.begin(), open.end(), m_questCode) != open.end()) {
    // The search includes inactive objects, so the page is found even when it isn't shown yet.
    if (auto* page = book->gameObject()->GetComponentInChildren<QuestBookUI>(true)) page->Init(m_questCode, m_itemCode);
  }
  // Comes last, and runs even when there is no main screen or book, so a tap always ends the
  // bubble.
  Leave();
}

void ButtonQuestChat::Timer() {
  Invoke([this] { Leave(); }, m_time, "Timer");
}

void ButtonQuestChat::Leave() {
  // The countdown, a tap and the Timer call can all end up here. Once destruction is pending a
  // second call does nothing, so the customer is sent out once.
  if (gameObject()->destroyPending()) return;
  auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
  // The bubble can outlast the hall or hold a seat number outside its list. The customer is then
  // left alone, and the bubble is still destroyed.
  if (hall && m_index >= 0 && m_index < static_cast<int>(hall->m_customers.size())) {
    if (Hall_Customer* customer = hall->m_customers[static_cast<size_t>(m_index)].get()) {
      engine::Log::Info("ButtonQuestChat: the customer of seat " + std::to_string(m_index) + " leaves with " + m_questCode);
      customer->Change_State(Hall_Customer::State::OUT);
    }
  }
  engine::GameObject::Destroy(gameObject());
}

}  // namespace game
