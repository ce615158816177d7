#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/mesh_renderer.h"
#include "ui/waves/sine_base.h"

/// Swings between two colours. It wakes halfway, whatever the period's offset is.
class SineColor : public OrvixBehaviour::SineBase {
 public:
  Color targetColor{1, 0, 0, 1};
  Color currentColor;

 protected:
  Color Blend(float output) const { return Mix(currentColor, targetColor, Clamp01((output + 1) / 2)); }
  void AfterInit() override { SetMagnitude(1); }
};

namespace OrvixBehaviour {

/// On a mesh renderer, starting from its material's colour.
class MaterialSineColor : public SineColor {
 protected:
  void OnWake() override;
  void UpdateFromPhase(float output) override { meshRenderer->OwnMaterial().color = Blend(output); }

 private:
  Ref<MeshRenderer> meshRenderer;
};

}  // namespace OrvixBehaviour

namespace OrvixUI {

/// On a graphic.
class UISineColor : public SineColor {
 protected:
  void OnWake() override;
  void AfterInit() override;
  void UpdateFromPhase(float output) override { graphic->color = Blend(output); }

 private:
  Ref<Graphic> graphic;
};

}  // namespace OrvixUI
