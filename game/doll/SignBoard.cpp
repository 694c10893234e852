#include "game/doll/SignBoard.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"

namespace game {

namespace {
constexpr const char* kSignKey = "SignBoard";
}

void SignBoard::Start() {
  const std::string saved = SaveManager::instance()->Get_GeneralInfo(kSignKey);
  if (saved == "OPEN") {
    Fast();
  } else if (saved == "CLOSE") {
    Stop();
  } else if (saved == "FAST" || saved == "FAST X2") {
    FastX2();
  } else {
    Play();
  }
}

void SignBoard::Play() { Apply(Mode::SLOW, true, 0.6f, "SLOW"); }

void SignBoard::Fast() { Apply(Mode::PLAY, true, 1.0f, "OPEN"); }

void SignBoard::FastX2() {
  ItemManager::ItemInfo* faster = ItemManager::instance()->Get_ItemInfo("item_faster");
  if ((faster && faster->m_iItemCount > 0) || m_isFast_AD) {
    Apply(Mode::FAST, true, 2.0f, "FAST X2");
  } else {
    Apply(Mode::FAST, false, 0.0f, "CLOSE");
  }
}

void SignBoard::Stop() { Apply(Mode::STOP, false, 0.0f, "CLOSE"); }

void SignBoard::Apply(Mode mode, bool open, float factor, const char* saved) {
  m_mode = mode;
  auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
  if (hall) {
    hall->m_isHallOpen = open;
    hall->Set_HallTime(factor);
  }
  SaveManager::instance()->Save_GeneralInfo(kSignKey, saved);
  engine::Log::Info(std::string("SignBoard: ") + saved);
}

}  // namespace game
