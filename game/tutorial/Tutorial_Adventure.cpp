#include "game/tutorial/Tutorial_Adventure.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {
engine::GameObject* Window(const char* name) { return Tutorial_AreaPieces::Named("UI_Main/UI_Adventure", name); }
}  // namespace

void Tutorial_Adventure::Tuto(int stage) {
  HideAll();
  switch (stage) {
    case 0:
    case 8: break;
    // The picture of the adventure shown, inside the screen's edges.
    case 1: Frame(m_adventureSlot.get(), Window("Carousel"), -24.0f); break;
    case 2: FrameAll(m_dollSlot.get(), {Window("Seat1"), Window("Seat2")}); break;
    case 3: Frame(m_items.get(), Window("RewardRoot")); break;
    case 4: Frame(m_capybara.get(), Window("BtnCapybara")); break;
    case 5: FrameAll(m_dolls.get(), {Window("Seat1"), Window("Seat2"), Window("BtnGo")}); break;
    case 6: FrameAll(m_dolls.get(), {Window("Seat1"), Window("Seat2")}); break;
    case 7: Frame(m_specialDoll.get(), Window("BtnTime")); break;
    default: return;
  }
  Show(m_rightBox_Full.get());
}

}  // namespace game
