#include "game/online/MoPubManager.h"

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "game/core/ItemManager.h"
#include "game/popup/PopupManager.h"

namespace game {

void MoPubManager::Update() {
  if (m_fCoolTimeHarvest > 0.0f) m_fCoolTimeHarvest -= engine::Time::deltaTime();
  if (m_fCoolTimeOther > 0.0f) m_fCoolTimeOther -= engine::Time::deltaTime();
  if (m_fCoolTimePanguin > 0.0f) m_fCoolTimePanguin -= engine::Time::deltaTime();  // filled in by the special shop work
  if (m_pending.empty()) return;
  auto pending = std::move(m_pending);
  m_pending.clear();
  for (auto& [success, failure] : pending) {
    if (m_isAdSuccess) {
      if (success) success();
    } else if (failure) {
      failure();
    }
  }
}

void MoPubManager::Show_Reward_Ad(Ad_Func success, Ad_Func failure, const std::string& successCode,
                                  const std::string& failCode) {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* skip = items->Get_ItemInfo(std::string("item_AdSkip1"));
  if (skip && skip->m_iItemCount >= 1) {
    items->Remove_Item(skip, 1);
    PopupManager::instance()->Initiate_ToastPopup("toast_0174");
    m_fCoolTimeHarvest = 0.0f;
    m_fCoolTimeOther = 0.0f;
    if (success) success();
    return;
  }
  engine::Recorder::Record("MoPubManager", "Show_Reward_Ad", engine::Recorder::Join({successCode, failCode}));
  engine::Log::Info("MoPubManager: rewarded ad shown");
  m_pending.emplace_back(std::move(success), std::move(failure));
}

}  // namespace game
