#include "app/display.h"

#include "engine/canvas/canvases.h"

void Display::Draw() {
  Canvases::Paint(overlay);
  renderer.Draw(overlay);
}
