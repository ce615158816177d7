#pragma once

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"

namespace OrvixUI {

/// A number field between a minus and a plus button.
class UIInputCounter : public Component {
 public:
  using CounterUpdateEvent = Event<int>;

  int min = 0;
  int max = 9999;
  Ref<InputField> numberField;
  Ref<Button> buttonLeft;
  Ref<Button> buttonRight;
  CounterUpdateEvent onCounterChange;

  int counter() const { return _counter; }

  /// Not clamped. The same value again leaves the field as it is.
  void SetCounter(int counter);

  void AddCount() { SetWithinRange(std::int64_t{_counter} + 1); }
  void SubCount() { SetWithinRange(std::int64_t{_counter} - 1); }

  /// A text that is no number counts as 0. The field then shows the number kept.
  void OnEditCounter(const std::string& str);
  void UpdateCounter() { numberField->SetValue(std::to_string(_counter)); }

 protected:
  void OnWake() override;

 private:
  void SetWithinRange(std::int64_t counter) { SetCounter(glm::clamp<std::int64_t>(counter, min, max)); }

  int _counter = 0;
};

}  // namespace OrvixUI
