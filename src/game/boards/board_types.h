#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

class AudioClip;

// The plain data that goes with `Board`.

enum class ETypeBox { NONE = -1, BOX_1, BOX_2, BOX_3, BOX_4, BOX_5 };

enum class ETypeScrew { NONE = -1, SCREW_1, SCREW_2, SCREW_3, SCREW_4, SCREW_5 };

enum class ResourceType { Gold, Life, Level, RemoveAds };

class ScrewInfo : public Component {
 public:
  enum class Number { screw_1 = 1, screw_2, screw_3, screw_4, screw_5 };

  Number number = Number::screw_1;
};

struct Sound {
  std::string name;
  std::shared_ptr<AudioClip> clip;
};

namespace GameConstrain {

/// Where the level templates are kept, below the asset folder.
inline constexpr char levelFolder[] = "levels";

}  // namespace GameConstrain
