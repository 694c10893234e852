#include "game/story/CutScene_Page.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/data/TableReader.h"
#include "game/widgets/FramePicture.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::UiBuilder;

constexpr engine::Vector2 kPageSize{960.0f, 1280.0f};
// The pictures of a page end a little over a quarter of its height above its foot; the caption panel
// fills that strip with a margin on each side.
constexpr engine::Vector2 kCaptionSize{920.0f, 300.0f};
constexpr float kCaptionMargin = 16.0f;
// The panel's drawn edge, which the words keep inside.
constexpr float kCaptionInset = 30.0f;
const engine::Color kCaptionFallback{1.0f, 0.97f, 0.9f, 1.0f};

TextAnchor Alignment(const std::string& w, const std::string& h) {
  const int col = w == "1" ? 0 : (w == "3" ? 2 : 1);
  if (h == "1") return std::array{TextAnchor::UpperLeft, TextAnchor::UpperCenter, TextAnchor::UpperRight}[col];
  if (h == "3") return std::array{TextAnchor::LowerLeft, TextAnchor::LowerCenter, TextAnchor::LowerRight}[col];
  return std::array{TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight}[col];
}

}  // namespace

CutScene_Page* CutScene_Page::Create(engine::GameObject* panel, int number) {
  engine::Image* image = UiBuilder::CreateImage(panel, "Page" + std::to_string(number), engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, kPageSize);
  image->raycastTarget = false;
  auto* page = image->gameObject()->AddComponent<CutScene_Page>();
  page->m_image = image;
  // The captions of a story page share one drawn panel in the strip the pictures leave free at the
  // page's foot.
  engine::Image* captions = FramePicture::Create(image->gameObject(), "Captions", "caption_panel", kCaptionSize, kCaptionFallback);
  captions->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(captions), {0.5f, 0.0f}, {0.0f, kCaptionMargin});
  page->m_captions = captions->gameObject();
  for (int i = 0; i < 4; ++i) {
    engine::Text* text = UiBuilder::CreateText(image->gameObject(), "Text" + std::to_string(i + 1), "", static_cast<int>(kDefaultFontSize),
                                               TextAnchor::MiddleCenter, {kCaptionSize.x - 60.0f, 120.0f});
    text->color = engine::Color{0.15f, 0.1f, 0.08f, 1.0f};
    text->raycastTarget = false;
    page->m_texts[static_cast<size_t>(i)] = text;
  }
  return page;
}

std::vector<CutScene_Page::Line> CutScene_Page::CaptionLines(int count) {
  std::vector<Line> lines;
  if (count <= 0) return lines;
  // Page coordinates from its centre: the panel's inside less its drawn edge, cut into equal rows.
  const float top = -kPageSize.y * 0.5f + kCaptionMargin + kCaptionSize.y - kCaptionInset;
  const float height = (kCaptionSize.y - 2.0f * kCaptionInset) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) lines.push_back({top - height * (static_cast<float>(i) + 0.5f), height});
  return lines;
}

void CutScene_Page::Init(const std::array<std::string, 4>& strContext, const std::string& strImgName,
                         const std::vector<CutSceneManager::TextPosition>* textPos, bool isHana, bool isTitle) {
  gameObject()->SetActive(true);
  using ATLAS = ResourceManager::ATLAS;
  if (m_image) m_image->sprite = ResourceManager::instance()->Get_Sprite(isHana ? ATLAS::HanaStory : ATLAS::Story, strImgName);

  engine::Vector2 pagePos{0.0f, 0.0f};
  struct Slot {
    bool placed = false;
    engine::Vector3 pos{};
    TextAnchor align = TextAnchor::MiddleCenter;
    float size = kDefaultFontSize;
  };
  std::array<Slot, 4> slots{};
  if (textPos) {
    for (const CutSceneManager::TextPosition& p : *textPos) {
      if (p.m_textCode == "Image") {
        pagePos = {p.m_pos.x, p.m_pos.y};
        continue;
      }
      const std::optional<int> n = TableReader::WholeNumber(p.m_textCode);
      if (!n || *n < 1 || *n > 4) continue;
      Slot& slot = slots[static_cast<size_t>(*n - 1)];
      slot.placed = true;
      slot.pos = p.m_pos;
      slot.align = Alignment(p.m_alignmentW, p.m_alignmentH);
      slot.size = p.m_fontSize == 0.0f ? kDefaultFontSize : p.m_fontSize;
    }
  }
  if (auto* rt = UiBuilder::RectOf(gameObject())) rt->setAnchoredPosition(pagePos);

  int shown = 0;
  for (const std::string& line : strContext) shown += line.empty() ? 0 : 1;
  // A title page writes its words where the table puts them, on the title picture's own card; a story
  // page lays them out one under the other on its caption panel, clear of the pictures.
  if (m_captions) m_captions->SetActive(!isTitle && shown > 0);
  const std::vector<Line> lines = CaptionLines(shown);
  size_t row = 0;
  for (size_t i = 0; i < 4; ++i) {
    engine::Text* field = m_texts[i].get();
    if (!field) continue;
    if (strContext[i].empty()) {
      field->gameObject()->SetActive(false);
      continue;
    }
    field->gameObject()->SetActive(true);
    field->text = strContext[i];
    field->alignment = slots[i].placed ? slots[i].align : TextAnchor::MiddleCenter;
    field->fontSize = static_cast<int>(slots[i].placed ? slots[i].size : kDefaultFontSize + 10.0f);
    engine::RectTransform* rt = UiBuilder::RectOf(field);
    if (isTitle) {
      rt->setSizeDelta({kCaptionSize.x - 60.0f, 120.0f});
      rt->setAnchoredPosition({slots[i].pos.x, slots[i].pos.y});
    } else {
      rt->setSizeDelta({kCaptionSize.x - 60.0f, lines[row].height});
      rt->setAnchoredPosition({0.0f, lines[row].y});
      ++row;
    }
  }
}

}  // namespace game
