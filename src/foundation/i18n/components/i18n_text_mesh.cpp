#include "foundation/i18n/components/i18n_text_mesh.h"

#include "engine/render/world_label.h"
#include "engine/scene/scene_object.h"

namespace OrvixUtils::I18n {

bool I18NTextMesh::Initialise() {
  _text = Object().Get<WorldLabel>();
  if (!_text) return ReportMissing("WorldLabel");
  ResolveKey(_text->text, Padding::Kept);
  FollowFonts();
  return true;
}

void I18NTextMesh::Follow(LanguageCode) {
  if (_text) Translate(_text->text, _params);
}

FontTranslator::Look I18NTextMesh::LabelLook() const {
  return {_text->font, _text->lineSpacing, _text->fontSize, _text->alignment, _text->fontStyle};
}

void I18NTextMesh::AfterFontChange() { _text->material = WorldLabel::MaterialOf(_text->font); }

}  // namespace OrvixUtils::I18n
