/*
 * Plays effects and music through the shared AudioManager, steps time with RunFor or RunFrames,
 * and compares what SoundCapture collected with what should have started. Take hands over the
 * names and empties the capture, so an expectation covers only the time since the previous one.
 * The last test leaves the manager aside and measures the samples of the clip assets.
 */
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/data/preferences.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_source_ctrl.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/sound_capture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(AudioManager, APlayOnceEffectWaitsForItsOwnEnd) {
  SoundCapture sounds;
  LogCapture log;
  const auto audio = AudioManager::Instance();
  // The first call starts the clip, the second is held back while that one still sounds, and the
  // third does not ask to wait and sounds anyway, which makes two names.
  for (const bool once : {true, true, false}) audio->Play("CoinFly", 1, once);
  audio->Play("nothing");
  EXPECT_THAT(sounds.Take(), ElementsAre("CoinFly", "CoinFly"));
  EXPECT_TRUE(log.Has("Audio Loaded Failed:nothing"));

  // Stops 0.1 s short of the clip's end, where a repeat is still refused. The later 0.2 s lead 0.1
  // s past the end, where it may start again.
  RunFor(Resources::Load<AudioClip>("audio/se/CoinFly")->Seconds() - 0.1);
  audio->Play("CoinFly", 1, true);
  EXPECT_THAT(sounds.Take(), IsEmpty());
  EXPECT_TRUE(audio->IsPlayingSE());
  RunFor(0.2);
  EXPECT_FALSE(audio->IsPlayingSE());
  audio->Play("CoinFly", 1, true);
  EXPECT_THAT(sounds.Take(), ElementsAre("CoinFly"));
}

TEST(AudioManager, AnIntervalOrDelayThatIsNoNumberHoldsNothingBack) {
  SoundCapture sounds;
  const auto audio = AudioManager::Instance();
  // Comparisons with NaN are false, so a wait that ends only when a comparison turns true would
  // never end.
  audio->Play("click", 1, NAN);
  audio->DelayPlay(NAN, "win");
  RunFrames(2);
  audio->Play("click", 1, NAN);
  EXPECT_THAT(sounds.Take(), ElementsAre("click", "win", "click"));
}

TEST(AudioManager, TheStoredSoundSwitchSilencesEffectsAndSceneSources) {
  Preferences::SetInt("_can_play_sound", 0);
  SoundCapture sounds;
  AudioManager::Instance()->Play("click");
  SceneObject& speaker = Blueprint{
      "Speaker", [](SceneObject& object) {
        object.Add<AudioSource>().clip = Resources::Load<AudioClip>("audio/se/win");
        object.Add<AudioSourceCtrl>();
      }}.Instantiate();
  EXPECT_THAT(sounds.Take(), IsEmpty());

  AudioManager::Instance()->SetSoundOpen(true);
  EXPECT_EQ(Preferences::GetInt("_can_play_sound"), 1);
  EXPECT_TRUE(speaker.Get<AudioSource>()->IsPlaying());
  EXPECT_FALSE(speaker.Get<AudioSource>()->IsMuted());
}

TEST(AudioSourceCtrl, LeavesAMutedSourceAloneButCatchesUpWithTheSwitch) {
  SceneObject& speaker = SceneObject::Create("Speaker");
  auto& source = speaker.Add<AudioSource>();
  source.SetMuted(true);
  speaker.Add<AudioSourceCtrl>();
  EXPECT_TRUE(source.IsMuted());

  // The source is already muted in the first round, so it is the later two that show it taking up
  // a switch changed while its object was inactive.
  for (const bool open : {false, true, false}) {
    speaker.SetActive(false);
    AudioManager::Instance()->SetSoundOpen(open);
    speaker.SetActive(true);
    EXPECT_EQ(source.IsMuted(), !open);
  }
}

TEST(AudioManager, MusicRunsMutedWhileOffAndOutlivesAnOvertakenFade) {
  const auto audio = AudioManager::Instance();
  const auto music = audio->curAudioBGM;
  audio->SetMusicOpen(false);
  audio->PlayBGM("bgm");
  EXPECT_TRUE(music->IsPlaying() && music->IsMuted());
  audio->SetMusicOpen(true);
  EXPECT_FALSE(music->IsMuted());

  audio->StopBGM(true);
  RunFor(0.2);
  audio->PlayBGM("bgm");
  // Running past the clip's length shows that the music loops, and that the fade begun before the
  // restart neither stops it later nor leaves its volume lowered.
  RunFor(music->clip->Seconds() + 1);
  EXPECT_TRUE(music->IsPlaying() && music->Volume() == 1);
  audio->StopBGM(true);
  RunFor(1);
  EXPECT_FALSE(music->IsPlaying());
}

TEST(SoundAssets, EveryClipIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
  constexpr int quiet = INT16_MAX / 100;
  for (const std::string name :
       {"bgm/bgm", "se/click", "se/clickScrew", "se/hideBox", "se/getCoin", "se/propAddHole", "se/propAddBox",
        "se/propHnit", "se/lose", "se/win", "se/lihua", "se/CoinFly", "se/MoneyFly", "se/Congratulations",
        "se/openBox", "se/button", "se/level_win"}) {
    SCOPED_TRACE(name);
    const auto clip = Resources::Require<AudioClip>("audio/" + name);
    const auto samples = clip->ReadSamples();
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // With quiet at 32767 / 100 = 327, the peak must lie between 4905 and 19620, both excluded.
    EXPECT_THAT(std::max<int>(-lowest, highest),
                testing::AllOf(testing::Gt(15 * quiet), testing::Lt(60 * quiet)));
    EXPECT_NEAR(samples.front(), samples.back(), quiet);
    if (name == "bgm/bgm") {
      EXPECT_GE(clip->Seconds(), 20);
    } else {
      EXPECT_EQ(samples.back(), 0);
    }
  }
}

}  // namespace
