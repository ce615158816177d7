#pragma once

#include <memory>

class Mesh;

/// The board's meshes. Each is made once; those that take their colour from a tint are white or grey.
namespace look::meshes {

/// Local z of a screw's top, of its head's widest ring, of the head's underside and of its tip.
inline constexpr float headTop = -0.45f;
inline constexpr float headEdge = -0.29f;
inline constexpr float neck = -0.15f;
inline constexpr float tip = 0.3f;

inline constexpr float slabDepth = 0.7f;

const std::shared_ptr<Mesh>& Backdrop();
const std::shared_ptr<Mesh>& Panel();

/// Of length 1, for the bar shader to stretch.
const std::shared_ptr<Mesh>& Bar();
const std::shared_ptr<Mesh>& Screw();

/// The body of a box and of its lid, with its face at z 0.
const std::shared_ptr<Mesh>& Slab();

/// A raised plate of a lid.
const std::shared_ptr<Mesh>& LidPlate();
const std::shared_ptr<Mesh>& StorageBacking();

}  // namespace look::meshes
