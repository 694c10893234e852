/*
 * Runs the deco shop, where three strips pick the hall's wall, table and coaster design above an
 * info area. Init_Shop shows the panel and fills the strips with the codes InteriorShopRules
 * allows. While they are filled and moved to the current designs their m_canSelect is off, and a
 * coroutine turns it on again two frame ends later. What is chosen lives in InteriorManager;
 * Get_BuyList finally keeps the owned designs and cancels the others.
 */
#include "game/interior/InteriorShop_Table.h"

#include <algorithm>
#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/interior/ButtonInteriorHandle.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorShopRules.h"
#include "game/interior/Item_SelectScroll_InteriorDecoShop.h"
#include "game/interior/PopupInteriorShopInfo.h"
#include "game/interior/SelectScroll_Shop2.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;
using Type = InteriorManager::InteriorType;

namespace {

constexpr float kWidth = 1040.0f;
constexpr float kInfoHeight = 200.0f;
constexpr float kPanelBottom = 700.0f;
// The pickers are the common strip, drawn smaller so that three fit under the panel.
constexpr float kPickerScale = 0.5f;
// Half of 260 plus a gap of 8 gives 138 per strip, so the panel is 200 + 3 * 138 + 12 = 626 high
// and the strips start at -200, -338 and -476.
constexpr float kPickerPitch = 260.0f * kPickerScale + 8.0f;
// In the strip's own (unscaled) units.
constexpr float kArrowSize = 150.0f;
// The strip's scale also applies to its arrows: 150 and 16 come out as 75 and 8 on the panel.
constexpr float kArrowGap = 16.0f;

// Takes the common strip and swaps its cell template for the deco shop's. The new template is
// inactive and must be in m_itemObject before Initialize is called on the strip.
SelectScroll_Shop2* Picker(GameObject* parent, const char* name, float y) {
  SelectScroll_Shop2* picker = SelectScroll_Shop2::Layout(parent, name);
  // Its cells are the deco shop's own.
  if (picker->m_itemObject) GameObject::Destroy(picker->m_itemObject.get());
  auto* cell = Item_SelectScroll_InteriorDecoShop::Layout(picker->gameObject(), "Item");
  cell->gameObject()->SetActive(false);
  picker->m_itemObject = cell->gameObject();
  auto* rect = UiBuilder::RectOf(picker);
  UiBuilder::Place(rect, {0.5f, 1.0f}, {0.0f, y});
  picker->transform()->setLocalScale({kPickerScale, kPickerScale, 1.0f});
  // The arrows stand beside the strip's card, not over its cells: the card clips the pictures at its
  // edges, so none shows past an arrow, and the panel has room for the larger drawn round arrows there.
  const std::pair<engine::Button*, float> arrows[] = {{picker->m_BtnL.get(), -1.0f}, {picker->m_BtnR.get(), 1.0f}};
  for (const auto& [arrow, side] : arrows) {
    if (!arrow) continue;
    engine::RectTransform* at = UiBuilder::RectOf(arrow);
    at->setSizeDelta({kArrowSize, kArrowSize});
    // Each arrow is anchored to its own side of the strip and moved outward by its size plus the
    // gap, 166 in strip units.
    UiBuilder::Place(at, {side < 0.0f ? 0.0f : 1.0f, 0.5f}, {side * (kArrowSize + kArrowGap), 0.0f});
    auto* disc = arrow->GetComponent<engine::Image>();
    // If the picture can't be applied, the arrow keeps its plain look and its text glyph; the
    // glyph is hidden only once a drawn arrow replaces it.
    if (!FramePicture::Dress(disc, side < 0.0f ? "btn_arrow_left" : "btn_arrow_right")) continue;
    disc->type = engine::Image::Type::Simple;
    disc->preserveAspect = true;
    if (engine::Transform* glyph = arrow->transform()->Find("Text")) glyph->gameObject()->SetActive(false);
  }
  return picker;
}

}  // namespace

InteriorShop_Table* InteriorShop_Table::Layout(GameObject* parent) {
  const float height = kInfoHeight + 3.0f * kPickerPitch + 12.0f;
  engine::Image* frame = UiBuilder::CreatePanel(parent, "DecoShop", {kWidth, height}, engine::Color{0.96f, 0.91f, 0.82f, 0.97f});
  // Above the hall's tables and coasters (their tops stand some 640 points up the screen), so a table
  // or coaster chosen here is seen at once; the wall shows above and around the panel.
  UiBuilder::Place(UiBuilder::RectOf(frame), {0.5f, 0.0f}, {0.0f, kPanelBottom});
  GameObject* go = frame->gameObject();
  auto* shop = go->AddComponent<InteriorShop_Table>();
  engine::RectTransform* info = UiBuilder::CreateRect(go, "Info", {kWidth, kInfoHeight});
  UiBuilder::Place(info, {0.5f, 1.0f}, {0.0f, 0.0f});
  shop->m_info = PopupInteriorShopInfo::Layout(info->gameObject());
  const float top = -kInfoHeight;
  shop->m_wallShop = Picker(go, "Wall", top);
  shop->m_tableShop = Picker(go, "Table", top - kPickerPitch);
  shop->m_coasterShop = Picker(go, "Coaster", top - 2.0f * kPickerPitch);
  // The info area holds this callback, so it captures a checked reference to the shop and does
  // nothing once the shop is gone.
  shop->m_info->m_redrawShop = [ref = engine::Ref<InteriorShop_Table>(shop)] { if (ref) ref->ResetDatas(); };
  // Back to the furniture, at the panel's upper left corner.
  shop->m_handle = ButtonInteriorHandle::Layout(go, "Handle", "label_interior_back", ButtonInteriorHandle::GOTO::WALL);
  UiBuilder::Place(UiBuilder::RectOf(shop->m_handle.get()), {0.0f, 1.0f}, {30.0f, -40.0f});
  // Hidden until Init_Shop, which activates the panel itself.
  go->SetActive(false);
  return shop;
}

void InteriorShop_Table::RemapReferences(const engine::CloneMap& map) {
  m_wallShop = map.Map(m_wallShop.get());
  m_tableShop = map.Map(m_tableShop.get());
  m_coasterShop = map.Map(m_coasterShop.get());
  m_info = map.Map(m_info.get());
  m_handle = map.Map(m_handle.get());
}

// The object is activated before Set_Scrolls because that starts a coroutine on it. Of the three
// current designs, the table's is the one the info area shows first.
void InteriorShop_Table::Init_Shop() {
  gameObject()->SetActive(true);
  Set_Scrolls();
  InteriorManager* manager = InteriorManager::instance();
  if (m_info) m_info->DisplayItemInfo(ItemManager::instance()->Get_ItemInfo(manager->m_iCurrentTable));
  manager->Set_Deco_Transparent(false);
}

// Redraws the strips with the codes they have; which codes are listed is worked out again only in
// Set_Scrolls.
void InteriorShop_Table::ResetDatas() {
  for (SelectScroll_Shop2* picker : {m_tableShop.get(), m_coasterShop.get(), m_wallShop.get()})
    if (picker) picker->Refresh();
}

// Facts and day are read afresh for each code, so a purchase or a change of day counts the next
// time the lists are filled.
bool InteriorShop_Table::CanDisplay_Interior(int itemCode) {
  return InteriorShopRules::DecoShop(InteriorShopRules::Gather(itemCode), InteriorShopRules::Today());
}

std::vector<int> InteriorShop_Table::Get_DisplayItemList(const std::string& category) {
  std::vector<int> out;
  // A code that appears more than once in the category is kept at its first place: 5, 7, 5 gives
  // 5, 7. The duplicate test stands first, so a code already listed isn't judged again.
  for (int code : StoreManager::instance()->Get_InteriorShopItemCodesData_Category(category))
    if (std::find(out.begin(), out.end(), code) == out.end() && CanDisplay_Interior(code)) out.push_back(code);
  return out;
}

void InteriorShop_Table::Jump_ToCurrent() {
  InteriorManager* manager = InteriorManager::instance();
  const std::pair<SelectScroll_Shop2*, int> jumps[] = {
      {m_coasterShop.get(), manager->m_iCurrentCoaster}, {m_wallShop.get(), manager->m_iCurrentWall}, {m_tableShop.get(), manager->m_iCurrentTable}};
  for (const auto& jump : jumps) {
    SelectScroll_Shop2* picker = jump.first;
    if (!picker) continue;
    const int index = picker->Find_Index(jump.second);
    // A negative index means the current design is not among the listed codes; the strip then
    // stays where it is.
    if (index >= 0) picker->MoveDirectIndex(index);
  }
}

namespace {
// Two frame ends after the filling, the pickers stand on the current designs again and only then may
// their selections change the hall.
engine::Routine Set_Pos(InteriorShop_Table* self, engine::Ref<InteriorShop_Table> alive) {
  co_await engine::WaitEndOfFrame();
  // The shop may be destroyed during either wait, so the reference is tested after each one before
  // the bare self pointer is used.
  if (!alive) co_return;
  co_await engine::WaitEndOfFrame();
  if (!alive) co_return;
  self->Jump_ToCurrent();
  // Selection is allowed only after the jump, so that moving the strips can't count as a choice.
  for (SelectScroll_Shop2* picker : {self->m_tableShop.get(), self->m_wallShop.get(), self->m_coasterShop.get()})
    if (picker) picker->m_canSelect = true;
}
}  // namespace

void InteriorShop_Table::Set_Scrolls() {
  // Must precede the filling: a strip that reports a selection while it is being filled or moved
  // would otherwise replace the hall's current design.
  for (SelectScroll_Shop2* picker : {m_wallShop.get(), m_tableShop.get(), m_coasterShop.get()})
    if (picker) picker->m_canSelect = false;
  const std::pair<SelectScroll_Shop2*, const char*> fills[] = {{m_wallShop.get(), "wall"}, {m_coasterShop.get(), "coaster"}, {m_tableShop.get(), "table"}};
  for (const auto& fill : fills)
    if (fill.first) fill.first->Initialize(Get_DisplayItemList(fill.second), nullptr, ItemManager::SHOP_TYPE::end, "", "");
  // The jump here places the strips at once; Set_Pos repeats it two frame ends later before it
  // lets them select.
  Jump_ToCurrent();
  StartCoroutine(Set_Pos(this, this), "Set_Pos");
}

// More than a query: it settles the three designs on show, so calling it changes the hall's state.
// With coaster and table owned but not the wall, the first two are confirmed, the wall is
// cancelled and its code alone is returned.
std::vector<int> InteriorShop_Table::Get_BuyList() {
  InteriorManager* manager = InteriorManager::instance();
  ItemManager* items = ItemManager::instance();
  std::vector<int> result;
  // The codes are copied before the loop, so the list returned names the designs that were on show
  // even if cancelling changes the manager's current ones.
  const std::pair<Type, int> shown[] = {
      {Type::Coaster, manager->m_iCurrentCoaster}, {Type::Table, manager->m_iCurrentTable}, {Type::Wall, manager->m_iCurrentWall}};
  for (const auto& entry : shown) {
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(entry.second);
    // A code without item info is treated like one not owned: cancelled, returned and announced
    // with a toast of its own.
    if (!info || info->m_iItemCount < 1) {
      manager->Cancle_InteriorDeco(entry.first);
      result.push_back(entry.second);
      PopupManager::instance()->Initiate_ToastPopup("toast_0239");
    } else {
      manager->Confirm_InteriorDeco(entry.first);
    }
  }
  return result;
}

}  // namespace game
