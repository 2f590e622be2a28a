// Wired UI calls: reading them from files and calling them by name.
#include "engine/ui/UiEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool PersistentCall::Invoke(const MessageArg& eventValue) const {
  GameObject* go = target.Get();
  if (!go) {
    Debug::LogOnce("ui-call-target:" + method, "UI event: the target of '" + method + "' is gone");
    return false;
  }
  const TypeInfo* wanted = component.empty() ? nullptr : TypeRegistry::Instance().Find(component);
  for (const auto& c : go->components()) {
    const TypeInfo* t = c->typeInfo();
    if (!t || !t->FindMethod(method)) continue;
    if (wanted && !t->IsA(wanted)) continue;
    c->CallMethod(method, hasArg ? arg : eventValue);
    return true;
  }
  Debug::LogOnce("ui-call:" + go->name + ":" + component + ":" + method,
                 "UI event: '" + go->name + "' has no " + (component.empty() ? "" : component + " with ") +
                     "method '" + method + "'");
  return false;
}

void FieldType<PersistentCall>::Visit(FieldVisitor& v, PersistentCall& c) {
  v.BeginStruct();
  bool hasTarget = false;
  if (v.Member("target")) {
    hasTarget = true;
    VisitValue(v, c.target);
  }
  if (v.Member("method")) {
    VisitValue(v, c.method);
    if (v.reading() && c.method.empty()) v.Fail("expected a method name");
  }
  if (v.Member("component", !c.component.empty())) {
    VisitValue(v, c.component);
    if (v.reading() && !v.failed() && !TypeRegistry::Instance().Find(c.component))
      v.Fail("unknown type '" + c.component + "'");
  }
  if (v.Member("arg", c.hasArg)) {
    if (v.reading()) c.hasArg = true;
    VisitValue(v, c.arg);
  }
  v.EndStruct();
  if (!v.reading() || v.failed()) return;
  if (!hasTarget) v.Fail("missing 'target'");
  else if (c.method.empty()) v.Fail("missing 'method'");
}

}  // namespace engine
