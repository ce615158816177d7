#pragma once

class SceneObject;

namespace content {

/// The game's name in bars and screws, in a square of side `side`. The screw that stands for its O turns.
SceneObject& Logo(SceneObject& parent, float side);

}  // namespace content
