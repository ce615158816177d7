/*
 * Draws its texture as one quad in the object's rectangle, or plain colour without one.
 */
#include "engine/canvas/raw_image.h"

#include "engine/canvas/painter.h"
#include "engine/scene/scene_object.h"

void RawImage::Paint(Painter& painter) {
  if (!texture) return painter.Fill(Object().LocalRect(), color);
  painter.Quad(Object().LocalRect(), {.texture = texture}, color, uvRect);
}
