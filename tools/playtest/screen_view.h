#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

// What the canvas shows and what a press would reach. Looking changes nothing.
namespace playtest {

/// Between the driver's pixels, which count from the top left, and the engine's; either way.
Vec2 FlipY(Vec2 point);

/// A control, and a point at which a press reaches it.
struct Reach {
  std::string name;
  Vec2 point;
};

std::vector<Reach> ReachableControls();
std::vector<std::string> ReachableControlNames();

/// From the top down.
std::vector<Reach> ReachableInputFields();

/// `name` may be "Class/name".
std::optional<Reach> FindControl(const std::string& name);

/// The middle of the frontmost uncovered label with exactly this text.
std::optional<Vec2> FindLabel(const std::string& text);

std::vector<std::string> ShownTexts();

/// The classes of the layers' shown windows, back to front.
std::vector<std::string> OpenWindows();

/// Also true for a window inside another, such as the guide in the HUD.
bool IsWindowOpen(const std::string& className);

}  // namespace playtest
