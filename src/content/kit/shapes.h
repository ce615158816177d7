#pragma once

#include "content/theme.h"
#include "engine/canvas/image.h"

namespace kit {

using theme::ui::Hue;

/// "pictures/coin" is the file art/pictures/coin.svg. Icons and shapes are white, to be tinted.
std::shared_ptr<Sprite> Art(const std::string& path);

/// The art, undistorted, in a square of side `side`. The object is named for the file.
Image& Icon(SceneObject& parent, const std::string& art, float side, Color tint = {});

/// A white icon with a shade below it, as it lies on a glossy face.
SceneObject& RaisedIcon(SceneObject& parent, const std::string& art, float side, const Hue& hue);

/// A flat rounded rectangle.
Image& Plate(SceneObject& parent, std::string name, Vec2 size, Color color,
             float radius = theme::ui::cardRadius);

/// A plate with round ends.
Image& Pill(SceneObject& parent, std::string name, Vec2 size, Color color);

/// A line along the edge of its parent, which has the corners of a card.
Image& Rim(SceneObject& parent, std::string name, Color color);

/// A chunky face on a darker lip; `roundness` scales its corners and its lip.
Image& Glossy(SceneObject& parent, std::string name, Vec2 size, const Hue& hue, float roundness = 1);

/// Puts a panel with a lip below it behind the children that `object` gets from now on, whatever its size.
SceneObject& Backed(SceneObject& object, Color face = theme::ui::white, Color lip = theme::ui::creamLine,
                    float radius = theme::ui::cardRadius);

/// A white panel. For one that grows with its content, use `Backed` on a column.
SceneObject& Card(SceneObject& parent, std::string name, Vec2 size);

/// A white plate with a rim, one of several to choose from. It takes presses, for a control put on it.
Image& Tile(SceneObject& parent, std::string name, Vec2 size);

Image& Divider(SceneObject& parent, float width);

/// A soft light with rays that turn slowly, behind a prize.
SceneObject& Sunburst(SceneObject& parent, float side, Color color);

/// An arc that turns while something is awaited. It fits on the art "shapes/dial".
Image& Spinner(SceneObject& parent, float side, Color color);

/// Gives the filled image; the track is its parent.
Image& ProgressBar(SceneObject& parent, std::string name, Vec2 size, const Hue& hue = theme::ui::green,
                   Color track = theme::ui::night);

}  // namespace kit
