/*
 * Follows the loading screen from LoadScene to the target scene, checking the progress, bar, tip
 * and picture on the way. The engine spreads the load over several frames so a test can stop
 * between steps: the first frame brings up the Loading scene, the second starts its loader, and
 * later ones move the load. The next scene and the progress are static in LoadingManager, so they
 * outlive one test's engine and LoadScene has to set them anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "app/teashop/GameScenes.h"
#include "game/core/LanguageManager.h"
#include "game/core/LoadingManager.h"

namespace fs = std::filesystem;
using engine::SceneManager;
using game::LoadingManager;

namespace {

// The resources folder sits beside the folder of the running program: /build/bin/tests gives
// /build/resources.
std::string BuiltResources() { return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources").string(); }

// The real "Loading" scene on its way to an empty "Target", with frames of a quarter second so the
// bar's timer reads 0.25, 0.5, 0.75 on the load's first frames.
class LoadingTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.25f;

  void SetUp() override {
    char tmpl[] = "/tmp/loading-XXXXXX";
    root_ = mkdtemp(tmpl);
    engine_ = std::make_unique<engine::Engine>();
    engine::Resources::setResourcesDir(BuiltResources());
    engine::Application::setPersistentDataPath(root_.string());
    engine::Application::setSystemLanguage(engine::SystemLanguage::Korean);
    engine::Log::ClearRecent();
    game::RegisterScenes(engine_->scenes());
    // The target builds nothing and only counts, which tells a scene loaded once from one loaded
    // twice or not at all.
    engine_->scenes().Register("Target", [this] { ++targetLoads_; });
    engine_->scenes().setLoadFrames(20);
  }
  void TearDown() override {
    engine_.reset();
    fs::remove_all(root_);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Frame(kFrame);
  }
  // Usable only while the Loading scene is up, since the result of Find is used unchecked.
  LoadingManager* loader() { return engine::GameObject::Find("LoadingManager")->GetComponent<LoadingManager>(); }

  fs::path root_;
  std::unique_ptr<engine::Engine> engine_;
  int targetLoads_ = 0;
};

TEST_F(LoadingTest, LoadSceneThroughLoadingSetsTheNextSceneAndResetsTimeScale) {
  // Stopped time and a leftover progress of 0.7 make both resets visible.
  engine::Time::setTimeScale(0.0f);
  LoadingManager::fLoadingPrograss = 0.7f;
  LoadingManager::LoadScene("Target", true);
  EXPECT_EQ(LoadingManager::strNextScene, "Target");
  EXPECT_EQ(LoadingManager::fLoadingPrograss, 0.0f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
  EXPECT_EQ(targetLoads_, 0);
}

TEST_F(LoadingTest, LoadSceneDirectlySkipsTheLoader) {
  LoadingManager::LoadScene("Target", false);
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Target");
}

TEST_F(LoadingTest, TheBarLagsTheLoadByTheShareOfItsTimer) {
  LoadingManager::LoadScene("Target", true);
  Step(2);  // the scene is built, then it starts and waits its one frame
  engine::Slider* bar = loader()->sliderProgress;
  // The load's first frame reads progress 0; at a timer of 0.5 the load has moved.
  Step(2);
  const float p2 = LoadingManager::fLoadingPrograss;
  // With a progress of 0 the check below would hold for a bar that never moves.
  ASSERT_GT(p2, 0.0f);
  const float v2 = bar->value();
  EXPECT_FLOAT_EQ(v2, p2 * 0.5f);
  // The percentage is cut and not rounded: a bar at 0.129 reads "12%".
  EXPECT_EQ(loader()->m_textLoadPercent->text, std::to_string(static_cast<int>(v2 * 100.0f)) + "%");
  Step();
  const float p3 = LoadingManager::fLoadingPrograss;
  // Each frame closes the timer's share of the gap that is left. A bar at 0.1 with the load at 0.3
  // moves to 0.1 + 0.2 * 0.75 = 0.25.
  EXPECT_FLOAT_EQ(bar->value(), v2 + (p3 - v2) * 0.75f);
  // From a timer of 1 on, the bar is at the progress.
  Step();
  EXPECT_FLOAT_EQ(bar->value(), LoadingManager::fLoadingPrograss);
}

TEST_F(LoadingTest, TheTargetReplacesLoadingOnceTheLoadReachesNineTenths) {
  LoadingManager::LoadScene("Target", true);
  // The limit of 60 frames turns a load that never ends into a failure instead of a hang.
  for (int i = 0; i < 60 && targetLoads_ == 0; ++i) Step();
  EXPECT_EQ(targetLoads_, 1);
  // The engine holds the load at 0.9 until the loader lets it activate.
  EXPECT_FLOAT_EQ(LoadingManager::fLoadingPrograss, 0.9f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Target");
}

TEST_F(LoadingTest, ShowsATipOfTheCurrentLanguageAndATeaPicture) {
  LoadingManager::LoadScene("Target", true);
  Step(2);
  LoadingManager* l = loader();
  EXPECT_GE(l->m_listTip.size(), 8u);
  ASSERT_TRUE(l->m_textTip->gameObject()->activeSelf());
  // Which tip is shown is left open; it only has to come from the list.
  EXPECT_NE(std::find(l->m_listTip.begin(), l->m_listTip.end(), l->m_textTip->text), l->m_listTip.end());
  EXPECT_EQ(l->m_preOutputData.count("context_0001"), 0u) << "splash rows are not tips";
  ASSERT_NE(l->m_imageTea->sprite, nullptr);
  EXPECT_EQ(l->m_imageTea->sprite->atlas, "Tea");
  EXPECT_EQ(l->m_atlasTea->GetSprite(l->m_imageTea->sprite->name), l->m_imageTea->sprite);
}

TEST_F(LoadingTest, AnEmptyTipListHidesTheTipAndTheLoadStillRuns) {
  LoadingManager::LoadScene("Target", true);
  // Stops after the scene is built but before the loader starts. One frame later the tips would
  // already have been read in the old language.
  Step(1);
  // A language without a tip table.
  game::LanguageManager::instance()->m_currentLanguage = game::LanguageManager::Language::chs;
  Step(1);
  EXPECT_TRUE(loader()->m_listTip.empty());
  EXPECT_FALSE(loader()->m_textTip->gameObject()->activeSelf());
  // Well over the 20 load frames, so a second load of the target would show in the count.
  Step(40);
  EXPECT_EQ(targetLoads_, 1);
}

}  // namespace
