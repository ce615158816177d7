#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/math.h"

/// One node of a quadtree; only leaves hold bodies. A query gives all bodies of the leaves it meets, so the
/// caller still tests each. Main thread only.
class QuadTree {
 public:
  struct IQuadTreeBody {
    virtual ~IQuadTreeBody() = default;
    virtual Vec2 Position() const = 0;

    /// For the owner; the tree does not ask.
    virtual bool QuadTreeIgnore() const { return false; }
  };
  using Bodies = std::vector<IQuadTreeBody*>;

  /// Spare nodes, so that a tree rebuilt every frame allocates nothing.
  class QuadTreePool {
   public:
    static constexpr int _maxPoolCount = 1024;
    static constexpr int _defaultMaxBodiesPerNode = 6;
    static constexpr int _defaultMaxLevel = 6;

    static void Init();
    static std::unique_ptr<QuadTree> GetQuadTree(Rect bounds, QuadTree& parent);
    static void PoolQuadTree(std::unique_ptr<QuadTree> tree);

   private:
    static std::deque<std::unique_ptr<QuadTree>>& Spares();
  };

  explicit QuadTree(Rect bounds, int maxBodiesPerNode = QuadTreePool::_defaultMaxBodiesPerNode,
                    int maxLevel = QuadTreePool::_defaultMaxLevel);
  QuadTree(const QuadTree&) = delete;

  /// The body must live until `Clear`.
  void AddBody(IQuadTreeBody* body);
  void Clear();

  /// Null for a leaf. A point on a centre line goes left or down.
  QuadTree* GetQuadrant(Vec2 point);
  QuadTree* GetLowestChild(Vec2 point);

  /// The next query on this node overwrites the result. A 3D point is taken in the ground plane.
  const Bodies& GetBodies(Vec2 point, float radius);
  const Bodies& GetBodies(Vec3 point, float radius) { return GetBodies(Vec2(point.x, point.z), radius); }
  const Bodies& GetBodies(Rect rect);

  bool ContainsCircle(Vec2 center, float radius) const;

  /// Edges that only touch do not overlap.
  bool ContainsRect(Rect rect) const;

  /// Outlines every node in the ground plane for this frame.
  void DrawGizmos() const;

 private:
  bool IsLeaf() const { return !_childA; }
  /// Nulls for a leaf.
  std::array<const QuadTree*, 4> Children() const {
    return {_childA.get(), _childB.get(), _childC.get(), _childD.get()};
  }
  void Split();
  void Collect(const auto& meets, Bodies& found) const;

  QuadTree* _parent = nullptr;
  Rect _bounds;
  int _maxBodiesPerNode;
  int _maxLevel;
  int _curLevel = 0;
  Bodies _bodies;
  Bodies _entCache;

  /// Lower left, lower right, upper right, upper left; all four or none.
  std::unique_ptr<QuadTree> _childA, _childB, _childC, _childD;
};
