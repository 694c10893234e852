/*
 * Extends the base filter with one entry for each table row whose season code qualifies. Enabling
 * builds those entries from the table; the four fixed filters go through Apply, which resets the
 * toggles, filters the store's current list and closes the filter box.
 */
#include "game/interior/ButtonFilter_Interior.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Toggle.h"
#include "game/data/TableReader.h"
#include "game/interior/ButtonFilter_Interior_Menu.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"

namespace game {

void ButtonFilter_Interior::RemapReferences(const engine::CloneMap& map) {
  ButtonFilter::RemapReferences(map);
  m_menuObj = map.Map(m_menuObj.get());
  m_menuObjroot = map.Map(m_menuObjroot.get());
  m_seasonButton = map.Map(m_seasonButton.get());
  for (auto& menu : m_menus) menu = map.Map(menu.get());
}

void ButtonFilter_Interior::OnEnable() {
  ButtonFilter::OnEnable();
  Set_Menus();
  // Set_Menus must run first: the season button shows only when there are entries to offer.
  if (m_seasonButton) m_seasonButton->SetActive(!m_menus.empty());
}

void ButtonFilter_Interior::Set_ToggleClear() {
  // Set without notify, so resetting the toggles does not run their change handlers.
  for (engine::Toggle* toggle : {m_everythingToggle.get(), m_somethingHaveToggle.get(), m_somethingHaventToggle.get(), m_somethingUnsaleToggle.get()})
    if (toggle) toggle->SetIsOnWithoutNotify(false);
  for (auto& menu : m_menus)
    if (menu && menu->GetToggle()) menu->GetToggle()->SetIsOnWithoutNotify(false);
}

void ButtonFilter_Interior::InitFilter() {
  // Clearing comes before the base call, so a toggle the base switches on stays on.
  Set_ToggleClear();
  ButtonFilter::InitFilter();
}

void ButtonFilter_Interior::Apply(ShopScroll::FILTER filter) {
  Set_ToggleClear();
  // The filter's value is the index here, so the array order must match ShopScroll::FILTER.
  engine::Toggle* toggles[] = {m_everythingToggle.get(), m_somethingHaveToggle.get(), m_somethingHaventToggle.get(), m_somethingUnsaleToggle.get()};
  if (engine::Toggle* own = toggles[static_cast<int>(filter)]) own->SetIsOnWithoutNotify(true);
  // With no current list, only the toggles and the box change.
  if (engine::GameObject* list = StoreManager::instance()->Get_CurrentSlotScroll()) list->GetComponent<ShopScroll>()->VisibleByFilter(filter);
  if (m_filterBox) m_filterBox->SetActive(false);
}

void ButtonFilter_Interior::Button_Everything() { Apply(ShopScroll::FILTER::EVERYTHING); }
void ButtonFilter_Interior::Button_SomethingHave() { Apply(ShopScroll::FILTER::SOMETHING_HAVE); }
void ButtonFilter_Interior::Button_SomethingHavent() { Apply(ShopScroll::FILTER::SOMETHING_HAVENT); }
void ButtonFilter_Interior::Button_SomethingUnSale() { Apply(ShopScroll::FILTER::SOMETHING_UNSALE); }

void ButtonFilter_Interior::Set_Menus() {
  // Entries are built once; while m_menus is empty, as after an unreadable table or one without a
  // matching season, each enabling tries again.
  if (!m_menus.empty() || !m_menuObj || !m_menuObjroot) return;
  const auto rows = TableReader::Read("JsonSeasonPassVote.json");
  if (!rows) return;
  SeasonPassManager* season = SeasonPassManager::instance();
  for (const TableReader::Row& row : *rows) {
    const std::string code = TableReader::Text(row.cells, "SessonCode");
    // A row needs both: a code containing "SP_2" and a yes from Is_PrevSeasonItem.
    if (code.find("SP_2") == std::string::npos || !season->Is_PrevSeasonItem(code)) continue;
    engine::GameObject* go = engine::GameObject::Instantiate(m_menuObj.get(), m_menuObjroot->transform());
    go->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    go->SetActive(true);
    auto* menu = go->GetComponent<ButtonFilter_Interior_Menu>();
    if (!menu) continue;
    menu->Init_Menu(code, TableReader::Text(row.cells, "TitleCodeKor"));
    // The box of entries need not lie under the filter's own object.
    menu->m_filter = this;
    if (menu->GetToggle()) menu->GetToggle()->SetIsOnWithoutNotify(false);
    m_menus.emplace_back(menu);
  }
}

}  // namespace game
