// The game's saves against the bare work of the same write: AES of the same bytes through OpenSSL,
// Base64 as the files hold it, and the crash-safe write (temporary file, fsync, rename).
//
// Each iteration times the bare write and then the game's save of the same document, one after the
// other, so that both see the same disk; the reported time is the game's, and "ratio" is the
// game's total over the bare total of the same run. The wall time is mostly the disk's flush, which
// swings with whatever else the machine writes, so the processor time of each side ("cpu_ratio")
// is given beside it.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <stdlib.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/SafeFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/JsonNode.h"
#include "game/core/PassPhrases.h"
#include "game/core/SaveFileStore.h"
#include "game/core/SaveItemInfo.h"
#include "game/core/SaveManager.h"
#include "game/core/TextCipher.h"
#include "game/shell/CoreHooks.h"

namespace fs = std::filesystem;
using game::JsonNode;
using game::SaveManager;

namespace {

// The features answer core and the tables as they do in the game.
[[maybe_unused]] const bool g_hooksWired = (game::Wire_CoreHooks(), true);

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bare work: the key is at hand, nothing is parsed or looked up.
class BareWrite {
 public:
  BareWrite(const std::string& passPhrase, fs::path target)
      : key_(game::TextCipher::Derive(passPhrase)), target_(std::move(target)) {}

  void Write(const std::string& plain) const {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string sealed(plain.size() + 16, '\0');
    int len = 0;
    int total = 0;
    EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key_.key.data(), key_.iv.data());
    EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(sealed.data()), &len,
                      reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
    total = len;
    EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(sealed.data()) + total, &len);
    total += len;
    std::string text(4 * ((static_cast<size_t>(total) + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                  reinterpret_cast<const unsigned char*>(sealed.data()), total);
    text.resize(static_cast<size_t>(n));
    engine::SafeFile::WriteAtomic(target_.string(), text);
  }

 private:
  game::TextCipher::KeyIv key_;
  fs::path target_;
};

// A data folder of its own with the shipped save template, and an engine whose scene holds the
// managers; files put down before the save store first opens are what it finds.
class SaveFolder {
 public:
  SaveFolder() {
    std::string tmpl = (fs::temp_directory_path() / "savebench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
    root_ = tmpl;
    fs::create_directories(root_ / "resources" / "Json");
    fs::copy_file(fs::path(TEASHOP_SOURCE_DIR) / "content" / "Json" / "SaveData.json",
                  root_ / "resources" / "Json" / "SaveData.json");
    engine_.emplace();
    engine::Log::SetQuiet(true);
    engine::Resources::setResourcesDir((root_ / "resources").string());
    engine::Application::setPersistentDataPath((root_ / "data").string());
    fs::create_directories(Save());
  }
  ~SaveFolder() {
    engine_.reset();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path Save() const { return game::SaveFileStore::SaveFolder(); }
  fs::path Bare() const { return root_ / "bare.json"; }
  // A save file as the game writes it, before the store is open.
  void Put(const std::string& fileName, const JsonNode& doc) const {
    engine::SafeFile::WriteAtomic((Save() / fileName).string(),
                                  game::TextCipher::Encrypt(doc.ToString(), game::PassPhrases::Save()));
  }

 private:
  fs::path root_;
  std::optional<engine::Engine> engine_;
};

// Times bare and game saves in turn and reports both, the game's as the benchmark's time.
void Race(benchmark::State& state, size_t bytes, const std::function<void()>& bare,
          const std::function<void(int64_t)>& save) {
  using Clock = std::chrono::steady_clock;
  double bareSeconds = 0.0;
  double gameSeconds = 0.0;
  double bareCpu = 0.0;
  double gameCpu = 0.0;
  int64_t i = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const std::clock_t c0 = std::clock();
    bare();
    const auto t1 = Clock::now();
    const std::clock_t c1 = std::clock();
    save(i++);
    const auto t2 = Clock::now();
    const std::clock_t c2 = std::clock();
    const double game = std::chrono::duration<double>(t2 - t1).count();
    bareSeconds += std::chrono::duration<double>(t1 - t0).count();
    gameSeconds += game;
    bareCpu += static_cast<double>(c1 - c0) / CLOCKS_PER_SEC;
    gameCpu += static_cast<double>(c2 - c1) / CLOCKS_PER_SEC;
    state.SetIterationTime(game);
  }
  state.counters["bare_us"] = benchmark::Counter(bareSeconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["game_us"] = benchmark::Counter(gameSeconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = bareSeconds > 0.0 ? gameSeconds / bareSeconds : 0.0;
  state.counters["cpu_ratio"] = bareCpu > 0.0 ? gameCpu / bareCpu : 0.0;
  state.counters["KB"] = static_cast<double>(bytes) / 1024.0;
}

// A main file whose general section holds about `bytes` of text; the game changes one general value.
void BM_GeneralSave(benchmark::State& state) {
  SaveFolder folder;
  JsonNode doc = JsonNode::Parse(ReadAll(fs::path(TEASHOP_SOURCE_DIR) / "content" / "Json" / "SaveData.json"));
  JsonNode general = doc["General"];
  general.Set("BenchValue", "0");
  // Each member adds its name and value, their quotes, a colon and a comma.
  const size_t bytes = static_cast<size_t>(state.range(0));
  for (size_t size = doc.ToString().size(), n = 0; size < bytes; ++n) {
    const std::string key = "General_Key_" + std::to_string(n);
    const std::string value = "value text " + std::to_string(n);
    general.Set(key, value);
    size += key.size() + value.size() + 6;
  }
  const std::string plain = doc.ToString();
  folder.Put(SaveManager::m_strFileName, doc);
  SaveManager* store = SaveManager::instance();
  BareWrite bare(game::PassPhrases::Save(), folder.Bare());
  // The game's side is the whole save: the change, then the writer's encrypt and write, waited for.
  Race(state, plain.size(), [&] { bare.Write(plain); }, [store](int64_t i) {
    store->Save_GeneralInfo("BenchValue", std::to_string(i & 1));
    store->Drain_Saves();
  });
}
BENCHMARK(BM_GeneralSave)->Arg(1 << 10)->Arg(40 << 10)->Arg(400 << 10)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The largest save file a player gathers: the item file holding every item of the catalogue. The
// game stores one item's changed count.
void BM_LargestSaveFile(benchmark::State& state) {
  SaveFolder folder;
  const JsonNode catalogue = JsonNode::Parse(ReadAll(fs::path(TEASHOP_SOURCE_DIR) / "content" / "tables" / "JsonItemData.json"));
  JsonNode items = JsonNode::Object();
  int firstCode = 0;
  for (const std::string& code : catalogue.Keys()) {
    const game::SaveItemInfo record{std::stoi(code), 1000, true, 100};
    items.Set(code, record.ToJson()[code]);
    if (firstCode == 0) firstCode = record.m_iItemCode;
  }
  const std::string fileName = SaveManager::FileName(SaveManager::SAVE_FILES::ItemInfo);
  folder.Put(fileName, items);
  SaveManager* store = SaveManager::instance();
  // The store seeds the starting items into the file on its first run; bare writes the file as it is.
  const std::string plain = game::TextCipher::Decrypt(ReadAll(folder.Save() / fileName), game::PassPhrases::Save()).value();
  BareWrite bare(game::PassPhrases::Save(), folder.Bare());
  Race(state, plain.size(), [&] { bare.Write(plain); }, [store, firstCode](int64_t i) {
    store->Save_ItemInfo(game::SaveItemInfo{firstCode, static_cast<int>(1000 + (i & 1)), true, 100});
    store->Drain_Saves();
  });
}
BENCHMARK(BM_LargestSaveFile)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A payment at the coaster: the money (the item file), the cleared seat (the seat file) and the
// earnings (the main file) change in one frame and land as one commit. The bare side writes the same
// three files one after another, each crash-safe on its own but not together.
void BM_PaymentCommit(benchmark::State& state) {
  SaveFolder folder;
  SaveManager* store = SaveManager::instance();
  store->Drain_Saves();
  using Files = SaveManager::SAVE_FILES;
  const std::vector<std::string> names = {SaveManager::FileName(Files::ItemInfo), SaveManager::FileName(Files::CustomerInfo),
                                          SaveManager::m_strFileName};
  std::vector<std::string> plains;
  std::vector<BareWrite> bares;
  size_t bytes = 0;
  for (size_t n = 0; n < names.size(); ++n) {
    plains.push_back(game::TextCipher::Decrypt(ReadAll(folder.Save() / names[n]), game::PassPhrases::Save()).value());
    bares.emplace_back(game::PassPhrases::Save(), folder.Bare().string() + std::to_string(n));
    bytes += plains.back().size();
  }
  Race(state, bytes, [&] {
    for (size_t n = 0; n < bares.size(); ++n) bares[n].Write(plains[n]);
  }, [store](int64_t i) {
    store->Save_ItemInfo(game::SaveItemInfo{101, static_cast<int>(20000 + (i & 1)), true, -1});
    SaveManager::SaveCustomerInfo seat = store->Get_SaveCustomerInfo(0);
    seat.m_fTimeDelta = static_cast<float>(i & 1);
    store->Save_CustomerInfo(0, seat);
    store->Save_GeneralInfo("EarningAmount", std::to_string(i & 1));
    store->Drain_Saves();
  });
}
BENCHMARK(BM_PaymentCommit)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
