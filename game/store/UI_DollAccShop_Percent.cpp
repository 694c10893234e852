/*
 * Splits each rank's percentage evenly among the accessories the parent draw screen lists for it,
 * and writes one text line per accessory. The list of created lines is the shared state: its size
 * names and places the next line, so filling the page for a category starts by clearing it.
 */
#include "game/store/UI_DollAccShop_Percent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/popup/PopupManager.h"
#include "game/store/DollAccDraw.h"

namespace game {

namespace {
constexpr float kLineStep = 42.0f;
// Text keys indexed by the TYPE value, so their order must follow that enum.
const char* kCategoryNames[UI_DollAccShop::kTypeCount] = {"system_0136", "system_0366", "system_0367", "system_0368"};
}  // namespace

std::string UI_DollAccShop_Percent::PercentText(float percent) { return TextFormat::FormatValue(percent, "0.#####"); }

void UI_DollAccShop_Percent::Set_PercentPage(UI_DollAccShop::TYPE type) {
  gameObject()->SetActive(true);
  // Without this, the new category's lines would be placed below those of the last one.
  Clear_Text();
  if (m_contextText) m_contextText->text = PopupManager::instance()->GetOutputContext(kCategoryNames[static_cast<int>(type)]);
  for (int rank = 0; rank < DollAccDraw::kRankCount; ++rank) Set_RateList(type, static_cast<UI_DollAccShop::RATE>(rank));
}

void UI_DollAccShop_Percent::Set_RateList(UI_DollAccShop::TYPE type, UI_DollAccShop::RATE rank) {
  auto* screen = gameObject()->GetComponentInParent<UI_DollAccShop>(true);
  if (!screen) return;
  const std::vector<int> codes = screen->Get_RateList(type, rank);
  // A rank with no accessories adds no line, and leaving here also keeps the division below from
  // dividing by zero.
  if (codes.empty()) return;
  // A rank worth 10 percent with 4 accessories gives each of them 2.5.
  const float percent = static_cast<float>(DollAccDraw::kRankPercents[static_cast<int>(rank)]) / static_cast<float>(codes.size());
  for (int code : codes) {
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    // A code the catalogue doesn't know is listed by its number, so its chance still shows.
    Set_RateText(info ? info->m_strKorName : std::to_string(code), percent);
  }
}

void UI_DollAccShop_Percent::Set_RateText(const std::string& name, float percent) {
  if (!m_textObject || !m_textRoot) return;
  // A new line in the look of the template, one under the other from the top of the box.
  const auto* look = m_textObject->GetComponent<engine::Text>();
  engine::Text* line = engine::UiBuilder::CreateText(m_textRoot.get(), "Line" + std::to_string(m_textObjectList.size()),
                                                     name + " : " + PercentText(percent) + "%", look ? look->fontSize : 22,
                                                     engine::TextAnchor::MiddleLeft, {650.0f, 30.0f});
  if (look) line->color = look->color;
  line->raycastTarget = false;
  engine::RectTransform* rect = engine::UiBuilder::RectOf(line);
  rect->setLocalScale({1.0f, 1.0f, 1.0f});
  rect->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->setPivot({0.5f, 1.0f});
  // The line's top edge hangs from the top of the box: with two lines already listed, the third
  // sits at -84.
  rect->setAnchoredPosition({0.0f, -static_cast<float>(m_textObjectList.size()) * kLineStep});
  m_textObjectList.emplace_back(line->gameObject());
}

void UI_DollAccShop_Percent::Clear_Text() {
  for (auto& line : m_textObjectList) {
    if (line) engine::GameObject::Destroy(line.get());
  }
  m_textObjectList.clear();
}

}  // namespace game
