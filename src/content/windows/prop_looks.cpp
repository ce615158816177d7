/*
 * Draws the props from one table, so that a prop looks the same on its button, in a dialog and in
 * flight. PropFace makes a single face; PropSwitch stacks one of each in the same place, and
 * PropBar sets them side by side.
 */
#include "content/windows/prop_looks.h"

#include "game/record/data_save.h"
#include "game/windows/ui_game.h"

namespace content {
namespace {

namespace ui = theme::ui;

struct PropLook {
  const char* button;
  const char* icon;
  ui::Hue hue;
};

// Indexed by prop number, so the order must follow Prop. A missing entry would still compile and
// leave null names.
constexpr std::array<PropLook, Prop::count> looks{
    {{UIGame::Buttons::addHoleBtn, "icons/add_hole", ui::yellow},
     {UIGame::Buttons::hintBtn, "icons/shuffle", ui::purple},
     {UIGame::Buttons::addBoxBtn, "icons/add_box", ui::green}}};

}  // namespace

Image& PropFace(SceneObject& parent, int prop, float side) {
  // Throws on a number outside the table instead of reading past it.
  const PropLook& look = looks.at(prop);
  auto& face = kit::Glossy(parent, look.button, Vec2(side), look.hue, side / 160);
  kit::Pin(kit::RaisedIcon(face.Object(), look.icon, side * 0.6f, look.hue), Anchor::Center,
           {0, side * 0.05f});
  return face;
}

OrvixUI::UISwitchChild& PropSwitch(SceneObject& parent, float side) {
  auto& faces = kit::Group(parent, "props", Vec2(side));
  // Replaces the button's name that PropFace gave, as these faces are no buttons.
  for (int prop = 0; prop < Prop::count; ++prop) PropFace(faces, prop, side).Object().name = "face";
  return faces.Add<OrvixUI::UISwitchChild>();
}

SceneObject& PropBar(SceneObject& parent) {
  auto& bar = kit::AtBoardHeight(kit::Group(parent, "propRoot"), ui::propBarHeight);
  for (int prop = 0; prop < Prop::count; ++prop) {
    // Centres three props, at -246, 0 and 246. With another count the row would be off centre.
    const float x = static_cast<float>(prop - 1) * ui::propSpacing;
    kit::Pin(PropFace(bar, prop, ui::propSide), Anchor::Center, {x, 0});
  }
  return bar;
}

}  // namespace content
