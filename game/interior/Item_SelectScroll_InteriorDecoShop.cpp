/*
 * Fills a scroll picker's cell from the catalogue and turns settling on it into a preview in the
 * hall. Initialize draws the thumbnail, price mark and badge and stores the sub-category; Selected
 * later uses that sub-category to tell InteriorManager which part of the hall to change. The badge
 * draws on a list shared through UIManager, which the cells use up as they are bound.
 */
#include "game/interior/Item_SelectScroll_InteriorDecoShop.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/core/UIManager.h"
#include "game/interior/InteriorBuyList.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorModeUI.h"
#include "game/interior/InteriorThumbnail.h"
#include "game/interior/SelectScroll_Shop2.h"
#include "game/widgets/NewIcon.h"

namespace game {

using engine::UiBuilder;
using DecoType = InteriorManager::InteriorType;

Item_SelectScroll_InteriorDecoShop* Item_SelectScroll_InteriorDecoShop::Layout(engine::GameObject* parent, const std::string& name) {
  auto* cell = Item_UI::LayoutAs<Item_SelectScroll_InteriorDecoShop>(parent, name, {200.0f, 200.0f}, false, true);
  cell->m_itemImage = cell->m_sprite;
  if (cell->m_spriteIcon) {
    UiBuilder::Place(UiBuilder::RectOf(cell->m_spriteIcon.get()), {0.0f, 0.0f}, {36.0f, 36.0f});
    UiBuilder::RectOf(cell->m_spriteIcon.get())->setSizeDelta({56.0f, 56.0f});
    cell->m_iconImage = cell->m_spriteIcon;
  }
  cell->m_newIcon = NewIcon::AddDot(cell->gameObject(), 36.0f, {-10.0f, -10.0f});
  return cell;
}

void Item_SelectScroll_InteriorDecoShop::RemapReferences(const engine::CloneMap& map) {
  // The base class maps its own references first; the three below belong to this class.
  Item_SelectScroll::RemapReferences(map);
  m_itemImage = map.Map(m_itemImage.get());
  m_iconImage = map.Map(m_iconImage.get());
  m_newIcon = map.Map(m_newIcon.get());
}

bool Item_SelectScroll_InteriorDecoShop::Initialize(int itemCode, SelectScroll_Parent* picker) {
  // Checked before the base class is touched, so a code that names no item leaves the cell as it
  // was.
  if (!ItemManager::instance()->Get_ItemInfo(itemCode)) return false;
  Item_SelectScroll::Initialize(itemCode, picker);
  if (!m_itemInfo) return false;
  if (!m_newIcon) m_newIcon = GetComponentInChildren<NewIcon>(true);
  if (!m_itemImage) m_itemImage = m_sprite;
  InteriorThumbnail::Apply(m_itemImage.get(), *m_itemInfo);
  Refresh();
  Set_NewIcon_withItemCode(m_itemInfo->m_iItemCode);
  // Replaces whatever Set_Type stored earlier; Selected depends on it.
  m_categoryType = m_itemInfo->m_strSubCategory;
  return true;
}

void Item_SelectScroll_InteriorDecoShop::Refresh() {
  if (!m_itemInfo) return;
  gameObject()->SetActive(true);
  if (!m_iconImage) return;
  const ItemManager::ItemInfo& info = *m_itemInfo;
  const bool shown = InteriorThumbnail::Shows_PriceMark(info);
  m_iconImage->gameObject()->SetActive(shown);
  // The dollar price decides: any value other than 0 shows "icon_money", and 0 shows "icon_cash".
  if (shown)
    m_iconImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon,
                                                                  info.m_iPriceDollar != 0 ? "icon_money" : "icon_cash", false);
}

// Finding the code also uses it up, so binding the same item again clears the badge. One entry is
// erased per call: a code listed twice lights the badge for two bindings. The list must be held by
// reference, or the erase would change only a copy.
void Item_SelectScroll_InteriorDecoShop::Set_NewIcon_withItemCode(int itemCode) {
  std::vector<int>& got = UIManager::instance()->m_getItemCodes;
  auto it = std::find(got.begin(), got.end(), itemCode);
  if (it == got.end()) {
    Set_NewIcon(false);
    return;
  }
  Set_NewIcon(true);
  got.erase(it);
}

void Item_SelectScroll_InteriorDecoShop::Set_NewIcon(bool on) {
  if (m_newIcon) m_newIcon->IsActive(on);
}

bool Item_SelectScroll_InteriorDecoShop::Check_CanSelect() const {
  // The pickers snap at any release; while the buy list covers them (it has just put the unowned
  // designs back) a release must not preview them again.
  if (InteriorModeUI* screen = InteriorManager::instance()->m_screen.get())
    if (screen->m_buyList && screen->m_buyList->IsOpen()) return false;
  // A cell without a picker, or with one that is not a SelectScroll_Shop2, has no filling state to
  // wait for and may be selected.
  if (!m_selectScroll2) return true;
  auto* picker = dynamic_cast<SelectScroll_Shop2*>(m_selectScroll2.get());
  return !picker || picker->m_canSelect;
}

void Item_SelectScroll_InteriorDecoShop::Selected() {
  if (!Check_CanSelect() || !m_itemInfo) return;
  Item_SelectScroll::Selected();
  // Any category other than "coaster" and "wall" is previewed as a table.
  const DecoType type = m_categoryType == "coaster" ? DecoType::Coaster : m_categoryType == "wall" ? DecoType::Wall : DecoType::Table;
  InteriorManager::instance()->Change_InteriorDeco(type, m_itemInfo->m_iItemCode);
}

}  // namespace game
