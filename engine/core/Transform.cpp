/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by recursing up the parent chain. The world setters do the reverse: they convert into the
 * parent's space, then store the local value. Moved stamps a change with the world's transform
 * clock and queues the transform in the world's lists. SetParent keeps parent_ and the parent's
 * children_ in agreement, and runs activation or deactivation last, once the new place is
 * complete.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::Moved() {
  World& w = gameObject().world();
  changedAt_ = ++w.transformClock_;
  // A mark of 0 keeps the transform out of the watched list, and a mark equal to the current
  // generation means it is already queued, so many moves in one generation add one entry.
  if (watchedMark_ != 0 && watchedMark_ != w.watchedGeneration_) {
    watchedMark_ = w.watchedGeneration_;
    w.watchedMoved_.push_back(Ref<Transform>(this));
  }
  if (!w.followMoves_ || movedMark_ == w.movedGeneration_) return;
  movedMark_ = w.movedGeneration_;
  w.moved_.push_back(Ref<Transform>(this));
}

// True for a transform queued in the generation before the current one, such as mark 7 at
// generation 8. Without the zero test, a mark of 0 would match at generation 1.
bool World::TakenAsMoved(const Transform& t) const { return t.movedMark_ != 0 && t.movedMark_ + 1 == movedGeneration_; }

void Transform::SetPosition(const Vector3& p) { Set(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& q) {
  // World rotation is parent times local, so the parent's inverse goes on the left to leave the
  // local part.
  Set(localRotation_, glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q));
}

Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vector3 Transform::TransformPoint(const Vector3& local) const {
  const Vector3 p = localRotation_ * (localScale_ * local) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
  // An axis scaled to 0 cannot be inverted; it yields 0 instead of infinity.
  auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.f; };
  return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
          safeDiv(unrotated.z, localScale_.z)};
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  const Vector3 dir = target - position();
  if (math::SqrMagnitude(dir) < 1e-12f) return;
  SetRotation(math::LookRotation(dir, worldUp));
}

void Transform::Translate(const Vector3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  const Quaternion q = math::Euler(eulerDegrees);
  // A factor on the right turns about the object's own axes, one on the left about the world's.
  if (space == Space::Self) SetLocalRotation(localRotation_ * q);
  else SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  const Quaternion q = math::AngleAxis(degrees, axis);
  if (space == Space::Self) SetLocalRotation(localRotation_ * q);
  else SetRotation(q * rotation());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (Transform* t = newParent; t; t = t->parent_)
    if (t == this) return;  // would make a cycle
  // Read before parent_ changes, since these getters go through the parent.
  const Vector3 pos = position();
  const Quaternion rot = rotation();
  const Vector3 scale = lossyScale();
  const bool wasActive = gameObject().activeInHierarchy();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  gameObject().RefreshActiveInHierarchy();
  ++gameObject().world().hierarchyGeneration_;
  Moved();
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
    // A world scale of 6 under a parent scaled 2 becomes 3; a zero parent scale leaves the value
    // as it is.
    auto safeDiv = [](float v, float s) { return s != 0 ? v / s : v; };
    localScale_ = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
  }
  // Moving under an inactive parent (or out from under one) changes what is active.
  GameObject& go = gameObject();
  if (go.constructing_) return;
  const bool nowActive = go.activeInHierarchy();
  if (wasActive && !nowActive) go.RunDeactivation();
  else if (!wasActive && nowActive) go.RunActivation(true);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int i) const {
  return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    // The first child of that name wins and there is no going back: if it lacks the next part, a
    // later child of the same name is not tried.
    for (Transform* c : cur->children_)
      if (c->gameObject().name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so with four siblings in all the largest index is 3, the last
  // place.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  ++gameObject().world().hierarchyGeneration_;
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

}  // namespace engine
