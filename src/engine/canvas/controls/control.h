#pragma once

#include "engine/canvas/canvas_state.h"
#include "engine/canvas/events/handlers.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/event.h"
#include "engine/scene/transient.h"

/// What buttons, toggles and fields share: they can be switched off, and they answer a press visibly. That
/// answer changes only the picture, never a colour or scale that a script could read.
class Control : public CanvasModifier, public PressHandler, public SelectionHandler {
 public:
  enum class Transition { None, Tint };

  bool interactable = true;
  Transition transition = Transition::Tint;

  /// It is tinted with all below it. When empty, the whole control is.
  Ref<Graphic> targetGraphic;
  Color pressedTint{0.86f, 0.86f, 0.86f};
  Color disabledTint{0.72f, 0.72f, 0.72f};
  /// How much the control shrinks under the finger; 1 for something that fills the screen.
  float pressedScale = 1;

  /// Enabled, `interactable`, and not locked by a group above.
  bool IsUsable() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void HandDown(CanvasState& state) const override;

 protected:
  void OnDisable() override;

 private:
  struct Press {
    int pointers = 0;
    /// The look eases back until this time, so that the quickest tap shows too.
    double showsUntil = 0;
  };

  Transient<Press> press;
};
