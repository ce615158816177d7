#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/transient.h"

/// Plays clips while it is enabled. What is playing is reckoned in game time, so it behaves alike with and
/// without a sound device.
class AudioSource : public Component {
 public:
  /// Raised for every clip that any source starts, with its volume; that is 0 when muted.
  static Event<const AudioClip&, float>& Started();

  /// Plays once on an object of its own that goes when the clip ends. The output is mono and does not fade
  /// with distance.
  static void PlayAtPoint(std::shared_ptr<AudioClip> clip, Vec3 position);

  // These count from the next start of a sound.
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float pitch = 1;

  /// Plays `clip` whenever the source is enabled.
  bool playOnWake = true;

  float Volume() const { return volume; }
  void SetVolume(float value);

  /// A muted source plays on, unheard.
  bool IsMuted() const { return muted; }
  void SetMuted(bool value);

  /// Starts `clip` from its beginning, in place of the last `Play`.
  void Play();

  /// Plays over whatever else is sounding.
  void PlayOneShot(const AudioClip& shot, float gain = 1);

  /// One-shots count too.
  void Stop();
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  struct Sound {
    AudioDevice::Voice voice = 0;
    float gain = 1;
    double endTime = 0;

    bool IsOver() const;
  };

  Sound Start(const AudioClip& played, float gain, bool repeats) const;
  float Loudness(float gain) const { return muted ? 0 : volume * gain; }
  void ApplyVolume() const;

  float volume = 1;
  bool muted = false;
  Transient<Sound> main;
  Transient<std::vector<Sound>> oneShots;
};
