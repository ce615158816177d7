/*
 * Types a text into the label by a routine that writes one more character, raises OnTyping and
 * waits. SetText replaces whatever runs and starts Type; OnWake can do the same for the label's
 * own text after a delay. _finalText holds the whole text from the start, so that SkipTypeText can
 * show it at any moment. The utility functions reach the same component from a label.
 */
#include "ui/texts/ui_text_type.h"

#include <utility>

#include "engine/scene/scene_object.h"

namespace OrvixUI {

void UITextType::SetText(std::string text, float speed) {
  if (speed > 0) _defaultSpeed = speed;
  _finalText = Typewriter::WithoutSpeedTags(text);
  Label().text.clear();
  StopRoutines();
  // A listener of the first character may have put another typing in its place.
  const Routine typing = Type({std::move(text), _defaultSpeed});
  // A typing that has already ended, as with an empty text, or that a listener replaced is not
  // running, and must not overwrite the routine kept by then.
  if (typing.IsRunning()) _typeTextRoutine = typing;
}

void UITextType::SkipTypeText() {
  StopRoutines();
  Label().text = _finalText;
  _onCompleteCallback();
}

void UITextType::OnWake() {
  _finalText = Typewriter::WithoutSpeedTags(Label().text);
  // The label is emptied at once, so that its text does not show during the delay.
  if (activeAtStart) DelaySetText(std::exchange(Label().text, {}));
}

Text& UITextType::Label() const { return *Object().Get<Text>(); }

Routine UITextType::DelaySetText(std::string text) {
  co_await Delay(delay);
  SetText(text);
}

Routine UITextType::Type(Typewriter typewriter) {
  while (typewriter.TypeNext()) {
    Label().text = typewriter.Shown();
    OnTyping.Raise();
    co_await Delay(typewriter.Speed());
  }
  // Cleared before the listeners run: one of them may start a new text, whose routine would be
  // lost if this came later.
  _typeTextRoutine = Routine();
  Label().text = typewriter.Shown();
  OnTypeComplete.Raise();
  _onCompleteCallback();
}

namespace {

UITextType& TypistOf(Text& label) {
  if (const auto typist = label.Object().Get<UITextType>()) return *typist;
  return label.Object().Add<UITextType>([](UITextType& typist) { typist.activeAtStart = false; });
}

}  // namespace

void UITextTypeUtility::TypeText(Text& label, std::string text, float speed, Callback<> onComplete) {
  // Set first, because an empty text completes within SetText and calls it there.
  TypistOf(label).SetOnComplete(std::move(onComplete));
  TypistOf(label).SetText(std::move(text), speed);
}

bool UITextTypeUtility::IsSkipable(Text& label) { return TypistOf(label).IsSkipable(); }

void UITextTypeUtility::SkipTypeText(Text& label) { TypistOf(label).SkipTypeText(); }

}  // namespace OrvixUI
