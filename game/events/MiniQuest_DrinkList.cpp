/*
 * Builds and fills an overlay that lists up to nine teas made with one theme item. Layout creates
 * the whole tree once, hidden and with empty texts, and Initalize fills it at each opening from
 * the kitchen's recipes for that material. A tap on the dimmed background calls Close, which
 * merely deactivates the object; the opener's callback runs from OnDisable.
 */
#include "game/events/MiniQuest_DrinkList.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/events/MiniQuestController.h"
#include "game/hall/AreaManager.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::Color;
using engine::UiBuilder;

MiniQuest_DrinkList* MiniQuest_DrinkList::Layout(engine::GameObject* parent) {
  engine::RectTransform* rt = UiBuilder::CreateRect(parent, "DrinkList", {1080.0f, 1920.0f});
  engine::GameObject* go = rt->gameObject();
  auto* list = go->AddComponent<MiniQuest_DrinkList>();
  engine::Image* dim = UiBuilder::CreateImage(go, "LightBox", Color{0.0f, 0.0f, 0.0f, 0.4f}, {1080.0f, 1920.0f});
  auto* close = dim->gameObject()->AddComponent<engine::Button>();
  // The raw pointer holds because the button sits on a child of the list's own object.
  close->onClick.AddListener([list] { list->Close(); });
  list->m_lightBox = dim->gameObject();
  engine::Image* card = UiBuilder::CreateImage(go, "Card", Color{1.0f, 0.98f, 0.94f, 1.0f}, {860.0f, 980.0f});
  FramePicture::Dress(card, "popup_bg");
  list->m_title = UiBuilder::CreateText(card->gameObject(), "Title", "", 38, engine::TextAnchor::MiddleCenter, {780.0f, 80.0f});
  list->m_title->color = Color{0.35f, 0.27f, 0.23f, 1.0f};
  UiBuilder::Place(UiBuilder::RectOf(list->m_title.get()), {0.5f, 1.0f}, {0.0f, -62.0f});
  for (int i = 0; i < kCells; ++i) {
    engine::RectTransform* cell = UiBuilder::CreateRect(card->gameObject(), "Drink" + std::to_string(i), {240.0f, 250.0f});
    // Three columns 260 apart and rows 255 apart, measured from the top centre of the card: cell 4
    // has column 1 and row 1, so it lands at x = 0, y = -460.
    UiBuilder::Place(cell, {0.5f, 1.0f}, {-260.0f + 260.0f * static_cast<float>(i % 3), -205.0f - 255.0f * static_cast<float>(i / 3)});
    Drink drink;
    drink.m_cell = cell->gameObject();
    drink.m_tea = UiBuilder::CreateImage(cell->gameObject(), "Tea", Color::white(), {170.0f, 170.0f});
    UiBuilder::Place(UiBuilder::RectOf(drink.m_tea.get()), {0.5f, 1.0f}, {0.0f, -5.0f});
    // Two lines under the tea, for the longer Japanese names.
    drink.m_name = UiBuilder::CreateText(cell->gameObject(), "Name", "", 24, engine::TextAnchor::MiddleCenter, {250.0f, 72.0f});
    drink.m_name->color = Color{0.35f, 0.27f, 0.23f, 1.0f};
    UiBuilder::Place(UiBuilder::RectOf(drink.m_name.get()), {0.5f, 0.0f}, {0.0f, 0.0f});
    cell->gameObject()->SetActive(false);
    list->m_drinks.push_back(drink);
  }
  engine::RectTransform* notice = UiBuilder::CreateRect(card->gameObject(), "Notice", {800.0f, 60.0f});
  UiBuilder::Place(notice, {0.5f, 0.0f}, {0.0f, 30.0f});
  list->m_noticeParent = notice->gameObject();
  list->m_notice = UiBuilder::CreateText(notice->gameObject(), "Text", "", 26, engine::TextAnchor::MiddleCenter, {800.0f, 60.0f});
  list->m_notice->color = Color{0.55f, 0.42f, 0.36f, 1.0f};
  // Hidden until Initalize; m_end is still empty here, which OnDisable checks for.
  go->SetActive(false);
  return list;
}

void MiniQuest_DrinkList::Drink::Initalize(int itemCode) {
  const ItemManager::ItemInfo* tea = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (m_cell) m_cell->SetActive(true);
  if (!tea) return;
  if (m_tea) m_tea->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, tea->m_strMainSpriteName);
  if (m_name) m_name->text = tea->m_strKorName;
}

void MiniQuest_DrinkList::Initalize(const std::string& themeItem, std::function<void()> end) {
  gameObject()->SetActive(true);
  // OnDisable switched the light box off at the last close, so activating the parent alone would
  // not bring it back.
  if (m_lightBox) m_lightBox->SetActive(true);
  m_end = std::move(end);
  PopupManager* popups = PopupManager::instance();
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(themeItem);
  if (m_title) m_title->text = TextFormat::Format(popups->GetOutputContext("system_0623"), {item ? item->m_strKorName : std::string()});
  // Cells are reused between openings: after seven teas, a list of four would otherwise still show
  // three old ones.
  for (Drink& drink : m_drinks)
    if (drink.m_cell) drink.m_cell->SetActive(false);
  Area* area = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Kitchen);
  auto* kitchen = area ? dynamic_cast<Area_Kitchen*>(area) : nullptr;
  // Without a kitchen, or without a list for this item, teas is empty and the overlay opens with
  // its title and no cells.
  const std::vector<int> teas = kitchen ? kitchen->Get_ItemList_Material(themeItem).value_or(std::vector<int>{}) : std::vector<int>{};
  for (size_t i = 0; i < teas.size() && i < m_drinks.size(); ++i) m_drinks[i].Initalize(teas[i]);
  // The 9 matches kCells, and the two must change together: twelve teas fill nine cells and show
  // the notice, exactly nine leave it hidden.
  if (m_noticeParent) m_noticeParent->SetActive(teas.size() > 9);
  if (m_notice) m_notice->text = popups->GetOutputContext("system_0646");
}

void MiniQuest_DrinkList::Close() { gameObject()->SetActive(false); }

void MiniQuest_DrinkList::OnDisable() {
  // Notifying here rather than in Close also covers a disable that does not go through Close.
  if (m_end) m_end();
  if (m_lightBox) m_lightBox->SetActive(false);
}

}  // namespace game
