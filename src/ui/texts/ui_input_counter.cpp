#include "ui/texts/ui_input_counter.h"

#include <utility>

#include "foundation/text/number_text.h"

namespace OrvixUI {

void UIInputCounter::SetCounter(int counter) {
  if (std::exchange(_counter, counter) == counter) return;
  UpdateCounter();
  onCounterChange.Raise(counter);
}

void UIInputCounter::OnEditCounter(const std::string& str) {
  SetWithinRange(NumberText::TryParse<int>(str).value_or(0));
  // What was typed may lie outside the range, or be no number at all.
  UpdateCounter();
}

void UIInputCounter::OnWake() {
  buttonLeft->onClick.Add(this, &UIInputCounter::SubCount);
  buttonRight->onClick.Add(this, &UIInputCounter::AddCount);
  numberField->onEndEdit.Add(this, &UIInputCounter::OnEditCounter);
  UpdateCounter();
}

}  // namespace OrvixUI
