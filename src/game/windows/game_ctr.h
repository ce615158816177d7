#pragma once

#include "foundation/singleton/singleton.h"
#include "foundation/text/number_text.h"

namespace Qe {

class GameCtr : public OrvixUtils::Singleton<GameCtr> {
 public:
  /// For coin amounts, with `NumberText::Format`.
  static constexpr const char* Number_Format = NumberText::coinFormat;
};

}  // namespace Qe
