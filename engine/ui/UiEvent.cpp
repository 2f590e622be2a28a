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

namespace detail {

bool ReadPersistentCalls(const Json& j, std::vector<PersistentCall>& calls, FieldContext& ctx) {
  calls.clear();
  if (j.is_null()) return true;
  if (!j.is_array()) return ctx.Fail("expected a list of calls, got " + JsonTypeName(j));
  // Sized once: object paths resolve later into these very elements.
  calls.resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& e = j[i];
    PersistentCall& c = calls[i];
    const std::string at = "[" + std::to_string(i) + "] ";
    if (!e.is_object()) return ctx.Fail(at + "expected a call object, got " + JsonTypeName(e));
    for (auto it = e.begin(); it != e.end(); ++it) {
      const std::string& key = it.key();
      const Json& v = it.value();
      if (key == "target") {
        if (!v.is_string()) return ctx.Fail(at + "target: expected an object path, got " + JsonTypeName(v));
        if (!Codec<Ref<GameObject>>::Read(v, c.target, ctx)) return ctx.Fail(at + "target: " + ctx.error);
      } else if (key == "method") {
        if (!v.is_string() || v.get<std::string>().empty()) return ctx.Fail(at + "method: expected a method name");
        c.method = v.get<std::string>();
      } else if (key == "component") {
        if (!v.is_string()) return ctx.Fail(at + "component: expected a type name");
        c.component = v.get<std::string>();
        if (!TypeRegistry::Instance().Find(c.component))
          return ctx.Fail(at + "component: unknown type '" + c.component + "'");
      } else if (key == "arg") {
        c.hasArg = true;
        if (v.is_boolean()) c.arg = v.get<bool>();
        else if (v.is_number_integer()) c.arg = static_cast<int>(v.get<int64_t>());
        else if (v.is_number()) c.arg = v.get<float>();
        else if (v.is_string()) c.arg = v.get<std::string>();
        else return ctx.Fail(at + "arg: expected a number, flag or text, got " + JsonTypeName(v));
      } else {
        return ctx.Fail(at + "unknown key '" + key + "'");
      }
    }
    if (!e.contains("target")) return ctx.Fail(at + "missing 'target'");
    if (c.method.empty()) return ctx.Fail(at + "missing 'method'");
  }
  return true;
}

Json WritePersistentCalls(const std::vector<PersistentCall>& calls) {
  Json out = Json::array();
  for (const auto& c : calls) {
    Json e = Json::object();
    e["target"] = Codec<Ref<GameObject>>::Write(c.target);
    e["method"] = c.method;
    if (!c.component.empty()) e["component"] = c.component;
    if (c.hasArg) {
      std::visit(
          [&](const auto& a) {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                          std::is_same_v<T, std::string>)
              e["arg"] = a;
          },
          c.arg);
    }
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace detail
}  // namespace engine
