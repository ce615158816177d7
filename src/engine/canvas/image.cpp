/*
 * Turns a sprite or a plain colour into quads and fans for the painter. Paint chooses the route:
 * nine cells for a sliced sprite, a bare fill for a linear or whole image without a sprite, and
 * PaintWhole for the rest. Linear fills cut the finished picture with a window and radial ones
 * draw a sector, so neither squeezes the picture. Sprites are rasterised for the scale at which
 * they will appear.
 */
#include "engine/canvas/image.h"

#include <array>

#include "engine/canvas/painter.h"
#include "engine/scene/scene_object.h"

namespace {

/// Sliced sprites are rasterised in this many steps of scale, or a growing bar would flood the atlas.
constexpr float borderSteps = 16;

// A share may reach outside 0 to 1, which scrolled copies rely on: -0.25 to 0.75 of a rectangle
// from 0 to 100 gives -25 to 75.
Rect Part(const Rect& rect, const Rect& share) {
  return {glm::mix(rect.min, rect.max, share.min), glm::mix(rect.min, rect.max, share.max)};
}

/// A grey image loses the colour of its tint too.
Color Tint(const Image& image) {
  if (!image.grey) return image.color;
  const auto [r, g, b, a] = image.color;
  // The weights add up to 1, so white stays white.
  const float level = 0.3f * r + 0.59f * g + 0.11f * b;
  return {level, level, level, a};
}

/// Draws as much of a quad as lies inside `window`.
void CroppedQuad(Painter& painter, const Rect& rect, const Rect& window, const TextureRegion& picture,
                 Color color, const Rect& part) {
  const Rect seen = rect.Intersection(window);
  if (seen.IsEmpty()) return;
  // The picture is cut like the quad. With `rect` from 0 to 100 and a window from 0 to 25, the
  // first quarter of `part` is drawn at its usual scale.
  const Rect share{(seen.min - rect.min) / rect.Size(), (seen.max - rect.min) / rect.Size()};
  painter.Quad(seen, picture, color, Part(part, share));
}

/// The centre of the unit square, then its rim from the top through `turns` of a circle.
std::vector<Vec2> Sector(float turns, bool clockwise) {
  std::vector<Vec2> shares{{0.5f, 0.5f}};
  const auto addRim = [&](float turn) {
    const Vec2 ray(std::sin(turn * 2 * pi) * (clockwise ? 1 : -1), std::cos(turn * 2 * pi));
    // Dividing by the longer component pushes the point from the circle out to the square: an
    // eighth of a turn clockwise, about (0.71, 0.71), lands on the corner (1, 1).
    shares.push_back(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  // Steps of an eighth meet every corner of the square they pass, so the straight edges between
  // points follow its rim. For 0.3 turns the rim points lie at 0, 0.125, 0.25 and 0.3.
  for (float eighth = 0; eighth < turns; eighth += 0.125f) addRim(eighth);
  addRim(turns);
  return shares;
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) Object().SetSize(sprite->Size());
}

float Image::PreferredSize(int axis) {
  if (!sprite) return 0;
  // A sliced sprite asks for its two borders with nothing between them: 10 and 10 at a
  // `borderScale` of 2 make 40.
  return IsSliced() ? sprite->Border().Sum()[axis] * borderScale : sprite->Size()[axis];
}

Sprite::Tone Image::Tone() const { return grey ? Sprite::Tone::Grey : Sprite::Tone::Own; }

bool Image::IsRadial() const {
  return mode == Mode::Filled && (fill == Fill::Clockwise || fill == Fill::CounterClockwise);
}

// True implies that there is a sprite, which PaintSliced relies on.
bool Image::IsSliced() const {
  return sprite && sprite->Border().Sum() != Vec2(0) && !preserveAspect && !IsRadial();
}

Rect Image::FilledShare() const {
  if (mode != Mode::Filled) return Painter::whole;
  const float amount = Clamp01(fillAmount);
  switch (fill) {
    case Fill::FromLeft:
      return {{0, 0}, {amount, 1}};
    case Fill::FromRight:
      return {{1 - amount, 0}, {1, 1}};
    case Fill::FromBottom:
      return {{0, 0}, {1, amount}};
    case Fill::FromTop:
      return {{0, 1 - amount}, {1, 1}};
    // Radial fills keep the whole window, as their sector does the cutting.
    default:
      return Painter::whole;
  }
}

void Image::Paint(Painter& painter) {
  Rect rect = Object().LocalRect();
  if (rect.IsEmpty()) return;
  if (IsSliced()) return PaintSliced(painter);
  if (!sprite && !IsRadial()) return painter.Fill(Part(rect, FilledShare()), Tint(*this));
  if (!sprite) return PaintWhole(painter, rect, Atlas::White());

  const Vec2 stretch = rect.Size() / sprite->Size();
  // The smaller stretch fits both ways: a 200 by 100 sprite in a 100 by 100 rectangle gets 0.5
  // and, with `preserveAspect`, covers 100 by 50 in the middle.
  const float scale = std::min(stretch.x, stretch.y);
  if (preserveAspect) {
    const Vec2 half = sprite->Size() * scale / 2.0f;
    rect = {rect.Center() - half, rect.Center() + half};
  }
  const Vec2 corner = painter.Snap(rect.min);
  // The far corner is measured from the snapped one, so the size does not change with the
  // position. A width of 10.4 pixels becomes 10 whether it starts at 0.3 or 0.55; snapping the
  // ends separately would give 11 and 10.
  PaintWhole(painter, {corner, painter.Snap(corner + rect.Size())},
             sprite->Rasterise(scale * painter.PixelsPerUnit(), Tone()));
}

void Image::PaintWhole(Painter& painter, const Rect& rect, const TextureRegion& picture) const {
  if (IsRadial())
    return painter.Fan(rect, picture, Tint(*this), Sector(Clamp01(fillAmount), fill == Fill::Clockwise));

  // An atlas cannot repeat, so a scrolled sprite is up to four copies cut to the rectangle.
  const Rect window = Part(rect, FilledShare());
  for (const Vec2 copy : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    // An offset of 0.25 puts the copies at -0.25 and 0.75, which together cover 0 to 1. `fract`
    // brings negative offsets into the same range.
    const Vec2 corner = copy - glm::fract(textureOffset);
    CroppedQuad(painter, Part(rect, {corner, corner + 1.0f}), window, picture, Tint(*this), Painter::whole);
  }
}

void Image::PaintSliced(Painter& painter) const {
  const Rect rect = Object().LocalRect();
  const Insets& border = sprite->Border();
  // The lower bound avoids a division by zero on an axis without borders.
  const Vec2 room = rect.Size() / glm::max(border.Sum(), 1e-3f);
  const float scale = std::min({borderScale, room.x, room.y});
  // Rounded up, so the picture is shrunk rather than enlarged: 0.7 is rasterised at 12/16, which
  // is 0.75.
  const float rasterScale = std::ceil(scale * borderSteps) / borderSteps;
  const TextureRegion& picture = sprite->Rasterise(rasterScale * painter.PixelsPerUnit(), Tone());

  const Vec2 low(border.left, border.bottom), high(border.right, border.top);
  const Rect outer{painter.Snap(rect.min), painter.Snap(rect.max)};
  const Vec2 innerMin = outer.min + low * scale, innerMax = outer.max - high * scale;
  const Vec2 middle = (innerMin + innerMax) / 2.0f;  // Snapping can make the two borders overlap.
  const std::array lines{outer.min, glm::min(innerMin, middle), glm::max(innerMax, middle), outer.max};
  // The cuts in the picture do not depend on `scale`; only the lines on the canvas do.
  const std::array shares{Vec2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vec2(1)};
  const Rect window = Part(outer, FilledShare());
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [x, y](const auto& grid) {
        return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
      };
      // The window spans all nine cells, so a partly filled bar keeps its first border at full
      // size and is cut further along.
      CroppedQuad(painter, cell(lines), window, picture, Tint(*this), cell(shares));
    }
  }
}
