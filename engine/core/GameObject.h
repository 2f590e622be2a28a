// A scene object: name, tag, layer, active flag, its transform and components, its children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class GameObject final : public Object {
 public:
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  ///< 0 to 31; layer 2 is ignored by pointer rays

  ~GameObject() override;

  World& world() const { return *world_; }
  /// Creation number in its world, from 1: two worlds built the same way number alike.
  uint32_t serial() const { return serial_; }
  Transform& transform() const { return *transform_; }

  bool activeSelf() const { return activeSelf_; }
  /// This object's flag and every parent's are set. Kept up to date as flags and parents change,
  /// so reading it costs nothing.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activation runs enable (and first awake) or disable callbacks over the subtree at once.
  void SetActive(bool value);
  bool CompareTag(std::string_view t) const { return tag == t; }
  /// Keeps this object's root across scene loads.
  void KeepOnLoad();
  bool keptOnLoad() const;
  bool destroyRequested() const { return destroyRequested_; }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = As<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = As<T>(c.get())) out.push_back(t);
    return out;
  }
  /// `c` as a T, or null. A final type is matched by its exact dynamic type, the answer a cast
  /// gives, for a comparison of type ids instead of a search of the class tree.
  template <class T>
  static T* As(Component* c) {
    if constexpr (std::is_final_v<T>) return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    else return dynamic_cast<T*>(c);
  }
  /// Self first, then children depth-first; only active objects unless `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    Walk(includeInactive, [&](const GameObject& o) {
      found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](const GameObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  /// Self first, then up the parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  template <class T>
  T* AddComponent() {
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    Attach(std::move(owned), TypeRegistry::Instance().Find(typeid(T)));
    return raw;
  }
  /// Adds a registered component type by name; null (and a log line) if unknown.
  Component* AddComponent(std::string_view typeName);
  Component* GetComponent(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls `call(component)` on every component of this object that listens to `hook`, in order,
  /// over a snapshot (a receiver may destroy components or the object). Returns the count.
  template <class F>
  int Notify(Hook hook, F&& call) const {
    std::vector<Ref<Component>> receivers;
    for (const auto& c : components_)
      if (c->Listens(hook)) receivers.emplace_back(c.get());
    int n = 0;
    for (const auto& r : receivers)
      if (Component* c = r.Get()) {
        call(*c);
        ++n;
      }
    return n;
  }
  /// Whether a component of this object listens to `hook`.
  bool Listens(Hook hook) const {
    for (const auto& c : components_)
      if (c->Listens(hook)) return true;
    return false;
  }

  /// Calls the method with that id (see MethodIdOf) on every component of this object whose type
  /// offers it. Returns the count.
  int SendMessage(MethodId method, const MessageArg& arg = {}) const;
  /// SendMessage on this object and every descendant.
  int BroadcastMessage(MethodId method, const MessageArg& arg = {}) const;

  /// Depth-first over self and descendants; `visit` returns false to stop.
  template <class F>
  bool Walk(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!visit(*this)) return false;
    for (Transform* child : transform_->children())
      if (!child->gameObject().Walk(includeInactive, visit)) return false;
    return true;
  }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  explicit GameObject(World& world);
  void Attach(std::unique_ptr<Component> component, const TypeInfo* type);
  void RunActivation(bool parentActive);
  void RunDeactivation();
  /// Recomputes activeInHierarchy from the flag and the parent, and down the subtree where it changed.
  void RefreshActiveInHierarchy();

  World* world_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keep_ = false;
  bool destroyRequested_ = false;
  bool constructing_ = false;  // built from a template, callbacks not yet run
  size_t worldIndex_ = 0;      // slot in the world's object list
  uint32_t serial_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
