#pragma once

#include <memory>

struct Material;

/// The board's materials. Each is made once and serves every colour, so that like things are drawn together.
namespace look::materials {

/// A decal's side, in radii of the hole that it shows.
inline constexpr float decalSpan = 3;

const std::shared_ptr<Material>& Stage();
const std::shared_ptr<Material>& Wood();
const std::shared_ptr<Material>& Screw();
const std::shared_ptr<Material>& Plastic();
const std::shared_ptr<Material>& Shadow();

// Decals.
const std::shared_ptr<Material>& Socket();
const std::shared_ptr<Material>& HoleWall();
const std::shared_ptr<Material>& HoleRim();

}  // namespace look::materials
