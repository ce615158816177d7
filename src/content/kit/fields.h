#pragma once

#include "content/kit/labels.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"

namespace kit {

struct FieldStyle {
  Vec2 size{theme::ui::dialogRoom, theme::ui::fieldHeight};
  InputField::Content content = InputField::Content::Any;
  Words placeholder;
  /// Room kept free at the left, for a prefix.
  float indent = 0;
};

InputField& InputBox(SceneObject& parent, std::string name, FieldStyle style = {});

/// Without options; its open rows are named "option0", "option1" and so on.
Dropdown& DropdownBox(SceneObject& parent, std::string name,
                      Vec2 size = {theme::ui::dialogRoom, theme::ui::fieldHeight});

}  // namespace kit
