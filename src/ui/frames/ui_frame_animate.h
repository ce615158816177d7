#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace OrvixUI {

/// Plays one of several endless flip books on its object's image. None plays until a write changes the index.
class UIFrameAnimate : public Component {
 public:
  struct AniData {
    std::string name;
    std::vector<std::shared_ptr<Sprite>> sprites;
    /// Seconds a frame.
    float speed = 1;
    /// Not read.
    bool loop = true;
  };

  std::vector<AniData> aniDataList;

  int aniIndex() const { return _aniIndex; }
  void SetAniIndex(int index);

  const std::string& aniName() const { return _aniName; }
  void SetAniName(const std::string& name);
  void SetAnimation(const std::string& name) { SetAniName(name); }

 protected:
  void OnUpdate() override;

 private:
  void ShowFrame();

  float timer = 0;
  /// Counts on from one clip to the next.
  int curFrameIndex = 0;
  std::optional<AniData> curAniData;
  int _aniIndex = 0;
  std::string _aniName;
};

}  // namespace OrvixUI
