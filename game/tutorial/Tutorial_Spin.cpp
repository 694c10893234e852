#include "game/tutorial/Tutorial_Spin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/UIManager.h"
#include "game/doll/Button_SpinningAdd.h"
#include "game/doll/Button_SpinnDollAdd.h"
#include "game/widgets/Item_UI_Doll.h"
#include "game/doll/UI_Spinning.h"

namespace game {

namespace {

engine::GameObject* Wheel(const char* name) { return Tutorial_AreaPieces::Named("UI_Spinning", name); }

// The box a slot button stands in, with its name and what it holds.
engine::GameObject* SlotBox(Button_SpinningAdd* slot) {
  engine::Transform* parent = slot ? slot->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

void AddIcon(engine::GameObject* slot, bool shown) {
  engine::Transform* icon = slot ? slot->transform()->Find("AddIcon") : nullptr;
  if (icon) icon->gameObject()->SetActive(shown);
}

}  // namespace

void Tutorial_Spin::Tuto(int stage) {
  HideAll();
  UI_Spinning* spin = UIManager::instance()->UI_SPINNING();
  if (!spin) return;
  switch (stage) {
    case 0:
    case 9: break;
    case 1: FrameAll(m_OolItems.get(), {SlotBox(spin->m_threatSlot1.get()), SlotBox(spin->m_threatSlot2.get())}); break;
    // The helper's seat and its call show only with a special doll to seat: the wheel it sits by then.
    case 2:
      if (!Frame(m_Doll.get(), spin->m_spinnDollSit ? spin->m_spinnDollSit->gameObject() : nullptr))
        Frame(m_Doll.get(), Wheel("SpinWheel"));
      break;
    case 3:
      AddIcon(m_OolSlot.get(), true);
      Put(m_OolSlot.get(), spin->Get_ThreadSlot1Pos());
      break;
    case 4:
      AddIcon(m_threadSlot.get(), true);
      Put(m_threadSlot.get(), spin->Get_ThreadSlot2Pos());
      break;
    case 5:
      // The slots stay where stages 3 and 4 put them, shown filled, with the wheel to turn and its gauge.
      for (engine::GameObject* slot : {m_OolSlot.get(), m_threadSlot.get()}) {
        Show(slot);
        AddIcon(slot, false);
      }
      Frame(m_gauge.get(), Wheel("GaugeFrame"));
      Frame(m_guide.get(), Wheel("SpinWheel"));
      break;
    case 6: Frame(m_gaugeFull.get(), Wheel("GaugeFrame"), 0.0f); break;
    case 7:
      if (!Frame(m_want.get(), spin->m_wantIcon ? spin->m_wantIcon->gameObject() : nullptr)) Frame(m_want.get(), Wheel("SpinWheel"));
      break;
    case 8: Frame(m_specDoll.get(), Wheel("BuffShelf")); break;
    default: return;
  }
  Show(m_rightBox_Full.get());
}

}  // namespace game
