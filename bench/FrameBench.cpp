// The cost of a full-hall frame headless, beside an empty engine frame over as many objects.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/teashop/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "game/core/ItemData_Tea.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/Inventory.h"
#include "game/hall/UI_Hall.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

std::string BuiltResources() {
  return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources").string();
}

struct FrameCost {
  double meanMs = 0.0;
  double worstMs = 0.0;
};

template <class F>
FrameCost TimeFrames(int frames, F&& frame) {
  FrameCost cost;
  double total = 0.0;
  for (int i = 0; i < frames; ++i) {
    auto t0 = Clock::now();
    frame();
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    total += ms;
    cost.worstMs = std::max(cost.worstMs, ms);
  }
  cost.meanMs = total / frames;
  return cost;
}

// The game on a data folder of its own, launched into "Main" as the executable launches it.
class Game {
 public:
  explicit Game(const fs::path& data) {
    engine::Log::SetQuiet(true);
    engine_ = std::make_unique<engine::Engine>();
    engine::HostConfig config;
    config.resourcesDir = BuiltResources();
    config.dataDir = data.string();
    host_ = std::make_unique<engine::HeadlessHost>(config);
    game::RegisterScenes(engine_->scenes());
    engine_->scenes().RequestLoad("Main");
    host_->Step(3);
  }
  ~Game() {
    engine_->SendQuit();
    host_.reset();
    engine_.reset();
  }
  engine::Engine& engine() { return *engine_; }
  void Frames(int n) { host_->Step(n); }

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::HeadlessHost> host_;
};

// Past the terms and the tutorial, with the second hall owned, so a relaunch opens the full hall.
void PrepareSave(const fs::path& data) {
  Game first(data);
  game::SaveManager* save = game::SaveManager::instance();
  save->Save_GeneralInfo("SignTerms", "True");
  save->Save_GeneralInfo("Tuto", "True");
  game::ItemManager* items = game::ItemManager::instance();
  if (auto* hall = items->Get_ItemInfo("item_addhall")) items->Add_Item(hall, 1);
  first.Frames(2);
}

// Every seat busy, fever on, the tray full, the bills of the seats in view shown.
void FillHall() {
  game::Area_Hall* hall = engine::GameObject::Find("Hall_First")->GetComponent<game::Area_Hall>();
  hall->HALL_SECOND_USE(true);
  hall->m_iUseCustomer = game::Area_Hall::m_iMaxCustomerCount;
  for (int i = 0; i < game::Area_Hall::m_iMaxCustomerCount; ++i) {
    game::Hall_Customer* seat = hall->m_customers[static_cast<size_t>(i)].get();
    if (!seat) continue;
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
    for (int i = 0; i < game::Inventory::m_iInventorySize; ++i) {
      tray->Inventory_Add(game::ItemData_Tea(tea ? tea->m_iItemCode : 0, cup ? cup->m_iItemCode : 0),
                          game::ItemManager::CATEGORY::Tea);
    }
  }
}

// What is missing from the full hall, empty when it is all there.
std::string HallShortfall() {
  game::Area_Hall* hall = engine::GameObject::Find("Hall_First")->GetComponent<game::Area_Hall>();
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

// An engine with only plain objects, as many as the hall holds: what a frame costs with nothing to do.
FrameCost BareFrames(size_t objects, int frames) {
  engine::Engine engine;
  for (size_t i = 0; i < objects; ++i) engine::GameObject::Create("Object");
  return TimeFrames(frames, [&] { engine.Frame(kFrame); });
}

void BM_FullHallFrame(benchmark::State& state) {
  char tmpl[] = "/tmp/framebench-XXXXXX";
  fs::path data = mkdtemp(tmpl);
  PrepareSave(data);
  size_t objects = 0;
  FrameCost hall;
  {
    Game game(data);
    FillHall();
    // The customers walk in and sit down with their bills over the seats.
    game.Frames(6 * 60);
    objects = game.engine().ObjectsInOrder().size();
    if (std::string missing = HallShortfall(); !missing.empty()) {
      state.SkipWithError(("the hall is not full:" + missing).c_str());
      return;
    }
    for (auto _ : state) {
      FrameCost one = TimeFrames(1, [&] { game.engine().Frame(kFrame); });
      state.SetIterationTime(one.meanMs / 1000.0);
      hall.meanMs += one.meanMs;
      hall.worstMs = std::max(hall.worstMs, one.worstMs);
    }
    hall.meanMs /= static_cast<double>(state.iterations());
  }
  FrameCost bare = BareFrames(objects, static_cast<int>(state.iterations()));
  fs::remove_all(data);

  state.counters["objects"] = static_cast<double>(objects);
  state.counters["mean_ms"] = hall.meanMs;
  state.counters["worst_ms"] = hall.worstMs;
  state.counters["bare_mean_ms"] = bare.meanMs;
  state.counters["bare_worst_ms"] = bare.worstMs;
  state.counters["ratio_to_bare"] = bare.meanMs > 0.0 ? hall.meanMs / bare.meanMs : 0.0;
}
BENCHMARK(BM_FullHallFrame)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
