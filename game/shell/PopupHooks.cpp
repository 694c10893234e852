/*
 * Hands the shared popups one hook object per feature, so popup code depends on the interfaces
 * alone and not on the feature screens behind them.
 */
#include "game/shell/PopupHooks.h"

#include "game/doll/DollPopupHooks.h"
#include "game/hall/HallPopupHooks.h"
#include "game/mainscreen/MainScreenPopupHooks.h"
#include "game/online/OnlinePopupHooks.h"
#include "game/quest/QuestPopupHooks.h"
#include "game/season/SeasonPopupHooks.h"
#include "game/store/StorePopupHooks.h"
#include "game/tutorial/TutorialPopupHooks.h"

namespace game {

// The implementations hold no state: each call finds the feature's current manager or screen.
void Wire_PopupHooks() {
  static MainScreenPopupHooks mainScreen;
  static TutorialPopupHooks tutorial;
  static OnlinePopupHooks online;
  static SeasonPopupHooks season;
  static DollPopupHooks doll;
  static QuestPopupHooks quest;
  static StorePopupHooks store;
  static HallPopupHooks hall;
  // The statics above are built on the first call and keep their addresses, so repeating the
  // registration sets the same pointers again.
  IPopupMainScreen::Set(&mainScreen);
  IPopupTutorial::Set(&tutorial);
  IPopupOnline::Set(&online);
  IPopupSeason::Set(&season);
  IPopupDollView::Set(&doll);
  IPopupQuest::Set(&quest);
  IPopupStore::Set(&store);
  IPopupArea::Set(&hall);
}

}  // namespace game
