// The broadphase's leaf boxes, copied into one packed tree for the yes-or-no segment cast.
//
// Bullet's two broadphase trees are built to take small moves cheaply, and their nodes lie all
// over the heap: a sight line through a crowd that meets nothing crosses some hundred and fifty of
// them. This index holds the same leaf boxes, to the bit, in arrays laid out in walk order. A
// segment crosses a leaf box here exactly when it crosses it in Bullet's trees (the same box test
// on the same numbers; every node's box holds its leaves', so the walk reaches every leaf whose own
// box passes), so a cast asks about exactly the objects Bullet's ray test would.
//
// It is kept in step by `IndexedBroadphase`, through which every leaf change passes: proxies made
// and destroyed, boxes set, and the step's own tree maintenance. A step changes many boxes, so it
// only marks the index stale, and the next cast packs it afresh (a few hundred microseconds for a
// few thousand leaves, about one per cent of such a frame; refitting the old tree instead lost
// about as much in the walk as it saved). Between steps a changed box is copied and its ancestors
// grown to hold it, and a new proxy waits in a short list beside the tree until the next packing.
#pragma once

#include <cstdint>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/RaySegments.h"

namespace engine {

class CastIndex {
 public:
  /// Leaves per packed leaf node.
  static constexpr int kLeafSize = 4;
  /// Nodes over more entries split by surface cost, smaller ones at the middle (cheaper to work
  /// out, and the surfaces matter most near the root).
  static constexpr uint32_t kSurfaceSplitAbove = 32;
  /// New proxies held beside the tree before it is packed afresh.
  static constexpr size_t kMaxLoose = 128;

  /// Works out the ball a cast may pass an object by before looking at it (kept with its box,
  /// so most objects a cast reaches are settled without reading Bullet's object); none if unset.
  SegmentBall (*ballOf)(const btCollisionObject& object) = nullptr;

  void Added(btDbvtProxy& proxy);
  void Removed(btDbvtProxy& proxy);
  /// The proxy's leaf box, or its object's place, may have changed.
  void Touched(btDbvtProxy& proxy);
  /// Any box may have changed, and the trees been reshaped.
  void MarkStale() { stale_ = true; }

  /// The segment's objects, as a ray test from `from` to `to` would find them in the broadphase,
  /// nearer boxes first (by where the segment enters them), until `visit(object, ball)` says stop.
  /// True when it did.
  template <typename Visit>
  bool AnyAlong(const btVector3& from, const btVector3& to, Visit&& visit);

  /// Leaves held (for tests).
  size_t size() const { return live_; }

  struct Entry {
    btVector3 box[2];  // the leaf's box as the broadphase holds it
    btCollisionObject* object = nullptr;  // null once removed
    uint32_t slot = 0;
    uint32_t node = 0;  // the packed leaf holding it
    SegmentBall ball;   // as `ballOf` worked it out when the object was last placed
  };

 private:
  struct Slot {
    btDbvtProxy* proxy = nullptr;  // null: free
    int32_t at = -1;               // its entry in the tree, or -1
    int32_t loose = -1;            // its entry beside the tree, or -1
  };
  struct Node {
    btVector3 box[2];   // holds every entry under it
    uint32_t first = 0;  // a leaf: its first entry; inside: its second child (the first follows it)
    uint32_t count = 0;  // entries in a leaf; 0 inside
    uint32_t parent = 0;
  };

  static int SlotOf(const btDbvtProxy& p);
  /// After a step, or with many new proxies: every box read again and the tree packed afresh.
  void Pack();
  static void SelectMiddle(Entry* a, uint32_t n, int axis, Entry* spare);
  uint32_t SplitBySurface(uint32_t begin, uint32_t end, int axis, float low, float spread);
  /// Packs entries [begin, end) under one node; returns the node.
  uint32_t Build(uint32_t begin, uint32_t end, uint32_t parent);

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Entry> loose_;  // proxies made since the tree was packed (their `node` unused)
  std::vector<Entry> entries_;
  std::vector<Node> nodes_;
  std::vector<uint32_t> stack_;
  std::vector<Entry> spare_;  // a packing's partitions, kept for its storage
  size_t live_ = 0;
  bool stale_ = true;
};

/// Bullet's broadphase, telling a `CastIndex` of every change to its leaves.
class IndexedBroadphase final : public btDbvtBroadphase {
 public:
  CastIndex index;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  /// Sets the box and rebuilds its leaf even when the old one still holds it.
  void ForceAabb(btBroadphaseProxy* proxy, btDispatcher* dispatcher);
};

template <typename Visit>
bool CastIndex::AnyAlong(const btVector3& from, const btVector3& to, Visit&& visit) {
  if (stale_ || loose_.size() > kMaxLoose) Pack();
  btVector3 dir = to - from;
  dir.normalize();
  btVector3 inverse;
  unsigned signs[3];
  for (int i = 0; i < 3; ++i) {
    inverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
    signs[i] = inverse[i] < btScalar(0);
  }
  const btScalar lambdaMax = dir.dot(to - from);
  // Whether the segment crosses a box, and where along it it enters (below 0 from inside).
  const auto crosses = [&](const btVector3 box[2], btScalar& t) {
    t = 1;
    return btRayAabb2(from, inverse, signs, box, t, 0, lambdaMax);
  };
  btScalar t;
  for (const Entry& e : loose_)
    if (crosses(e.box, t) && visit(e.object, e.ball)) return true;
  if (nodes_.empty() || !crosses(nodes_[0].box, t)) return false;
  stack_.assign(1, 0);
  while (!stack_.empty()) {
    const Node& n = nodes_[stack_.back()];
    const uint32_t at = stack_.back();
    stack_.pop_back();
    if (n.count) {
      for (uint32_t i = n.first; i < n.first + n.count; ++i) {
        const Entry& e = entries_[i];
        if (e.object && crosses(e.box, t) && visit(e.object, e.ball)) return true;
      }
      continue;
    }
    const uint32_t a = at + 1, b = n.first;
    btScalar ta, tb;
    const bool inA = crosses(nodes_[a].box, ta), inB = crosses(nodes_[b].box, tb);
    if (inA && inB) {  // the nearer on top
      stack_.push_back(ta <= tb ? b : a);
      stack_.push_back(ta <= tb ? a : b);
    } else if (inA || inB) {
      stack_.push_back(inA ? a : b);
    }
  }
  return false;
}

}  // namespace engine
