/*
 * Runs the real game headless and brings it into the heavy states that the benchmarks measure.
 * PrepareSave plays a short session to leave a save behind, and a later Game on the same folder
 * starts from it. FillHall then loads the hall, and HallShortfall reads back what is still
 * lacking. Apart from the path and memory helpers, the free functions reach the game through its
 * singletons and through objects found by name, so a Game has to be alive while they run.
 */
#include "bench/BenchGame.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "app/teashop/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "game/core/ItemData_Tea.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/Inventory.h"
#include "game/hall/UI_Hall.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"

namespace bench {

namespace fs = std::filesystem;

// Starts from the executable's own path, so the working directory does not matter: /b/bench/x
// gives /b/resources.
std::string BuiltResources() {
  return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources").string();
}

Game::Game(const fs::path& data) {
  engine::Log::SetQuiet(true);
  engine_ = std::make_unique<engine::Engine>();
  engine::HostConfig config;
  config.resourcesDir = BuiltResources();
  config.dataDir = data.string();
  host_ = std::make_unique<engine::HeadlessHost>(config);
  // Scenes are registered before one is requested by name. RequestLoad only asks for the scene, so
  // frames are stepped before the constructor returns.
  game::RegisterScenes(engine_->scenes());
  engine_->scenes().RequestLoad("Main");
  host_->Step(3);
}

Game::~Game() {
  // Quit is sent while host and engine both still exist; then they go in the reverse of the order
  // they were made.
  engine_->SendQuit();
  host_.reset();
  engine_.reset();
}

void Game::Frames(int n) { host_->Step(n); }

fs::path PrepareSave() {
  char tmpl[] = "/tmp/teashop-bench-XXXXXX";
  // mkdtemp writes the final name over the X's, which is why tmpl is a local array and not a
  // pointer to a literal. The folder is left for the caller to remove.
  fs::path data = mkdtemp(tmpl);
  Game first(data);
  game::SaveManager* save = game::SaveManager::instance();
  save->Save_GeneralFlag("SignTerms", true);
  save->Save_GeneralFlag("Tuto", true);
  // A player who has had every tutorial, so none stands between the hall and its customers.
  for (int state = 0; state < game::TutorialManager::kStateCount; ++state)
    save->Save_GeneralFlag(game::TutorialManager::Name(static_cast<game::TutorialManager::STATE>(state)) + "_Play", true);
  game::ItemManager* items = game::ItemManager::instance();
  if (auto* hall = items->Get_ItemInfo("item_addhall")) items->Add_Item(hall, 1);
  // first is destroyed on return, so this session has quit before the caller can launch another on
  // the folder.
  first.Frames(2);
  return data;
}

namespace {

// Null when the object is not found or carries no Area_Hall. FillHall then does nothing, and
// HallShortfall reports " hall".
game::Area_Hall* FirstHall() {
  engine::GameObject* go = engine::GameObject::Find("Hall_First");
  return go ? go->GetComponent<game::Area_Hall>() : nullptr;
}

}  // namespace

void ClosePopups() {
  if (game::PopupManager* popups = game::PopupManager::instance()) {
    if (game::SimplePopupController* simple = popups->m_simplePopupController) simple->Close_Dismissable();
    popups->OnClick_RightBox();
  }
}

void FillHall() {
  game::Area_Hall* hall = FirstHall();
  if (!hall) return;
  // An offer the start may open (the kit that comes with the second hall) would stand over the hall.
  ClosePopups();
  hall->HALL_SECOND_USE(true);
  hall->m_iUseCustomer = game::Area_Hall::m_iMaxCustomerCount;
  for (int i = 0; i < game::Area_Hall::m_iMaxCustomerCount; ++i) {
    game::Hall_Customer* seat = hall->m_customers[static_cast<size_t>(i)].get();
    if (!seat) continue;
    // Each seat gets a kind of its own (0, 1, 2 and so on), set before the seat is initialised.
    seat->m_iNextKind = i;
    seat->Customer_Initialize();
  }
  // A long fever, so it lasts the whole run.
  hall->m_fMaxTime = hall->m_fBuffTime = 3600.0f;
  hall->BUFF_MODE(true);
  if (game::UI_Hall* screen = hall->UI()) screen->Start_Pever();
  game::ItemManager* items = game::ItemManager::instance();
  game::ItemManager::ItemInfo* tea = items->Get_ItemInfo("Greentea_1");
  game::ItemManager::ItemInfo* cup = items->Get_ItemInfo("Cup_Middle_1");
  if (game::Inventory* tray = game::Inventory::Find()) {
    // Tries one add per slot whatever the tray already holds. If an item name is not found, its
    // code falls back to 0.
    for (int i = 0; i < game::Inventory::m_iInventorySize; ++i) {
      tray->Inventory_Add(game::ItemData_Tea(tea ? tea->m_iItemCode : 0, cup ? cup->m_iItemCode : 0),
                          game::ItemManager::CATEGORY::Tea);
    }
  }
}

// Each missing piece adds its own leading space, so seat 2 not waiting and no fever give " seat 2
// fever". A seat in any state other than WAIT is listed, as is an empty one.
std::string HallShortfall() {
  game::Area_Hall* hall = FirstHall();
  if (!hall) return " hall";
  std::string missing;
  for (int i = 0; i < game::Area_Hall::m_iMaxCustomerCount; ++i) {
    game::Hall_Customer* seat = hall->m_customers[static_cast<size_t>(i)].get();
    if (!seat || seat->STATE() != game::Hall_Customer::State::WAIT) missing += " seat " + std::to_string(i);
  }
  if (!hall->BUFF_MODE()) missing += " fever";
  game::Inventory* tray = game::Inventory::Find();
  if (!tray || !tray->Inventory_Full()) missing += " tray";
  return missing;
}

namespace {

// False also for an object that is itself active but sits under an inactive parent.
bool Shown(const char* path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  return go && go->activeInHierarchy();
}

}  // namespace

std::string OpenMaterialDollList() {
  game::StoreManager* store = game::StoreManager::instance();
  store->Open_Shop(game::ItemManager::SHOP_TYPE::material);
  store->ChangeCategory("doll");
  return Shown("UIManager/StoreManager/Shop/Material/Basic") ? std::string() : " material shop";
}

void CloseShop() { game::StoreManager::instance()->Close_Shop(); }

std::string OpenBag() {
  game::StoreManager::instance()->Open_Bag();
  return Shown("UIManager/StoreManager/Inven") ? std::string() : " bag";
}

void CloseBag() {
  // Hides the bag's object directly, without going through StoreManager; does nothing if it is not
  // found.
  if (engine::GameObject* bag = engine::GameObject::Find("UIManager/StoreManager/Inven")) bag->SetActive(false);
}

double ResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // rfind with position 0 matches only at the start of the line. "VmRSS: 204800 kB" is cut after
    // the colon, read as 204800 and returned as 200.
    if (line.rfind("VmRSS:", 0) == 0) {
      std::istringstream in(line.substr(6));
      double kb = 0;
      in >> kb;
      return kb / 1024.0;
    }
  }
  // Reached when the status file cannot be read or has no such line, so 0 means unknown.
  return 0.0;
}

}  // namespace bench
