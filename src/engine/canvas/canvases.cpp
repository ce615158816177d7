/*
 * Flattens the hierarchy under each active root canvas into a sorted list of graphics, which
 * painting, raycasts and the queries for shown graphics and texts all start from. `Walk` carries
 * the inherited state down the tree and prunes what cannot count; `Collect` runs it from each root
 * and sorts the result. Painting prunes by alpha and presses by `takesPresses`, so a faded graphic
 * can still be hit. Canvases join the shared list through `Enlist` as they are enabled, and those
 * that are gone, inactive or nested are skipped when it is read.
 */
#include "engine/canvas/canvases.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/text/text.h"
#include "engine/core/errors.h"
#include "engine/core/forever.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"

namespace Canvases {
namespace {

/// Less than this leaves no trace in eight bits.
constexpr float faintestAlpha = 0.002f;

struct Enlisted {
  std::vector<Ref<Canvas>> canvases;
};

struct Entry {
  Graphic* graphic;
  CanvasState state;
};

std::vector<Canvas*> Roots() {
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& canvas : Forever<Enlisted>().canvases) {
    if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot()) roots.push_back(canvas.Peek());
  }
  return roots;
}

/// The signed area, in pixels, of one square unit.
float Determinant(const Mat4& toScreen) {
  return toScreen[0].x * toScreen[1].y - toScreen[0].y * toScreen[1].x;
}

// Depth first, with an object's own graphics before its children, so that children lie in front.
// `state` is passed by value: what an object changes reaches everything below it but not its
// siblings. The caller must have applied the object's own matrix already.
template <class Filter>
void Walk(const SceneObject& object, CanvasState state, const Filter& wanted, std::vector<Entry>& entries) {
  // All modifiers run before any graphic is looked at, so a group or canvas also affects graphics
  // that come before it in the same object's components.
  for (const auto& component : object.Components()) {
    const auto* modifier = dynamic_cast<const CanvasModifier*>(component.get());
    if (modifier && modifier->IsEnabled()) modifier->HandDown(state);
  }
  if (state.tintedObject == &object) state.tint = state.tint * state.nextTint;
  const bool counts = state.isForPainting ? state.alpha >= faintestAlpha : state.takesPresses;
  // This drops the whole subtree. It also guarantees `Covers` a determinant other than 0 to divide
  // by.
  if (!counts || Determinant(state.toScreen) == 0) return;

  for (const auto& component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic && graphic->IsEnabled() && wanted(*graphic, state)) entries.push_back({graphic, state});
  }
  // Taken after the modifiers, so a pressed control's shrinking reaches its children. Each child
  // starts from this matrix, not from its sibling's.
  const Mat4 toScreen = state.toScreen;
  for (int i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = object.Child(i);
    if (!child.IsActive()) continue;
    state.toScreen = toScreen * child.LocalMatrix();
    Walk(child, state, wanted, entries);
  }
}

/// Back to front.
template <class Filter>
std::vector<Entry> Collect(bool isForPainting, const Filter& wanted) {
  std::vector<Entry> entries;
  for (const Canvas* root : Roots()) {
    const SceneObject& object = root->Object();
    Walk(object,
         {.toScreen = object.WorldMatrix(), .clip = {{0, 0}, Screen::Size()}, .isForPainting = isForPainting},
         wanted, entries);
  }
  // The sort has to be stable: graphics of equal order keep the sequence of the walk, which is
  // what puts children over parents and later siblings over earlier ones.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.state.sortingOrder < b.state.sortingOrder;
  });
  return entries;
}

bool IsVisible(const Graphic& graphic, const CanvasState& state) {
  return graphic.color.a * state.alpha >= faintestAlpha && !state.clip.IsEmpty();
}

bool Covers(const Graphic& graphic, const CanvasState& state, Vec2 point) {
  const Vec2 right(state.toScreen[0]), up(state.toScreen[1]), way = point - Vec2(state.toScreen[3]);
  // Solves for the point in the object's own units, still multiplied by the determinant. With
  // `right` (2, 0), `up` (0, 2) and `way` (10, 6) this gives (20, 12), and dividing by 4 gives (5,
  // 3).
  const Vec2 local(way.x * up.y - way.y * up.x, right.x * way.y - right.y * way.x);
  return state.clip.Contains(point) &&
         graphic.Object().LocalRect().Contains(local / Determinant(state.toScreen));
}

}  // namespace

void Paint(DrawList& list) {
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  Atlas::BeginFrame(Canvas::ScaleFactor());
  Painter painter(list, Canvas::ScaleFactor());
  for (const auto& [graphic, state] : Collect(true, IsVisible)) {
    painter.Place(state.toScreen, state.tint.WithAlpha(state.tint.a * state.alpha), state.clip);
    Errors::Guard({"Paint", &typeid(*graphic)}, [&] { graphic->Paint(painter); });
  }
}

std::vector<Ref<Graphic>> RaycastAll(Vec2 point) {
  const auto entries = Collect(false, [point](const Graphic& graphic, const CanvasState& state) {
    return graphic.raycastTarget && Covers(graphic, state, point);
  });
  std::vector<Ref<Graphic>> hits;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) hits.push_back(entry->graphic);
  return hits;
}

Ref<Graphic> Raycast(Vec2 point) {
  const auto hits = RaycastAll(point);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Ref<Graphic>> ShownGraphics() {
  std::vector<Ref<Graphic>> shown;
  for (const auto& [graphic, state] : Collect(true, IsVisible)) {
    // A label may hang on a rectangle without area, so touching the clip is enough.
    const Vec2 overlap = graphic->Object().WorldRect().Intersection(state.clip).Size();
    if (overlap.x >= 0 && overlap.y >= 0) shown.push_back(graphic);
  }
  return shown;
}

std::vector<Ref<Text>> ShownTexts() {
  std::vector<Ref<Text>> labels;
  for (const Ref<Graphic>& graphic : ShownGraphics()) {
    auto* label = dynamic_cast<Text*>(graphic.Peek());
    if (label && !label->text.empty()) labels.push_back(label);
  }
  return labels;
}

void FitToScreen() {
  for (Canvas* root : Roots()) root->FitToScreen();
}

void detail::Enlist(Canvas& canvas) {
  auto& canvases = Forever<Enlisted>().canvases;
  // Enabling a canvas again moves it to the end instead of listing it twice, so among roots of
  // equal order the one enabled last is in front.
  std::erase_if(canvases, [&](const Ref<Canvas>& other) { return !other || other == canvas; });
  canvases.push_back(canvas);
}

}  // namespace Canvases
