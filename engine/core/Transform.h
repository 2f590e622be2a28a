// Position, rotation and scale of a scene object, relative to its parent, and the hierarchy.
#pragma once

#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  // Setting the value a transform already holds (to the bit) is no change: nothing is told.
  void SetLocalPosition(const Vector3& p) { Set(localPosition_, p); }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) { Set(localRotation_, glm::normalize(q)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) { Set(localScale_, s); }

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  /// Degrees, each in [0, 360).
  Vector3 eulerAngles() const { return math::ToEuler(rotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }
  Vector3 localEulerAngles() const { return math::ToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * math::Forward; }
  Vector3 right() const { return rotation() * math::Right; }
  Vector3 up() const { return rotation() * math::Up; }
  void SetForward(const Vector3& f) { SetRotation(math::LookRotation(f)); }

  void LookAt(const Vector3& target, const Vector3& worldUp = math::Up);
  void LookAt(const Transform& target, const Vector3& worldUp = math::Up) { LookAt(target.position(), worldUp); }
  void Translate(const Vector3& delta, Space space = Space::Self);
  /// Euler angles in degrees.
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

  Transform* parent() const { return parent_; }
  /// Re-parents; with `worldPositionStays` the world position, rotation and scale are kept.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  /// A descendant by name, or by path ("Body/Gun"); null if none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  /// Whether neither this transform nor any ancestor changed (position, rotation, scale or
  /// parent) after `stamp`, a reading of the world's transformClock(): a cheap test of whether a
  /// world pose worked out at that reading still holds.
  bool UnchangedSince(uint64_t stamp) const {
    for (const Transform* t = this; t; t = t->parent_)
      if (t->changedAt_ > stamp) return false;
    return true;
  }

 private:
  friend class GameObject;
  friend class World;
  /// Tells the world this transform (and so its subtree) moved, when a module follows moves.
  void Moved();
  template <class T>
  void Set(T& field, const T& value) {
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    Moved();
  }
  uint64_t movedMark_ = 0;    // the world's move generation this transform was last noted in
  uint64_t watchedMark_ = 0;  // likewise for the watched moves; 0 while nobody watches it
  uint64_t changedAt_ = 0;    // the world's transform clock at the last change
  Vector3 localPosition_{0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
