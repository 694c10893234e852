#include "game/tutorial/Tutorial_Spin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_Spinning.h"

namespace game {

namespace {

engine::GameObject* Wheel(const char* name) { return Tutorial_AreaPieces::Named("UI_Spinning", name); }

void AddIcon(engine::GameObject* slot, bool shown) {
  engine::Transform* icon = slot ? slot->transform()->Find("AddIcon") : nullptr;
  if (icon) icon->gameObject()->SetActive(shown);
}

}  // namespace

void Tutorial_Spin::Tuto(int stage) {
  HideAll();
  UI_Spinning* spin = UIManager::instance()->UI_SPINNING();
  switch (stage) {
    case 0:
    case 9: break;
    case 1: Frame(m_OolItems.get(), Wheel("SelectButtons")); break;
    case 2: Frame(m_Doll.get(), Wheel("Wheel")); break;
    case 3:
      AddIcon(m_OolSlot.get(), true);
      if (spin) Put(m_OolSlot.get(), spin->Get_ThreadSlot1Pos());
      break;
    case 4:
      AddIcon(m_threadSlot.get(), true);
      if (spin) Put(m_threadSlot.get(), spin->Get_ThreadSlot2Pos());
      break;
    case 5:
      // The slots stay where stages 3 and 4 put them, shown filled.
      for (engine::GameObject* slot : {m_OolSlot.get(), m_threadSlot.get()}) {
        Show(slot);
        AddIcon(slot, false);
      }
      if (spin) {
        Put(m_gauge.get(), spin->Get_GaugePos());
        Put(m_guide.get(), spin->Get_GuidePos());
      }
      break;
    case 6:
      if (spin) Put(m_gaugeFull.get(), spin->Get_GaugePos());
      break;
    case 7:
      if (spin) Put(m_want.get(), spin->Get_IconPos());
      break;
    case 8: Frame(m_specDoll.get(), Wheel("CountButton")); break;
    default: return;
  }
  Show(m_rightBox_Full.get());
}

}  // namespace game
