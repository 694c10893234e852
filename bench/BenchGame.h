// The game set up for the scene benchmarks: a save past the first run with the second hall owned,
// the full hall, the material shop's doll list and the bag, stepped headless.
#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Engine;
class HeadlessHost;
}  // namespace engine

namespace bench {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

// The built resources folder beside the benchmark's own folder.
std::string BuiltResources();

// The game on a data folder of its own, launched into "Main" as the executable launches it.
class Game {
 public:
  explicit Game(const std::filesystem::path& data);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  engine::Engine& engine() { return *engine_; }
  void Frames(int n);

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::HeadlessHost> host_;
};

// A fresh data folder holding a player's save past the first run (the terms accepted, the first
// tutorial played) who owns the second hall, so a launch opens the full hall.
std::filesystem::path PrepareSave();

// Closes the popups as the scenarios' `close popup` does: the simple ones on top first, down to one that
// must be answered.
void ClosePopups();
// Every seat busy, fever on, the tray full, the bills of the seats in view shown.
void FillHall();
// What is missing from the full hall, empty when it is all there.
std::string HallShortfall();

// The material shop opened on its doll list; what is missing, empty when it shows.
std::string OpenMaterialDollList();
void CloseShop();
// The bag opened on its first list; what is missing, empty when it shows.
std::string OpenBag();
void CloseBag();

// The resident memory of this process, in megabytes.
double ResidentMb();

}  // namespace bench
