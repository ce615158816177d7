#pragma once

#include "engine/audio/audio_clip.h"

/// The sound output. While it is closed, which it is at first, every call does nothing. Main thread only.
namespace AudioDevice {

/// False, with a line in the log, on a machine without sound.
bool Open();
void Close();

/// One sounding of a clip; 0 is none. It may be used after its sound has ended.
using Voice = std::int64_t;

/// `pitch` is a factor on the speed.
Voice Start(const AudioClip& clip, float volume, float pitch, bool loop);
void SetVolume(Voice voice, float volume);
void Stop(Voice voice);

}  // namespace AudioDevice
