#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/wake_order.h"

/// Makes an audio source of the scene follow the effects switch, and varies what it plays.
class AudioSourceCtrl : public Component {
 public:
  static inline bool IsMuteAll = false;
  static inline Event<bool> onSoundSettings;

  /// The object's own when not set.
  Ref<AudioSource> audioSource;

  /// `Play` picks one at random.
  std::vector<std::shared_ptr<AudioClip>> clips;

  /// `Play` restarts a source that is still playing.
  bool multiPlay = false;
  bool autoPlay = true;

  /// The share by which the pitch may stray either way.
  float randomPitch = 0;

  void Play();
  void Stop();

 protected:
  /// Before the source, which would otherwise start unmuted.
  int WakeOrder() const override { return WakeOrders::early; }
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { onSoundSettings.Remove(this); }

 private:
  void onAudioSetting(bool mute);

  float initalPitch = 1;
  bool heardMute = false;
};
