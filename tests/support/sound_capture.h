#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

/// Collects the names of the clips that start audibly from now on.
class SoundCapture {
 public:
  SoundCapture() {
    AudioSource::Started().Add(Owner(), [names = names](const AudioClip& clip, float volume) {
      if (volume > 0) names->push_back(clip.Name());
    });
  }

  /// Those since the last call, in order.
  std::vector<std::string> Take() { return std::exchange(*names, {}); }

 private:
  std::shared_ptr<std::vector<std::string>> names = std::make_shared<std::vector<std::string>>();
};
