#pragma once

#include "content/kit/kit.h"
#include "ui/index/ui_switch_child.h"

// How the three props look wherever they show. A `prop` is one of `Prop`.
namespace content {

/// Its button's look, `side` wide, without the button.
Image& PropFace(SceneObject& parent, int prop, float side);

/// All three faces in one place, of which the switch shows one.
OrvixUI::UISwitchChild& PropSwitch(SceneObject& parent, float side);

/// The three faces below the board, each named as its button.
SceneObject& PropBar(SceneObject& parent);

}  // namespace content
