/*
 * Shows one offer on a button and runs its countdown. Init_PackageUI binds the product and the
 * seconds left, Update counts them down and hides the button, and OnClick opens a popup whose buy
 * handler comes back to Buy_CurrencyItem. The countdown is the button's own copy, so it changes
 * neither the controller's window nor the save.
 */
#include "game/store/PackageUI.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"

namespace game {

// Points a cloned button at its own picture and text; otherwise it would go on drawing into those
// of the button it was copied from.
void PackageUI::RemapReferences(const engine::CloneMap& map) {
  m_image = map.Map(m_image.get());
  m_text = map.Map(m_text.get());
}

void PackageUI::Init_PackageUI(bool isActive, PackageController::Packages package, float time) {
  gameObject()->SetActive(isActive);
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(PackageController::Name(package));
  if (!info) {
    engine::Log::Warning("PackageUI: no item is named " + PackageController::Name(package));
    gameObject()->SetActive(false);
    return;
  }
  m_itemInfo = info;
  m_type = package;
  if (m_image) {
    m_image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Dummy, info->m_strMainSpriteName);
    m_image->SetNativeSize();
    m_image->transform()->setLocalScale({0.6f, 0.6f, 0.6f});
  }
  m_time = time;
  m_isUseTime = time > 0.0f;
  SetTimerText(m_time);
}

// The added second has to carry upwards before the fields wrap. For 3599.5 the fields start as 0,
// 59 and 60; the 60 seconds raise minutes to 60, that raises hours to 1, and the result is
// "01:00:00".
std::string PackageUI::TimerText(float time) {
  if (time <= 0.0f) return {};
  int hours = static_cast<int>(std::floor(time / 3600.0f));
  const float rest = time - static_cast<float>(hours) * 3600.0f;
  int minutes = static_cast<int>(std::floor(rest / 60.0f));
  int seconds = static_cast<int>(std::floor(rest - static_cast<float>(minutes) * 60.0f)) + 1;
  if (seconds > 59) ++minutes;
  if (minutes > 59) ++hours;
  if (minutes >= 60) minutes = 0;
  if (seconds >= 60) seconds = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, seconds);
  return buf;
}

void PackageUI::SetTimerText(float time) {
  if (m_text) m_text->text = TimerText(time);
}

void PackageUI::Update() {
  if (!m_isUseTime) return;
  if (m_time > 0.0f) {
    m_time -= engine::Time::unscaledDeltaTime();
    SetTimerText(m_time);
  } else {
    // Reached one frame after the time ran out; the frame before has already emptied the text.
    gameObject()->SetActive(false);
  }
}

void PackageUI::OnClick() {
  if (!m_itemInfo) return;
  const CurrencyShopData* row = StoreManager::instance()->Get_CurrencyShopData(m_itemInfo->m_iItemCode);
  if (!row) {
    engine::Log::Warning("PackageUI: " + m_itemInfo->m_strVariableName + " has no currency shop row");
    return;
  }
  // The popup may outlast this button, so the handler holds a Ref and tests it before use.
  engine::Ref<PackageUI> self(this);
  PopupManager::instance()->Initiate_SimplePopup(
      m_itemInfo, m_isUseTime ? "simplepopup86" : "simplepopup85", nullptr,
      [self] {
        if (self) self->Buy_CurrencyItem();
      },
      row->pricetype, row->price, ResourceManager::ATLAS::Item_Dummy);
}

void PackageUI::Buy_CurrencyItem() {
  if (!m_itemInfo) return;
  ItemManager::ItemInfo* product =
      ItemManager::instance()->Get_ItemInfo(StoreManager::instance()->Revert_IOS(m_itemInfo->m_iItemCode));
  if (product) PurchaseManager::instance()->BuyProductID(product->m_strVariableName);
  // The buttons hide one step later, so this one's own routines would stop with it.
  PackageController::instance()->StartCoroutine(RefreshTick(), "RefreshTick");
}

engine::Routine PackageUI::RefreshTick() {
  co_await engine::WaitFixedStep();
  PackageController::instance()->Clear_UI();
  co_await engine::WaitFixedStep();
  PackageController::instance()->Refresh_UI();
}

}  // namespace game
