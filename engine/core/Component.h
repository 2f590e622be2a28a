// The base of every behaviour on a scene object: lifecycle callbacks (in the frame order of the
// engine contract), an enabled flag, timed calls by name and routines.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;
  /// Name of the object this component is on.
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  /// Destroy was asked for this component; it goes away at the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }

  /// The registered type, or null for a type that was never registered.
  const TypeInfo* typeInfo() const { return typeInfo_; }

  template <class T>
  T* GetComponent() const;

  /// Calls the method `method` (no arguments) after `delay` seconds of scaled time.
  void Invoke(std::string_view method, float delay);
  /// Calls `method` after `delay` s, then every `rate` s; fires as often as it fell due.
  void InvokeRepeating(std::string_view method, float delay, float rate);
  /// Cancels every pending timed call of this component, or those of one name.
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

  /// Runs `routine` until its first wait, then resumes it from the world's timer.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Calls the method of that name on this component if its type offers it.
  bool CallMethod(std::string_view method, const MessageArg& arg = {});

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  const TypeInfo* typeInfo_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyRequested_ = false;
  int routineCount_ = 0;
};

}  // namespace engine
