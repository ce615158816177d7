#pragma once

#include "content/kit/buttons.h"

// Each frame makes a window of `root`: it fills the screen, takes every press, and has a `UIPopAnimate` that
// waits for `PopStart` and hides the window after its pop-out, to be used again.
namespace kit {

/// Only the dimming. Gives the part that pops, which fills the screen.
SceneObject& Overlay(SceneObject& root, Color dimming = theme::ui::deepDimming);

struct DialogStyle {
  /// No ribbon without one.
  Words title;
  /// The name of the close button; none without one.
  std::string close;
  theme::ui::Hue hue = theme::ui::purple;
};

/// A cream panel on the dimming. Gives its body: a column, `dialogRoom` wide inside, that grows with its
/// content.
SceneObject& Dialog(SceneObject& root, DialogStyle style = {});

/// In the corner of a dialog's body.
Button& CloseButton(SceneObject& body, std::string name);

/// A glossy banner. Gives its label; the banner is the label's parent.
Text& Ribbon(SceneObject& parent, Words title, const theme::ui::Hue& hue, Vec2 size = theme::ui::ribbonSize);

struct PageParts {
  /// The strip with the title, for buttons at its ends.
  SceneObject& bar;
  /// All below the bar, with no layout of its own.
  SceneObject& body;
};

/// A cream page whose blue header reaches `overlap` down behind the body.
PageParts Page(SceneObject& root, Words title, float overlap = 0);

/// At the left of a page's bar.
Button& BackButton(SceneObject& bar, std::string name);

}  // namespace kit
