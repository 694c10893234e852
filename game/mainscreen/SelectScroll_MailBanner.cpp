/*
 * Shows banner pages side by side in a masked strip and slides the row so that one page fills the
 * view. Table rows become PostBannerData, and Initialize makes one page of each entry. The arrow
 * buttons and finished swipes only change m_currentIndex; Update alone moves the row towards that
 * page. Page placing and the slide both count in m_pageWidth, so they must agree on it.
 */
#include "game/mainscreen/SelectScroll_MailBanner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/TableReader.h"
#include "game/mainscreen/UI_PostBanner.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

// A swipe this long (logical pixels) turns the page.
constexpr float kSwipe = 80.0f;
// Share of the remaining way covered per second: at 60 frames a second each frame covers 12/60, or
// a fifth. With 500 left, the row moves 100, then 80, and so slows as it arrives.
constexpr float kGlide = 12.0f;

}  // namespace

SelectScroll_MailBanner* SelectScroll_MailBanner::Layout(GameObject* parent, engine::Vector2 size) {
  GameObject* go = UiBuilder::CreateRect(parent, "SelectScroll_MailBanner", size)->gameObject();
  // The strip takes the drags over its whole area.
  go->AddComponent<engine::Image>()->color = engine::Color::clear();
  auto* strip = go->AddComponent<SelectScroll_MailBanner>();
  // One page is as wide as the strip, so a neighbouring page lies wholly outside the mask at rest.
  strip->m_pageWidth = size.x;
  GameObject* view = UiBuilder::CreateRect(go, "Viewport", size)->gameObject();
  view->AddComponent<engine::RectMask2D>();
  GameObject* root = UiBuilder::CreateRect(view, "Root", size)->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(root), {0.0f, 0.5f});
  // With anchor and pivot both at the left, an anchored x of minus n widths brings page n exactly
  // into view.
  UiBuilder::RectOf(root)->setPivot({0.0f, 0.5f});
  strip->m_root = root;

  engine::Ref<SelectScroll_MailBanner> self(strip);
  // The arrows hang on the strip, not on Root, so they stay put while the pages slide.
  engine::Button* left = UiBuilder::CreateButton(go, "BtnL", "<", {70.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(left), {0.0f, 0.5f}, {40.0f, 0.0f});
  left->onClick.AddListener([self] { if (self) self->OnClick_GotoLeft(); });
  engine::Button* right = UiBuilder::CreateButton(go, "BtnR", ">", {70.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(right), {1.0f, 0.5f}, {-40.0f, 0.0f});
  right->onClick.AddListener([self] { if (self) self->OnClick_GotoRight(); });
  return strip;
}

void SelectScroll_MailBanner::Awake() {
  if (!m_hasData) Load_JsonData();
}

void SelectScroll_MailBanner::Load_JsonData() {
  const std::vector<TableReader::Row>* rows = TableReader::Read(kTable);
  if (!rows) {
    // m_hasData stays false here, so the next Init tries the table again.
    engine::Log::Error(std::string("MailBanner: ") + kTable + " cannot be read");
    return;
  }
  m_bannerData = {};
  for (const TableReader::Row& row : *rows) {
    PostBannerData data = PostBannerData::FromRow(row.cells);
    // Keyed by sprite name: two rows with the same name cannot both become pages.
    m_bannerData.TryAdd(data.spritename, data);
  }
  m_hasData = true;
}

void SelectScroll_MailBanner::Init() {
  if (!m_hasData) Load_JsonData();
  Initialize(m_bannerData);
}

// Rebuilds from nothing. The list is emptied before the first new page is made, because
// Init_Banners takes each page's name and place from the list's size.
void SelectScroll_MailBanner::Initialize(const OrderedDict<PostBannerData>& _listInitiate) {
  for (const engine::Ref<UI_PostBanner>& page : m_itemObjectList) {
    if (page) GameObject::Destroy(page->gameObject());
  }
  m_itemObjectList.clear();
  gameObject()->SetActive(true);
  m_currentIndex = 0;
  for (const auto& [name, data] : _listInitiate) Init_Banners(data);
  if (m_root) UiBuilder::RectOf(m_root.get())->setAnchoredPosition({0.0f, 0.0f});
  // Makes the next Update jump to page 0 instead of gliding there from wherever the row stood.
  m_isCalculate = true;
  m_isButtonClick = false;
}

void SelectScroll_MailBanner::Init_Banners(const PostBannerData& _data) {
  if (!m_root) return;
  UI_PostBanner* page = UI_PostBanner::Layout(m_root.get(), "PostBanner" + std::to_string(m_itemObjectList.size() + 1));
  GameObject* copy = page->gameObject();
  copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  // Each page centred in its own stretch of the row.
  const float x = m_pageWidth * static_cast<float>(m_itemObjectList.size()) + (m_pageWidth - UiBuilder::RectOf(copy)->sizeDelta().x) / 2.0f;
  // With a strip 600 wide and a banner 500 wide, the second page stands at 600 + 50 = 650.
  UiBuilder::Place(UiBuilder::RectOf(copy), {0.0f, 0.5f}, {x, 0.0f});
  page->Init(_data);
  copy->SetActive(true);
  // Added last: until here the list's size is this page's index.
  m_itemObjectList.emplace_back(page);
}

void SelectScroll_MailBanner::Update() {
  if (!m_root) return;
  engine::RectTransform* rt = UiBuilder::RectOf(m_root.get());
  // Moving right through the pages means moving the row left: page 2 at width 600 puts it at
  // -1200.
  const float target = -m_pageWidth * static_cast<float>(m_currentIndex);
  const engine::Vector2 at = rt->anchoredPosition();
  if (m_isCalculate) {
    rt->setAnchoredPosition({target, at.y});
    m_isCalculate = false;
    return;
  }
  // The cap keeps a frame longer than 1/12 second from overshooting the page. Unscaled time keeps
  // the slide going while the game's time is stopped.
  const float step = std::min(1.0f, kGlide * engine::Time::unscaledDeltaTime());
  // Closer than 1, the row snaps to the target; shrinking steps alone would never quite reach it.
  rt->setAnchoredPosition({std::abs(target - at.x) < 1.0f ? target : at.x + (target - at.x) * step, at.y});
}

void SelectScroll_MailBanner::OnClick_GotoRight() {
  if (m_itemObjectList.empty()) return;
  // Wraps round: from the last of 3 pages, (2 + 1) % 3 is 0, and the row glides back across all of
  // them.
  m_currentIndex = (m_currentIndex + 1) % static_cast<int>(m_itemObjectList.size());
  m_isButtonClick = true;
}

void SelectScroll_MailBanner::OnClick_GotoLeft() {
  if (m_itemObjectList.empty()) return;
  const int count = static_cast<int>(m_itemObjectList.size());
  // The count is added first so that stepping back from page 0 stays positive: (0 + 3 - 1) % 3 is
  // 2.
  m_currentIndex = (m_currentIndex + count - 1) % count;
  m_isButtonClick = true;
}

void SelectScroll_MailBanner::OnBeginDrag(engine::PointerEventData& eventData) { m_dragStartX = eventData.position.x; }

// The pages do not follow the finger; only the distance between start and end of the drag counts.
void SelectScroll_MailBanner::OnDrag(engine::PointerEventData&) {}

void SelectScroll_MailBanner::OnEndDrag(engine::PointerEventData& eventData) {
  const float moved = eventData.position.x - m_dragStartX;
  // A drag to the left, a negative distance, brings the next page. Anything shorter than kSwipe
  // either way leaves the page as it is.
  if (moved <= -kSwipe) OnClick_GotoRight();
  if (moved >= kSwipe) OnClick_GotoLeft();
}

}  // namespace game
