/*
 * Plays sound effects and background music through two audio sources, and keeps the player's
 * switches for sound, music and shaking in the preferences. Effects pass through `LoadEffect`,
 * which leaves the clip in `audioClip` for its caller, and two maps of countdowns hold back
 * repeats. Music passes through `StartMusic`; its fades carry this object as their id, so that a
 * new start or stop ends the one under way. `OnWake` has to run before anything else, as it makes
 * the sources.
 */
#include "foundation/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/data/preferences.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/audio_source_ctrl.h"
#include "foundation/text/strings.h"
#include "foundation/tools/timer.h"

namespace {

constexpr char soundKey[] = "_can_play_sound";
constexpr char musicKey[] = "_can_play_music";
constexpr char shakeKey[] = "_can_play_shake";

// A switch that was never stored counts as on.
bool ReadSwitch(const char* key) { return Preferences::GetInt(key, 1) == 1; }

void CountDown(std::map<std::string, float>& tags) {
  for (auto& [name, secondsLeft] : tags) secondsLeft -= Clock::Delta();
  // Erased after the loop, because removing entries within it would break the iteration.
  std::erase_if(tags, [](const auto& tag) { return tag.second <= 0; });
}

}  // namespace

void AudioManager::OnWake() {
  canPlaySound = ReadSwitch(soundKey);
  canPlayMusic = ReadSwitch(musicKey);
  canPlayerShake = ReadSwitch(shakeKey);
  curAudioSE = Object().Add<AudioSource>();
  curAudioBGM = Object().Add<AudioSource>();
  curAudioBGM->loop = true;
  AudioSourceCtrl::IsMuteAll = !canPlaySound;
}

void AudioManager::OnUpdate() {
  CountDown(_cacheTags);
  CountDown(_intervalTags);
}

// Gives false without loading when sound is off. On success `audioClip` holds the effect until the
// next load, so use it at once.
bool AudioManager::LoadEffect(const std::string& name) {
  if (!canPlaySound) return false;
  audioClip = Resources::Load<AudioClip>(PATH_SE + name);
  if (!audioClip) Log::Warning("Audio Loaded Failed:{}", name);
  return audioClip != nullptr;
}

void AudioManager::Play(const std::string& name, float volume, bool onlyOnceStay) {
  if (!LoadEffect(name)) return;
  // The name stays in the map for the length of the clip, and `try_emplace` fails while it is
  // there: a 2 second effect asked for again after 1 second is dropped.
  if (onlyOnceStay && !_cacheTags.try_emplace(name, audioClip->Seconds()).second) return;
  curAudioSE->PlayOneShot(*audioClip, volume);
}

void AudioManager::Play(const std::string& name, float volume, float interval) {
  if ((IsGD(name) && IsPlayingGD()) || !LoadEffect(name)) return;
  // Even an entry of 0 seconds stands until the next `OnUpdate`, so a name plays here at most once
  // between two updates.
  if (_intervalTags.try_emplace(name, OrvixUtils::TimeOrZero(interval)).second)
    curAudioSE->PlayOneShot(*audioClip, volumeSE * volume);
}

bool AudioManager::IsPlayingGD() const {
  return std::ranges::any_of(_cacheTags, [](const auto& tag) { return IsGD(tag.first); });
}

// `name` is taken by value because the routine outlives the call. The switch is tested now and
// again in `Play`, so turning sound off during the delay silences it.
Routine AudioManager::DelayPlay(float delay, std::string name, float volume) {
  if (!canPlaySound) co_return;
  co_await Delay(delay);
  Play(name, volume);
}

void AudioManager::PlayAtPoint(const std::string& name, Vec3 position) {
  if (LoadEffect(name)) AudioSource::PlayAtPoint(audioClip, position);
}

Routine AudioManager::DelayPlayAtPoint(float delay, std::string name, Vec3 position) {
  if (!canPlaySound) co_return;
  co_await Delay(delay);
  PlayAtPoint(name, position);
}

void AudioManager::StopSE() { curAudioSE->Stop(); }

bool AudioManager::IsPlayingSE() const { return curAudioSE->IsPlaying(); }

void AudioManager::PlayBGM(const std::string& name, float volume, bool fade, float fadeTime) {
  // Goes on even when music is off: `StartMusic` then plays it muted, and `SetMusicOpen` can bring
  // it back. The overload that takes a clip does nothing in that case.
  audioClip = Resources::Load<AudioClip>(PATH_BGM + name);
  StartMusic(audioClip, volume, fade, fadeTime);
}

void AudioManager::PlayBGM(std::shared_ptr<AudioClip> clip, float volume, bool fade, float fadeTime) {
  if (canPlayMusic) StartMusic(std::move(clip), volume, fade, fadeTime);
}

void AudioManager::StartMusic(std::shared_ptr<AudioClip> clip, float volume, bool fade, float fadeTime) {
  // A fade-out that is still under way would stop the new music.
  Tweens::Kill(this);
  curAudioBGM->clip = std::move(clip);
  // Set before `FadeMusic`, which starts from the present volume.
  curAudioBGM->SetVolume(fade ? 0 : volumeBGM * volume);
  // A pause carries over to the new music.
  if (isPauseBGM || !canPlayMusic) curAudioBGM->SetMuted(true);
  curAudioBGM->Play();
  if (fade) FadeMusic(volumeBGM * volume, fadeTime);
}

void AudioManager::StopBGM(bool fade, float fadeTime) {
  Tweens::Kill(this);
  if (!fade) return curAudioBGM->Stop();
  // The stop hangs on completion, so a fade ended by `Tweens::Kill` does not stop the source.
  FadeMusic(0, fadeTime).OnComplete(this, [this] { curAudioBGM->Stop(); });
}

Tween AudioManager::FadeMusic(float to, float seconds) {
  const auto setVolume = [this](float volume) { curAudioBGM->SetVolume(volume); };
  // Starting from the present volume avoids a jump when one fade replaces another: cut off at 0.4,
  // it goes on from 0.4. The id is what `Tweens::Kill(this)` finds.
  return Tweens::Value(this, curAudioBGM->Volume(), to, seconds, setVolume).Id(this);
}

void AudioManager::StopAll() {
  StopBGM();
  StopSE();
}

void AudioManager::PauseBGM() {
  Log::Info("AudioManager------暂停BGM");
  // Muted and not stopped, so the music runs on silently.
  curAudioBGM->SetMuted(true);
  isPauseBGM = true;
  Log::Info("AudioManager------暂停BGM + isPauseBGM = {}", Strings::FromFlag(isPauseBGM));
}

void AudioManager::RemuseBGM() {
  Log::Info("AudioManager------恢复BGM");
  // Music that is switched off stays silent on resuming.
  curAudioBGM->SetMuted(!canPlayMusic);
  if (!canPlayMusic) return;
  isPauseBGM = false;
  Log::Info("AudioManager------恢复BGM + isPauseBGM = {}", Strings::FromFlag(isPauseBGM));
}

void AudioManager::SetSoundOpen(bool open) {
  canPlaySound = open;
  Preferences::SetInt(soundKey, open);
  // Set before the event, so that listeners already find the new state. Both carry the muted
  // state, the opposite of `open`.
  AudioSourceCtrl::IsMuteAll = !open;
  AudioSourceCtrl::onSoundSettings.Raise(!open);
}

void AudioManager::SetMusicOpen(bool open, bool) {
  canPlayMusic = open;
  Preferences::SetInt(musicKey, open);
  // Only mutes, so that music started while the switch was off is heard once it is on.
  if (curAudioBGM->clip) curAudioBGM->SetMuted(!open);
}

void AudioManager::SetShakeOpen(bool open, bool) {
  canPlayerShake = open;
  Preferences::SetInt(shakeKey, open);
}
