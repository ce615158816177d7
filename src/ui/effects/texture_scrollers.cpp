/*
 * Moves texture offsets by speed times frame time, one on an image found at wake, the other on a
 * material owned by the renderer.
 */
#include "ui/effects/texture_scrollers.h"

#include "engine/core/clock.h"
#include "engine/render/surface_renderer.h"
#include "engine/scene/scene_object.h"

void OrvixUI::UIScrollImage::OnWake() { image = Object().Get<Image>(); }

void OrvixUI::UIScrollImage::OnUpdate() {
  offset -= velocity * Clock::Delta();
  if (image) image->textureOffset = offset;
}

void OrvixUI::UIScrollImage::OnDestroy() {
  // Leaves the image unscrolled for whatever uses it after this component.
  if (image) image->textureOffset = {};
}

void OrvixBehaviour::UVLooper::OnUpdate() {
  if (const auto renderer = Object().Get<SurfaceRenderer>())
    renderer->OwnMaterial().textureOffset += uvSpeed * Clock::Delta();
}
