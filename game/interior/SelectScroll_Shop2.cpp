/*
 * Runs an item picker that stays open inside the interior shop and feeds the shop's info panel.
 * Start_Effect waits three frame ends, selects the middle slot and sets m_init, which lets Update
 * start snapping. Update also sets m_isSelected once a press is released with its stored position
 * over the picker, and only from then on does a scroll change schedule Update_ShopInfo for the end
 * of the frame.
 */
#include "game/interior/SelectScroll_Shop2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiBuilder.h"
#include "game/interior/PopupInteriorShopInfo.h"
#include "game/store/StoreManager.h"
#include "game/widgets/UI_ScrollAddIcon.h"

namespace game {

using engine::Input;

SelectScroll_Shop2* SelectScroll_Shop2::Layout(engine::GameObject* parent, const std::string& name) {
  return SelectScroll_Item::LayoutAs<SelectScroll_Shop2>(parent, name);
}

void SelectScroll_Shop2::Awake() {
  SelectScroll_Item::Awake();
  if (m_scrollbar) m_scrollbar->onValueChanged.AddListener([this](float v) { OnScrollValueChange(v); });
}

void SelectScroll_Shop2::OnEnable() {
  SelectScroll_Item::OnEnable();
  if (m_rightBox) m_rightBox->gameObject()->SetActive(false);
}

void SelectScroll_Shop2::Update() {
  if (m_init) Snap();
  if (Input::GetMouseButtonDown(0) || Input::touchCount() > 0) {
    engine::Vector2 p = Input::mousePosition();
    m_startPos = {p.x, p.y, 0.0f};
  }
  if (!Input::GetMouseButtonUp(0)) return;
  auto* rect = engine::UiBuilder::RectOf(gameObject());
  if (!rect) return;
  auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 are the bottom left and the top right, which is enough to bound the picker.
  // The test uses the stored press position, not the place of the release.
  engine::Vector3 bl = corners[0], tr = corners[2];
  if (m_startPos.x >= bl.x && m_startPos.x <= tr.x && m_startPos.y >= bl.y && m_startPos.y <= tr.y) m_isSelected = true;
}

void SelectScroll_Shop2::Click_SelectItem(Item_SelectScroll* slot) {
  if (!slot) return;
  if (slot != Selected_Item()) {
    Move_ClickIndex(slot->INDEX());
    return;
  }
  // The add slot holds no item to report, so whoever sets m_func must accept -1 as well as item
  // codes.
  if (auto* add = dynamic_cast<UI_ScrollAddIcon*>(slot)) {
    add->GoToShop();
    if (m_func) m_func(-1);
  } else if (m_func) {
    m_func(GetSelectItemCode());
  }
}

namespace {
// The picker can be destroyed during a wait, so alive is tested after each one before self is
// touched.
engine::Routine OpenAfterThreeFrames(SelectScroll_Shop2* self, engine::Ref<SelectScroll_Shop2> alive) {
  for (int i = 0; i < 3; ++i) {
    co_await engine::WaitEndOfFrame();
    if (!alive) co_return;
  }
  self->Set_ItemSelected(self->Selected_Item());
  self->m_init = true;
}

engine::Routine InfoAtFrameEnd(SelectScroll_Shop2* self, engine::Ref<SelectScroll_Shop2> alive) {
  co_await engine::WaitEndOfFrame();
  if (alive) self->Update_ShopInfo();
}
}  // namespace

void SelectScroll_Shop2::Start_Effect(bool /*flag*/) { StartCoroutine(OpenAfterThreeFrames(this, this), "Start_Effect"); }

void SelectScroll_Shop2::OnScrollValueChange(float /*value*/) {
  if (!m_isSelected || !gameObject()->activeInHierarchy()) return;
  StartCoroutine(InfoAtFrameEnd(this, this));
}

void SelectScroll_Shop2::Update_ShopInfo() {
  engine::GameObject* panel = StoreManager::instance()->m_interiorStorePopup.get();
  auto* info = panel ? panel->GetComponent<PopupInteriorShopInfo>() : nullptr;
  Item_SelectScroll* slot = Selected_Item();
  if (info && slot) info->DisplayItemInfo(slot->m_itemInfo);
}

}  // namespace game
