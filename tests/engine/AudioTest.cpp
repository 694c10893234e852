#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Log.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Audio::LoadClipsFromText(R"({"clips": {
      "blip": {"freq": 880, "length": 0.5, "kind": "sfx", "volume": 0.8},
      "song": {"freq": 262, "length": 1.0, "kind": "bgm", "volume": 1.0}}})"),
              2);
  }
  // A source whose clip is set and which waits for Play.
  AudioSource* MakeSource(const char* clip, bool loop = false) {
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    s->setPlayOnAwake(false);
    s->setClip(Audio::GetClip(clip));
    s->setLoop(loop);
    return s;
  }
  void Seconds(float s) {
    for (int i = 0, n = static_cast<int>(s * 60.0f + 0.5f); i < n; ++i) engine_.Frame(1.0f / 60.0f);
  }
  const AudioEvent& Last() { return Audio::played().back(); }
  Engine engine_;
};

TEST_F(AudioTest, ClipsComeFromTheTableWithTones) {
  auto blip = Resources::LoadAudioClip("Sound/blip");
  ASSERT_TRUE(blip);
  EXPECT_EQ(blip, Audio::GetClip("blip"));
  EXPECT_FLOAT_EQ(blip->length(), 0.5f);
  EXPECT_EQ(blip->samples().size(), static_cast<size_t>(AudioClip::kSampleRate / 2));
  EXPECT_FALSE(Audio::GetClip("nope"));
  ASSERT_EQ(Audio::AllClips().size(), 2u);
  EXPECT_EQ(Audio::AllClips()[0]->name(), "blip");
}

TEST_F(AudioTest, NonLoopingSourceStopsAfterItsLengthEvenWhenTimeIsFrozen) {
  AudioSource* s = MakeSource("blip");
  Time::setTimeScale(0.0f);  // sound runs on real time
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(Audio::WasPlayed("blip"));
  Seconds(0.4f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_GT(s->time(), 0.3f);
  Seconds(0.2f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioTest, LoopingSourceKeepsPlayingAndWrapsItsTime) {
  AudioSource* s = MakeSource("song", true);
  s->Play();
  Seconds(3.5f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_LT(s->time(), 1.0f);
  EXPECT_TRUE(Last().loop);
}

TEST_F(AudioTest, VolumeAndMuteAreRecordedAsHeard) {
  AudioSource* s = MakeSource("blip");
  s->setVolume(0.5f);
  s->Play();
  EXPECT_EQ(Last().kind, AudioEvent::Kind::Play);
  EXPECT_EQ(Last().clip, "blip");
  EXPECT_FLOAT_EQ(Last().volume, 0.4f);  // source 0.5 x clip 0.8
  s->setMute(true);
  EXPECT_EQ(Last().kind, AudioEvent::Kind::Volume);
  EXPECT_EQ(Last().volume, 0.0f);
  s->setMute(false);
  EXPECT_FLOAT_EQ(Last().volume, 0.4f);
  s->setVolume(1.0f);
  EXPECT_FLOAT_EQ(Last().volume, 0.8f);

  // A muted source still plays and ends as usual, only silently.
  s->setMute(true);
  s->Play();
  EXPECT_EQ(Last().volume, 0.0f);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, PauseHoldsTheClipUntilUnPause) {
  AudioSource* s = MakeSource("blip");
  s->Play();
  Seconds(0.25f);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  float held = s->time();
  Seconds(1.0f);
  EXPECT_EQ(s->time(), held);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(Last().kind, AudioEvent::Kind::UnPause);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Last().kind, AudioEvent::Kind::Stop);
}

TEST_F(AudioTest, OneShotIsRecordedWithItsScaleAndLeavesTheSourceIdle) {
  AudioSource* s = MakeSource("song");
  s->setVolume(0.5f);
  s->PlayOneShot(Audio::GetClip("blip"), 0.5f);
  EXPECT_EQ(Last().kind, AudioEvent::Kind::OneShot);
  EXPECT_EQ(Last().clip, "blip");
  EXPECT_FLOAT_EQ(Last().volume, 0.2f);  // 0.5 x 0.8 x 0.5
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsACodeBuiltSourceAtItsFirstFrame) {
  auto* on = GameObject::Create("On")->AddComponent<AudioSource>();
  on->setClip(Audio::GetClip("song"));
  MakeSource("song");  // play on awake turned off
  engine_.Frame(1.0f / 60.0f);
  EXPECT_TRUE(on->isPlaying());
  int plays = 0;
  for (const auto& e : Audio::played()) plays += e.kind == AudioEvent::Kind::Play;
  EXPECT_EQ(plays, 1);
}

TEST_F(AudioTest, DestroyingOrDisablingAPlayingSourceStopsIt) {
  AudioSource* a = MakeSource("song", true);
  a->Play();
  a->gameObject()->SetActive(false);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(Last().kind, AudioEvent::Kind::Stop);

  AudioSource* b = MakeSource("song", true);
  b->Play();
  Audio::ClearPlayed();
  GameObject::Destroy(b->gameObject());
  Seconds(0.1f);  // the destroyed source is no longer advanced
  ASSERT_EQ(Audio::played().size(), 1u);
  EXPECT_EQ(Last().kind, AudioEvent::Kind::Stop);
}

}  // namespace

namespace {

// Picks SDL's audio driver for one test and puts the old choice back.
class AudioDriverScope {
 public:
  explicit AudioDriverScope(const char* driver) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriverScope() {
    if (old_.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }
  }

 private:
  std::string old_;
};

// A speaker looping a song, with a blip played once over it.
AudioSource* SongWithABlip() {
  EXPECT_EQ(Audio::LoadClipsFromText(R"({"clips": {"blip": {"freq": 880, "length": 0.2},
      "song": {"freq": 262, "length": 0.5, "kind": "bgm"}}})"), 2);
  auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  s->setClip(Audio::GetClip("song"));
  s->setLoop(true);
  s->Play();
  s->PlayOneShot(Audio::GetClip("blip"));
  return s;
}

TEST(MixerAudioTest, NoDeviceFallsBackToRecordingWithOneLogLine) {
  AudioDriverScope driver("no_such_driver");
  Engine engine;
  Log::ClearRecent();
  Audio::UseMixer();
  EXPECT_FALSE(Audio::audible());
  EXPECT_TRUE(Log::Contains("Audio: no audio device"));
  ASSERT_EQ(Audio::LoadClipsFromText(R"({"clips": {"blip": {"freq": 880, "length": 0.2}}})"), 1);
  auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  s->setClip(Audio::GetClip("blip"));
  s->Play();
  EXPECT_TRUE(Audio::WasPlayed("blip"));
}

TEST(MixerAudioTest, MixerPlaysAndStillRecords) {
  AudioDriverScope driver("dummy");
  Engine engine;
  Audio::UseMixer();
  if (!Audio::audible()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  AudioSource* s = SongWithABlip();
  s->setMute(true);
  for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60.0f);
  s->Stop();
  ASSERT_GE(Audio::played().size(), 4u);
  EXPECT_EQ(Audio::played().front().clip, "song");
  EXPECT_EQ(Audio::played().back().kind, AudioEvent::Kind::Stop);
}

// The window opens the device on a worker: until a frame finds it open the game is silent and recorded,
// and then the music that was already looping goes on through the device, with the record kept whole.
TEST(MixerAudioTest, AMixerOpenedAheadTakesOverTheLoopingMusic) {
  AudioDriverScope driver("dummy");
  Engine engine;
  Audio::UseMixerAhead();
  AudioSource* s = SongWithABlip();
  Audio::FinishMixerAhead();
  if (!Audio::audible()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  engine.Frame(1.0f / 60.0f);
  EXPECT_TRUE(s->isPlaying());
  // One play of the song and one of the blip: the song started again on the device is not a new play.
  ASSERT_EQ(Audio::played().size(), 2u);
  EXPECT_EQ(Audio::played().front().clip, "song");
  s->Stop();
  EXPECT_EQ(Audio::played().back().kind, AudioEvent::Kind::Stop);
}

TEST(MixerAudioTest, AMixerOpenedAheadWithoutADeviceStaysSilentWithOneLogLine) {
  AudioDriverScope driver("no_such_driver");
  Engine engine;
  Log::ClearRecent();
  Audio::UseMixerAhead();
  Audio::UseMixerAhead();  // a second ask while the first is under way opens nothing more
  for (int i = 0; i < 1000 && !Log::Contains("Audio: no audio device"); ++i) {
    engine.Frame(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(Log::Contains("Audio: no audio device"));
  EXPECT_FALSE(Audio::audible());
}

}  // namespace
