/*
 * Keeps lines until their deadlines and draws them as thin quads. `Draw` only stores a line in one
 * shared `LineDrawer`; the quad is built in `AddTo`, anew for each view, because its width and
 * tilt depend on the main camera. Late updates remove lines whose time is up.
 */
#include "engine/render/debug_lines.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/world_list.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float widthInPixels = 1.5f;

struct Line {
  Vec3 from, to;
  Color color;
  Deadline end;
};

class LineDrawer : public Drawable {
 public:
  void AddTo(WorldList& list) const override {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    for (const Line& line : lines) {
      // Each line is a narrow quad, turned about its length to face the camera.
      const Vec3 middle = (line.from + line.to) / 2.0f;
      const Vec3 onScreen = camera->WorldToScreen(middle);
      const Vec3 across = glm::cross(camera->RayThrough(onScreen).direction, line.to - line.from);
      // The product is zero for a line without length or one that points straight along the view
      // ray; normalising it would divide by zero.
      if (glm::length(across) == 0) continue;
      // The world distance that 1.5 pixels span at the middle's depth, which `onScreen` carries in
      // z.
      const float width = glm::distance(middle, camera->ScreenToWorld(onScreen + Vec3(widthInPixels, 0, 0)));
      const Mat4 toWorld(Vec4(line.to - line.from, 0), Vec4(glm::normalize(across) * width, 0), Vec4(0),
                         Vec4(middle, 1));
      list.Add(Mesh::Quad(), material, {toWorld, line.color});
    }
  }

  std::vector<Line> lines;

 private:
  void OnLateUpdate() override {
    std::erase_if(lines, [](const Line& line) { return line.end.HasPassed(); });
  }

  std::shared_ptr<Material> material = Material::Make("plain", RenderQueue::blended);
};

}  // namespace

void DebugLines::Draw(Vec3 from, Vec3 to, Color color, float seconds) {
  static Ref<LineDrawer> drawer;
  if (!drawer) {
    drawer = SceneObject::Create("Debug lines").Add<LineDrawer>();
    drawer->Object().KeepAcrossScenes();
  }
  drawer->lines.push_back({from, to, color, Deadline(seconds)});
}
