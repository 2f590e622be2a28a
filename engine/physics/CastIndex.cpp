#include "engine/physics/CastIndex.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

namespace {

btCollisionObject& ObjectOf(const btDbvtProxy& p) { return *static_cast<btCollisionObject*>(p.m_clientObject); }

// By component with std::min and std::max, which compile to branch-free instructions (btVector3's
// own setMin branches per component, and mispredicts on scattered boxes).
[[gnu::always_inline]] inline void Grow(btVector3 box[2], const btVector3 with[2]) {
  for (int k = 0; k < 3; ++k) {
    box[0][k] = std::min(box[0][k], with[0][k]);
    box[1][k] = std::max(box[1][k], with[1][k]);
  }
}

}  // namespace

// Each object's slot rides on the object itself, which the broadphase hands back with every call.
int CastIndex::SlotOf(const btDbvtProxy& p) { return ObjectOf(p).getUserIndex2(); }

void CastIndex::Added(btDbvtProxy& proxy) {
  uint32_t s;
  if (freeSlots_.empty()) {
    s = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    s = freeSlots_.back();
    freeSlots_.pop_back();
  }
  slots_[s] = {&proxy, -1, static_cast<int32_t>(loose_.size())};
  ObjectOf(proxy).setUserIndex2(static_cast<int>(s));
  Entry e;
  e.box[0] = proxy.leaf->volume.Mins();
  e.box[1] = proxy.leaf->volume.Maxs();
  e.object = &ObjectOf(proxy);
  e.slot = s;
  if (ballOf) e.ball = ballOf(*e.object);
  loose_.push_back(e);
  ++live_;
}

void CastIndex::Removed(btDbvtProxy& proxy) {
  const int s = SlotOf(proxy);
  if (s < 0 || s >= static_cast<int>(slots_.size()) || slots_[s].proxy != &proxy) return;
  Slot& slot = slots_[s];
  if (slot.at >= 0) {
    entries_[slot.at].object = nullptr;
  } else {
    loose_[slot.loose] = loose_.back();
    slots_[loose_[slot.loose].slot].loose = slot.loose;
    loose_.pop_back();
  }
  slot = {};
  freeSlots_.push_back(static_cast<uint32_t>(s));
  --live_;
}

void CastIndex::Touched(btDbvtProxy& proxy) {
  if (stale_) return;
  const int s = SlotOf(proxy);
  if (s < 0 || s >= static_cast<int>(slots_.size()) || slots_[s].proxy != &proxy) return;
  const Slot& slot = slots_[s];
  Entry& e = slot.at >= 0 ? entries_[slot.at] : loose_[slot.loose];
  if (ballOf) e.ball = ballOf(*e.object);
  const btVector3 box[2] = {proxy.leaf->volume.Mins(), proxy.leaf->volume.Maxs()};
  if (box[0] == e.box[0] && box[1] == e.box[1]) return;
  e.box[0] = box[0];
  e.box[1] = box[1];
  if (slot.at < 0) return;
  // The ancestors only grow: a box larger than its leaves is still safe to walk.
  for (uint32_t n = e.node;; n = nodes_[n].parent) {
    Grow(nodes_[n].box, box);
    if (n == 0) break;
  }
}

namespace {

// An entry's centre along an axis, doubled. A box the broadphase holds with a non-finite corner
// (an object placed at NaN, say) sorts last, so every split still makes progress.
float Centre(const CastIndex::Entry& e, int axis) {
  const float c = e.box[0][axis] + e.box[1][axis];
  return std::fabs(c) <= FLT_MAX ? c : FLT_MAX;
}

// A box's surface (halved): how likely a line through its parent is to cross it.
[[gnu::always_inline]] inline btScalar Surface(const btVector3 box[2]) {
  const btVector3 d = box[1] - box[0];
  return d.x() * d.y() + d.y() * d.z() + d.z() * d.x();
}

// Moves the entries of [lo, hi) that are `in` to the front (the rest after them, in reverse);
// returns where the rest start. It goes through `spare` (room for hi - lo entries) and does not
// branch on the answer: over scattered boxes a branching partition mispredicts at every other
// entry.
template <typename In>
uint32_t Partition(CastIndex::Entry* a, uint32_t lo, uint32_t hi, CastIndex::Entry* spare, In&& in) {
  uint32_t front = 0, back = hi - lo;
  for (uint32_t i = lo; i < hi; ++i) {
    const bool f = in(a[i]);
    back -= !f;
    spare[f ? front : back] = a[i];
    front += f;
  }
  std::copy(spare, spare + (hi - lo), a + lo);
  return lo + front;
}

}  // namespace

// Puts the entry whose centre is `n / 2`-th along `axis` in the middle, none greater before it
// and none smaller after: a quickselect over the partition above.
void CastIndex::SelectMiddle(Entry* a, uint32_t n, int axis, Entry* spare) {
  const uint32_t k = n / 2;
  uint32_t lo = 0, hi = n;
  while (hi - lo > 8) {
    const float x = Centre(a[lo], axis), y = Centre(a[lo + (hi - lo) / 2], axis), z = Centre(a[hi - 1], axis);
    const float pivot = std::max(std::min(x, y), std::min(std::max(x, y), z));
    uint32_t j = Partition(a, lo, hi, spare, [&](const Entry& e) { return Centre(e, axis) < pivot; });
    if (j == lo) {
      // The pivot is the least: split off the entries equal to it, which are all in place.
      j = Partition(a, lo, hi, spare, [&](const Entry& e) { return Centre(e, axis) <= pivot; });
      if (k < j) return;
    }
    (k < j ? hi : lo) = j;
  }
  std::sort(a + lo, a + hi, [axis](const Entry& l, const Entry& r) { return Centre(l, axis) < Centre(r, axis); });
}

void CastIndex::Pack() {
  stale_ = false;
  // In the last packing's order, then the new ones: the boxes have moved little since, so the
  // median searches start from nearly the right order.
  uint32_t n = 0;
  for (const Entry& e : entries_)
    if (e.object) entries_[n++] = e;
  entries_.resize(n);
  entries_.insert(entries_.end(), loose_.begin(), loose_.end());
  loose_.clear();
  for (Entry& e : entries_) {
    const btDbvtVolume& v = slots_[e.slot].proxy->leaf->volume;
    e.box[0] = v.Mins();
    e.box[1] = v.Maxs();
    if (ballOf) e.ball = ballOf(*e.object);
  }
  nodes_.clear();
  if (entries_.empty()) return;
  spare_.resize(entries_.size());
  Build(0, static_cast<uint32_t>(entries_.size()), 0);
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    slots_[entries_[i].slot].at = static_cast<int32_t>(i);
    slots_[entries_[i].slot].loose = -1;
  }
}

// Sorts the centres of entries [begin, end) into bins along `axis` (from `low`, over `spread`) and
// splits where the two sides' surfaces, each times its entries, sum least: the split a line
// crossing the node pays least for. Returns where the second side starts, or 0 for no split.
uint32_t CastIndex::SplitBySurface(uint32_t begin, uint32_t end, int axis, float low, float spread) {
  constexpr int kBins = 16;
  const float scale = kBins * 0.9999f / spread;
  const auto binOf = [&](const Entry& e) {
    float x = (Centre(e, axis) - low) * scale;
    x = x > 0 ? x : 0;  // and NaN
    return static_cast<int>(x < kBins - 1 ? x : kBins - 1);
  };
  uint32_t count[kBins] = {};
  btVector3 bins[kBins][2];
  for (auto& b : bins) b[0] = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), b[1] = -b[0];
  // A sample of some 64 entries is enough to choose the cut by.
  const uint32_t stride = std::max<uint32_t>(1, (end - begin) / 64);
  for (uint32_t i = begin; i < end; i += stride) {
    const int k = binOf(entries_[i]);
    ++count[k];
    Grow(bins[k], entries_[i].box);
  }
  uint32_t total = 0;
  for (uint32_t c : count) total += c;
  // The cost above each cut, then below it.
  btScalar above[kBins];
  btVector3 box[2] = {bins[kBins - 1][0], bins[kBins - 1][1]};
  uint32_t n = 0;
  for (int k = kBins - 1; k > 0; --k) {
    Grow(box, bins[k]);
    n += count[k];
    above[k] = n ? Surface(box) * n : 0;
  }
  box[0] = bins[0][0], box[1] = bins[0][1];
  n = 0;
  btScalar best = BT_LARGE_FLOAT;
  int cut = -1;  // the last bin below the cut
  for (int k = 0; k + 1 < kBins; ++k) {
    Grow(box, bins[k]);
    n += count[k];
    const btScalar cost = (n ? Surface(box) * n : 0) + above[k + 1];
    if (n && n < total && cost < best) best = cost, cut = k;
  }
  if (cut < 0) return 0;
  return Partition(entries_.data(), begin, end, spare_.data(), [&](const Entry& e) { return binOf(e) <= cut; });
}

// A node over entries [begin, end), split along the widest spread of centres, by surface or else
// at the middle.
uint32_t CastIndex::Build(uint32_t begin, uint32_t end, uint32_t parent) {
  const uint32_t at = static_cast<uint32_t>(nodes_.size());
  nodes_.emplace_back();
  nodes_[at].parent = parent;
  if (end - begin <= kLeafSize) {
    btVector3 box[2] = {entries_[begin].box[0], entries_[begin].box[1]};
    for (uint32_t i = begin; i < end; ++i) {
      Grow(box, entries_[i].box);
      entries_[i].node = at;
    }
    nodes_[at].box[0] = box[0];
    nodes_[at].box[1] = box[1];
    nodes_[at].first = begin;
    nodes_[at].count = end - begin;
    return at;
  }
  // Plain locals, so the loop keeps them in registers.
  float lx = Centre(entries_[begin], 0), ly = Centre(entries_[begin], 1), lz = Centre(entries_[begin], 2);
  float hx = lx, hy = ly, hz = lz;
  for (uint32_t i = begin + 1; i < end; ++i) {
    const Entry& e = entries_[i];
    const float x = Centre(e, 0), y = Centre(e, 1), z = Centre(e, 2);
    lx = std::min(lx, x), ly = std::min(ly, y), lz = std::min(lz, z);
    hx = std::max(hx, x), hy = std::max(hy, y), hz = std::max(hz, z);
  }
  const float spread[3] = {hx - lx, hy - ly, hz - lz};
  const int axis = spread[1] > spread[0] ? (spread[2] > spread[1] ? 2 : 1) : (spread[2] > spread[0] ? 2 : 0);
  const float low = axis == 0 ? lx : axis == 1 ? ly : lz;
  uint32_t mid = spread[axis] > 0 && end - begin > kSurfaceSplitAbove ? SplitBySurface(begin, end, axis, low, spread[axis]) : 0;
  if (mid == 0) {
    mid = begin + (end - begin) / 2;
    SelectMiddle(&entries_[begin], end - begin, axis, spare_.data());
  }
  const uint32_t a = Build(begin, mid, at);
  const uint32_t b = Build(mid, end, at);
  Node& node = nodes_[at];
  node.box[0] = nodes_[a].box[0];
  node.box[1] = nodes_[a].box[1];
  Grow(node.box, nodes_[b].box);
  node.first = b;
  return at;
}

// ---- the broadphase --------------------------------------------------------------------------

btBroadphaseProxy* IndexedBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                  void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                  btDispatcher* dispatcher) {
  btBroadphaseProxy* p = btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                                       collisionFilterMask, dispatcher);
  index.Added(*static_cast<btDbvtProxy*>(p));
  return p;
}

void IndexedBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  index.Removed(*static_cast<btDbvtProxy*>(proxy));
  btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void IndexedBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                btDispatcher* dispatcher) {
  btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
  index.Touched(*static_cast<btDbvtProxy*>(proxy));
}

void IndexedBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  // Moves leaves between the trees (with new boxes) and reshapes them.
  btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
  index.MarkStale();
}

void IndexedBroadphase::ForceAabb(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  setAabbForceUpdate(proxy, proxy->m_aabbMin, proxy->m_aabbMax, dispatcher);
  index.Touched(*static_cast<btDbvtProxy*>(proxy));
}

}  // namespace engine
