/*
 * Fills a scenario runner with the script words of the other command groups, then adds its own for
 * saved values, save files, a made disk failure and the language. Commands act on the game or the
 * disk and may throw ScriptFailure, while checks hand back a pass, or a fail that carries what was
 * found. A general value comes from the running scene's save store when there is one, otherwise
 * from the encrypted main file. Reads of the save folder first let a running game's queued writes
 * land, and decrypt the files apart from the game's own loading.
 */
#include "app/teashop/GameScriptCommands.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/FileWriter.h"
#include "engine/app/SafeFile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "app/teashop/InputScriptCommands.h"
#include "app/teashop/TutorialScriptCommands.h"
#include "app/teashop/DeviceScriptCommands.h"
#include "app/teashop/DollAccScriptCommands.h"
#include "app/teashop/DollMakeScriptCommands.h"
#include "app/teashop/DollOrderScriptCommands.h"
#include "app/teashop/DollMoveScriptCommands.h"
#include "app/teashop/DollShelfScriptCommands.h"
#include "app/teashop/DollFixScriptCommands.h"
#include "app/teashop/AdventureScriptCommands.h"
#include "app/teashop/GardenScriptCommands.h"
#include "app/teashop/HanaScriptCommands.h"
#include "app/teashop/MainScreenScriptCommands.h"
#include "app/teashop/QuestScriptCommands.h"
#include "app/teashop/StoryScriptCommands.h"
#include "app/teashop/QuestPageScriptCommands.h"
#include "app/teashop/DailyQuestScriptCommands.h"
#include "app/teashop/EventScriptCommands.h"
#include "app/teashop/ItemScriptCommands.h"
#include "app/teashop/HallScriptCommands.h"
#include "app/teashop/InteriorScriptCommands.h"
#include "game/core/JsonNode.h"
#include "game/core/LanguageManager.h"
#include "game/core/PassPhrases.h"
#include "game/core/SaveManager.h"
#include "game/core/TextCipher.h"
#include "app/teashop/KitchenScriptCommands.h"
#include "app/teashop/MailScriptCommands.h"
#include "app/teashop/MiniGameScriptCommands.h"
#include "app/teashop/DisplayScriptCommands.h"
#include "app/teashop/TextAuditScriptCommands.h"
#include "app/teashop/PopupScriptCommands.h"
#include "app/teashop/SetScriptCommands.h"
#include "app/teashop/StoreScriptCommands.h"
#include "app/teashop/BagScriptCommands.h"
#include "app/teashop/TimeScriptCommands.h"
#include "app/teashop/StartScriptCommands.h"
#include "app/teashop/RoastScriptCommands.h"
#include "app/teashop/SpinScriptCommands.h"
#include "app/teashop/EventQuestScriptCommands.h"
#include "app/teashop/MileageScriptCommands.h"
#include "app/teashop/BookScriptCommands.h"
#include "app/teashop/ShopInfoScriptCommands.h"
#include "app/teashop/BackendScriptCommands.h"
#include "app/teashop/SpecialShopScriptCommands.h"

namespace game {

namespace fs = std::filesystem;
using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Puts a value between quote marks for a failure message, so that an empty one shows as "" instead
// of vanishing. Quote marks inside the value are not escaped.
std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// The save folder of the data folder the game runs (or will run) on. A running game's writes
// land first, so what a check reads from disk is what the game has saved.
std::string SaveFolder(ScenarioRunner& r) {
  // Only a running game has writes to wait for; before launch the folder is read as it lies.
  if (r.running()) engine::FileWriter::DrainRunning();
  const std::string data = r.running() ? engine::Application::persistentDataPath() : r.options().dataDir;
  return data + "/Json";
}

// Lets a script name a save file with or without its extension: "Shop" becomes "Shop.json", while
// "Shop.json" stays as it is. The size test has to come first, because for a shorter name the
// unsigned size() - 5 would wrap round and compare would throw.
std::string WithJson(const std::string& name) {
  return name.size() >= 5 && name.compare(name.size() - 5, 5, ".json") == 0 ? name : name + ".json";
}

// A save file decrypted and parsed without going through the game, so a check changes nothing.
JsonNode ReadSaveFile(const fs::path& path, std::string& problem) {
  // Binary mode keeps the encrypted text byte for byte. The problem string is written on failure
  // only and never cleared, so a caller must pass an empty one to tell success from failure.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = "missing";
    return {};
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // An empty optional means that decryption failed, which is reported apart from text that
  // decrypts but does not parse.
  std::optional<std::string> plain = TextCipher::Decrypt(text, PassPhrases::Save());
  if (!plain) {
    problem = "cannot be decrypted";
    return {};
  }
  JsonNode doc = JsonNode::Parse(*plain);
  if (doc.IsNone()) problem = "is not JSON";
  return doc;
}

// The store the running scene already has; none when nothing has opened it.
SaveManager* LiveStore(ScenarioRunner& r) {
  if (!r.running()) return nullptr;
  // The first live store in the engine's object order wins. Objects waiting to be destroyed and
  // components no longer alive are passed over, so a store on its way out does not answer for the
  // current one.
  for (engine::GameObject* go : r.engine().ObjectsInOrder()) {
    if (go->destroyPending()) continue;
    for (SaveManager* s : go->GetComponents<SaveManager>()) {
      if (s->IsAlive()) return s;
    }
  }
  return nullptr;
}

std::string GeneralValue(ScenarioRunner& r, const std::string& key) {
  // The store in memory is asked first because it may hold a value that has not been written to
  // disk yet.
  if (SaveManager* store = LiveStore(r)) return store->Get_GeneralInfo(key);
  std::string problem;
  // The problem text is not looked at here: whatever the reason, a null value ends up as an empty
  // string, which is also what a check for a key never set compares with.
  JsonNode doc = ReadSaveFile(fs::path(SaveFolder(r)) / SaveManager::m_strFileName, problem);
  JsonNode value = doc[SaveManager::m_strGeneralKey][key];
  return value.IsNull() ? std::string() : value.Value();
}

// Every save file of the folder: the main file, the sections in their order, then any other.
std::vector<std::string> SaveFileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code overload makes a failed lookup count as absent instead of throwing.
  auto present = [&](const std::string& n) { return fs::exists(fs::path(folder) / n, ec); };
  if (present(SaveManager::m_strFileName)) names.push_back(SaveManager::m_strFileName);
  // END closes the enumeration and is no section itself, so the loop stops before it. Sections
  // that have no file yet are left out.
  for (int i = 0; i < static_cast<int>(SaveManager::SAVE_FILES::END); ++i) {
    const std::string n = SaveManager::FileName(static_cast<SaveManager::SAVE_FILES>(i));
    if (present(n)) names.push_back(n);
  }
  std::vector<std::string> others;
  // If the folder cannot be opened, ec takes the error and the iterator starts at its end, so the
  // result is simply an empty list.
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string n = e.path().filename().string();
    if (e.is_regular_file() && e.path().extension() == ".json" &&
        std::find(names.begin(), names.end(), n) == names.end()) {
      others.push_back(n);
    }
  }
  // A directory is walked in no specified order; sorting makes the list the same from run to run.
  // Only these extra names are sorted, so the main file and the sections keep their places in
  // front.
  std::sort(others.begin(), others.end());
  names.insert(names.end(), others.begin(), others.end());
  return names;
}

}  // namespace

// Hands the same runner to each command group in turn, then adds this class's own entries to the
// runner's table. A new group must be called here for scripts to know its words.
void GameScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();
  ItemScriptCommands::Register(runner);
  DeviceScriptCommands::Register(runner);
  InputScriptCommands::Register(runner);
  TutorialScriptCommands::Register(runner);
  KitchenScriptCommands::Register(runner);
  DisplayScriptCommands::Register(runner);
  TextAuditScriptCommands::Register(runner);
  PopupScriptCommands::Register(runner);
  HallScriptCommands::Register(runner);
  InteriorScriptCommands::Register(runner);
  SetScriptCommands::Register(runner);
  TimeScriptCommands::Register(runner);
  StoreScriptCommands::Register(runner);
  ShopInfoScriptCommands::Register(runner);
  StartScriptCommands::Register(runner);
  DollOrderScriptCommands::Register(runner);
  DollShelfScriptCommands::Register(runner);
  DollFixScriptCommands::Register(runner);
  DollMoveScriptCommands::Register(runner);
  DollMakeScriptCommands::Register(runner);
  DollAccScriptCommands::Register(runner);
  RoastScriptCommands::Register(runner);
  SpinScriptCommands::Register(runner);
  GardenScriptCommands::Register(runner);
  AdventureScriptCommands::Register(runner);
  QuestScriptCommands::Register(runner);
  StoryScriptCommands::Register(runner);
  QuestPageScriptCommands::Register(runner);
  EventQuestScriptCommands::Register(runner);
  MileageScriptCommands::Register(runner);
  DailyQuestScriptCommands::Register(runner);
  EventScriptCommands::Register(runner);
  HanaScriptCommands::Register(runner);
  BookScriptCommands::Register(runner);
  BackendScriptCommands::Register(runner);
  MailScriptCommands::Register(runner);
  SpecialShopScriptCommands::Register(runner);
  MainScreenScriptCommands::Register(runner);
  BagScriptCommands::Register(runner);
  MiniGameScriptCommands::Register(runner);

  t.AddCheck("general", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    // Compared as exact text, so a number has to be written the way it is stored: "5" does not
    // match "05".
    const std::string found = GeneralValue(r, a.text(0));
    if (found == a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail("general " + a.text(0) + " " + Quote(a.text(1)), Quote(found));
  }, "check general KEY \"VALUE\"");

  t.AddCommand("wipe-save", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(0, 1);
    if (!r.running()) throw engine::ScriptFailure("wipe-save: the game is not running");
    SaveManager::instance()->Remove_AllLocalDatas();
    // As after an account removal: the game restarts at once, before anything can save again.
    r.Restart(a.empty() ? std::string() : a.text(0));
  }, "wipe-save [SCENE]");

  t.AddCommand("dump-save", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(0, 1);
    const std::string folder = SaveFolder(r);
    JsonNode all = JsonNode::Object();
    // A file that cannot be read does not stop the dump. Its entry holds the reason in brackets,
    // such as "(cannot be decrypted)", in place of the document. The problem string is made anew
    // for each file so that one failure does not mark the files after it.
    for (const std::string& name : SaveFileNames(folder)) {
      std::string problem;
      JsonNode doc = ReadSaveFile(fs::path(folder) / name, problem);
      all.Set(name, problem.empty() ? doc : JsonNode("(" + problem + ")"));
    }
    const std::string text = all.ToPrettyString(2) + "\n";
    if (a.empty()) {
      r.out() << text;
    } else {
      // Relative to the current folder, as screenshots are.
      if (a.text(0).empty()) a.Fail("expected a file name");
      // A runtime_error from the write is rethrown as a ScriptFailure that names the command.
      try {
        engine::SafeFile::WriteAtomic(a.text(0), text);
      } catch (const std::runtime_error& e) {
        throw engine::ScriptFailure(std::string("dump-save: ") + e.what());
      }
    }
  }, "dump-save [FILE]");

  t.AddCommand("disk", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string& how = a.text(0);
    if (how != "full" && how != "readonly" && how != "free") a.Fail("expected full, readonly or free");
    if (how == "free") {
      // A null hook takes the made failure away, so later writes reach the disk again. Nothing has
      // to be drained for this.
      engine::SafeFile::SetMadeFailure(nullptr);
      return;
    }
    // The save folder's writes fail as the system's would from now on: what the game handed over
    // before lands first, however far the writer lags behind the frames. The back end is not the
    // player's disk and keeps working.
    engine::FileWriter::DrainRunning();
    // The closing slash limits the match to files inside the folder: with "data/Json/", the path
    // "data/Json/a.json" fails but "data/JsonOld/a.json" does not. The match is on text, so a
    // write is caught only if its path is spelled with the same data folder.
    const std::string folder = (fs::path(r.options().dataDir) / "Json").string() + "/";
    const int error = how == "full" ? ENOSPC : EROFS;
    // Folder and error are captured by value because the hook is called long after this command
    // has returned. It answers with an errno value to fail the write, or 0 to let it through.
    engine::SafeFile::SetMadeFailure([folder, error](const std::string& path) {
      return path.compare(0, folder.size(), folder) == 0 ? error : 0;
    });
  }, "disk full|readonly|free");

  t.AddCheck("save-file", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string& want = a.text(1);
    if (want != "exists" && want != "missing") a.Fail("expected exists or missing");
    std::error_code ec;
    const bool exists = fs::exists(fs::path(SaveFolder(r)) / WithJson(a.text(0)), ec);
    // Passes when presence and wish agree: for a file that is absent, false == (want == "exists")
    // holds when "missing" was asked for.
    if (exists == (want == "exists")) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(WithJson(a.text(0)) + " " + want, exists ? "exists" : "missing");
  }, "check save-file NAME exists|missing");

  t.AddCheck("language", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    // The language manager belongs to a running game, so without one the check fails with a
    // message and does not touch the manager.
    if (!r.running()) return ScriptCheckResult::Fail("language " + a.text(0), "(the game is not running)");
    // Made on first use as the game's own first use would make it.
    const std::string found = LanguageManager::Name(LanguageManager::instance()->m_currentLanguage);
    if (found == a.text(0)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail("language " + a.text(0), found);
  }, "check language kor|jp");
}

}  // namespace game
