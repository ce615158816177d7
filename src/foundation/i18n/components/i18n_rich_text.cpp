#include "foundation/i18n/components/i18n_rich_text.h"

#include "engine/canvas/text/text.h"
#include "engine/scene/scene_object.h"

namespace OrvixUtils::I18n {

bool I18NRichText::Initialise() {
  _text = Object().Get<Text>();
  if (!_text) return ReportMissing("Text");
  ResolveKey(_text->text, Padding::Trimmed);
  return true;
}

void I18NRichText::OnUpdate() {
  if (std::exchange(dirtyFlag, false)) Refresh();
}

void I18NRichText::Refresh() {
  if (_text) Translate(_text->text);
}

}  // namespace OrvixUtils::I18n
