/*
 * Paints the palette colour at the drawn index onto graphics or text outlines, or keeps it and
 * raises it as an event. One template does both kinds of painting, told by a member pointer which
 * colour field to write.
 */
#include "ui/index/ui_color_index.h"

#include "engine/canvas/text/text.h"
#include "engine/scene/scene_object.h"

namespace OrvixUI {

namespace {

template <class T>
void Tint(const SceneObject& object, bool alsoBelow, Color T::* field, Color color) {
  if (const auto own = object.Get<T>()) (*own).*field = color;
  if (!alsoBelow) return;
  for (const auto& below : object.GetAllBelow<T>()) (*below).*field = color;
}

}  // namespace

void UIColorIndex::Draw(int index) {
  switch (type) {
    case TYPE::UIElement:
      return Tint(Object(), forEachChild, &Graphic::color, colors[index]);
    case TYPE::Shadow:
      return Tint(Object(), forEachChild, &Text::outlineColor, colors[index]);
    case TYPE::Event:
      curColor = colors[index];
      return colorEvent.Raise(curColor);
  }
}

}  // namespace OrvixUI
