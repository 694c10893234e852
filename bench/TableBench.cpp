// The game's start-up table load against the bare work of reading, decrypting and parsing the shipped tables.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonNode.h"
#include "game/core/LanguageManager.h"
#include "game/core/PassPhrases.h"
#include "game/core/SaveManager.h"
#include "game/core/TextCipher.h"
#include "game/data/DataBaseManager.h"
#include "game/data/TableCache.h"
#include "game/hall/CustomerEnterController.h"
#include "game/shell/CoreHooks.h"

namespace fs = std::filesystem;

namespace {

// The features answer core and the tables as they do in the game.
[[maybe_unused]] const bool g_hooksWired = (game::Wire_CoreHooks(), true);

using Clock = std::chrono::steady_clock;

// The built resource folder, as an engine finds it.
const std::string& ResourceFolder() {
  static const std::string folder = [] {
    engine::Engine engine;
    return engine::Resources::resourcesDir();
  }();
  return folder;
}

// Every encrypted table the build ships (the save template beside them is plain).
const std::vector<fs::path>& ShippedTables() {
  static const std::vector<fs::path> tables = [] {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(fs::path(ResourceFolder()) / "Json")) {
      if (e.path().extension() == ".json" && e.path().filename() != "SaveData.json") found.push_back(e.path());
    }
    return found;
  }();
  return tables;
}

// Read, decrypt and parse each table once: what any load of these files must do.
void BareLoad(const std::vector<fs::path>& tables) {
  for (const fs::path& p : tables) {
    std::ifstream in(p, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::optional<std::string> plain = game::TextCipher::Decrypt(text, game::PassPhrases::Table());
    if (!plain) throw std::runtime_error("bench: " + p.string() + " does not decrypt");
    game::JsonNode doc = game::JsonNode::Parse(*plain);
    benchmark::DoNotOptimize(doc);
  }
}

// A data folder a first load has already settled, so the timed loads read tables and write no save.
const std::string& DataFolder() {
  static const std::string folder = [] {
    char tmpl[] = "/tmp/tablebench-XXXXXX";
    std::string made = mkdtemp(tmpl);
    const std::string& resources = ResourceFolder();
    engine::Engine engine;
    engine::Resources::setResourcesDir(resources);
    engine::Application::setPersistentDataPath(made);
    game::SaveManager::instance();
    game::DataBaseManager::instance();
    game::ItemManager::instance();
    game::CustomerEnterController::Clear_EnterData();
    return made;
  }();
  return folder;
}

// One start of the game's tables: the database (which pulls in the texts and the item catalogue)
// and the item catalogue, on an engine of their own. The save store and the language come first, untimed.
// Answers the seconds taken; read gets the table files the load read.
double GameLoadSeconds(std::vector<fs::path>& read) {
  const std::string& data = DataFolder();
  const std::string& resources = ResourceFolder();
  std::optional<engine::Engine> engine;
  engine.emplace();
  engine::Resources::setResourcesDir(resources);
  engine::Application::setPersistentDataPath(data);
  game::CustomerEnterController::Clear_EnterData();
  game::LanguageManager::instance()->Set_Language(game::LanguageManager::Language::kor);
  // Tables the setup read (the language's font settings) are not part of the timed load.
  const size_t before = game::TableCache::Current().Loaded().size();
  const Clock::time_point start = Clock::now();
  game::DataBaseManager* db = game::DataBaseManager::instance();
  game::ItemManager* items = game::ItemManager::instance();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!db->LoadStoppedAt().empty()) throw std::runtime_error("bench: the load stopped at " + db->LoadStoppedAt());
  benchmark::DoNotOptimize(items);
  read.clear();
  const std::vector<std::string>& loaded = game::TableCache::Current().Loaded();
  for (size_t i = before; i < loaded.size(); ++i) read.push_back(fs::path(engine::Resources::Locate(loaded[i])));
  engine.reset();
  game::CustomerEnterController::Clear_EnterData();
  return seconds;
}

double BareLoadSeconds(const std::vector<fs::path>& tables) {
  const Clock::time_point start = Clock::now();
  BareLoad(tables);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_BareDecryptAndParse(benchmark::State& state) {
  for (auto _ : state) BareLoad(ShippedTables());
  state.counters["tables"] = static_cast<double>(ShippedTables().size());
}
BENCHMARK(BM_BareDecryptAndParse)->Unit(benchmark::kMillisecond);

// The game's load and, in the same iteration, the bare work on every shipped table and on the
// tables the load read, timed by hand so each ratio compares work done side by side.
void BM_GameTableLoad(benchmark::State& state) {
  std::vector<fs::path> loaded;
  double game = 0;
  double bareAll = 0;
  double bareSame = 0;
  for (auto _ : state) {
    const double g = GameLoadSeconds(loaded);
    bareAll += BareLoadSeconds(ShippedTables());
    bareSame += BareLoadSeconds(loaded);
    state.SetIterationTime(g);
    game += g;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["tables_read"] = static_cast<double>(loaded.size());
  state.counters["bare_all_ms"] = bareAll * 1e3 / n;
  state.counters["bare_same_ms"] = bareSame * 1e3 / n;
  state.counters["ratio_to_bare_all"] = game / bareAll;
  state.counters["ratio_to_bare_same"] = game / bareSame;
}
BENCHMARK(BM_GameTableLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetQuiet(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
