/*
 * Draws the panels, icons and bars of the kit. Most makers end in `Shape`, which adds an image
 * that ignores presses, and differ in sprite, tint and border scale. Compound pieces stack
 * children from back to front, so shades and lips are made before what lies on them. Sprites come
 * from `Art`, except the glossy faces, which `GlossyArt` recolours from one drawing.
 */
#include "content/kit/shapes.h"

#include <fmt/core.h>

#include "content/kit/idle_motion.h"
#include "content/kit/placing.h"
#include "engine/core/resources.h"
#include "foundation/text/strings.h"

namespace kit {
namespace {

namespace ui = theme::ui;

/// As drawn in their files.
constexpr float plateRadius = 60;
constexpr float rimRadius = 32;

// Channels must lie within 0 to 1 to give two digits each: 0.5 becomes 127.5, rounds to 128 and is
// written 80. Alpha is left out.
std::string HexOf(Color color) {
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

/// A tint can only darken, so each hue gets a sprite of its own from the one drawing.
std::shared_ptr<Sprite> GlossyArt(const Hue& hue) {
  // The path of the drawing plus the base colour is the key of the finished sprite, so hues are
  // told apart by their base alone.
  const std::string file = "art/shapes/glossy.svg", path = file + HexOf(hue.base);
  // The first call for a hue registers its sprite under this key below, and later calls return
  // here without building it again.
  if (auto sprite = Resources::Load<Sprite>(path)) return sprite;
  auto svg = Resources::ReadFile(file);
  if (!svg) Resources::ThrowMissing(file);
  svg = Strings::ReplaceAll(*svg, "{light}", HexOf(hue.light));
  svg = Strings::ReplaceAll(*svg, "{base}", HexOf(hue.base));
  svg = Strings::ReplaceAll(*svg, "{dark}", HexOf(hue.dark));
  const auto sprite = Sprite::FromSvg(*svg, "glossy");
  Resources::Register<Sprite>(path, [sprite] { return sprite; });
  return sprite;
}

Image& Shape(SceneObject& parent, std::string name, Vec2 size, std::shared_ptr<Sprite> sprite, Color color,
             float borderScale = 1) {
  auto& image = Group(parent, std::move(name), size).Add<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  image.borderScale = borderScale;
  image.raycastTarget = false;
  return image;
}

}  // namespace

std::shared_ptr<Sprite> Art(const std::string& path) { return Resources::Require<Sprite>("art/" + path); }

Image& Icon(SceneObject& parent, const std::string& art, float side, Color tint) {
  const auto sprite = Art(art);
  auto& icon = Shape(parent, sprite->Name(), Vec2(side), sprite, tint);
  icon.preserveAspect = true;
  return icon;
}

SceneObject& RaisedIcon(SceneObject& parent, const std::string& art, float side, const Hue& hue) {
  auto& icon = Group(parent, "icon", Vec2(side));
  // The shade lies 5.5% of the side lower, which is 5.5 units for an icon of 100.
  Pin(Icon(icon, art, side, hue.dark.WithAlpha(0.75f)), Anchor::Center, {0, -side * 0.055f});
  Icon(icon, art, side);
  return icon;
}

Image& Plate(SceneObject& parent, std::string name, Vec2 size, Color color, float radius) {
  // The border is scaled from the drawn radius of 60, so a radius of 30 gives 0.5.
  return Shape(parent, std::move(name), size, Art("shapes/plate"), color, radius / plateRadius);
}

Image& Pill(SceneObject& parent, std::string name, Vec2 size, Color color) {
  return Plate(parent, std::move(name), size, color, size.y / 2);
}

Image& Rim(SceneObject& parent, std::string name, Color color) {
  // The empty size doesn't matter, since `Fill` stretches the rim and it then follows the parent
  // as that grows.
  return Fill(Shape(parent, std::move(name), {}, Art("shapes/rim"), color, ui::cardRadius / rimRadius));
}

Image& Glossy(SceneObject& parent, std::string name, Vec2 size, const Hue& hue, float roundness) {
  // The sprite already has its colours, so the tint stays at its default.
  return Shape(parent, std::move(name), size, GlossyArt(hue), {}, roundness);
}

// With a radius of 60 the lip starts 15 units below the top of the object and reaches 15 below its
// bottom. `Fill` also takes both plates out of a row or column, so `object` must have its layout
// before this call.
SceneObject& Backed(SceneObject& object, Color face, Color lip, float radius) {
  const float depth = radius / 4;
  Fill(Plate(object, "lip", {}, lip, radius), {.top = depth, .bottom = -depth});
  Fill(Plate(object, "face", {}, face, radius));
  return object;
}

SceneObject& Card(SceneObject& parent, std::string name, Vec2 size) {
  return Backed(Group(parent, std::move(name), size));
}

Image& Tile(SceneObject& parent, std::string name, Vec2 size) {
  auto& tile = Plate(parent, std::move(name), size, ui::white);
  tile.raycastTarget = true;
  Rim(tile.Object(), "rim", ui::creamLine);
  return tile;
}

Image& Divider(SceneObject& parent, float width) {
  return Shape(parent, "divider", {width, 4}, nullptr, ui::creamLine);
}

SceneObject& Sunburst(SceneObject& parent, float side, Color color) {
  auto& burst = Group(parent, "sunburst", Vec2(side));
  // The motion sits on the rays and not on the group, so the glow stays still and the group is
  // free for other movement. A full turn takes about 26 seconds.
  Icon(burst, "shapes/rays", side, color).Object().Add<IdleMotion>().degreesPerSecond = -14;
  Icon(burst, "shapes/glow", side * 0.75f, color);
  return burst;
}

Image& Spinner(SceneObject& parent, float side, Color color) {
  auto& arc = Icon(parent, "shapes/arc", side, color);
  // One turn takes 360 / 320 = 1.125 seconds. The motion sets the rotation of the returned image
  // itself, so nothing else may turn it.
  arc.Object().Add<IdleMotion>().degreesPerSecond = -320;
  return arc;
}

Image& ProgressBar(SceneObject& parent, std::string name, Vec2 size, const Hue& hue, Color track) {
  auto& bar = Pill(parent, std::move(name), size, track).Object();
  const float inset = size.y / 8;
  // A bar 40 high has an inset of 5 and a fill 30 high. `Fill` stretches it afterwards, but the
  // size is still needed here, as `Pill` takes the radius of the ends from it.
  auto& fill = Fill(Pill(bar, "fill", size - 2 * inset, hue.base), Insets::All(inset));
  fill.mode = Image::Mode::Filled;
  fill.fillAmount = 0;
  return fill;
}

}  // namespace kit
