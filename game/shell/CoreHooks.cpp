/*
 * Creates one adapter per interface and passes its address to that interface's Set, which lets
 * core and data code reach the features without including their headers. Nothing is asked of the
 * adapters here; they are just put in place.
 */
#include "game/shell/CoreHooks.h"

#include "game/core/IAreaStrip.h"
#include "game/core/IGameFlow.h"
#include "game/core/IGardenSupply.h"
#include "game/core/IInteriorRecords.h"
#include "game/core/IKitchenRecipes.h"
#include "game/core/IOnlineServices.h"
#include "game/core/IQuestProgress.h"
#include "game/core/IScreenSet.h"
#include "game/core/ISeasonEvents.h"
#include "game/core/IShopBanners.h"
#include "game/core/IShopCatalogue.h"
#include "game/core/ITutorialProgress.h"
#include "game/data/ICustomerRules.h"
#include "game/garden/CoreGardenSupply.h"
#include "game/hall/CoreAreaStrip.h"
#include "game/hall/DataCustomerRules.h"
#include "game/interior/CoreInteriorRecords.h"
#include "game/kitchen/CoreKitchenRecipes.h"
#include "game/online/CoreOnlineServices.h"
#include "game/quest/CoreQuestProgress.h"
#include "game/season/CoreSeasonEvents.h"
#include "game/shell/GameFlow.h"
#include "game/shell/ScreenSet.h"
#include "game/store/CoreShopBanners.h"
#include "game/store/CoreShopCatalogue.h"
#include "game/tutorial/CoreTutorialProgress.h"

namespace game {

// A new interface needs three things here: its include, a static adapter and a Set call.
void Wire_CoreHooks() {
  // Stateless adapters: each call reaches the feature's manager of the scene that is loaded then.
  static CoreOnlineServices online;
  // The adapter is a function static, so its address stays valid after the return; a plain local
  // would leave a dangling pointer. A second call passes the same address again.
  IOnlineServices::Set(&online);
  static CoreSeasonEvents seasons;
  ISeasonEvents::Set(&seasons);
  static CoreShopCatalogue shops;
  IShopCatalogue::Set(&shops);
  static CoreShopBanners banners;
  IShopBanners::Set(&banners);
  static CoreTutorialProgress tutorial;
  ITutorialProgress::Set(&tutorial);
  static CoreKitchenRecipes kitchen;
  IKitchenRecipes::Set(&kitchen);
  static CoreGardenSupply garden;
  IGardenSupply::Set(&garden);
  static DataCustomerRules customers;
  // This interface comes from game/data, whereas the others come from game/core.
  ICustomerRules::Set(&customers);
  static CoreQuestProgress quests;
  IQuestProgress::Set(&quests);
  static CoreInteriorRecords interior;
  IInteriorRecords::Set(&interior);
  static CoreAreaStrip strip;
  IAreaStrip::Set(&strip);
  static GameFlow flow;
  IGameFlow::Set(&flow);
  static ScreenSet screens;
  IScreenSet::Set(&screens);
}

}  // namespace game
