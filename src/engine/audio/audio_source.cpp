#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/core/forever.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float lowestPitch = 0.1f;

}  // namespace

Event<const AudioClip&, float>& AudioSource::Started() { return Forever<Event<const AudioClip&, float>>(); }

void AudioSource::PlayAtPoint(std::shared_ptr<AudioClip> clip, Vec3 position) {
  if (!clip) return;
  SceneObject& object = SceneObject::Create("Sound " + clip->Name());
  object.SetPosition(position);
  object.Add<AudioSource>([&](AudioSource& source) { source.clip = clip; });
  object.Destroy(clip->Seconds());
}

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  ApplyVolume();
}

void AudioSource::SetMuted(bool value) {
  muted = value;
  ApplyVolume();
}

void AudioSource::Play() {
  AudioDevice::Stop(main->voice);
  main = clip ? Start(*clip, 1, loop) : Sound{};
}

void AudioSource::PlayOneShot(const AudioClip& shot, float gain) {
  std::erase_if(*oneShots, [](const Sound& sound) { return sound.IsOver(); });
  oneShots->push_back(Start(shot, gain, false));
}

void AudioSource::Stop() {
  AudioDevice::Stop(std::exchange(*main, {}).voice);
  for (const Sound& sound : std::exchange(*oneShots, {})) AudioDevice::Stop(sound.voice);
}

bool AudioSource::IsPlaying() const {
  return !main->IsOver() || !std::ranges::all_of(*oneShots, &Sound::IsOver);
}

void AudioSource::OnEnable() {
  if (playOnWake) Play();
}

bool AudioSource::Sound::IsOver() const { return endTime <= Clock::Now(); }

AudioSource::Sound AudioSource::Start(const AudioClip& played, float gain, bool repeats) const {
  if (!IsActiveAndEnabled()) return {};
  const float speed = std::max(pitch, lowestPitch);
  Started().Raise(played, Loudness(gain));
  return {AudioDevice::Start(played, Loudness(gain), speed, repeats), gain,
          repeats ? std::numeric_limits<double>::infinity() : Clock::Now() + played.Seconds() / speed};
}

void AudioSource::ApplyVolume() const {
  AudioDevice::SetVolume(main->voice, Loudness(main->gain));
  for (const Sound& sound : *oneShots) AudioDevice::SetVolume(sound.voice, Loudness(sound.gain));
}
