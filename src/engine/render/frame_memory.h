#pragma once

#include <optional>
#include <vector>

#include "engine/platform/letterbox.h"
#include "engine/render/draw_list.h"
#include "engine/render/world_list.h"

/// What the last picture was made of, so that a frame can draw again only where it differs from it.
/// Values are kept, not only addresses: a material or a texture that changes in place counts as a change.
class FrameMemory {
 public:
  /// What a camera hands to the driver.
  struct World {
    Color background;
    Mat4 worldToClip{1};
    std::vector<WorldList::Batch> batches;
  };

  /// A few rectangles of a picture of `size` that hold every pixel in which `world` may differ from what was
  /// kept last: the whole picture when nothing was kept or the view changed, none when the same would be
  /// drawn. They do not overlap, lie on whole pixels and leave a margin for smoothed edges.
  std::vector<Rect> ChangedParts(const World& world, Vec2 size) const;
  /// True when the overlay differs from what was kept last, or when nothing was.
  bool IsNewOverlay(const DrawList& overlay, const Letterbox& area) const;

  void KeepWorld(const World& world);
  void KeepOverlay(const DrawList& overlay, const Letterbox& area);

  /// Makes the next frame new all over, whatever it shows.
  void Forget();

 private:
  struct Batch {
    std::shared_ptr<Mesh> mesh;
    Material material;
    int textureRevision = 0;
    std::vector<WorldList::Instance> instances;
    std::vector<float> reaches;
  };

  struct KeptWorld {
    Color background;
    Mat4 worldToClip{1};
    std::vector<Batch> batches;
  };

  struct KeptOverlay {
    Letterbox area;
    DrawList list;
    std::vector<int> textureRevisions;
  };

  std::optional<KeptWorld> world;
  std::optional<KeptOverlay> overlay;
};
