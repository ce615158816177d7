/*
 * Sorts bodies into a tree of quarters by position and gathers candidates near a circle or
 * rectangle. Adding descends to a leaf, which splits once it is too full; clearing sends the
 * children back to a pool shared by all trees, from which later splits draw. Positions are read
 * when a body is added or its leaf splits, so moved bodies need a clear and a new round of adding.
 */
#include "foundation/spatial/quad_tree.h"

#include <optional>

#include "engine/core/forever.h"
#include "engine/render/debug_lines.h"

namespace {

using Pool = std::optional<std::deque<std::unique_ptr<QuadTree>>>;

}  // namespace

void QuadTree::QuadTreePool::Init() {
  auto& pool = Forever<Pool>().emplace(_maxPoolCount);
  for (auto& node : pool) node = std::make_unique<QuadTree>(Rect{});
}

std::deque<std::unique_ptr<QuadTree>>& QuadTree::QuadTreePool::Spares() {
  Pool& _pool = Forever<Pool>();
  if (!_pool) Init();
  return *_pool;
}

std::unique_ptr<QuadTree> QuadTree::QuadTreePool::GetQuadTree(Rect bounds, QuadTree& parent) {
  if (Spares().empty()) Spares().push_back(std::make_unique<QuadTree>(bounds));
  auto node = std::move(Spares().front());
  Spares().pop_front();
  // A recycled node still carries its former place in a tree, so all of these are set anew.
  node->_bounds = bounds;
  node->_parent = &parent;
  node->_maxBodiesPerNode = parent._maxBodiesPerNode;
  node->_maxLevel = parent._maxLevel;
  node->_curLevel = parent._curLevel + 1;
  return node;
}

void QuadTree::QuadTreePool::PoolQuadTree(std::unique_ptr<QuadTree> tree) {
  if (!tree) return;
  // Clearing pools the children in turn, so what is kept is a leaf without bodies.
  tree->Clear();
  if (Spares().size() <= _maxPoolCount) Spares().push_back(std::move(tree));
}

QuadTree::QuadTree(Rect bounds, int maxBodiesPerNode, int maxLevel)
    : _bounds(bounds), _maxBodiesPerNode(maxBodiesPerNode), _maxLevel(maxLevel) {}

void QuadTree::AddBody(IQuadTreeBody* body) {
  QuadTree& leaf = *GetLowestChild(body->Position());
  leaf._bodies.push_back(body);
  // With the defaults the seventh body splits a leaf. At the deepest level the leaf just grows,
  // which stops bodies at one same point from splitting it endlessly.
  if (std::ssize(leaf._bodies) > _maxBodiesPerNode && leaf._curLevel < _maxLevel) leaf.Split();
}

void QuadTree::Split() {
  const Vec2 low = _bounds.min, middle = _bounds.Center(), high = _bounds.max;
  _childA = QuadTreePool::GetQuadTree({low, middle}, *this);
  _childB = QuadTreePool::GetQuadTree({{middle.x, low.y}, {high.x, middle.y}}, *this);
  _childC = QuadTreePool::GetQuadTree({middle, high}, *this);
  _childD = QuadTreePool::GetQuadTree({{low.x, middle.y}, {middle.x, high.y}}, *this);
  // The children must exist by now: AddBody then passes each body down rather than back into this
  // list, and the loop ends.
  for (; !_bodies.empty(); _bodies.pop_back()) AddBody(_bodies.back());
}

void QuadTree::Clear() {
  for (auto* child : {&_childA, &_childB, &_childC, &_childD}) QuadTreePool::PoolQuadTree(std::move(*child));
  _bodies.clear();
}

QuadTree* QuadTree::GetQuadrant(Vec2 point) {
  const Vec2 middle = _bounds.Center();
  const bool upper = point.y > middle.y;
  if (point.x > middle.x) return (upper ? _childC : _childB).get();
  return (upper ? _childD : _childA).get();
}

QuadTree* QuadTree::GetLowestChild(Vec2 point) {
  return IsLeaf() ? this : GetQuadrant(point)->GetLowestChild(point);
}

void QuadTree::Collect(const auto& meets, Bodies& found) const {
  // Inner nodes have empty lists, so this adds something at leaves alone. The node a query starts
  // at is not tested itself.
  found.insert(found.end(), _bodies.begin(), _bodies.end());
  for (const QuadTree* child : Children()) {
    if (child && meets(*child)) child->Collect(meets, found);
  }
}

const QuadTree::Bodies& QuadTree::GetBodies(Vec2 point, float radius) {
  _entCache.clear();
  Collect([&](const QuadTree& node) { return node.ContainsCircle(point, radius); }, _entCache);
  return _entCache;
}

const QuadTree::Bodies& QuadTree::GetBodies(Rect rect) {
  _entCache.clear();
  Collect([&](const QuadTree& node) { return node.ContainsRect(rect); }, _entCache);
  return _entCache;
}

bool QuadTree::ContainsCircle(Vec2 center, float radius) const {
  // The clamp finds the nearest point of the bounds. For bounds from 0 to 4 and a centre at (7,8)
  // that is (4,4), the gap is (3,4), and a radius of 5 just meets it.
  const glm::dvec2 gap = center - glm::clamp(center, _bounds.min, _bounds.max);
  return glm::length(gap) <= radius;
}

bool QuadTree::ContainsRect(Rect rect) const {
  return rect.max.x > _bounds.min.x && rect.min.x < _bounds.max.x && rect.max.y > _bounds.min.y &&
         rect.min.y < _bounds.max.y;
}

void QuadTree::DrawGizmos() const {
  constexpr float height = 0.1f;
  constexpr Color cyan{0, 1, 1};
  for (const QuadTree* child : Children()) {
    if (child) child->DrawGizmos();
  }
  const auto [low, high] = _bounds;
  const Vec3 corners[] = {
      {low.x, height, low.y}, {high.x, height, low.y}, {high.x, height, high.y}, {low.x, height, high.y}};
  for (int i = 0; i < 4; ++i) DebugLines::Draw(corners[i], corners[(i + 1) % 4], cyan);
}
