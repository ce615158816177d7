#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "foundation/singleton/singleton_component.h"

class AudioClip;
class AudioSource;
class Tween;

/// Plays effects and music by name, and keeps the player's three switches.
class AudioManager : public OrvixUtils::SingletonComponent<AudioManager> {
 public:
  static constexpr char PATH_SE[] = "audio/se/";
  static constexpr char PATH_BGM[] = "audio/bgm/";
  static constexpr float defaultFadeTime = 0.5f;

  /// With `onlyOnceStay`, does nothing while the last such call's clip still sounds.
  void Play(const std::string& name, float volume = 1, bool onlyOnceStay = false);

  /// At most once in `interval` seconds. A name with "gd_" also gives way to a play-once effect with "gd_".
  void Play(const std::string& name, float volume, float interval);

  Routine DelayPlay(float delay, std::string name, float volume = 1);
  void PlayAtPoint(const std::string& name, Vec3 position);
  Routine DelayPlayAtPoint(float delay, std::string name, Vec3 position);
  void StopSE();
  bool IsPlayingSE() const;

  /// Loops from the start. While music is off or paused it plays muted, ready to be switched on.
  void PlayBGM(const std::string& name, float volume = 1, bool fade = false,
               float fadeTime = defaultFadeTime);

  /// Does nothing while music is off.
  void PlayBGM(std::shared_ptr<AudioClip> clip, float volume = 1, bool fade = false,
               float fadeTime = defaultFadeTime);

  void StopBGM(bool fade = false, float fadeTime = defaultFadeTime);
  void StopAll();

  /// A pause only mutes.
  void PauseBGM();
  void RemuseBGM();
  bool IsPauseBGM() const { return isPauseBGM; }

  // Each stores its switch at once.
  void SetSoundOpen(bool open);
  void SetMusicOpen(bool open, bool canResume = true);
  void SetShakeOpen(bool open, bool canResume = true);

  bool canPlaySound = true;
  bool canPlayMusic = true;
  bool canPlayerShake = true;

  Ref<AudioSource> curAudioSE;
  Ref<AudioSource> curAudioBGM;
  float volumeSE = 1;
  float volumeBGM = 1;

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  static bool IsGD(const std::string& name) { return name.find("gd_") != std::string::npos; }
  bool IsPlayingGD() const;

  /// Into `audioClip`; false when effects are off or there is no such clip.
  bool LoadEffect(const std::string& name);
  void StartMusic(std::shared_ptr<AudioClip> clip, float volume, bool fade, float fadeTime);
  Tween FadeMusic(float to, float seconds);

  std::shared_ptr<AudioClip> audioClip;
  bool isPauseBGM = false;

  // Seconds left, by effect name.
  std::map<std::string, float> _cacheTags;
  std::map<std::string, float> _intervalTags;
};
