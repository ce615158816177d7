/*
 * Turns a colour list into source text on the clipboard and finds listed objects by name.
 */
#include "foundation/assets/asset_lists.h"

#include "engine/core/log.h"
#include "engine/platform/clipboard.h"
#include "engine/scene/scene_object.h"

void ColorArray::GenerateColorCode() const {
  std::string code = "inline constexpr Color TeamColors[] = {\n";
  // Doubled braces print as single ones, giving lines like `Color{1, 0.5, 0, 1},`.
  for (const auto [r, g, b, a] : colors) code += fmt::format("    Color{{{}, {}, {}, {}}},\n", r, g, b, a);
  Clipboard::SetText(code + "};\n");
  Log::Info("复制代码成功");
}

Ref<SceneObject> AssetObjectList::GetByName(std::string_view name) const {
  for (const auto& object : objectList) {
    // Empty references are skipped before their name is read.
    if (object && object->name == name) return object;
  }
  return {};
}
