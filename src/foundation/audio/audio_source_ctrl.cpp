/*
 * Applies the shared mute switch to one audio source: waking saves the source's pitch and takes in
 * the current switch, enabling catches up and then listens for changes, and playing varies clip
 * and pitch.
 */
#include "foundation/audio/audio_source_ctrl.h"

#include "engine/scene/scene_object.h"
#include "foundation/tools/my_random.h"

using OrvixUtils::MyRandom;

void AudioSourceCtrl::OnWake() {
  if (!audioSource) audioSource = Object().Get<AudioSource>();
  initalPitch = audioSource->pitch;
  audioSource->playOnWake = autoPlay;
  if (IsMuteAll) onAudioSetting(true);
}

void AudioSourceCtrl::OnEnable() {
  // The switch may have been flipped while this was not listening.
  if (IsMuteAll != heardMute) onAudioSetting(IsMuteAll);
  onSoundSettings.Add(this, &AudioSourceCtrl::onAudioSetting);
}

void AudioSourceCtrl::onAudioSetting(bool mute) {
  heardMute = mute;
  if (audioSource) audioSource->SetMuted(mute);
}

void AudioSourceCtrl::Play() {
  if (!clips.empty()) audioSource->clip = MyRandom::List(clips);
  // Scales the pitch saved at wake, not the current one, so repeated plays do not drift: 0.1 on a
  // pitch of 2 stays within 1.8 to 2.2.
  if (randomPitch != 0) audioSource->pitch = initalPitch * (1 + MyRandom::Range(-randomPitch, randomPitch));
  if (multiPlay || !audioSource->IsPlaying()) audioSource->Play();
}

void AudioSourceCtrl::Stop() {
  if (audioSource) audioSource->Stop();
}
