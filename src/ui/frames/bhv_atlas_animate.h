#pragma once

#include <map>
#include <optional>

#include "ui/frames/bhv_atlas_frame.h"

namespace OrvixBehaviour {

/// Plays lists of sprite names, at most one step a frame.
class BhvAtlasAnimate : public BhvAtlasFrame {
 public:
  struct AnimationClip {
    std::string name;
    std::vector<std::string> frames;
    float frameTime = 1 / 60.0f;
    bool isLoop = false;
  };

  float speed = 1;
  bool isPlaying = false;

  /// Throws for a clip without frames and for a key that is taken.
  void AddAnimation(const std::string& key, std::vector<std::string> ani, float duration, bool isLoop);
  void RemoveAnimation(const std::string& key) { animateDic.erase(key); }
  void ClearAll() { animateDic.clear(); }

  /// From the first frame. An unknown key does nothing.
  void Play(const std::string& clipName, float playSpeed = 1);
  void Stop() { isPlaying = false; }

 protected:
  void OnUpdate() override;

 private:
  void MoveNextFrame();

  std::map<std::string, AnimationClip> animateDic;
  std::optional<AnimationClip> currentClip;
  float timer = 0;
  int animateIndex = 0;
};

}  // namespace OrvixBehaviour
