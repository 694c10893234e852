#include "game/shell/WidgetHooks.h"

#include "game/doll/SignBoard.h"
#include "game/hall/Area.h"
#include "game/hall/AreaManager.h"
#include "game/online/MoPubManager.h"
#include "game/widgets/IButtonTimers.h"

namespace game {

namespace {

void WireButtonTimers() {
  IButtonTimers timers;
  timers.adCoolTime = [] { return MoPubManager::Instance()->m_fCoolTimeHarvest; };
  timers.signBoardTime = [] {
    Area* area = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create);
    auto* board = area->GetComponentInChildren<SignBoard>(true);
    return board->m_currentTime;  // the doll workshop always holds its sign board
  };
  IButtonTimers::Set(std::move(timers));
}

}  // namespace

void Wire_WidgetHooks() {
  WireButtonTimers();
}

}  // namespace game
