/*
 * Carries activation through the object tree, attaches components and delivers messages. A change
 * of active flag or a new component leads to Awake, then OnEnable, then a queued Start, with
 * per-component flags stopping any of them from running twice. Callbacks may change the tree or
 * the component list, so the loops that run them use indices, copies or handles.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world) : world_(&world) {}

GameObject::~GameObject() {
  // Components go before the object so that their handles die first; the transform goes last.
  while (components_.size() > 1) components_.pop_back();
  components_.clear();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_->parent();
  // Reads only the parent's cached flag, so a parent has to be refreshed before its children, as
  // the recursion below does.
  const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // then nothing below changes either
  activeInHierarchy_ = now;
  for (Transform* child : transform_->children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  World::CurrentScope running(*world_);
  const bool wasActive = activeInHierarchy();
  activeSelf_ = value;
  // The flags of the whole subtree settle before any callback runs, so a callback that asks about
  // another object in it sees the new state.
  RefreshActiveInHierarchy();
  if (constructing_) return;
  // Under an inactive parent both values are false, so switching the own flag runs no callbacks.
  const bool nowActive = activeInHierarchy();
  if (wasActive && !nowActive) RunDeactivation();
  else if (!wasActive && nowActive) RunActivation(true);
}

void GameObject::RunActivation(bool parentActive) {
  if (!parentActive || !activeSelf_) return;
  // Callbacks may add components: walk by index and read the size each time.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->awoken_) {
      // Marked first, so a nested activation from inside Awake does not call it again.
      c->awoken_ = true;
      c->Awake();
    }
    if (!activeSelf_ || !activeInHierarchy()) return;  // Awake deactivated us
    if (c->enabled_ && !c->enableCalled_) {
      c->enableCalled_ = true;
      c->OnEnable();
    }
    if (c->enabled_ && !c->started_) world_->QueueStart(*c);
  }
  // A copy, because a callback may add, remove or move children during the walk.
  const std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) {
    if (Ref<Transform>(child)) child->gameObject().RunActivation(activeInHierarchy());
  }
}

void GameObject::RunDeactivation() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      c->OnDisable();
    }
    // Applies to disabled components too; Component::SetEnabled(false) by itself does not stop
    // routines.
    if (c->routineCount_ > 0) world_->StopRoutines(*c);
  }
  const std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) {
    // A child whose own flag is off was inactive already, so its subtree has nothing to disable.
    if (Ref<Transform>(child) && child->gameObject().activeSelf_) child->gameObject().RunDeactivation();
  }
}

// The mark sits on whichever object is root at the time of the call, and keptOnLoad asks the
// current root, so moving the object under another root can change its answer.
void GameObject::KeepOnLoad() { transform_->root().gameObject().keep_ = true; }

bool GameObject::keptOnLoad() const { return transform_->root().gameObject().keep_; }

void GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type) {
  Component* c = component.get();
  // These links must be in place before registration and Awake, which reach the object and world
  // through them.
  c->gameObject_ = this;
  c->transform_ = transform_;
  c->typeInfo_ = type;
  components_.push_back(std::move(component));
  world_->RegisterComponent(*c);
  // RunActivation makes up the skipped callbacks once the object becomes active.
  if (constructing_ || !activeInHierarchy()) return;
  World::CurrentScope running(*world_);
  c->awoken_ = true;
  c->Awake();
  // Awake may have switched the component off and on again, which already ran OnEnable through
  // SetEnabled.
  if (c->enabled_ && activeInHierarchy() && !c->enableCalled_) {
    c->enableCalled_ = true;
    c->OnEnable();
  }
  if (c->enabled_ && !c->started_) world_->QueueStart(*c);
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
  if (!type || !type->factory) {
    Debug::LogError("AddComponent: unknown component type '" + std::string(typeName) + "'");
    return nullptr;
  }
  auto owned = type->factory();
  Component* raw = owned.get();
  Attach(std::move(owned), type);
  return raw;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
  if (!type) return nullptr;
  // IsA lets a base type's name find a derived component; the first one attached wins.
  for (const auto& c : components_)
    if (c->typeInfo_ && c->typeInfo_->IsA(type)) return c.get();
  return nullptr;
}

int GameObject::SendMessage(MethodId method, const MessageArg& arg) const {
  // Handles, since a receiver may destroy components or the object itself.
  std::vector<std::pair<Ref<Component>, const MethodInfo*>> receivers;
  receivers.reserve(components_.size());
  for (const auto& c : components_)
    if (const MethodInfo* m = c->typeInfo_ ? c->typeInfo_->Method(method) : nullptr) receivers.emplace_back(c.get(), m);
  int n = 0;
  for (const auto& [r, m] : receivers) {
    if (Component* c = r.Get()) {
      m->call(*c, arg);
      ++n;
    }
  }
  return n;
}

int GameObject::BroadcastMessage(MethodId method, const MessageArg& arg) const {
  std::vector<Ref<GameObject>> targets;
  // Inactive objects are included. Targets are fixed before the first call, but each object's
  // receivers are gathered only at its turn.
  Walk(true, [&](const GameObject& o) {
    targets.emplace_back(const_cast<GameObject*>(&o));
    return true;
  });
  int n = 0;
  for (const auto& t : targets)
    if (GameObject* o = t.Get()) n += o->SendMessage(method, arg);
  return n;
}

}  // namespace engine
