#include "engine/canvas/raw_image.h"

#include "engine/canvas/painter.h"
#include "engine/scene/scene_object.h"

void RawImage::Paint(Painter& painter, Color shown) {
  if (!texture) return painter.Fill(Object().LocalRect(), shown);
  painter.Quad(Object().LocalRect(), {.texture = texture}, shown, uvRect);
}
