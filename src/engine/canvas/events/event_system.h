#pragma once

#include "engine/canvas/events/handlers.h"
#include "engine/input/input.h"

/// Turns the mouse's primary button, touches, the wheel and keys into calls of the handlers on the canvases.
/// Main thread only.
namespace EventSystem {

/// For the frame loop, after `Input::BeginFrame`.
void ProcessInput();

/// A press went down in this frame on a raycast target, even if that is gone by now.
bool TookPress();

/// Whether a raycast target lies under the mouse, or under the finger of that id.
bool IsPointerOverUi(int pointerId = mousePointerId);

/// The object whose handlers a press at this screen point would reach; empty when there is none.
Ref<SceneObject> PressTarget(Vec2 point);

/// Calls the click handlers of that very object. False when it has none that is enabled.
bool Click(SceneObject& object, const PointerEvent& event = {});

void Select(Ref<SceneObject> object);

}  // namespace EventSystem
