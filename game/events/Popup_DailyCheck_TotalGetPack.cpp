/*
 * Builds a reward card and grants its decoration to a player who owns none. Layout creates the
 * picture and the take button, and Refresh_Index then colours them from two tests: the owning
 * popup's Check_CanReciveReward and the item count in ItemManager. The colours only inform, since
 * a grey take button still takes clicks, so OnClick_ReciveDailyPack runs both tests again before
 * it grants.
 */
#include "game/events/Popup_DailyCheck_TotalGetPack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/events/Popup_DailyCheck_ResetEvent.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::UiBuilder;

namespace {
std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }
}  // namespace

// hint ends up both in the object's name and in m_currentPageIndex, where it later picks the toast
// of a locked picture.
Popup_DailyCheck_TotalGetPack* Popup_DailyCheck_TotalGetPack::Layout(engine::GameObject* parent, Popup_DailyCheck_ResetEvent* popup, int hint) {
  engine::Image* base = UiBuilder::CreateImage(parent, "RewardPack" + std::to_string(hint), Constant::g_colLightGrey, {300.0f, 300.0f});
  FramePicture::Dress(base, "panel_card", base->color);
  engine::GameObject* go = base->gameObject();
  auto* pack = go->AddComponent<Popup_DailyCheck_TotalGetPack>();
  pack->m_resetEvent = popup;
  pack->m_currentPageIndex = hint;
  pack->m_baseImage = base;
  engine::Button* image = UiBuilder::CreateButton(go, "Image", "", {180.0f, 180.0f});
  UiBuilder::Place(UiBuilder::RectOf(image), {0.5f, 1.0f}, {0.0f, -20.0f});
  // The picture is itself a button, so its Image comes from the button's own object; Set_Button
  // later finds the Button there too.
  pack->m_image = image->gameObject()->GetComponent<engine::Image>();
  engine::Button* take = UiBuilder::CreateButton(go, "Take", Text("toast_0137"), {220.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(take), {0.5f, 0.0f}, {0.0f, 20.0f});
  pack->m_button = take;
  pack->m_buttonImage = take->gameObject()->GetComponent<engine::Image>();
  take->onClick.AddListener([pack] { pack->OnClick_ReciveDailyPack(); });
  return pack;
}

// The picture's colour follows the unlock alone, while the take button also needs the decoration
// to be unowned. After a take the picture stays white and the button turns grey.
void Popup_DailyCheck_TotalGetPack::Refresh_Index() {
  Set_Button();
  const bool unlocked = m_resetEvent && m_resetEvent->Check_CanReciveReward();
  if (m_image) {
    m_image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Interior, m_packVariableName);
    m_image->color = unlocked ? Constant::g_colRealWhite : Constant::g_colGrey;
  }
  Set_Button(unlocked && Chcek_Get_Reward());
}

void Popup_DailyCheck_TotalGetPack::Set_Button() {
  // Refresh_Index comes here on each refresh, and without this flag every refresh would add one
  // more listener and one tap would show several toasts.
  if (m_findButton) return;
  if (!m_imageButton && m_image) m_imageButton = m_image->gameObject()->GetComponent<engine::Button>();
  if (!m_imageButton) return;
  m_findButton = true;
  engine::Ref<Popup_DailyCheck_TotalGetPack> self(this);
  m_imageButton->onClick.AddListener([self] { if (self) self->OnClick_ImageButton(); });
}

void Popup_DailyCheck_TotalGetPack::Set_Button(bool canTake) {
  m_buttonAnim = canTake;
  if (m_buttonImage) m_buttonImage->color = canTake ? Constant::g_colNormalGreen : Constant::g_colGrey;
}

void Popup_DailyCheck_TotalGetPack::OnClick_ImageButton() {
  // Once unlocked the picture has nothing to hint at, and taking is left to the other button.
  if (m_resetEvent && m_resetEvent->Check_CanReciveReward()) return;
  PopupManager::instance()->Initiate_ToastPopup(Text(m_currentPageIndex == 2 ? "toast_0293" : "toast_0292"));
}

bool Popup_DailyCheck_TotalGetPack::Chcek_Get_Reward() const {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(m_packVariableName);
  // An item that ItemManager does not know counts as not owned.
  return !info || info->m_iItemCount < 1;
}

void Popup_DailyCheck_TotalGetPack::OnClick_ReciveDailyPack() {
  if (!m_resetEvent || !m_resetEvent->Check_CanReciveReward()) {
    PopupManager::instance()->Initiate_ToastPopup(Text("toast_0292"));
    return;
  }
  ItemManager* items = ItemManager::instance();
  const ItemManager::ItemInfo* info = items->Get_ItemInfo(m_packVariableName);
  // The count is read at the click: 0 grants one decoration, 1 or more grants nothing, so a second
  // tap adds no second copy.
  if (info && info->m_iItemCount < 1) {
    items->Add_Item(info->m_iItemCode, 1);
    StoreManager::instance()->Pack_Item(info->m_iItemCode);
    engine::Log::Info("DailyCheck: anniversary reward taken");
  }
  // Reached whether or not something was granted; only the locked case above leaves without a
  // refresh.
  m_resetEvent->Refresh_Calendar();
}

}  // namespace game
