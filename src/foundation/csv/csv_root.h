#pragma once

#include <memory>
#include <vector>

#include "engine/core/text_asset.h"

namespace OrvixUtils::EasyCSV {

/// A settings asset that lists table files.
struct CSVRoot {
  std::vector<std::shared_ptr<TextAsset>> textAssets;
};

}  // namespace OrvixUtils::EasyCSV
