// The base of every behaviour on a scene object: lifecycle callbacks (in the frame order of the
// engine contract), typed hooks for contacts, mouse and pointer events and the GUI pass, an enabled
// flag, timed calls by name and routines.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;

/// The engine's calls into a component beyond its lifecycle. Each is a virtual of Component; the
/// registry notes which a type overrides (TypeInfo::hooks), so a dispatcher skips components that
/// do not listen and finds the nearest listener up the hierarchy. Nothing is looked up by name.
enum class Hook : uint8_t {
  TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit,  // physics contacts
  MouseDown, MouseUp, MouseUpAsButton, MouseDrag,                          // a press on a scene collider
  PointerDown, PointerUp, PointerEnter, PointerExit, PointerClick, Drag,   // a press on a UI widget
  Gui,                                                                     // the immediate-mode pass
  FixedUpdate, Update, LateUpdate,                                         // the frame's update loops
};
constexpr HookMask HookBit(Hook h) { return HookMask{1} << static_cast<unsigned>(h); }

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return *transform_; }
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

  /// Place among its world's components by when each was attached, from 1: the order the update
  /// loops visit them in.
  uint64_t creationOrder() const { return creationOrder_; }

  /// The registered type, or null for a type that was never registered.
  const TypeInfo* typeInfo() const { return typeInfo_; }

  template <class T>
  T* GetComponent() const;

  /// Calls the method `method` (no arguments) after `delay` seconds of scaled time. The name is
  /// resolved now: a type that offers no such method logs an error naming the object, the type
  /// and the method, schedules nothing and returns false.
  bool Invoke(std::string_view method, float delay);
  /// Calls `method` after `delay` s, then every `rate` s; fires as often as it fell due.
  bool InvokeRepeating(std::string_view method, float delay, float rate);
  /// Cancels every pending timed call of this component, or those of one name.
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

  /// Runs `routine` until its first wait, then resumes it from the world's timer.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Calls the method with that id (see MethodIdOf) on this component if its type offers it.
  bool CallMethod(MethodId method, const MessageArg& arg = {});

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// Contacts, after each physics step: on the collider's object, then on its body's object.
  /// `other` is the collider touched; trigger pairs stay in contact while they overlap.
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerStay(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}
  virtual void OnCollisionEnter(Collider* other) {}
  virtual void OnCollisionExit(Collider* other) {}
  /// A press on this object's collider (not over the UI), its release and its drag.
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
  virtual void OnMouseDrag() {}
  /// Pointer events of the event system, sent to the nearest listener up from the widget hit.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerClick() {}
  virtual void OnDrag() {}
  /// The immediate-mode GUI pass, on active and enabled components that override it.
  virtual void OnGUI() {}

  /// Whether this component's type overrides `hook` (false for an unregistered type).
  bool Listens(Hook hook) const { return typeInfo_ && (typeInfo_->hooks & HookBit(hook)); }

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // its object's, kept here: asked for all the time
  const TypeInfo* typeInfo_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyRequested_ = false;
  int routineCount_ = 0;
  uint64_t creationOrder_ = 0;
};

/// The hooks T overrides: a member pointer still of Component's type means T left it alone.
template <class T>
HookMask HooksOf() {
  HookMask m = 0;
#define VARNDEL_HOOK(name, hook, sig) \
  if constexpr (!std::is_same_v<decltype(&T::name), sig>) m |= HookBit(Hook::hook);
  using Contact = void (Component::*)(Collider*);
  using Plain = void (Component::*)();
  VARNDEL_HOOK(OnTriggerEnter, TriggerEnter, Contact)
  VARNDEL_HOOK(OnTriggerStay, TriggerStay, Contact)
  VARNDEL_HOOK(OnTriggerExit, TriggerExit, Contact)
  VARNDEL_HOOK(OnCollisionEnter, CollisionEnter, Contact)
  VARNDEL_HOOK(OnCollisionExit, CollisionExit, Contact)
  VARNDEL_HOOK(OnMouseDown, MouseDown, Plain)
  VARNDEL_HOOK(OnMouseUp, MouseUp, Plain)
  VARNDEL_HOOK(OnMouseUpAsButton, MouseUpAsButton, Plain)
  VARNDEL_HOOK(OnMouseDrag, MouseDrag, Plain)
  VARNDEL_HOOK(OnPointerDown, PointerDown, Plain)
  VARNDEL_HOOK(OnPointerUp, PointerUp, Plain)
  VARNDEL_HOOK(OnPointerEnter, PointerEnter, Plain)
  VARNDEL_HOOK(OnPointerExit, PointerExit, Plain)
  VARNDEL_HOOK(OnPointerClick, PointerClick, Plain)
  VARNDEL_HOOK(OnDrag, Drag, Plain)
  VARNDEL_HOOK(OnGUI, Gui, Plain)
  VARNDEL_HOOK(FixedUpdate, FixedUpdate, Plain)
  VARNDEL_HOOK(Update, Update, Plain)
  VARNDEL_HOOK(LateUpdate, LateUpdate, Plain)
#undef VARNDEL_HOOK
  return m;
}

}  // namespace engine
