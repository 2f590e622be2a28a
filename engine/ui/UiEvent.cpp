// Wired UI calls: reading them from files and calling them by name.
#include "engine/ui/UiEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Reads wired UI calls from files and runs them when an event fires. Visit resolves the method and
// component names into the call's resolved field, and Invoke searches the target's components by
// those resolved ids alone; the strings then serve only for log text. Changing a name in code
// therefore needs a matching change to resolved.
bool PersistentCall::Invoke(const MessageArg& eventValue) const {
  GameObject* go = target.Get();
  if (!go) {
    // The key holds just the method name, so several lost targets wired to the same method share
    // one message.
    Debug::LogOnce("ui-call-target:" + method, "UI event: the target of '" + method + "' is gone");
    return false;
  }
  for (const auto& c : go->components()) {
    const TypeInfo* t = c->typeInfo();
    const MethodInfo* m = t ? t->Method(resolved.method) : nullptr;
    if (!m || (resolved.component && !t->IsA(resolved.component))) continue;
    m->call(*c, hasArg ? arg : eventValue);
    return true;
  }
  Debug::LogOnce("ui-call:" + go->name + ":" + component + ":" + method,
                 "UI event: '" + go->name + "' has no " + (component.empty() ? "" : component + " with ") +
                     "method '" + method + "'");
  return false;
}

namespace {
// The target's handle, carrying what the loader must check the target object offers.
class CallTargetSlot final : public RefSlot {
 public:
  explicit CallTargetSlot(PersistentCall& call) : call_(call), inner_(call.target) {}
  Object* Get() const override { return inner_.Get(); }
  void Set(Object* object) override { inner_.Set(object); }
  const std::type_info* componentType() const override { return nullptr; }
  std::function<void(Object*)> Binder() override { return inner_.Binder(); }
  // Visit hands this slot over before it has read the method and component, so the address refers
  // to the call's own field, which is filled in afterwards.
  const CallNeed* need() const override { return &call_.resolved; }

 private:
  PersistentCall& call_;
  detail::TypedRefSlot<GameObject> inner_;
};
}  // namespace

void FieldType<PersistentCall>::Visit(FieldVisitor& v, PersistentCall& c) {
  v.BeginStruct();
  bool hasTarget = false;
  if (v.Member("target")) {
    hasTarget = true;
    CallTargetSlot slot(c);
    v.Handle(slot);
  }
  if (v.Member("method")) {
    VisitValue(v, c.method);
    if (v.reading() && !v.failed()) {
      c.resolved.method = MethodIdOf(c.method);
      if (c.method.empty()) v.Fail("expected a method name");
      else if (c.resolved.method == kNoMethod) v.Fail("no component type has a method '" + c.method + "'");
    }
  }
  if (v.Member("component", !c.component.empty())) {
    VisitValue(v, c.component);
    if (v.reading() && !v.failed()) {
      c.resolved.component = TypeRegistry::Instance().Find(c.component);
      if (!c.resolved.component) v.Fail("unknown type '" + c.component + "'");
    }
  }
  if (v.Member("arg", c.hasArg)) {
    // The member's presence is what marks the argument as fixed, so a stored 0 or false still
    // replaces the event's value.
    if (v.reading()) c.hasArg = true;
    VisitValue(v, c.arg);
  }
  v.EndStruct();
  if (!v.reading() || v.failed()) return;
  // These checks run only if nothing failed earlier. An empty method that was present has already
  // failed above, so here it means the member was absent.
  if (!hasTarget) v.Fail("missing 'target'");
  else if (c.method.empty()) v.Fail("missing 'method'");
}

}  // namespace engine
