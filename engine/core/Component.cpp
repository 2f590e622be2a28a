/*
 * Forwards a component's requests to its object and world, and keeps its enable callbacks paired.
 * Timed calls and routines are held by the world on this component's behalf, while calls by method
 * id go through the registered type's table. SetEnabled shares enableCalled_ and started_ with
 * GameObject's activation walk, so whichever gets there first runs OnEnable and the other skips
 * it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

World& Component::world() const { return gameObject_->world(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // On an inactive or half-built object only the flag changes; the later activation walk reads it
  // and runs the callbacks.
  if (!gameObject_ || gameObject_->constructing_ || !gameObject_->activeInHierarchy()) return;
  World::CurrentScope running(gameObject_->world());
  if (value) {
    if (!enableCalled_) {
      // Set before the callback, so an OnEnable that disables its own component still gets its
      // OnDisable.
      enableCalled_ = true;
      OnEnable();
    }
    if (!started_) world().QueueStart(*this);
  } else if (enableCalled_) {
    enableCalled_ = false;
    OnDisable();
  }
}

bool Component::Invoke(std::string_view method, float delay) { return world().AddTimedCall(*this, method, delay, -1); }

bool Component::InvokeRepeating(std::string_view method, float delay, float rate) {
  // A negative rate becomes 0, since Invoke passes -1 to mean no repeat.
  return world().AddTimedCall(*this, method, delay, rate < 0 ? 0 : rate);
}

void Component::CancelInvoke() { world().CancelTimedCalls(*this, {}, true); }
void Component::CancelInvoke(std::string_view method) { world().CancelTimedCalls(*this, method, false); }
bool Component::IsInvoking() const { return world().HasTimedCall(*this, {}, true); }
bool Component::IsInvoking(std::string_view method) const { return world().HasTimedCall(*this, method, false); }

RoutineId Component::StartRoutine(Routine routine) { return world().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { world().StopRoutine(id); }
void Component::StopAllRoutines() { world().StopRoutines(*this); }

bool Component::CallMethod(MethodId method, const MessageArg& arg) {
  if (!typeInfo_) return false;
  const MethodInfo* m = typeInfo_->Method(method);
  if (!m) return false;
  m->call(*this, arg);
  return true;
}

}  // namespace engine
