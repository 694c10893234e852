#include "game/tutorial/Tutorial_DollCreate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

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
    // The preview shows once a pattern is chosen; before that the body's button stands in its place.
    case 1: FrameAll(m_doll.get(), {Making("DollPreview"), Making("MainButton")}); break;
    // The body's pattern starts the doll; the other parts' buttons come round the preview after it.
    case 3: Frame(m_paper.get(), Making("MainButton")); break;
    case 4: FrameAll(m_items.get(), {Making("DollPreview"), Making("PartButtons"), Making("MainButton")}); break;
    // The cotton's count, once the recipe shows one.
    case 5:
      if (engine::GameObject* count = Making("CottonCount")) {
        auto* text = count->GetComponent<engine::Text>();
        if (text && !text->text.empty()) Frame(m_cotton.get(), count);
      }
      break;
    case 6:
      if (!Frame(m_paperItem.get(), Making("RecipeSlots"))) Frame(m_paperItem.get(), Making("MainButton"));
      break;
    case 7: Frame(m_finishCreateDoll.get(), Making("MakeDollButton")); break;
    case 8: Frame(m_buttonNote.get(), Named("UI_Main", "BtnNote")); break;
    default: return;
  }
  Show(m_rightBox_Full.get());
}

}  // namespace game
