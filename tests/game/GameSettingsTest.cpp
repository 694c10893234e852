/*
 * Checks how GameSettings answers from a settings.json and from environment variables that
 * override it. SetUp clears the variables the cases use, points the engine's resources at a fresh
 * temporary folder and writes a small file there; TearDown puts both back. Write() replaces the
 * file and reloads, while Override() only sets a variable, so the cases also show which changes
 * are seen without a reload.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "game/core/GameSettings.h"

namespace fs = std::filesystem;
using game::GameSettings;
using Strings = std::vector<std::string>;

namespace {

class GameSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test run may point the game's own fetch elsewhere; these cases read the file alone.
    for (const char* key : {"daytime_servers", "daytime_retry_ms", "store_url", "not_in_file"}) {
      const char* old = std::getenv(GameSettings::EnvironmentName(key).c_str());
      // The value is copied into a string before unsetenv runs, since the pointer from getenv may
      // not survive that call.
      if (old) saved_.emplace_back(GameSettings::EnvironmentName(key), old);
      ::unsetenv(GameSettings::EnvironmentName(key).c_str());
    }
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/settings-XXXXXX";
    root_ = mkdtemp(tmpl);
    engine::Resources::setResourcesDir(root_.string());
    Write(R"({"daytime_servers":["a.example"," b.example ",""],"store_url":"https://store.example/app",
              "daytime_retry_ms":250,"mail_tls":true,"bad_number":"12x","hosts_text":"x, y,,z"})");
  }
  void TearDown() override {
    // A variable that was unset before SetUp has no entry in saved_, so clearing the four keys
    // first is what leaves it unset again.
    for (const char* key : {"daytime_servers", "daytime_retry_ms", "store_url", "not_in_file"}) {
      ::unsetenv(GameSettings::EnvironmentName(key).c_str());
    }
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    GameSettings::Reload();
    fs::remove_all(root_);
  }
  void Write(const std::string& json) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Reload.
    std::ofstream(root_ / "settings.json") << json;
    GameSettings::Reload();
  }
  static void Override(const char* key, const char* value) {
    ::setenv(GameSettings::EnvironmentName(key).c_str(), value, 1);
  }

  // Declared first, so it is built before the other members and destroyed after them.
  engine::Engine engine_;  // the resources folder is the engine's
  fs::path root_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(GameSettingsTest, ReadsTextsListsAndNumbersFromTheFile) {
  // The blanks around " b.example " are trimmed and the empty third entry is dropped.
  EXPECT_EQ(GameSettings::GetList("daytime_servers"), (Strings{"a.example", "b.example"}));
  // A plain text works as a list too: "x, y,,z" is split at the commas, trimmed, and loses its
  // empty piece.
  EXPECT_EQ(GameSettings::GetList("hosts_text"), (Strings{"x", "y", "z"}));
  EXPECT_EQ(GameSettings::GetString("store_url"), "https://store.example/app");
  EXPECT_EQ(GameSettings::GetString("mail_tls"), "true");
  EXPECT_EQ(GameSettings::GetInt("daytime_retry_ms", 60000), 250);
  // "12x" is not read as 12; a text that is not wholly a number gives the fallback.
  EXPECT_EQ(GameSettings::GetInt("bad_number", 7), 7);
  EXPECT_EQ(GameSettings::GetString("not_in_file"), std::nullopt);
  EXPECT_EQ(GameSettings::GetString("not_in_file", "fallback"), "fallback");
  EXPECT_TRUE(GameSettings::GetList("not_in_file").empty());
}

TEST_F(GameSettingsTest, TheEnvironmentOverridesEachTopLevelKey) {
  EXPECT_EQ(GameSettings::EnvironmentName("daytime_servers"), "TEASHOP_DAYTIME_SERVERS");
  Override("daytime_servers", "127.0.0.1:1013, 127.0.0.1:1014 ,");
  Override("daytime_retry_ms", "40");
  Override("store_url", "https://other.example");
  Override("not_in_file", "here");
  EXPECT_EQ(GameSettings::GetList("daytime_servers"), (Strings{"127.0.0.1:1013", "127.0.0.1:1014"}));
  EXPECT_EQ(GameSettings::GetInt("daytime_retry_ms", 60000), 40);
  EXPECT_EQ(GameSettings::GetString("store_url"), "https://other.example");
  EXPECT_EQ(GameSettings::GetString("not_in_file"), "here");
  // The list was already read above, so this also shows that a later change of the variable is
  // noticed without Reload.
  Override("daytime_servers", "");
  EXPECT_TRUE(GameSettings::GetList("daytime_servers").empty());  // set but empty: no servers
}

TEST_F(GameSettingsTest, AMissingOrBrokenFileGivesNoValuesAndANewFolderIsReadAfresh) {
  Write("{ not json");
  EXPECT_EQ(GameSettings::GetString("store_url"), std::nullopt);
  fs::create_directories(root_ / "other");
  std::ofstream(root_ / "other" / "settings.json") << R"({"store_url":"https://moved.example"})";
  // No Reload here: changing the folder must by itself make the next read use the new file.
  engine::Resources::setResourcesDir((root_ / "other").string());
  EXPECT_EQ(GameSettings::GetString("store_url"), "https://moved.example");
  // This folder is never created, and the values read from the previous one must not linger.
  engine::Resources::setResourcesDir((root_ / "none").string());
  EXPECT_TRUE(GameSettings::GetList("daytime_servers").empty());
}

}  // namespace
