#pragma once

#include "engine/scene/component.h"

/// Sizes or places objects once a frame, after the late updates. Axis 0 is the width and axis 1 the height;
/// all widths are settled before any height, because a text's height depends on its width.
class LayoutController : public Component {
 public:
  virtual void Arrange(int axis) = 0;

  /// Of the controllers on one object, those that size it go before those that place its children.
  virtual bool SizesOwnObject() const { return false; }

 protected:
  void OnEnable() override;
};

/// Overrides what an object asks of the layout. A negative size leaves that to its content.
class LayoutElement : public Component {
 public:
  /// The group above leaves the object alone.
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  /// Caps the preferred size, at which a text starts to wrap or shrink.
  float maxWidth = -1, maxHeight = -1;
  /// This object's weight when a group shares out spare room.
  float flexibleWidth = 0, flexibleHeight = 0;
};

/// Gives its object the preferred size along the chosen axes. It grows around the pivot.
class ContentSizeFitter : public LayoutController {
 public:
  bool fitWidth = false;
  bool fitHeight = false;

  bool Fits(int axis) const { return IsEnabled() && (axis == 0 ? fitWidth : fitHeight); }
  void Arrange(int axis) override;
  bool SizesOwnObject() const override { return true; }
};

/// Main thread only.
namespace Layout {

/// By the object's `LayoutElement`, else its group, else its graphic; 0 without any.
float PreferredSize(const SceneObject& object, int axis);

/// Lays out an object and all that is shown below it at once, for code that needs the sizes in this frame.
void RebuildNow(SceneObject& object);

/// For the frame loop.
void RebuildAll();

}  // namespace Layout
