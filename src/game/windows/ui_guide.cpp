/*
 * Leads a new player through three steps, each a coroutine kept in `step`. `Init` starts the
 * first, `StartGuide2` the second and `ClickMask` the third; each calls `EndStep` before it
 * starts. That stops the running coroutine and kills the tweens by the id `this`, so a tween added
 * here must carry that id or it will outlive its step.
 */
#include "game/windows/ui_guide.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/tweens.h"
#include "foundation/i18n/i18n.h"
#include "game/play/game_manager.h"

namespace {

constexpr float fadeTime = 0.5f;
/// Long enough for the level to be laid out and to set `nextPos`.
constexpr auto pauseBeforePointing = 1500ms;
constexpr auto readingTime = 1500ms;
constexpr Vec3 fingerOffset{50, -50, 0};
constexpr float fingerPulse = 1.2f;
constexpr float pulseTime = 0.5f;

}  // namespace

// Puts back what the later steps change: the mask, its button, the pointer and the text's alpha.
// The finger's scale is reset because a killed pulse can leave it anywhere between 1 and 1.2.
void UIGuide::Init() {
  EndStep();
  isClicked = false;
  mask->Object().SetActive(false);
  mask->Object().Get<Button>()->interactable = true;
  propRoot->SetActive(false);
  ShowPointer(true);
  finger->Object().SetLocalScale(1);
  desText->color.a = 1;
  for (const auto& part : {light, finger, desRoot, ContinueText}) part->alpha = 0;
  step = DoGuide1();
}

void UIGuide::StartGuide2() {
  EndStep();
  isClicked = true;
  GameManager::Instance->cantClick = true;
  step = DoGuide2();
}

void UIGuide::ClickMask() {
  EndStep();
  // Without this, another tap during the fade would start the third step over. `Init` turns the
  // button on again.
  mask->Object().Get<Button>()->interactable = false;
  step = DoGuide3();
  GameManager::Instance->UnlockBoard();
}

Task<> UIGuide::DoGuide1() {
  Say("Click the screw to recycle");
  co_await Delay(pauseBeforePointing);

  // `nextPos` is read only after the pause. The offset is scaled with the canvas, so (50, -50)
  // becomes (100, -100) at a factor of 2.
  finger->Object().SetPosition(nextPos + fingerOffset * Canvas::ScaleFactor());
  light->Object().SetPosition(nextPos);
  light->Object().SetLocalScale(0);
  for (const auto& part : {light, finger, desRoot}) Fade(part, 1);
  co_await Delay(fadeTime);

  // One round takes 1.5 s: growing, shrinking and resting for 0.5 s each. It has no end of its own
  // and runs until `EndStep` kills it.
  Tweens::NewSequence()
      .Append(Tweens::Scale(finger->Object(), fingerPulse, pulseTime))
      .Append(Tweens::Scale(finger->Object(), 1, pulseTime))
      .AppendInterval(pulseTime)
      .Loops(Tween::endless)
      .Id(this);
}

Task<> UIGuide::DoGuide2() {
  propRoot->SetActive(true);
  mask->Object().SetActive(true);
  mask->alpha = 0;
  Fade(mask, 1);
  for (const auto& part : {light, finger, desRoot}) Fade(part, 0);
  co_await Delay(fadeTime);

  // The text changes only now, while the panel is faded out, so the swap is not seen.
  ShowPointer(false);
  Say("Use props to");
  Fade(desRoot, 1);
  co_await Delay(readingTime);
  // The prompt comes late, but the mask can be tapped from the start of this step, so `ClickMask`
  // may end it before this line.
  Fade(ContinueText, 1);
}

Task<> UIGuide::DoGuide3() {
  ShowPointer(false);
  Fade(ContinueText, 0);
  Fade(mask, 0);
  Tweens::Fade(desText, 0, fadeTime).Id(this);
  co_await Delay(fadeTime);

  mask->Object().SetActive(false);
  Say("Recycle all screws");
  // A quick tap on the mask has cut the panel's own fade short.
  Fade(desRoot, 1);
  Tweens::Fade(desText, 1, fadeTime).Id(this);
}

void UIGuide::EndStep() {
  step->Stop();
  Tweens::Kill(this);
}

void UIGuide::Fade(Ref<CanvasGroup> part, float alpha) { Tweens::Fade(part, alpha, fadeTime).Id(this); }

void UIGuide::ShowPointer(bool isShown) {
  light->Object().SetActive(isShown);
  finger->Object().SetActive(isShown);
}

void UIGuide::Say(const std::string& key) {
  desText->text = OrvixUtils::I18n::I18N::Instance()->GetValue(key);
}
