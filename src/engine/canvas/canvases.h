#pragma once

#include <vector>

#include "engine/canvas/graphic.h"

class Canvas;
class Text;
struct DrawList;

/// All active canvases together. Main thread only.
namespace Canvases {

/// Replaces the contents of `list` with this frame's picture.
void Paint(DrawList& list);

/// The raycast targets under a screen point, frontmost first.
std::vector<Ref<Graphic>> RaycastAll(Vec2 point);

/// The first of `RaycastAll`, or empty.
Ref<Graphic> Raycast(Vec2 point);

/// Back to front, the graphics that are not faded out, scaled to nothing, masked away or off the screen.
std::vector<Ref<Graphic>> ShownGraphics();

/// The labels among those that have any text.
std::vector<Ref<Text>> ShownTexts();

/// For the frame loop: follows a change of the screen's size.
void FitToScreen();

namespace detail {
void Enlist(Canvas& canvas);
}

}  // namespace Canvases
