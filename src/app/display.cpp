/*
 * Has the canvases fill an overlay, which the renderer then draws.
 */
#include "app/display.h"

#include "engine/canvas/canvases.h"

bool Display::Draw() {
  if (window.TakeLostPicture()) renderer.Forget();
  Canvases::Paint(overlay);
  return renderer.Draw(overlay);
}
