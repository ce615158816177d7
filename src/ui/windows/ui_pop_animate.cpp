/*
 * Plays a dialog's entrance and exit as two tweens side by side, one for the canvas group's alpha
 * and one for the content's angle, place or scale. Waking can start the entrance, its end can
 * schedule the exit, and the exit's end hides or destroys the window and runs the stored action.
 * The handles in `run` let each direction stop the other. Delayed pops return as messages that
 * carry the method's name.
 */
#include "ui/windows/ui_pop_animate.h"

#include <optional>
#include <utility>

#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/canvas_tweens.h"
#include "ui/timing/seconds.h"

namespace {

using OrvixUI::Seconds;
using enum UIPopAnimate::ANIMATE_STATE;
using Movement = UIPopAnimate::ANIMATE_STATE;

constexpr float destroyDelay = 0.1f;

// The scale at the far end of a pop. For an amount of 0.3, SCALE gives 0.7, SPREAD 2.5 and the
// rest 1.
float ScaleAway(Movement movement, float amount) {
  if (movement == SCALE) return 1 - amount;
  return movement == SPREAD ? 1 + 5 * amount : 1;
}

std::optional<Vec3> AnglesAway(Movement movement, float amount) {
  if (movement != ROTATE_X && movement != ROTATE_Y && movement != ROTATE_Z) return std::nullopt;
  // An amount of 0.3 gives -72 degrees about the chosen axis, 0.5 gives none and 1 gives 180.
  return Vec3(movement == ROTATE_X, movement == ROTATE_Y, movement == ROTATE_Z) * (amount - 0.5f) * 360.0f;
}

struct Slide {
  Axis axis;
  Vec3 way;

  float Along(Vec3 position) const { return position[static_cast<int>(axis)]; }
};

// The amount is a share of the screen: 0.3 of a height of 1000 makes MOVE_UP 300 and MOVE_DOWN
// -300 on y.
std::optional<Slide> SlideOf(Movement movement, float amount) {
  const Vec2 way = Screen::Size() * amount;
  if (movement == MOVE_UP || movement == MOVE_DOWN)
    return Slide{Axis::Y, {0, movement == MOVE_UP ? way.y : -way.y, 0}};
  if (movement == MOVE_RIGHT || movement == MOVE_LEFT)
    return Slide{Axis::X, {movement == MOVE_RIGHT ? way.x : -way.x, 0, 0}};
  return std::nullopt;
}

}  // namespace

void UIPopAnimate::PopEnd(Callback<> action) {
  // Has to come before the action is stored, or it would replace the one that the running pop-out
  // is to call.
  if (run->contentOut.IsPlaying()) return;
  callbackAction = std::move(action);
  OnPlayAnimationOut();
}

void UIPopAnimate::OnPlayAnimationIn() {
  Prepare();
  // Left running, the pop-out would hide the window that has just been opened again.
  run->fadeOut.Kill();
  run->contentOut.Kill();

  const PopAnimateSettings& settings = *popSettings;
  const float duration = Seconds(settings.speedPopIn);
  FadeDarkImageIn(duration);
  // A pop-out that was called off has left this switched off.
  canvasGroup->interactable = true;
  canvasGroup->alpha = 0;
  run->fadeIn = Tweens::Fade(canvasGroup, 1, duration).Id(Object());
  run->contentIn = MoveContentIn(settings.animatePopIn, settings.easeValuePopIn, duration);
  run->contentIn.Eased(settings.easePopIn).Id(Object());
  if (isAutoEndAnimate) {
    // The wait counts from the end of the content's movement, not from the start of the pop-in.
    run->contentIn.OnComplete(this, [this] { CallLater("OnPlayAnimationOut", Seconds(delayEndTime)); });
  }
}

void UIPopAnimate::OnPlayAnimationOut() {
  Prepare();
  // A pop still waiting would open the window again after it has gone, or end it a second time.
  CancelCalls("OnPlayAnimationIn");
  CancelCalls("OnPlayAnimationOut");
  if (run->contentOut.IsPlaying()) return;
  // Left running, the pop-in would go on turning or growing the dialog toward its rest as it leaves.
  run->fadeIn.Kill();
  run->contentIn.Kill();
  const PopAnimateSettings& settings = *popSettings;
  const float duration = Seconds(settings.speedPopOut);
  canvasGroup->interactable = false;
  run->fadeOut = Tweens::Fade(canvasGroup, 0, duration).Id(Object());
  run->contentOut = MoveContentOut(settings.animatePopOut, settings.easeValuePopOut, duration);
  // Only the content's tween leads to `Finish`. FADE and NONE therefore still get one, a scaling
  // to 1 that serves as the timer.
  run->contentOut.Id(Object()).OnComplete(this, [this] { Finish(); });
}

void UIPopAnimate::OnWake() {
  Prepare();
  if (!isAutoStartAnimate) return;
  const float delay = Seconds(delayStartTime);
  if (delay <= 0) return OnPlayAnimationIn();
  // Keeps the window unseen during the wait, since the pop-in clears the alpha only when it
  // starts.
  canvasGroup->alpha = 0;
  CallLater("OnPlayAnimationIn", delay);
}

// Finds the fade and content tweens by the `Id` that both pops give them.
void UIPopAnimate::OnDestroy() { Tweens::Kill(Object()); }

bool UIPopAnimate::OnMessage(const Message& message) {
  return message.Call("OnPlayAnimationIn", this, &UIPopAnimate::OnPlayAnimationIn) ||
         message.Call("OnPlayAnimationOut", this, &UIPopAnimate::OnPlayAnimationOut);
}

// Fills in only what is missing, so it can run before every pop and keeps settings that were
// given.
void UIPopAnimate::Prepare() {
  if (!popSettings) popSettings = std::make_shared<PopAnimateSettings>();
  if (!canvasGroup) canvasGroup = Object().GetOrAdd<CanvasGroup>();
}

void UIPopAnimate::FadeDarkImageIn(float duration) {
  if (!darkImage) return;
  // In the middle of a fade the image's alpha is not the one to come back to.
  if (!run->dimming.IsPlaying()) run->dimAlpha = darkImage->color.a;
  run->dimming.Kill();
  darkImage->color.a = 0;
  // An image of alpha 0.6 that is caught at 0.2 by a second pop-in still fades to 0.6.
  run->dimming = Tweens::Fade(darkImage, run->dimAlpha, duration);
}

Tween UIPopAnimate::MoveContentIn(Movement movement, float amount, float duration) {
  if (const auto angles = AnglesAway(movement, amount)) {
    content->SetLocalEuler(*angles);
    return Tweens::LocalRotate(content, {}, duration, Turn::Unwrapped);
  }
  if (const auto slide = SlideOf(movement, amount)) {
    // Starts on the side opposite to the movement: from rest at 0, a MOVE_UP of 300 begins at -300
    // and rises. The tween ends at 0 on its axis, so the content has to rest there.
    content->SetLocalPosition(content->LocalPosition() - slide->way);
    return Tweens::LocalMove(content, slide->axis, 0, duration);
  }
  content->SetLocalScale(ScaleAway(movement, amount));
  return Tweens::Scale(content, 1, duration);
}

Tween UIPopAnimate::MoveContentOut(Movement movement, float amount, float duration) {
  const Ease ease = popSettings->easePopOut;
  if (const auto angles = AnglesAway(movement, amount)) {
    // Started during a rotating pop-in, the long way would spin the dialog round through its rest.
    return Tweens::LocalRotate(content, *angles, duration, Turn::Shortest).Eased(ease);
  }
  if (const auto slide = SlideOf(movement, amount)) {
    // Measured from where the content is now: leaving at -100 with a way of 300, it ends at 200.
    return Tweens::LocalMove(content, slide->axis, slide->Along(content->LocalPosition() + slide->way),
                             duration)
        .Eased(ease);
  }
  const Tween scaling = Tweens::Scale(content, ScaleAway(movement, amount), duration);
  return movement == SPREAD ? scaling.Eased(ease) : scaling;
}

void UIPopAnimate::Finish() {
  if (isFadeOutDisable) {
    // Lets the window take presses again even if it is next shown without a pop-in.
    canvasGroup->interactable = true;
    Object().SetActive(false);
    callbackAction();
  } else if (isFadeOutDestroy) {
    Object().Destroy(destroyDelay);
    // Emptied before it runs, so the action cannot be called twice. The object still exists then,
    // as its destruction is delayed.
    std::exchange(callbackAction, {})();
  }
}
