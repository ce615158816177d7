#include "foundation/i18n/components/i18n_node.h"

#include "engine/scene/scene_object.h"
#include "foundation/text/enum_text.h"
#include "foundation/text/strings.h"

void OrvixUtils::I18n::I18NNode::Follow(LanguageCode language) {
  for (const auto& child : Object().Children()) {
    if (child) child->SetActive(Strings::ToUpper(child->name) == EnumName(language));
  }
}
