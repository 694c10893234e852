/*
 * Shows one customer's figure, name, long text and talk history in a popup that Layout builds once
 * and leaves hidden. DesplayCustomerInfo fills the header and calls Init_TalkHistroy, which throws
 * away the old boxes, clones one box per chapter into the story or chat section, and ends with
 * Arrange to place everything. m_chatBoxList tracks the clones so the next call can remove them.
 * Closing just hides the popup; its content stays until the next customer is shown.
 */
#include "game/story/CustomerPopupUI.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/data/DataBaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/story/StoryChatBox.h"
#include "game/story/StoryManager.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/FramePicture.h"

namespace game {

namespace {

using engine::GameObject;
using engine::UiBuilder;

constexpr engine::Color kPaper{0.99f, 0.96f, 0.9f, 1.0f};
constexpr engine::Color kFrame{0.93f, 0.88f, 0.8f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.18f, 0.12f, 1.0f};
constexpr float kFigureWidth = 300.0f;
constexpr float kHeaderHeight = 440.0f;
constexpr float kGap = 18.0f;
constexpr float kRibbonHeight = 70.0f;

// An empty column as wide as a chat box, hung from the top centre; its height starts at 0 and is
// set by Arrange once the boxes are known.
GameObject* Section(GameObject* parent, const std::string& name) {
  engine::RectTransform* rt = UiBuilder::CreateRect(parent, name, {StoryChatBox::kWidth, 0.0f});
  UiBuilder::Place(rt, {0.5f, 1.0f});
  rt->setPivot({0.5f, 1.0f});
  return rt->gameObject();
}

}  // namespace

CustomerPopupUI* CustomerPopupUI::Layout(GameObject* parent, engine::Vector2 size) {
  engine::Image* card = UiBuilder::CreatePanel(parent, "CustomerPopup", size, kPaper);
  UiBuilder::Fill(UiBuilder::RectOf(card));
  GameObject* go = card->gameObject();
  auto* popup = go->AddComponent<CustomerPopupUI>();

  // The still figure on a frame at the upper left.
  engine::Image* frame = UiBuilder::CreateImage(go, "FigureFrame", kFrame, {kFigureWidth, kHeaderHeight - 40.0f});
  FramePicture::Dress(frame, "panel_card", kFrame);
  UiBuilder::Place(UiBuilder::RectOf(frame), {0.0f, 1.0f}, {20.0f, -20.0f});
  GameObject* figure = UiBuilder::CreateRect(frame->gameObject(), "Spine", {kFigureWidth, kHeaderHeight - 40.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(figure), {0.5f, 0.0f}, {0.0f, 10.0f});
  auto* spine = figure->AddComponent<engine::SkeletonGraphic>();
  spine->raycastTarget = false;
  popup->m_spine = spine;

  const float textLeft = kFigureWidth + 50.0f;
  // The name stops 130 before the right edge to leave room for the close button, 90 wide and 20
  // in. For a page 1000 wide: 1000 - 350 - 130 = 520.
  const float textWidth = size.x - textLeft - 130.0f;
  popup->m_titleText = UiBuilder::CreateText(go, "Name", "", 50, engine::TextAnchor::MiddleLeft, {textWidth, 80.0f});
  popup->m_titleText->color = kInk;
  popup->m_titleText->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(popup->m_titleText.get()), {0.0f, 1.0f}, {textLeft, -30.0f});
  popup->m_detailText = UiBuilder::CreateText(go, "Detail", "", 30, engine::TextAnchor::UpperLeft,
                                              {size.x - textLeft - 30.0f, kHeaderHeight - 140.0f});
  popup->m_detailText->color = kInk;
  UiBuilder::Place(UiBuilder::RectOf(popup->m_detailText.get()), {0.0f, 1.0f}, {textLeft, -125.0f});

  engine::Button* close = UiBuilder::CreateButton(go, "BtnClose", "X", {90.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-20.0f, -20.0f});
  CloseButton::Restyle(close);
  close->onClick.AddListener([go] {
    SoundManager::instance()->Play_Audio("sfx_button1");
    go->SetActive(false);
  });

  // The talk history scrolls under the header.
  const engine::Vector2 viewSize{size.x - 40.0f, size.y - kHeaderHeight - 20.0f};
  // The view takes what the header leaves: a popup 1400 high gives 1400 - 440 - 20 = 940, lifted
  // 20 off the bottom edge.
  engine::Image* view = UiBuilder::CreatePanel(go, "History", viewSize, kFrame);
  UiBuilder::Place(UiBuilder::RectOf(view), {0.5f, 0.0f}, {0.0f, 20.0f});
  view->gameObject()->AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  engine::RectTransform* content = UiBuilder::CreateRect(view->gameObject(), "Content", {viewSize.x, viewSize.y});
  UiBuilder::Place(content, {0.5f, 1.0f});
  content->setPivot({0.5f, 1.0f});
  scroll->setContent(content);
  popup->m_content = content->gameObject();

  popup->m_chatBoxRoot_Story = Section(content->gameObject(), "StoryRoot");
  popup->m_chatRibbon = UiBuilder::CreateText(content->gameObject(), "ChatRibbon", "", 38, engine::TextAnchor::MiddleCenter,
                                              {viewSize.x - 40.0f, kRibbonHeight});
  popup->m_chatRibbon->color = kInk;
  popup->m_chatRibbon->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(popup->m_chatRibbon.get()), {0.5f, 1.0f});
  popup->m_chatBoxRoot_Chat = Section(content->gameObject(), "ChatRoot");
  // The box template sits directly in the content, not in a section, so Arrange, which walks the
  // sections' children, does not count it.
  popup->m_chatBox = StoryChatBox::Layout(content->gameObject(), "ChatBox");

  go->SetActive(false);
  return popup;
}

void CustomerPopupUI::DesplayCustomerInfo(const CustomerInfo& info) {
  m_info = info;
  if (m_spine) {
    ResourceManager::SkeletonPtr data = ResourceManager::instance()->Get_CustomerSpine(info.m_customerCode);
    // A customer without a skeleton gets an empty name and the graphic is still initialised, so
    // the previous customer's data name does not linger.
    m_spine->skeletonDataName = data ? data->name() : std::string();
    m_spine->timeScale = 0.0f;
    m_spine->Initialize(true);
    // A still first pose of the idle animation.
    m_spine->SetAnimationName(info.m_customerCode == "hana" ? "S_idle" : "idle", false);
  }
  if (m_titleText) m_titleText->text = info.m_strName;
  if (m_detailText) m_detailText->text = info.m_strDetailText;
  Init_TalkHistroy(info.m_customerCode);
}

void CustomerPopupUI::Init_TalkHistroy(const std::string& customerName) {
  Clear_ChatBox();
  DataBaseManager* db = DataBaseManager::instance();
  StoryManager* stories = StoryManager::instance();
  if (m_chatRibbon) {
    m_chatRibbon->text = PopupManager::instance()->GetOutputContext("system_0306");
    m_chatRibbon->gameObject()->SetActive(true);
  }
  // Only the box right after the unbroken run of open chapters lists what it needs.
  bool allOpenSoFar = true;
  // Counts empty chapter entries too, so a box keeps its place in the table: for a, empty, c the
  // boxes are numbered 1 and 3.
  int n = 0;
  for (const std::string& chapter : db->Get_Chapters(customerName)) {
    ++n;
    if (chapter.empty()) continue;
    const bool open = stories->IsOpen(customerName, chapter);
    // For open, open, closed, closed the last argument is false, false, true, false. A chapter
    // open after a closed one does not restart the run.
    InitChatBox(n, m_chatBox.get(), customerName, chapter, open, !open && allOpenSoFar);
    if (!open) allOpenSoFar = false;
  }
  const std::vector<std::string> chats = db->Get_Chapters_Chat(customerName);
  // Without chats the heading goes too; this comes before Arrange, which gives no room to a hidden
  // heading.
  if (chats.empty() && m_chatRibbon) m_chatRibbon->gameObject()->SetActive(false);
  for (const std::string& chapter : chats) {
    if (chapter.empty()) continue;
    const bool open = stories->IsOpen_Chat(customerName, chapter);
    // Chats do not depend on their order: the display flag is set for each closed one.
    InitChatBox_Chat(m_chatBox.get(), customerName, chapter, open, !open);
  }
  // Comes last, because it reads the heights of boxes already filled by Init and Init_Chat.
  Arrange();
}

void CustomerPopupUI::Clear_ChatBox() {
  for (const engine::Ref<StoryChatBox>& box : m_chatBoxList) {
    if (box) GameObject::Destroy(box->gameObject());
  }
  m_chatBoxList.clear();
}

StoryChatBox* CustomerPopupUI::CloneBox(StoryChatBox* chatBoxObj, GameObject* root) {
  if (!chatBoxObj || !root) return nullptr;
  GameObject* copy = GameObject::Instantiate(chatBoxObj->gameObject(), root->transform());
  copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  return copy->GetComponent<StoryChatBox>();
}

void CustomerPopupUI::InitChatBox(int num, StoryChatBox* chatBoxObj, const std::string& customerName, const std::string& chapterName,
                                  bool isOpen, bool isDisplay) {
  StoryChatBox* box = CloneBox(chatBoxObj, m_chatBoxRoot_Story.get());
  if (!box) return;
  // Arrange skips inactive boxes, so a clone that stayed hidden would get no place.
  box->gameObject()->SetActive(true);
  box->Init(num, customerName, chapterName, isOpen, isDisplay);
  m_chatBoxList.emplace_back(box);
}

void CustomerPopupUI::InitChatBox_Chat(StoryChatBox* chatBoxObj, const std::string& customerName, const std::string& chapterName,
                                       bool isOpen, bool isDisplay) {
  StoryChatBox* box = CloneBox(chatBoxObj, m_chatBoxRoot_Chat.get());
  if (!box) return;
  box->gameObject()->SetActive(true);
  box->Init_Chat(customerName, chapterName, isOpen, isDisplay);
  m_chatBoxList.emplace_back(box);
}

// Traced with boxes of 100 and 150 in the story section: y starts at -18, the section grows to 118
// + 168 = 286 and y falls to -304. The heading goes at -314 and takes 90, so y is -394. One chat
// box of 100 takes 118, y becomes -512 and the content is 512 + 18 = 530 high.
void CustomerPopupUI::Arrange() {
  if (!m_content) return;
  float y = -kGap;
  // y is captured by reference, so the second call goes on where the first section and the heading
  // ended.
  auto stack = [&y](GameObject* root) {
    if (!root) return;
    float inner = 0.0f;
    engine::RectTransform* rt = UiBuilder::RectOf(root);
    rt->setAnchoredPosition({0.0f, y});
    for (int i = 0; i < root->transform()->childCount(); ++i) {
      GameObject* child = root->transform()->GetChild(i)->gameObject();
      auto* box = child->GetComponent<StoryChatBox>();
      // Boxes that Clear_ChatBox has just destroyed can still be children here; counting them
      // would leave holes above the new ones.
      if (!box || child->destroyPending() || !child->activeSelf()) continue;
      engine::RectTransform* boxRect = UiBuilder::RectOf(child);
      UiBuilder::Place(boxRect, {0.5f, 1.0f}, {0.0f, -inner});
      boxRect->setPivot({0.5f, 1.0f});
      inner += box->Height() + kGap;
    }
    rt->setSizeDelta({StoryChatBox::kWidth, inner});
    y -= inner;
  };
  stack(m_chatBoxRoot_Story.get());
  if (m_chatRibbon && m_chatRibbon->gameObject()->activeSelf()) {
    UiBuilder::RectOf(m_chatRibbon.get())->setAnchoredPosition({0.0f, y - 10.0f});
    y -= kRibbonHeight + 20.0f;
  }
  stack(m_chatBoxRoot_Chat.get());
  engine::RectTransform* content = UiBuilder::RectOf(m_content.get());
  content->setSizeDelta({content->sizeDelta().x, -y + kGap});
  // Back to the top, as the history of the last customer may have been scrolled down.
  content->setAnchoredPosition({0.0f, 0.0f});
}

}  // namespace game
