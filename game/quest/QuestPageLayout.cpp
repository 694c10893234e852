#include "game/quest/QuestPageLayout.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/popup/PopupManager.h"
#include "game/quest/ButtonQuest.h"
#include "game/quest/Item_Quest.h"
#include "game/quest/QuestBookUI.h"
#include "game/quest/QuestDetailView.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/FramePicture.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

constexpr Color kInk{0.25f, 0.18f, 0.12f, 1.0f};
constexpr Color kPaper{1.0f, 0.98f, 0.93f, 1.0f};
constexpr float kDetailLeft = QuestPageLayout::kEntryWidth + 30.0f;
constexpr float kDetailWidth = 1000.0f - kDetailLeft;

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

engine::Text* Label(GameObject* parent, const std::string& name, int size, Vector2 box, Vector2 offset, engine::TextAnchor align) {
  engine::Text* text = UiBuilder::CreateText(parent, name, "", size, align, box);
  UiBuilder::Place(UiBuilder::RectOf(text), {0.5f, 1.0f}, offset);
  text->color = kInk;
  text->raycastTarget = false;
  return text;
}

// A heading over one row of icons, and the row's parent below it.
engine::Transform* Row(GameObject* detail, const std::string& name, float top, engine::Text** heading) {
  *heading = Label(detail, name + "Heading", 30, {kDetailWidth - 40.0f, 44.0f}, {0.0f, -top}, engine::TextAnchor::MiddleLeft);
  engine::RectTransform* row = UiBuilder::CreateRect(detail, name + "Row", {kDetailWidth - 40.0f, 110.0f});
  UiBuilder::Place(row, {0.5f, 1.0f}, {0.0f, -top - 50.0f});
  return row;
}

}  // namespace

QuestBookUI* QuestPageLayout::Build(GameObject* page) {
  auto* ui = page->AddComponent<QuestBookUI>();
  engine::RectTransform* list = UiBuilder::CreateRect(page, "List", {kEntryWidth, 1300.0f});
  UiBuilder::Place(list, {0.0f, 1.0f}, {10.0f, 0.0f});
  ui->m_buttonRoot = list;

  engine::Image* detailBox = UiBuilder::CreateImage(page, "Detail", kPaper, {kDetailWidth, 1300.0f});
  FramePicture::Dress(detailBox, "panel_card", kPaper);
  UiBuilder::Place(UiBuilder::RectOf(detailBox), {0.0f, 1.0f}, {kDetailLeft, 0.0f});
  GameObject* detail = detailBox->gameObject();
  // The detail half fills itself through its view, working on the page's objects built here.
  ui->m_detail = detail->AddComponent<QuestDetailView>();
  ui->m_detail->m_page = ui;
  // In the top corner, clear of the figure.
  ui->m_questRibbonText = Label(detail, "Ribbon", 32, {200.0f, 50.0f}, {0.0f, 0.0f}, engine::TextAnchor::MiddleLeft);
  UiBuilder::Place(UiBuilder::RectOf(ui->m_questRibbonText.get()), {0.0f, 1.0f}, {24.0f, -20.0f});
  ui->m_questRibbonText->color = Constant::g_colMain;

  engine::RectTransform* figure = UiBuilder::CreateRect(detail, "Figure", {260.0f, 260.0f});
  UiBuilder::Place(figure, {0.5f, 1.0f}, {0.0f, -330.0f});
  // A figure stands on its pivot.
  figure->setPivot({0.5f, 0.0f});
  ui->m_spine = figure->gameObject()->AddComponent<engine::SkeletonGraphic>();
  ui->m_spine->raycastTarget = false;
  engine::RectTransform* eventFigure = UiBuilder::CreateRect(detail, "EventFigure", {260.0f, 260.0f});
  UiBuilder::Place(eventFigure, {0.5f, 1.0f}, {0.0f, -330.0f});
  // A figure stands on its pivot.
  eventFigure->setPivot({0.5f, 0.0f});
  ui->m_eventSpine = eventFigure->gameObject()->AddComponent<engine::SkeletonGraphic>();
  ui->m_eventSpine->raycastTarget = false;
  eventFigure->gameObject()->SetActive(false);

  // Two lines for a long title (a money goal in Japanese).
  ui->m_titleText = Label(detail, "Title", 36, {kDetailWidth - 40.0f, 96.0f}, {0.0f, -336.0f}, engine::TextAnchor::MiddleCenter);
  ui->m_contextText = Label(detail, "Context", 28, {kDetailWidth - 50.0f, 130.0f}, {0.0f, -440.0f}, engine::TextAnchor::UpperCenter);

  engine::Text* giveHeading = nullptr;
  ui->m_giveItemRoot = Row(detail, "Give", 580.0f, &giveHeading);
  giveHeading->text = Text("quest_page_give");
  ui->m_giveItemIcon = giveHeading->gameObject();
  engine::Text* needHeading = nullptr;
  ui->m_needItemRoot = Row(detail, "Need", 750.0f, &needHeading);
  ui->m_needItemText = needHeading;
  engine::Text* gainHeading = nullptr;
  ui->m_gainItemRoot = Row(detail, "Gain", 920.0f, &gainHeading);
  ui->m_rewardItemText = gainHeading;

  // The drawn how-to disc, its question mark on it; the text mark stays for the screen to find, hidden.
  engine::Image* howto = UiBuilder::CreateImage(detail, "BtnHowTo", engine::Resources::GetSprite("UI", "btn_howto"), {70.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(howto), {1.0f, 1.0f}, {-16.0f, -16.0f});
  engine::Text* mark = UiBuilder::CreateText(howto->gameObject(), "Text", "?", 44, engine::TextAnchor::MiddleCenter, {70.0f, 70.0f});
  mark->color = Color::white();
  mark->raycastTarget = false;
  mark->gameObject()->SetActive(false);
  auto* howtoButton = howto->gameObject()->AddComponent<engine::Button>();
  howtoButton->targetGraphic = howto;
  howtoButton->onClick.AddListener([ui] { ui->OnClick_HowTo(); });
  ui->m_howtoButton = howto->gameObject();

  engine::Image* chat = UiBuilder::CreateImage(detail, "GiveItemChat", Color::white(), {kDetailWidth - 60.0f, 90.0f});
  FramePicture::Dress(chat, "speech_frame");
  UiBuilder::Place(UiBuilder::RectOf(chat), {0.5f, 1.0f}, {0.0f, -490.0f});
  chat->gameObject()->SetActive(false);
  ui->m_giveItemChat = chat->gameObject();

  ButtonPopup* action = ButtonPopup::Layout(detail, "BtnAction", {480.0f, 130.0f});
  // The longest label ("give up" in Japanese) fits on one line, and the reroll's ad icon sits clear of
  // its label (seven Japanese letters, centred, start right of the icon's 108).
  action->m_text->fontSize = 34;
  UiBuilder::Place(UiBuilder::RectOf(action->m_imageIcon.get()), {0.0f, 0.5f}, {12.0f, 0.0f});
  UiBuilder::Place(UiBuilder::RectOf(action), {0.5f, 0.0f}, {0.0f, 40.0f});
  action->onClick.AddListener([ui] { ui->OnClick(); });
  ui->m_button = action;

  // Over everything below the figure when there is no quest to show.
  engine::Image* cover = UiBuilder::CreateImage(detail, "Cover", kPaper, {kDetailWidth, 950.0f});
  FramePicture::Dress(cover, "panel_card", kPaper);
  UiBuilder::Place(UiBuilder::RectOf(cover), {0.5f, 0.0f}, {0.0f, 0.0f});
  ui->m_coverText = Label(cover->gameObject(), "Text", 32, {kDetailWidth - 60.0f, 300.0f}, {0.0f, -200.0f},
                          engine::TextAnchor::UpperCenter);
  cover->gameObject()->SetActive(false);
  ui->m_cover = cover->gameObject();
  return ui;
}

ButtonQuest* QuestPageLayout::Entry(QuestBookUI* page, int index) {
  return ButtonQuest::Layout(page->m_buttonRoot->gameObject(), "Quest" + std::to_string(index), {kEntryWidth, kEntryHeight}, page);
}

Item_Quest* QuestPageLayout::Icon(engine::Transform* row, int index) {
  Item_Quest* icon = Item_Quest::Layout(row->gameObject(), "Item" + std::to_string(index));
  icon->transform()->setLocalScale({0.5f, 0.5f, 0.8f});
  return icon;
}

void QuestPageLayout::PlaceEntries(engine::Transform* root) {
  if (!root) return;
  int row = 0;
  for (int i = 0; i < root->childCount(); ++i) {
    GameObject* entry = root->GetChild(i)->gameObject();
    if (entry->destroyPending()) continue;
    UiBuilder::Place(UiBuilder::RectOf(entry), {0.5f, 1.0f}, {0.0f, -(kEntryHeight + kEntryGap) * static_cast<float>(row++)});
  }
}

namespace {
// Read at the rows' half scale, as 26-point type.
constexpr int kRowCountSize = 52;
}  // namespace

void QuestPageLayout::PlaceRows(QuestBookUI* page) {
  for (engine::Transform* row : {page->m_giveItemRoot, page->m_needItemRoot, page->m_gainItemRoot}) {
    if (!row) continue;
    int placed = 0;
    for (int i = 0; i < row->childCount(); ++i) {
      GameObject* icon = row->GetChild(i)->gameObject();
      if (icon->destroyPending()) continue;
      // The icon's own scale was set by its kind; the row shows every icon at one size.
      icon->transform()->setLocalScale({0.5f, 0.5f, 0.8f});
      UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 0.5f}, {60.0f + kIconSpacing * static_cast<float>(placed++), 0.0f});
      // At half size the icon's count was set too small to read: it is laid out larger to read as the
      // headings do.
      if (auto* item = icon->GetComponent<Item_Quest>(); item && item->m_textCount) item->m_textCount->fontSize = kRowCountSize;
    }
  }
}

}  // namespace game
