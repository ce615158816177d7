#pragma once

#include "engine/async/task.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/event.h"
#include "engine/scene/transient.h"
#include "ui/texts/typewriter.h"

namespace OrvixUI {

/// Types a text into its object's label; see `Typewriter` for the tags.
class UITextType : public Component {
 public:
  using OnComplete = Callback<>;

  /// Types the label's own text, `delay` seconds after it wakes.
  bool activeAtStart = true;
  float delay = 0.1f;
  /// After each character.
  Event<> OnTyping;
  /// Not raised by a skip.
  Event<> OnTypeComplete;

  /// Seconds a character.
  float defaultSpeed() const { return _defaultSpeed; }
  void SetDefaultSpeed(float speed) { _defaultSpeed = speed; }

  /// Takes over from any other text. A speed above 0 becomes the default.
  void SetText(std::string text, float speed = -1);

  void SkipTypeText();
  bool IsSkipable() const { return _typeTextRoutine->IsRunning(); }

  /// Called at the end of a typing and at a skip.
  void SetOnComplete(OnComplete onComplete) { _onCompleteCallback = std::move(onComplete); }

 protected:
  void OnWake() override;

 private:
  Text& Label() const;
  Routine DelaySetText(std::string text);
  Routine Type(Typewriter typewriter);

  float _defaultSpeed = Typewriter::usualSpeed;
  std::string _finalText;
  Transient<Routine> _typeTextRoutine;
  OnComplete _onCompleteCallback;
};

/// Each adds a `UITextType` to the label's object when it has none.
namespace UITextTypeUtility {

void TypeText(Text& label, std::string text, float speed = Typewriter::usualSpeed,
              Callback<> onComplete = {});
bool IsSkipable(Text& label);
void SkipTypeText(Text& label);

}  // namespace UITextTypeUtility

}  // namespace OrvixUI
