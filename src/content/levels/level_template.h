#pragma once

#include <memory>

#include "content/levels/level_data.h"
#include "engine/physics/physics.h"

struct LevelConfig;

namespace content {

/// What a tap can meet: screws, and the bars that hide them.
LayerMask TappableLayers();

/// The board, the box row and the storage row of one level, without its screws.
void BuildLevel(SceneObject& root, const LevelData& level);

/// Each file is read when its level is first put on the table.
std::shared_ptr<LevelConfig> MakeLevelConfig();

/// The templates that every level draws on: screws, peg and storage hole.
void RegisterLevelPieces();

}  // namespace content
