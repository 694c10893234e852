/*
 * Fills one event bubble, keeps it for a limited time and carries out its tap. An init call sets
 * the bubble up for an area or for a quest, stores its lifetime and starts the coroutine that
 * destroys it. Whether m_code is empty decides what OnClick does: an empty code leads to the area
 * in m_flag, a filled one to that quest in the book. The timer, a tap outside the tutorial and
 * interior editing each end in destruction of the whole object.
 */
#include "game/mainscreen/UI_Main_EventWidget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_Doll.h"
#include "game/interior/InteriorManager.h"
#include "game/mainscreen/Navigation.h"
#include "game/mainscreen/UI_Main.h"
#include "game/quest/QuestBookUI.h"
#include "game/quest/QuestManager.h"
#include "game/store/StoreManager.h"
#include "game/story/UI_Book.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/CountFit.h"

namespace game {

namespace {
using Flag = AreaManager::Area_Flag;
constexpr float kPictureBox = 52.0f;

bool TutoRuns() { return TutorialManager::instance()->m_isTuto; }
// Colour text that cannot be parsed gives white instead of an error.
engine::Color Html(const std::string& colour) { return engine::Color::FromHex(colour).value_or(engine::Color::white()); }
}  // namespace

void UI_Main_EventWidget::RemapReferences(const engine::CloneMap& map) {
  // Each reference to a part of the bubble needs its line here, or a copy would keep changing the
  // template's part.
  m_widgetBase = map.Map(m_widgetBase.get());
  m_contextImage = map.Map(m_contextImage.get());
  m_label = map.Map(m_label.get());
}

void UI_Main_EventWidget::Set_Label(const std::string& text) {
  if (!m_label) return;
  m_label->text = text;
  // A long word (Japanese ones run longest) shrinks until it fits the bubble.
  constexpr int kLabelSize = 20, kLabelMinSize = 13;
  // Back to full size before shrinking, so a short word set after a long one does not inherit the
  // smaller font.
  m_label->fontSize = kLabelSize;
  const float width = engine::UiBuilder::RectOf(m_label.get())->sizeDelta().x;
  CountFit::ShrinkToWidth(m_label.get(), kLabelMinSize, width);
  // The bubble's own mirroring is undone for its word.
  engine::Transform* t = m_label->transform();
  engine::Vector3 s = t->localScale();
  // Two negative scales cancel out: -1 on the bubble times -1 on the label reads normally. The
  // bubble must therefore be mirrored before its label is set. Taking the absolute value first
  // makes repeated calls harmless.
  s.x = m_widgetBase && m_widgetBase->transform()->localScale().x < 0.0f ? -std::abs(s.x) : std::abs(s.x);
  t->setLocalScale(s);
}

void UI_Main_EventWidget::Mirror(bool leftSide) {
  if (!m_widgetBase) return;
  engine::Transform* t = m_widgetBase->transform();
  engine::Vector3 s = t->localScale();
  s.x = leftSide ? -std::abs(s.x) : std::abs(s.x);
  t->setLocalScale(s);
}

void UI_Main_EventWidget::SetPicture(engine::Image* image, const engine::SpritePtr& picture) {
  // Without a picture the image keeps its present sprite, size and scale.
  if (!image || !picture) return;
  image->sprite = picture;
  image->SetNativeSize();
  // Fitted into the bubble's picture box above the label, whatever the picture's own size (a
  // customer's head is larger than an item's icon).
  const engine::Vector2 size = engine::UiBuilder::RectOf(image)->sizeDelta();
  // The smaller ratio wins, so both sides fit and the proportions hold: a 104 x 52 picture gets
  // min(0.5, 1) = 0.5 and shows as 52 x 26. Pictures smaller than the box are enlarged. The floor
  // of 1 prevents a division by zero. The size read above is the sprite's own only because
  // SetNativeSize ran first.
  const float scale = std::min(kPictureBox / std::max(size.x, 1.0f), kPictureBox / std::max(size.y, 1.0f));
  image->transform()->setLocalScale({scale, scale, 1.0f});
}

void UI_Main_EventWidget::Tint(const std::string& colour) {
  const engine::Color c = Html(colour);
  if (m_widgetBase) m_widgetBase->color = c;
  // Found by name, so the child built in the manager's Layout has to stay called "Image".
  if (engine::Transform* inner = transform()->Find("Image")) {
    if (auto* image = inner->gameObject()->GetComponent<engine::Image>()) image->color = c;
  }
  // The word under the picture stays readable on a dark bubble (a quest's green).
  const float light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  // The weighted brightness picks the text colour: #436257 comes to about 0.34 and gets white,
  // #f98062 to about 0.63 and gets the dark tone.
  if (m_label) m_label->color = light < 0.5f ? engine::Color::white() : engine::Color{0.2f, 0.25f, 0.23f, 1.0f};
}

void UI_Main_EventWidget::Init_Widget(const engine::SpritePtr& picture, bool leftSide, Flag area, float time, const std::string& colour) {
  if (TutoRuns()) return;
  // An empty code is what sends the tap to the area branch of OnClick.
  m_code.clear();
  m_chapter.clear();
  Mirror(leftSide);
  m_flag = area;
  if (Navigation* navi = AreaManager::instance()->m_navi.get()) navi->SetActive_NewIcon(area);
  if (picture) {
    SetPicture(m_contextImage.get(), picture);
    if (area == Flag::Doll_Spnning && m_contextImage) {
      // The colour arrives here without its leading "#", unlike the bubble colours given to Tint.
      m_contextImage->color = Html("#" + colour);
      // The thread's outline over the tinted thread, in its own colours.
      engine::GameObject* outline = engine::GameObject::Instantiate(m_contextImage->gameObject(), m_contextImage->transform()->parent());
      if (auto* image = outline->GetComponent<engine::Image>()) {
        // The copy was taken after the tint, so it starts in the thread's colour and must be set
        // back to white.
        image->color = engine::Color::white();
        SetPicture(image, ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Doll, "line_special_thread"));
      }
    }
  }
  // Set before the coroutine starts, because Timer reads it for its wait.
  m_time = time;
  StartCoroutine(Timer(), "Timer");
}

void UI_Main_EventWidget::Init_QuestWidget(const std::string& code, const engine::SpritePtr& head, const std::string& bubbleColour,
                                           bool showIcon, float time) {
  // m_flag stays at 0 for a quest, which keeps the manager's Update from removing this bubble as
  // an area widget.
  m_code = code;
  Mirror(true);
  UIManager::instance()->SetActive_NewIcon_inNote(BookType::QUEST, true, -1);
  Tint(bubbleColour);
  if (showIcon) {
    // The mark is inactive in the template, so a quest-clear bubble, which passes false, never
    // shows it.
    if (engine::Transform* icon = transform()->Find("Icon")) icon->gameObject()->SetActive(true);
  }
  SetPicture(m_contextImage.get(), head);
  m_time = time;
  StartCoroutine(Timer(), "Timer");
}

engine::Routine UI_Main_EventWidget::Timer() {
  co_await engine::WaitSeconds(m_time);
  engine::GameObject::Destroy(gameObject());
}

void UI_Main_EventWidget::Start() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    // The listener checks a Ref rather than holding a bare pointer, so a click after destruction
    // does nothing.
    engine::Ref<UI_Main_EventWidget> self(this);
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

void UI_Main_EventWidget::Update() {
  if (InteriorManager::instance()->MODE()) {
    // The name must match the one given to StartCoroutine in both init methods.
    StopCoroutine("Timer");
    engine::GameObject::Destroy(gameObject());
  }
}

void UI_Main_EventWidget::TurnOff_OtherUI() {
  StoreManager::instance()->Close_Shop();
  StoreManager::instance()->Close_SpecialShop();
  UIManager* ui = UIManager::instance();
  UI_Main* main = ui->UI_MAIN();
  if (main) main->TurnOff_Note();
  if (UI_Doll* doll = ui->UI_DOLL()) {
    if (doll->m_dollFixUI) doll->m_dollFixUI->SetActive(false);
    if (doll->m_dollMakeUI) doll->m_dollMakeUI->SetActive(false);
  }
  if (main) main->TurnOff_Adventure();
}

void UI_Main_EventWidget::OnClick() {
  if (TutoRuns()) return;
  // Has to come before either branch: run later, it would close the note or the special shop that
  // the tap has just opened.
  TurnOff_OtherUI();
  if (m_code.empty()) {
    AreaManager::instance()->Change_Area(m_flag);
    if (m_opensSpecialShop) StoreManager::instance()->Open_SpecialShop();
  } else if (UI_Main* main = UIManager::instance()->UI_MAIN()) {
    main->On_NoteButtonClick();
    UI_Book* book = main->m_noteUI ? main->m_noteUI->GetComponent<UI_Book>() : nullptr;
    if (book) {
      book->ChangeCategory(BookType::QUEST);
      engine::GameObject* page = book->m_bookUIs[static_cast<size_t>(BookType::QUEST)].get();
      QuestBookUI* quests = page ? page->GetComponentInChildren<QuestBookUI>(true) : nullptr;
      // A quest that is no longer current still opens the book at the quest category, but no entry
      // is selected.
      if (quests && QuestManager::instance()->IsCurrentQuest(m_code)) quests->Init(m_code, -1);
    }
  }
  // Reached from both branches, even when the main screen or the book is absent, so one tap uses
  // the bubble up.
  engine::GameObject::Destroy(gameObject());
}

}  // namespace game
