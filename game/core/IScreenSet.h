// What the screen registry asks of the composition root, which knows every feature's screen: to
// find the screens among the registry's children, and the work that reaches into them (the money
// display, story mode, the marks on the main screen's buttons).
#pragma once
#include <string>

#include "game/core/BookType.h"
#include "game/core/HookSlot.h"

namespace game {

class NewIcon;
class UIManager;

class IScreenSet {
 public:
  // The screens the registry looks up again when none is stored.
  enum class Screen { Main, Hall, Option, Roasting, Spinning };

  virtual ~IScreenSet() = default;
  // Stores every screen found among ui's children (inactive ones included), runs the hall screen's
  // set-up and brings up the shop and popup managers.
  virtual void Gather(UIManager& ui) = 0;
  // Looks that one screen up among ui's children and stores it.
  virtual void Find(UIManager& ui, Screen screen) = 0;
  // The options' how-to view at that page.
  virtual void OpenOptionHowTo(UIManager& ui, const std::string& name) = 0;
  // The tutorial screen exists and is shown.
  virtual bool TutorialShown(const UIManager& ui) = 0;
  // Redraws the money display and stores the texts it shows (computed when none is laid out).
  virtual void RefreshMoney(UIManager& ui) = 0;
  virtual void StoryMode(UIManager& ui, bool on) = 0;
  virtual void ShowMain(UIManager& ui, bool shown) = 0;
  // Closes the popups (as a tap on their backdrop), every shop, the book, options and adventure.
  virtual void TurnOffScreens(UIManager& ui) = 0;
  // The marks under the main screen's special-shop button, the book button and a book tab.
  virtual NewIcon* ShopMark(UIManager& ui) = 0;
  virtual NewIcon* NoteButtonMark(UIManager& ui) = 0;
  virtual NewIcon* TabMark(UIManager& ui, BookType tab) = 0;

  // The composition root registers the implementation at start; nullptr takes it back.
  static void Set(IScreenSet* impl) { HookSlot<IScreenSet>::Set(impl); }
  // The registered one, else a neutral one that finds no screen and shows nothing.
  static IScreenSet& Get();
};

}  // namespace game
