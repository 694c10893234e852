/*
 * Drives SoundManager and SoundResource against real AudioSource players and a real save folder.
 * The fixture writes a minimal save table, starts an Engine, loads a small clip list and makes
 * three players; a test then starts the manager, whose set-up sorts those players and reads the
 * saved volumes. Whatever set-up should see, such as saved values or a player's volume, therefore
 * has to be in place before Started(). Restart() swaps the Engine but keeps the folder, which is
 * how the tests tell saved state from state in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundResource.h"
#include "game/season/MileageShopManager.h"

namespace fs = std::filesystem;
using engine::AudioSource;
using engine::GameObject;
using game::SaveManager;
using game::SoundManager;

namespace {

// The lengths and volumes matter to the tests: sfx_none has volume 0 and is what a missing name
// falls back to, and sfx_new lasts 0.2 s, short enough to run out within a few frames.
constexpr const char* kClips = R"({"clips":{
  "bgm_main":{"freq":262,"length":8,"kind":"bgm"}, "bgm_carol":{"freq":294,"length":8,"kind":"bgm"},
  "sfx_none":{"freq":440,"length":0.05,"volume":0}, "sfx_new":{"freq":660,"length":0.2},
  "sfx_button1":{"freq":880,"length":0.1}}})";

// A scene with one music player, one effect player and one player without a clip, on a save
// folder that survives restarts.
class SoundTest : public ::testing::Test {
 protected:
  // The folder and the save table have to exist before Restart() points the engine at them.
  // mkdtemp writes the final name into its argument, hence the writable array.
  void SetUp() override {
    char tmpl[] = "/tmp/sound-XXXXXX";
    root_ = mkdtemp(tmpl);
    fs::create_directories(root_ / "resources" / "Json");
    // The stream is a temporary, so the file is closed and complete at the end of this statement.
    std::ofstream(root_ / "resources" / "Json" / "SaveData.json")
        << R"({"General":{},"InventoryItem":{},"KitchenDisplayInfo":{},"Book":{"Tea":[],"Doll":[]}})";
    Restart();
  }
  // The engine goes first, so nothing is still running on the folder when it is removed.
  void TearDown() override {
    engine_.reset();
    fs::remove_all(root_);
  }
  // Ends one run of the game and begins another on the same data folder. Pointers to players or
  // managers from the earlier engine are dead afterwards; the three members are refilled here, and
  // a test must fetch the manager again.
  void Restart() {
    engine_.reset();
    engine_.emplace();
    engine::Resources::setResourcesDir((root_ / "resources").string());
    engine::Application::setPersistentDataPath((root_ / "data").string());
    engine::Audio::LoadClipsFromText(kClips);
    music_ = Player("Music", "bgm_main");
    effect_ = Player("Effect", "sfx_new");
    bare_ = Player("Bare", "");
  }
  AudioSource* Player(const char* name, const std::string& clip) {
    auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
    // Keeps a new player silent, so isPlaying() reflects what a test asked for.
    source->setPlayOnAwake(false);
    if (!clip.empty()) source->setClip(engine::Audio::GetClip(clip));
    return source;
  }
  // Makes the manager and runs its set-up, as the first frame of "Main" does.
  SoundManager* Started() {
    SoundManager* sound = SoundManager::instance();
    engine_->Frame(1.0f / 60.0f);
    return sound;
  }
  // A key that was not saved reads as an empty string, which the first-start test relies on.
  std::string General(const std::string& key) { return SaveManager::instance()->Get_GeneralInfo(key); }

  std::optional<engine::Engine> engine_;
  fs::path root_;
  AudioSource* music_ = nullptr;
  AudioSource* effect_ = nullptr;
  AudioSource* bare_ = nullptr;
};

TEST_F(SoundTest, SetUpSortsThePlayersByTheirClips) {
  engine::Log::ClearRecent();
  SoundManager* sound = Started();
  ASSERT_EQ(sound->m_soundBgm.size(), 1u);
  EXPECT_EQ(sound->m_soundBgm[0].get(), music_);
  // The effect player, the clip-less one and the manager's own player (which has no clip either).
  std::vector<AudioSource*> effects;
  // The tests below look for membership, not position: the order of the effect players is not part
  // of the contract.
  for (auto& ref : sound->m_soundSfx) effects.push_back(ref.get());
  EXPECT_NE(std::find(effects.begin(), effects.end(), effect_), effects.end());
  EXPECT_NE(std::find(effects.begin(), effects.end(), bare_), effects.end());
  EXPECT_NE(std::find(effects.begin(), effects.end(), sound->m_audio.get()), effects.end());
  EXPECT_TRUE(engine::Log::Contains("Bare Sound Clip is null"));
}

TEST_F(SoundTest, FirstStartAppliesAndSavesNoVolume) {
  // A volume set by hand before set-up, to show that a start without saved volumes leaves it as it
  // is.
  music_->setVolume(0.8f);
  SoundManager* sound = Started();
  EXPECT_EQ(General("BgmVolume"), "");
  EXPECT_EQ(General("SfxVolume"), "");
  EXPECT_FLOAT_EQ(music_->volume(), 0.8f);
  // The manager reports 0 here while the player stays at 0.8: its figure comes from the save, not
  // from the player.
  EXPECT_FLOAT_EQ(sound->Bgm_Volume(), 0.0f);
  EXPECT_EQ(General(SoundManager::m_saveBgmKey), "");
}

TEST_F(SoundTest, VolumesAreSavedAndRestoredAtTheNextStart) {
  SoundManager* sound = Started();
  sound->Set_Sound_Volume(SoundManager::eType::BGM, 0.3f);
  sound->Set_Sound_Volume(SoundManager::eType::SFX, 0.75f);
  EXPECT_FLOAT_EQ(music_->volume(), 0.3f);
  EXPECT_FLOAT_EQ(effect_->volume(), 0.75f);
  EXPECT_FLOAT_EQ(bare_->volume(), 0.75f);
  // The number is saved in its short form, "0.3" and not "0.300000".
  EXPECT_EQ(General("BgmVolume"), "0.3");
  EXPECT_EQ(General("SfxVolume"), "0.75");

  // The players are made anew here, so the volumes checked below can come from the save folder
  // alone.
  Restart();
  sound = Started();
  EXPECT_FLOAT_EQ(sound->Bgm_Volume(), 0.3f);
  EXPECT_FLOAT_EQ(sound->Sfx_Volume(), 0.75f);
  EXPECT_FLOAT_EQ(music_->volume(), 0.3f);
  EXPECT_FLOAT_EQ(effect_->volume(), 0.75f);
}

TEST_F(SoundTest, UnreadableSavedVolumesLeaveThePlayersAlone) {
  SaveManager::instance()->Save_GeneralInfo("BgmVolume", "loud");
  // Spaces around a number are accepted: this reads as 0.5, while "loud" beside it is no number
  // and is left both unapplied and unchanged in the save.
  SaveManager::instance()->Save_GeneralInfo("SfxVolume", " 0.5 ");
  music_->setVolume(0.9f);
  Started();
  EXPECT_FLOAT_EQ(music_->volume(), 0.9f);
  EXPECT_EQ(General("BgmVolume"), "loud");
  EXPECT_FLOAT_EQ(effect_->volume(), 0.5f);
}

TEST_F(SoundTest, EffectVolumesSkipAPlayerDestroyedAfterSetUp) {
  SoundManager* sound = Started();
  GameObject::Destroy(effect_->gameObject());
  // The player was sorted in at set-up and is gone after this frame; setting the volume has to get
  // past it and still reach the clip-less player.
  engine_->Frame(1.0f / 60.0f);
  sound->Set_Sound_Volume(SoundManager::eType::SFX, 0.2f);
  EXPECT_FLOAT_EQ(bare_->volume(), 0.2f);
}

TEST_F(SoundTest, AMissingClipNamePlaysTheSilentClip) {
  SoundManager* sound = SoundManager::instance();
  // Asked before the first frame: the set-up runs on demand.
  EXPECT_EQ(sound->Get_AudioClip("sfx_nothing")->name(), "sfx_none");
  EXPECT_EQ(sound->Get_AudioClip("sfx_new")->name(), "sfx_new");
  sound->Play_Audio("sfx_nothing");
  EXPECT_TRUE(engine::Audio::WasPlayed("sfx_none"));
}

TEST_F(SoundTest, OneEffectAtATimeOnTheManagersPlayer) {
  SoundManager* sound = Started();
  sound->Play_Audio("sfx_new", true);
  // The second call takes over the same player, and leaving out the loop argument clears the loop
  // that the first call set.
  sound->Play_Audio("sfx_button1");
  AudioSource* own = sound->m_audio.get();
  EXPECT_EQ(own->clip()->name(), "sfx_button1");
  EXPECT_FALSE(own->loop());
  EXPECT_TRUE(own->isPlaying());
  sound->Pause_Audio();
  EXPECT_FALSE(own->isPlaying());
}

TEST_F(SoundTest, PlayBgmLeavesAPlayerAlreadyHoldingTheClip) {
  SoundManager* sound = Started();
  AudioSource* second = Player("Music2", "bgm_main");
  // Made after set-up has sorted the players, so it is added to the list by hand.
  sound->m_soundBgm.emplace_back(second);
  music_->Play();
  // Leaves the player holding bgm_main without playing, which shows that Play_BGM goes by the clip
  // held and not by whether it sounds.
  music_->Pause();
  sound->Play_BGM(sound->Get_AudioClip("bgm_main"));
  EXPECT_FALSE(music_->isPlaying()) << "a paused player with the clip is not restarted";

  // A clip that neither player holds replaces both clips and starts both players, looping.
  sound->Play_BGM(sound->Get_AudioClip("bgm_carol"));
  EXPECT_EQ(music_->clip()->name(), "bgm_carol");
  EXPECT_TRUE(music_->loop());
  EXPECT_TRUE(music_->isPlaying());
  EXPECT_TRUE(second->isPlaying());
}

TEST_F(SoundTest, SeasonalMusicFollowsTheDateOfTheChristmasEvent) {
  using namespace std::chrono;
  struct Case {
    const char* name;
    const char* today;       // UTC date the game runs on
    const char* savedChoice; // "SP_2412SelectBGM" before
    const char* playedCarol; // "SP_2412SelectBGM_PlayCarol" before
    const char* musicAfter;  // the music player's clip afterwards
    const char* choiceAfter;
    const char* carolAfter;
  };
  // An empty choice during the event picks the carol and marks it as played. Once marked, a saved
  // bgm_main is respected, while a saved carol lasts only as long as the event and then falls back
  // to bgm_main with the mark kept.
  const Case cases[] = {
      {"no choice outside the event", "20250110", "", "", "bgm_main", "", ""},
      {"first start during the event", "20241220", "", "", "bgm_carol", "bgm_carol", "True"},
      {"carol once per save", "20241222", "bgm_main", "True", "bgm_main", "bgm_main", "True"},
      {"carol kept during the event", "20241224", "bgm_carol", "True", "bgm_carol", "bgm_carol", "True"},
      {"carol dropped after the event", "20250105", "bgm_carol", "True", "bgm_main", "bgm_main", "True"},
      {"the event window's end is outside", "20241226", "bgm_carol", "True", "bgm_main", "bgm_main", "True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    const int ymd = std::stoi(c.today);
    // Splits the number into a date: 20241220 gives 2024, then 202412 % 100 = 12, then 20. Noon
    // keeps the date the same in time zones less than twelve hours away.
    engine_->clock().Set(sys_days{year{ymd / 10000} / (ymd / 100 % 100) / (ymd % 100)} + hours{12});
    auto* mileage = game::MileageShopManager::instance();
    mileage->m_type = game::MileageShopManager::MileageShop_Type::CHRISTMAS;
    // The Christmas event runs from 1 to 25 December.
    mileage->m_isEvent = ymd >= 20241201 && ymd < 20241226;
    // The save folder is shared by all cases, so both keys are written each time, even when empty,
    // or the previous case's result would leak in.
    SaveManager::instance()->Save_GeneralInfo(SoundManager::m_saveBgmKey, c.savedChoice);
    SaveManager::instance()->Save_GeneralInfo(SoundManager::kPlayCarolKey, c.playedCarol);

    SoundManager* sound = Started();
    // Comes after Started(), because the choice is applied to the music players that set-up has
    // sorted.
    sound->Set_SpecialBgm();
    EXPECT_EQ(music_->clip()->name(), c.musicAfter);
    EXPECT_EQ(General(SoundManager::m_saveBgmKey), c.choiceAfter);
    EXPECT_EQ(General(SoundManager::kPlayCarolKey), c.carolAfter);
  }
}

TEST_F(SoundTest, SoundResourcePlaysOnItsOwnPlayerAndLetsALoopRunOut) {
  SoundManager::instance();
  auto* holder = GameObject::Create("Screen");
  auto* player = holder->AddComponent<AudioSource>();
  player->setPlayOnAwake(false);
  auto* resource = holder->AddComponent<game::SoundResource>();
  resource->m_soundSource = player;

  resource->Play_SFXSound("sfx_new", true);
  EXPECT_EQ(player->clip()->name(), "sfx_new");
  EXPECT_TRUE(player->loop());
  EXPECT_TRUE(player->isPlaying());
  resource->Set_Volume(0.4f);
  EXPECT_FLOAT_EQ(player->volume(), 0.4f);
  // Ends the loop without stopping the player, unlike Pause_SFXSound further down, which silences
  // it at once.
  resource->Pause_SFXSound_Yet();
  EXPECT_FALSE(player->loop());
  EXPECT_TRUE(player->isPlaying()) << "the current pass plays on";
  // Twenty frames are a third of a second, longer than the 0.2 s clip, so the last pass has ended.
  for (int i = 0; i < 20; ++i) engine_->Frame(1.0f / 60.0f);
  EXPECT_FALSE(player->isPlaying());

  resource->Play_SFXSound("sfx_missing");
  EXPECT_EQ(player->clip()->name(), "sfx_none");
  resource->Pause_SFXSound();
  EXPECT_FALSE(player->isPlaying());
}

}  // namespace
