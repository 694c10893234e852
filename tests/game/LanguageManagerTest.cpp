/*
 * Checks which language the game starts in and how text gets its font. The tests run on an engine
 * whose resources and save data live in a temporary folder, rebuilt by Restart to stand for a new
 * start of the game. A language is saved through the running engine, the engine is replaced, and
 * the new LanguageManager is then read. The font tests set names on TextMatController by hand and
 * run frames, because components settle only as frames pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextMatController.h"
#include "game/core/TextMatConverter.h"

namespace fs = std::filesystem;
using engine::SystemLanguage;
using game::LanguageManager;
using Language = game::LanguageManager::Language;

namespace {

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the real name over the X letters, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/language-XXXXXX";
    root_ = mkdtemp(tmpl);
    fs::create_directories(root_ / "resources" / "Json");
    // General starts empty, so the saved language reads as "" until a test writes one.
    std::ofstream(root_ / "resources" / "Json" / "SaveData.json")
        << R"({"General":{},"InventoryItem":{},"KitchenDisplayInfo":{},"Book":{"Tea":[],"Doll":[]}})";
    Restart(SystemLanguage::Korean);
  }
  void TearDown() override {
    engine_.reset();
    fs::remove_all(root_);
  }
  // Replaces the engine but keeps the data folder, so what was saved before the call is still
  // there after it. The paths and the device language are set before a test asks for a manager.
  void Restart(SystemLanguage device) {
    engine_.reset();
    engine_.emplace();
    engine::Resources::setResourcesDir((root_ / "resources").string());
    engine::Application::setPersistentDataPath((root_ / "data").string());
    engine::Application::setSystemLanguage(device);
  }
  void Step() { engine_->Frame(1.0f / 60.0f); }

  std::optional<engine::Engine> engine_;
  fs::path root_;
};

// Only "jp" and "kor" beat the device. Anything else falls back to it: Japanese gives jp and the
// other devices listed give kor, so "eng" on a Japanese device ends as jp, and "chs" on a Chinese
// one as kor.
TEST_F(LanguageTest, TheSavedLanguageWinsOnlyWhenItNamesKoreanOrJapaneseExactly) {
  struct Case {
    const char* saved;
    SystemLanguage device;
    Language expected;
  };
  const Case cases[] = {
      {"jp", SystemLanguage::Japanese, Language::jp},   {"jp", SystemLanguage::Korean, Language::jp},
      {"kor", SystemLanguage::Japanese, Language::kor}, {"kor", SystemLanguage::English, Language::kor},
      {"eng", SystemLanguage::Japanese, Language::jp},  {"eng", SystemLanguage::English, Language::kor},
      {"", SystemLanguage::Japanese, Language::jp},     {"", SystemLanguage::Korean, Language::kor},
      {"Jp", SystemLanguage::Japanese, Language::jp},   {"Jp", SystemLanguage::Korean, Language::kor},
      {"chs", SystemLanguage::ChineseSimplified, Language::kor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("saved \"") + c.saved + "\", device " + std::to_string(static_cast<int>(c.device)));
    game::SaveManager::instance()->Save_GeneralInfo("Language", c.saved);
    Restart(c.device);
    LanguageManager* lm = LanguageManager::instance();
    EXPECT_EQ(lm->m_currentLanguage, c.expected);
    EXPECT_EQ(lm->CURRENT_LANGUAGE(), c.expected);
    EXPECT_EQ(lm->m_start, 0);
    EXPECT_EQ(lm->m_end, 1);
  }
}

TEST_F(LanguageTest, NamesAreTheTableSuffixes) {
  EXPECT_EQ(LanguageManager::Name(Language::kor), "kor");
  EXPECT_EQ(LanguageManager::Name(Language::jp), "jp");
  EXPECT_EQ(LanguageManager::Name(Language::eng), "eng");
  EXPECT_EQ(LanguageManager::Name(Language::cht), "cht");
  LanguageManager* lm = LanguageManager::instance();
  lm->Set_Language(Language::jp);  // not saved
  EXPECT_EQ(lm->m_currentLanguage, Language::jp);
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("Language"), "");
}

TEST_F(LanguageTest, TheFontProviderTakesTheBasicFontAndOutlivesScenes) {
  game::TextMatController* fonts = game::TextMatController::instance();
  fonts->m_basicFont = "Outline_Brown";
  fonts->m_chFont = "Other";
  EXPECT_EQ(fonts->Get_Font(), "Outline_Brown");
  fonts->m_font = "Default";
  EXPECT_EQ(fonts->Get_Font(), "Default");  // set once, kept
  // Set_Font replaces even a font already held: "Default" gives way to the basic font.
  fonts->Set_Font();
  EXPECT_EQ(fonts->m_font, "Outline_Brown");
  EXPECT_EQ(fonts->m_chFont, "");

  // The later controller yields: after one frame its component is gone, while its object can still
  // be found.
  engine::GameObject::Create("Second")->AddComponent<game::TextMatController>();
  Step();
  EXPECT_EQ(game::TextMatController::instance(), fonts);
  EXPECT_EQ(engine::GameObject::Find("Second")->GetComponent<game::TextMatController>(), nullptr);

  engine_->scenes().Register("Next", [] {});
  engine::SceneManager::LoadScene("Next");
  Step();
  Step();
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Next");
  EXPECT_EQ(game::TextMatController::instance(), fonts);
  EXPECT_EQ(fonts->m_font, "Outline_Brown");
}

TEST_F(LanguageTest, AConvertedTextKeepsItsFontWhenItsObjectIsEnabledAgain) {
  game::TextMatController::instance()->m_basicFont = "Outline_White";
  engine::GameObject* go = engine::GameObject::Create("Label");
  auto* text = go->AddComponent<engine::Text>();
  auto* converter = go->AddComponent<game::TextMatConverter>();
  converter->m_text = text;
  Step();
  EXPECT_TRUE(converter->m_isInit);
  EXPECT_EQ(text->materialName, "Outline_White");

  // A name the converter would not write itself. If enabling ran the conversion again,
  // "Outline_White" would be back.
  text->materialName = "Default";
  go->SetActive(false);
  Step();
  go->SetActive(true);
  Step();
  EXPECT_EQ(text->materialName, "Default");
}

}  // namespace
