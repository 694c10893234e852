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
const char* kCategoryNames[UI_DollAccShop::kTypeCount] = {"system_0136", "system_0366", "system_0367", "system_0368"};
}  // namespace

std::string UI_DollAccShop_Percent::PercentText(float percent) { return TextFormat::FormatValue(percent, "0.#####"); }

void UI_DollAccShop_Percent::Set_PercentPage(UI_DollAccShop::TYPE type) {
  gameObject()->SetActive(true);
  Clear_Text();
  if (m_contextText) m_contextText->text = PopupManager::instance()->GetOutputContext(kCategoryNames[static_cast<int>(type)]);
  for (int rank = 0; rank < DollAccDraw::kRankCount; ++rank) Set_RateList(type, static_cast<UI_DollAccShop::RATE>(rank));
}

void UI_DollAccShop_Percent::Set_RateList(UI_DollAccShop::TYPE type, UI_DollAccShop::RATE rank) {
  auto* screen = gameObject()->GetComponentInParent<UI_DollAccShop>(true);
  if (!screen) return;
  const std::vector<int> codes = screen->Get_RateList(type, rank);
  if (codes.empty()) return;
  const float percent = static_cast<float>(DollAccDraw::kRankPercents[static_cast<int>(rank)]) / static_cast<float>(codes.size());
  for (int code : codes) {
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    Set_RateText(info ? info->m_strKorName : std::to_string(code), percent);
  }
}

void UI_DollAccShop_Percent::Set_RateText(const std::string& name, float percent) {
  if (!m_textObject || !m_textRoot) return;
  engine::GameObject* line = engine::GameObject::Instantiate(m_textObject.get(), m_textRoot->transform());
  line->SetActive(true);
  line->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  engine::UiBuilder::RectOf(line)->setSizeDelta({650.0f, 30.0f});
  if (auto* text = line->GetComponent<engine::Text>()) text->text = name + " : " + PercentText(percent) + "%";
  m_textObjectList.emplace_back(line);
}

void UI_DollAccShop_Percent::Clear_Text() {
  for (auto& line : m_textObjectList) {
    if (line) engine::GameObject::Destroy(line.get());
  }
  m_textObjectList.clear();
}

}  // namespace game
