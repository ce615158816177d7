/*
 * Binds each colour wave to what it tints at wake, a material or a graphic.
 */
#include "ui/waves/sine_color.h"

#include "engine/scene/scene_object.h"

void OrvixBehaviour::MaterialSineColor::OnWake() {
  AfterInit();
  meshRenderer = Object().Get<MeshRenderer>();
  // Read once, so the blend runs from the material's own colour at output -1 to `targetColor` at
  // 1.
  currentColor = meshRenderer->OwnMaterial().color;
}

void OrvixUI::UISineColor::OnWake() {
  AfterInit();
  graphic = Object().Get<Graphic>();
}

void OrvixUI::UISineColor::AfterInit() {
  SineColor::AfterInit();
  initialValue = lastKnownValue = magnitude() / 2;
  periodOffset = -period / 2;
}
