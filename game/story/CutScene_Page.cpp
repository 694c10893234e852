/*
 * Builds one comic page out of UI parts and fills it on demand: a full-size picture with four text
 * cards as its children. Create makes the parts once, with empty texts. Init then swaps the
 * picture, moves the page and its cards by the layout rows and hides each card that has no words.
 * Since the cards hang under the picture, moving the page carries them along.
 */
#include "game/story/CutScene_Page.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextStyle.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/data/TableReader.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::UiBuilder;

constexpr engine::Vector2 kPageSize{960.0f, 1280.0f};

// "1" and "3" are the two ends of each axis, and any other string, an empty one included, falls to
// the middle: w "3" with h "1" picks column 2 of the upper row, UpperRight, while two empty
// strings give MiddleCenter.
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
  // The four fields stand one under the other on a plain page; the layout table moves them.
  for (int i = 0; i < 4; ++i) {
    // A paper card, a little see-through, so the page's scene shows round the words.
    engine::Image* band = UiBuilder::CreateImage(image->gameObject(), "Band" + std::to_string(i + 1),
                                                 engine::Resources::GetSprite("UI", "panel_card"), {900.0f, 130.0f});
    band->type = engine::Image::Type::Sliced;
    band->color = engine::Color{1.0f, 1.0f, 1.0f, 0.9f};
    // The offsets run 560, 410, 260 and 110; with cards 130 high, 20 units stay free between
    // neighbours.
    UiBuilder::Place(UiBuilder::RectOf(band), {0.5f, 0.0f}, {0.0f, 560.0f - 150.0f * static_cast<float>(i)});
    band->raycastTarget = false;
    engine::Text* text = UiBuilder::CreateText(band->gameObject(), "Text", "", static_cast<int>(kDefaultFontSize) + 10,
                                               TextAnchor::MiddleCenter, {880.0f, 120.0f});
    text->color = engine::Color{0.15f, 0.1f, 0.08f, 1.0f};
    text->raycastTarget = false;
    page->m_texts[static_cast<size_t>(i)] = text;
  }
  return page;
}

void CutScene_Page::Init(const std::array<std::string, 4>& strContext, const std::string& strImgName,
                         const std::vector<CutSceneManager::TextPosition>* textPos, bool isHana) {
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
  // The rows are gathered into slots before any field is touched, so their order in the table does
  // not matter, except that a later row for the same text replaces an earlier one. A null table
  // leaves all four slots unplaced.
  if (textPos) {
    for (const CutSceneManager::TextPosition& p : *textPos) {
      if (p.m_textCode == "Image") {
        pagePos = {p.m_pos.x, p.m_pos.y};
        continue;
      }
      const std::optional<int> n = TableReader::WholeNumber(p.m_textCode);
      // Text codes count from 1 and slots from 0, so "4" fills slots[3]; a code that is no number
      // or lies outside 1 to 4 is skipped.
      if (!n || *n < 1 || *n > 4) continue;
      Slot& slot = slots[static_cast<size_t>(*n - 1)];
      slot.placed = true;
      slot.pos = p.m_pos;
      slot.align = Alignment(p.m_alignmentW, p.m_alignmentH);
      slot.size = p.m_fontSize == 0.0f ? kDefaultFontSize : p.m_fontSize;
    }
  }
  // Set even without an "Image" row: pagePos is then the origin, which undoes an offset left by an
  // earlier Init.
  if (auto* rt = UiBuilder::RectOf(gameObject())) rt->setAnchoredPosition(pagePos);

  for (size_t i = 0; i < 4; ++i) {
    engine::Text* field = m_texts[i].get();
    if (!field) continue;
    engine::GameObject* band = field->transform()->parent()->gameObject();
    if (strContext[i].empty()) {
      // The whole card goes, not just its words, so no blank card covers the picture.
      band->SetActive(false);
      continue;
    }
    band->SetActive(true);
    field->text = strContext[i];
    if (!slots[i].placed) continue;
    band->transform()->setLocalPosition(slots[i].pos);
    field->alignment = slots[i].align;
    field->fontSize = static_cast<int>(slots[i].size);
  }
}

}  // namespace game
