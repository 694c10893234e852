// The screens of "Main" by feature, as the screen registry (UIManager) keeps them: found among its
// children, with the money display, story mode and the main screen's marks.
#pragma once
#include "game/core/IScreenSet.h"

namespace game {

class ScreenSet : public IScreenSet {
 public:
  void Gather(UIManager& ui) override;
  void Find(UIManager& ui, Screen screen) override;
  void OpenOptionHowTo(UIManager& ui, const std::string& name) override;
  bool TutorialShown(const UIManager& ui) override;
  void RefreshMoney(UIManager& ui) override;
  void StoryMode(UIManager& ui, bool on) override;
  void ShowMain(UIManager& ui, bool shown) override;
  void TurnOffScreens(UIManager& ui) override;
  NewIcon* ShopMark(UIManager& ui) override;
  NewIcon* NoteButtonMark(UIManager& ui) override;
  NewIcon* TabMark(UIManager& ui, BookType tab) override;
};

}  // namespace game
