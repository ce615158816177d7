#pragma once

#include <memory>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/scene/event.h"
#include "engine/scene/transient.h"
#include "engine/tween/tween.h"

struct PopAnimateSettings;

/// The pop-in and pop-out of a dialog; it sits on the window's root.
class UIPopAnimate : public Component {
 public:
  enum class ANIMATE_STATE {
    NONE,
    FADE,
    SCALE,
    SPREAD,
    ROTATE_X,
    ROTATE_Y,
    ROTATE_Z,
    MOVE_UP,
    MOVE_DOWN,
    MOVE_RIGHT,
    MOVE_LEFT
  };

  /// Optional; it fades in with the window.
  Ref<Image> darkImage;
  /// The body that moves.
  Ref<SceneObject> content;
  std::shared_ptr<const PopAnimateSettings> popSettings;

  bool isAutoStartAnimate = true;
  /// Pops out by itself, `delayEndTime` after each pop-in.
  bool isAutoEndAnimate = true;
  /// Seconds, like those of the settings; a time that is not a finite number reads as 0.
  float delayStartTime = 0;
  float delayEndTime = 0.5f;

  bool isFadeOutDestroy = true;
  /// Wins over `isFadeOutDestroy`.
  bool isFadeOutDisable = false;

  /// Calls off a pop-out that is under way.
  void PopStart() { OnPlayAnimationIn(); }

  /// Calls off a pop-in that is under way or still waiting to start. The window's controls take no more
  /// presses while it leaves. While a pop-out is under way, a further `PopEnd` changes nothing.
  void PopEnd() { OnPlayAnimationOut(); }

  /// `action` runs when the window has gone, unless a pop-out was already under way, whose own action then
  /// runs instead. A window that only hides keeps it for later pop-outs.
  void PopEnd(Callback<> action);

  void OnPlayAnimationIn();
  void OnPlayAnimationOut();

 protected:
  void OnWake() override;
  void OnDestroy() override;
  bool OnMessage(const Message& message) override;

 private:
  struct Run {
    Tween dimming;
    float dimAlpha = 0;
    Tween fadeIn;
    Tween contentIn;
    Tween fadeOut;
    Tween contentOut;
  };

  /// Also for a window that is popped before it has woken.
  void Prepare();
  void FadeDarkImageIn(float duration);
  Tween MoveContentIn(ANIMATE_STATE movement, float amount, float duration);
  Tween MoveContentOut(ANIMATE_STATE movement, float amount, float duration);
  void Finish();

  Ref<CanvasGroup> canvasGroup;
  Callback<> callbackAction;
  Transient<Run> run;
};

/// For each direction: the movement, its easing, its seconds and its amount.
struct PopAnimateSettings {
  UIPopAnimate::ANIMATE_STATE animatePopIn = UIPopAnimate::ANIMATE_STATE::SCALE;
  Ease easePopIn = Ease::InOutBack;
  float speedPopIn = 0.5f;
  float easeValuePopIn = 0.3f;

  UIPopAnimate::ANIMATE_STATE animatePopOut = UIPopAnimate::ANIMATE_STATE::SCALE;
  Ease easePopOut = Ease::InOutBack;
  float speedPopOut = 0.5f;
  float easeValuePopOut = 0.3f;
};
