/*
 * Passes one finished serve on to everything that counts it. Tell splits by kind: dolls go to
 * Tell_Doll and end there, while teas go through Tell_Tea and then the tutorial checks. Nothing is
 * stored here; the facts come in with the Serve and the singletons keep the counts.
 */
#include "game/hall/Hall_ServeReport.h"

#include "game/events/MiniQuestController.h"
#include "game/mainscreen/UI_Main.h"
#include "game/quest/QuestManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void Hall_ServeReport::Tell(const Serve& serve) {
  if (serve.kind == Kind::OrderedDoll || serve.kind == Kind::PresentDoll) {
    Tell_Doll(serve);
    return;
  }
  Tell_Tea(serve);
  // All three tea kinds get here, so a present counts as well.
  TutorialManager* tutorials = TutorialManager::instance();
  tutorials->Check_Condition(TutorialManager::TUTO_CONDITION::SELL_ANY_TEA, 1, true);
  if (serve.orderName == "FreshLeaf_1") tutorials->Check_Condition(TutorialManager::TUTO_CONDITION::FRESH_TEA, 1, true);
}

void Hall_ServeReport::Tell_Tea(const Serve& serve) {
  using TYPE = QuestManager::TYPE;
  QuestManager* quests = QuestManager::instance();
  switch (serve.kind) {
    case Kind::PresentTea:
      // A present counts twice under Gift: by its own name and under the name common to all teas.
      quests->Increase_RequireCount_Daily(TYPE::Gift, serve.teaName, 1);
      if (!serve.clearedQuest.empty()) quests->Check_ClearQuest(serve.clearedQuest);
      quests->Increase_RequireCount_Daily(TYPE::Gift, "cup_silhouette", 1);
      quests->Check_ClearQuest("MQuest_0025");
      break;
    case Kind::OtherTea:
      quests->Increase_RequireCount_Daily(TYPE::AnyServe, serve.teaName, 1);
      break;
    case Kind::OrderedTea: {
      // Stars are for ordered teas alone. Such a tea counts under Serve and AnyServe, another tea
      // under AnyServe only.
      Season_Stars(serve.feel, serve.main);
      quests->Increase_RequireCount_Daily(TYPE::Serve, serve.teaName, 1);
      quests->Increase_RequireCount_Daily(TYPE::AnyServe, serve.teaName, 1);
      quests->EventQuestController().SetCondition_CurrentEventQuest_Item("AnyServe/{해금된 완성차}", serve.teaCode, 1);
      MiniQuestController* mini = MiniQuestController::instance();
      mini->Check_Quest(serve.teaName, 1);
      mini->Sell_ThemeTea(serve.at, serve.teaName, 1);
      break;
    }
    // Doll kinds were turned off in Tell.
    default:
      break;
  }
}

void Hall_ServeReport::Tell_Doll(const Serve& serve) {
  using TYPE = QuestManager::TYPE;
  QuestManager* quests = QuestManager::instance();
  if (serve.kind == Kind::OrderedDoll) {
    quests->Increase_RequireCount_Daily(TYPE::doll, "doll_silhouette", 1);
    if (serve.recheckDollQuests) quests->Check_DollRandomQuest();
    // An ordered doll stops here, so it never reaches the gift counts.
    return;
  }
  if (!serve.clearedQuest.empty()) quests->Check_ClearQuest(serve.clearedQuest);
  quests->Check_DollRandomQuest();
  quests->Increase_RequireCount_Daily(TYPE::Gift, "doll_silhouette", 1);
  quests->Check_ClearQuest("MQuest_0024");
}

// SATISFY earns two stars, SMILE one, other moods none. Without a running season nothing happens;
// without a main screen the stars are still given.
void Hall_ServeReport::Season_Stars(Hall_Customer::Feel feel, UI_Main* main) {
  SeasonPassManager* season = SeasonPassManager::instance();
  if (season->m_currentSeasonCode.empty()) return;
  if (feel == Hall_Customer::Feel::SATISFY) {
    season->Get_Star(2);
    if (main) main->Instantiate_Toast("Star", 2);
  } else if (feel == Hall_Customer::Feel::SMILE) {
    if (main) main->Instantiate_Toast("Star", 1);
    season->Get_Star(1);
  }
}

}  // namespace game
