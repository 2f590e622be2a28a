// The world: owner of every scene object, the frame loop, the clock, the timer service for timed
// calls and routines, the random streams, and the engine modules (physics, navigation, ...).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

/// The engine modules, one slot each in a world. A module class names its slot in
/// `static constexpr ModuleSlot kSlot`.
enum class ModuleSlot : uint8_t { Network, Input, EventSystem, Physics, Animation, Navigation, Media, Render, Scene };
inline constexpr size_t kModuleSlots = 9;

/// The module hooks of one frame (WorldModule's FrameBegin, FixedStep, Advance, Gui, FrameEnd).
enum class FramePhase : uint8_t { Begin, Fixed, Advance, Gui, End };

struct FrameTurn {
  FramePhase phase;
  ModuleSlot slot;
  bool operator==(const FrameTurn&) const = default;
};

/// The modules' turns in a frame, in the order of the frame contract. World::Step reads only this
/// table: which module was created first never decides (a clip event's sound is heard in the frame
/// of the event whichever of animation and audio woke first).
inline constexpr FrameTurn kFrameOrder[] = {
    {FramePhase::Begin, ModuleSlot::Network},       // 1. network receive
    {FramePhase::Begin, ModuleSlot::Input},         //    input sampled for the frame
    {FramePhase::Begin, ModuleSlot::EventSystem},   //    UI pointer events
    {FramePhase::Fixed, ModuleSlot::Physics},       // 3. each fixed step: physics, then contacts
    {FramePhase::Advance, ModuleSlot::Animation},   // 6. clip time and clip events
    {FramePhase::Advance, ModuleSlot::Navigation},  //    agents
    {FramePhase::Advance, ModuleSlot::Media},       //    particles and audio
    {FramePhase::Gui, ModuleSlot::EventSystem},     // 7. immediate-mode pass, after late update
    {FramePhase::End, ModuleSlot::Scene},           // 8. after destroys: a requested scene load
    {FramePhase::End, ModuleSlot::Navigation},      //    moved obstacles, a pending rebuild
    {FramePhase::End, ModuleSlot::Network},         //    network send
};

/// An engine service that takes part in the frame, at the turns kFrameOrder gives its slot.
class WorldModule {
 public:
  virtual ~WorldModule() = default;
  /// Step 1: network receive, input sampling.
  virtual void FrameBegin() {}
  /// Step 3, after the fixed updates of one step: the physics world and its contacts.
  virtual void FixedStep(float dt) {}
  /// Step 6: animation, navigation, particles, audio advance by the scaled frame time.
  virtual void Advance(float dt) {}
  /// Step 7, after late update: the immediate-mode GUI pass.
  virtual void Gui() {}
  /// Step 8, after destroys: scene load, network send.
  virtual void FrameEnd() {}
  /// The world is going away; objects still exist.
  virtual void Shutdown() {}
};

template <class M, class = void>
struct HasSlot : std::false_type {};
template <class M>
struct HasSlot<M, std::void_t<decltype(M::kSlot)>> : std::true_type {};

class World {
 public:
  explicit World(uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world that is running: the one whose frame, object creation, activation, destruction or
  /// scene load is under way; outside those, the world most recently created and still alive. The
  /// facades Time, Random and Instantiate read it, so each world's components see their own clock,
  /// stream and objects, also with two worlds in one process (a host and a client in one test).
  static World& Current();
  static World* TryCurrent();
  /// Makes `world` the running one until the scope ends (a frame, a creation, or setting up one of
  /// several worlds); scopes nest.
  class CurrentScope {
   public:
    explicit CurrentScope(World& world);
    ~CurrentScope();
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

   private:
    World* previous_;
  };

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }

  /// The game's stream: every draw that can change a battle.
  RandomStream& random() { return *random_; }
  void SetRandom(std::unique_ptr<RandomStream> stream) { random_ = std::move(stream); }
  void Seed(uint64_t seed);
  /// Presentation's own stream (particles, sound variety), so a viewer never changes a battle.
  RandomStream& presentationRandom() { return *presentationRandom_; }
  void SetPresentationRandom(std::unique_ptr<RandomStream> stream) { presentationRandom_ = std::move(stream); }

  /// A new active object with no components but its transform; callbacks run at once.
  GameObject* CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
  /// Builds an object whose callbacks wait for FinishCreation (template instantiation).
  GameObject* CreateObjectDeferred(std::string name, Transform* parent);
  /// Runs awake and enable over a tree built with CreateObjectDeferred, depth-first.
  void FinishCreation(GameObject& root);

  /// Deferred to the end of the frame (or after `delay` seconds of scaled time); idempotent.
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component, float delay = 0);
  /// Destroys at once, with disable and destroy callbacks. For scene unload and teardown.
  void DestroyImmediate(GameObject* object);

  /// Advances one frame of `dt` unscaled seconds (the default frame time when omitted).
  void Step(float dt);
  void Step() { Step(frameTime); }
  /// Steps whole frames until `seconds` of unscaled time have passed.
  void RunFor(float seconds);
  /// Steps until `done` returns true or `maxSeconds` of unscaled time pass; returns `done()`.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds);
  float frameTime = 1.f / 60.f;

  // Finding objects. By name and by tag search active objects; "Untagged" finds nothing.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  std::vector<GameObject*> roots() const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& ref : components_) {
      if (T* t = dynamic_cast<T*>(ref.Get()))
        if (includeInactive || t->gameObject().activeInHierarchy()) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& ref : components_) {
      if (T* t = dynamic_cast<T*>(ref.Get()))
        if (includeInactive || t->gameObject().activeInHierarchy()) return t;
    }
    return nullptr;
  }
  size_t objectCount() const;
  /// The object of that creation number (GameObject::serial), kept or being built included.
  GameObject* FindBySerial(uint32_t serial) const;
  /// Every object in creation order, inactive ones and ones being built included.
  template <class F>
  void ForEachObject(F&& visit) const {
    for (const auto& o : objects_)
      if (o) visit(*o);
  }

  /// The module of type M, created on first use: in its slot when it names one (and then takes
  /// the turns kFrameOrder gives that slot), else as world-owned state with no turns in the frame.
  template <class M>
  M& Module() {
    if (M* m = FindModule<M>()) return *m;
    auto owned = std::make_unique<M>(*this);
    M* raw = owned.get();
    if constexpr (HasSlot<M>::value) AddModule(M::kSlot, typeid(M), std::move(owned));
    else stateModules_[typeid(M)] = std::move(owned);
    return *raw;
  }
  /// The module of type M, or null when it does not exist yet.
  template <class M>
  M* FindModule() const {
    if constexpr (HasSlot<M>::value) {
      const auto slot = static_cast<size_t>(M::kSlot);
      return moduleTypes_[slot] == std::type_index(typeid(M)) ? static_cast<M*>(modules_[slot].get()) : nullptr;
    } else {
      auto it = stateModules_.find(typeid(M));
      return it == stateModules_.end() ? nullptr : static_cast<M*>(it->second.get());
    }
  }

  // Timed calls (through Component::Invoke).
  /// Resolves `method` now; false (an error logged) when the owner's type has no such method
  /// without arguments.
  bool AddTimedCall(Component& owner, std::string_view method, double delay, double rate);
  void AddTimedAction(Ref<Object> owner, double delay, std::function<void()> action);
  void CancelTimedCalls(const Component& owner, std::string_view method, bool all);
  bool HasTimedCall(const Component& owner, std::string_view method, bool any) const;

  // Routines (through Component::StartRoutine).
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component& owner);

  /// Components whose type overrides OnGUI, from their attaching to their destroy, in creation
  /// order; the immediate-mode pass walks these instead of every component. Destroyed ones read
  /// as gone until the end of the frame.
  const std::vector<Ref<Component>>& guiListeners() const { return guiListeners_; }
  /// Goes up whenever a transform gets a new parent or a new place among its siblings, so a
  /// module that caches something laid out by the hierarchy (the UI's hit test) knows to redo it.
  uint64_t hierarchyGeneration() const { return hierarchyGeneration_; }

  /// Objects not kept on load are destroyed at once; for scene changes.
  void UnloadSceneObjects();

  /// True the first time `key` is seen in this world. Once-only log lines are once per world, so two
  /// runs of one seed in one process log the same.
  bool FirstTime(const std::string& key) { return onceKeys_.insert(key).second; }

  /// From now on, the world notes every transform whose position, rotation, scale or parent changes
  /// (each once until taken), so a module that mirrors the scene (physics) visits only what moved.
  void FollowMoves() { followMoves_ = true; }
  /// The transforms noted since the last call, in the order they first moved; their subtrees moved
  /// too. They go into `into`, cleared first, whose storage the world keeps for the next moves: a
  /// caller that takes often keeps one vector and allocates nothing.
  void TakeMoved(std::vector<Ref<Transform>>& into) {
    ++movedGeneration_;
    into.clear();
    std::swap(into, moved_);
  }
  /// Whether the last TakeMoved held `t` (a move of `t` itself, not of an ancestor).
  bool TakenAsMoved(const Transform& t) const;
  /// Counts every change of a transform in this world; see Transform::UnchangedSince.
  uint64_t transformClock() const { return transformClock_; }

  /// Notes the moves of this one transform (its own position, rotation, scale or parent; each once
  /// until taken) apart from FollowMoves, for the single module that mirrors chosen objects (the
  /// game's unit index). A move of an ancestor is noted for the ancestor only: watch it too.
  void WatchMoves(Transform& t);
  /// The watched transforms noted since the last call, in the order they first moved, into `into`
  /// as TakeMoved does.
  void TakeWatchedMoves(std::vector<Ref<Transform>>& into) {
    ++watchedGeneration_;
    into.clear();
    std::swap(into, watchedMoved_);
  }
  /// Whether a watched transform moved since the last TakeWatchedMoves.
  bool AnyWatchedMoved() const { return !watchedMoved_.empty(); }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  struct TimedCall {
    Ref<Object> owner;
    const MethodInfo* target = nullptr;  // resolved when the call is scheduled; null for an action
    double rate = -1;                    // < 0: once
    std::function<void()> action;
  };
  struct RoutineEntry {
    RoutineId id;
    Ref<Component> owner;
    Routine::Handle handle;
    double due;
    bool realtime;
    int64_t notBeforeFrame;
    uint64_t seq;
  };

  void AddModule(ModuleSlot slot, std::type_index type, std::unique_ptr<WorldModule> module);
  void RunModules(FramePhase phase, float dt);
  void Register(GameObject& object);
  void RegisterComponent(Component& c);
  void QueueStart(Component& c);
  static bool Runs(const Component* c);
  void RunPendingStarts();
  void RunTimers();
  void RunRoutines();
  void ResumeRoutine(size_t index);
  void FlushDestroys();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  void Compact();
  void StopRoutinesInTree(const GameObject& root);

  Clock clock_;
  double fixedAccumulator_ = 0;
  std::unique_ptr<RandomStream> random_;
  std::unique_ptr<RandomStream> presentationRandom_;

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null slots until Compact
  uint32_t nextSerial_ = 1;
  std::vector<Ref<Component>> components_;            // creation order
  uint64_t nextComponentOrder_ = 1;
  std::vector<Ref<Component>> guiListeners_;          // creation order
  uint64_t hierarchyGeneration_ = 0;
  // The components each update loop calls, those whose type overrides its hook; creation order.
  std::vector<Ref<Component>> fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Object>> destroyQueue_;
  bool needsCompact_ = false;
  size_t deadSlots_ = 0;  // objects and components freed since the last sweep

  std::map<std::pair<double, uint64_t>, TimedCall> timers_;
  uint64_t timerSeq_ = 0;

  std::vector<RoutineEntry> routines_;
  RoutineId nextRoutineId_ = 1;
  RoutineId runningRoutine_ = 0;
  bool runningRoutineStopped_ = false;

  std::array<std::unique_ptr<WorldModule>, kModuleSlots> modules_;
  std::array<std::type_index, kModuleSlots> moduleTypes_;
  std::vector<std::unique_ptr<WorldModule>> retiredModules_;
  std::unordered_map<std::type_index, std::unique_ptr<WorldModule>> stateModules_;
  std::unordered_set<std::string> onceKeys_;
  bool shuttingDown_ = false;

  bool followMoves_ = false;
  uint64_t movedGeneration_ = 1;
  uint64_t transformClock_ = 0;
  std::vector<Ref<Transform>> moved_;
  uint64_t watchedGeneration_ = 1;
  std::vector<Ref<Transform>> watchedMoved_;
};

}  // namespace engine
