#include "game/tutorial/Tutorial_DollCreate.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {
engine::GameObject* Making(const char* name) { return Tutorial_AreaPieces::Named("UI_Doll", name); }
}  // namespace

void Tutorial_DollCreate::Tuto(int stage) {
  HideAll();
  switch (stage) {
    case 0:
    case 2:
    case 9: break;
    case 1: Frame(m_doll.get(), Making("DollPreview")); break;
    case 3: Frame(m_paper.get(), Making("PartButtons")); break;
    case 4: Frame(m_items.get(), Making("RecipeSlots")); break;
    case 5: Frame(m_cotton.get(), Making("CottonCount")); break;
    case 6: Frame(m_paperItem.get(), Making("Head")); break;
    case 7: Frame(m_finishCreateDoll.get(), Making("MakeDollButton")); break;
    case 8: Frame(m_buttonNote.get(), Named("UI_Main", "BtnNote")); break;
    default: return;
  }
  Show(m_rightBox_Full.get());
}

}  // namespace game
