#pragma once

#include <functional>

/// The frame loop's one step. Whoever calls it owns the clock: the window, or a test.
namespace Engine {

/// Runs a frame that begins `seconds` after the last. `draw` is called when the picture stands; without it
/// nothing touches a graphics context. Only a `FatalError` leaves this call.
void Step(double seconds, const std::function<void()>& draw = {});

/// Tells every component that the application ends, then destroys all objects.
void Shutdown();

/// Tells every running component that the application went into the background or came back; a second
/// report of the same state tells nobody.
void SetPaused(bool paused);

}  // namespace Engine
