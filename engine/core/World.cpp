/*
 * Runs a world's life: it creates and destroys objects, and each Step drives components, modules,
 * timed calls and routines in one fixed order. Creation puts components into per-hook lists, which
 * Step walks while skipping dead or inactive entries. Destroy requests wait in a queue that is
 * flushed near the end of the frame, leaving empty slots for Compact to sweep. Callbacks may
 * create, destroy, cancel or stop things at nearly every point, so the code takes batches, holds
 * Refs and looks entries up again after a call. Callbacks reach their own world through
 * runningWorld, which CurrentScope sets and restores.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {

namespace {
// Worlds alive, in creation order; the last one answers Current() when none is running.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}
// Set and restored by CurrentScope alone; null means that TryCurrent falls back to the newest live
// world.
World* runningWorld = nullptr;

std::array<std::type_index, kModuleSlots> NoModules() {
  // type_index has no default constructor, so every slot must be spelled out and the list must
  // grow with kModuleSlots. void matches no module type, so FindModule reports an unfilled slot as
  // absent.
  std::array<std::type_index, kModuleSlots> types{typeid(void), typeid(void), typeid(void), typeid(void), typeid(void),
                                                  typeid(void), typeid(void), typeid(void), typeid(void)};
  return types;
}
}  // namespace

// One seed fixes both streams. The XOR with a nonzero constant gives the presentation stream a
// different seed from the game's, so the two do not start alike.
World::World(uint64_t seed)
    : random_(std::make_unique<SeededRandom>(seed)),
      presentationRandom_(std::make_unique<SeededRandom>(seed ^ 0x9e3779b97f4a7c15ULL)),
      moduleTypes_(NoModules()) {
  // A battle's statics start fresh with the first world; a second world alive beside it (a host
  // and a client in one test) shares them and must not wipe the running one's.
  if (LiveWorlds().empty()) ResetWorldStatics();
  LiveWorlds().push_back(this);
}

World::~World() {
  // Destroy callbacks and module shutdown below must see this world through the facades, even when
  // another world is newer.
  CurrentScope running(*this);
  shuttingDown_ = true;
  for (auto& m : modules_)
    if (m) m->Shutdown();
  for (auto& [type, m] : stateModules_) m->Shutdown();
  // Tear down every object with its callbacks, roots last created first.
  std::vector<Ref<GameObject>> rootRefs;
  // Held as Refs because a destroy callback may destroy another root before its turn; that Ref
  // then reads null and is skipped.
  for (GameObject* r : roots()) rootRefs.emplace_back(r);
  for (auto it = rootRefs.rbegin(); it != rootRefs.rend(); ++it)
    if (GameObject* o = it->Get()) DestroyNow(*o);
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  timers_.clear();
  // Objects that callbacks created during the teardown are not in rootRefs, so they go here. The
  // modules in slots are released afterwards, so destroy callbacks could still reach them.
  objects_.clear();
  for (auto& m : modules_) m.reset();
  stateModules_.clear();
  std::erase(LiveWorlds(), this);
  // No handle or flag of this world's battle outlives it.
  if (LiveWorlds().empty()) ResetWorldStatics();
}

World::CurrentScope::CurrentScope(World& world) : previous_(runningWorld) { runningWorld = &world; }
// A world destroyed inside its own scope leaves no running world behind.
World::CurrentScope::~CurrentScope() {
  // The outer world may have been destroyed while this scope was open, so its pointer is restored
  // only if it is still listed as alive.
  runningWorld = previous_ && std::find(LiveWorlds().begin(), LiveWorlds().end(), previous_) != LiveWorlds().end()
                     ? previous_
                     : nullptr;
}

World& World::Current() {
  World* w = TryCurrent();
  assert(w && "no world exists");
  return *w;
}

World* World::TryCurrent() {
  if (runningWorld) return runningWorld;
  return LiveWorlds().empty() ? nullptr : LiveWorlds().back();
}

// A transform already watched keeps its mark, so watching it twice does not forget that its move
// was noted in this generation. The generation starts at 1, which leaves 0 free to mean unwatched.
void World::WatchMoves(Transform& t) {
  // Any mark but 0 and the current generation: the next move is noted.
  if (t.watchedMark_ == 0) t.watchedMark_ = ~uint64_t{0};
}

// Replaces both stream objects, also ones installed through SetRandom or SetPresentationRandom.
// References taken earlier from random() or presentationRandom() dangle afterwards.
void World::Seed(uint64_t seed) {
  random_ = std::make_unique<SeededRandom>(seed);
  presentationRandom_ = std::make_unique<SeededRandom>(seed ^ 0x9e3779b97f4a7c15ULL);
}

void World::AddModule(ModuleSlot slot, std::type_index type, std::unique_ptr<WorldModule> module) {
  const auto i = static_cast<size_t>(slot);
  if (modules_[i]) {
    // A programming error; the first module stays alive, since callers may still hold it.
    Debug::LogError("World: two module types claim slot " + std::to_string(i));
    // Once retired, the module gets no more turns, since RunModules reads modules_ alone, and
    // FindModule no longer returns it.
    retiredModules_.push_back(std::move(modules_[i]));
  }
  moduleTypes_[i] = type;
  modules_[i] = std::move(module);
}

// A hook may create a module (a scene load enables a component that asks for its module); slots
// never move, so the walk reads them afresh at each turn.
void World::RunModules(FramePhase phase, float dt) {
  // The table's order decides who goes first within a phase. A slot without an entry for this
  // phase is not called, and an empty slot is passed over.
  for (const FrameTurn& turn : kFrameOrder) {
    if (turn.phase != phase) continue;
    WorldModule* m = modules_[static_cast<size_t>(turn.slot)].get();
    if (!m) continue;
    switch (phase) {
      case FramePhase::Begin: m->FrameBegin(); break;
      case FramePhase::Fixed: m->FixedStep(dt); break;
      case FramePhase::Advance: m->Advance(dt); break;
      case FramePhase::Gui: m->Gui(); break;
      case FramePhase::End: m->FrameEnd(); break;
    }
  }
}

// ---- objects -----------------------------------------------------------------------------------

GameObject* World::CreateObjectDeferred(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this));
  GameObject* go = owned.get();
  go->name = std::move(name);
  // Hides the object from Find and the tag searches until FinishCreation clears the flag.
  go->constructing_ = true;
  // Must equal the object's position in objects_, because DestroyNow frees the object through this
  // index. Compact renumbers it after closing gaps.
  go->worldIndex_ = objects_.size();
  go->serial_ = nextSerial_++;
  objects_.push_back(std::move(owned));
  auto t = std::make_unique<Transform>();
  go->transform_ = t.get();
  go->Attach(std::move(t), TypeRegistry::Instance().Find(typeid(Transform)));
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
    // A child made under an inactive parent starts out inactive in the hierarchy, so
    // FinishCreation runs no activation for it.
    go->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
  }
  return go;
}

void World::FinishCreation(GameObject& root) {
  CurrentScope running(*this);
  // The flag is cleared over the whole tree before any activation runs, so a callback on the root
  // can already find its descendants by name or tag.
  root.Walk(true, [](const GameObject& o) {
    const_cast<GameObject&>(o).constructing_ = false;
    return true;
  });
  if (root.activeInHierarchy()) root.RunActivation(true);
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
  GameObject* go = CreateObjectDeferred(std::move(name), parent);
  FinishCreation(*go);
  return go;
}

// Each list is appended to here and swept by Compact without reordering, so all of them stay in
// creation order, which is also the call order in Step.
void World::RegisterComponent(Component& c) {
  c.creationOrder_ = nextComponentOrder_++;
  components_.emplace_back(&c);
  if (c.Listens(Hook::Gui)) guiListeners_.emplace_back(&c);
  // A type the registry does not know may override anything: it goes in every loop.
  auto runs = [&c](Hook hook) { return !c.typeInfo() || c.Listens(hook); };
  if (runs(Hook::FixedUpdate)) fixedUpdaters_.emplace_back(&c);
  if (runs(Hook::Update)) updaters_.emplace_back(&c);
  if (runs(Hook::LateUpdate)) lateUpdaters_.emplace_back(&c);
}

// Step runs pending starts ahead of its update loops, and Runs demands started_, so a component
// queued during Update gets Start next frame, before its first Update.
void World::QueueStart(Component& c) { pendingStart_.emplace_back(&c); }

void World::Destroy(GameObject* object, float delay) {
  if (!object) return;
  if (delay > 0) {
    Ref<GameObject> ref(object);
    // The object owns its own timed action, so the entry is dropped if the object dies first.
    // Destroy(o, 2) called at time 5 fires in the first frame whose scaled clock reaches 7; the
    // object then joins the queue and goes at that frame's flush. destroyRequested_ stays false
    // meanwhile, so an earlier Destroy without delay still takes effect.
    AddTimedAction(Ref<Object>(object), delay, [this, ref] { Destroy(ref.Get()); });
    return;
  }
  if (object->destroyRequested_) return;
  object->destroyRequested_ = true;
  destroyQueue_.emplace_back(object);
}

void World::Destroy(Component* component, float delay) {
  if (!component) return;
  // Tree walks and DestroyNow dereference an object's transform_ without a null check, so it has
  // to live as long as the object. Testing before the delay logs the error at the request.
  if (dynamic_cast<Transform*>(component)) {
    Debug::LogError("Destroy: a transform cannot be destroyed on its own; destroy its object");
    return;
  }
  if (delay > 0) {
    Ref<Component> ref(component);
    AddTimedAction(Ref<Object>(component), delay, [this, ref] { Destroy(ref.Get()); });
    return;
  }
  if (component->destroyRequested_) return;
  component->destroyRequested_ = true;
  destroyQueue_.emplace_back(component);
}

// The closing sweep waits until dead slots reach an eighth of the component list: with 800
// entries, 100 dead ones trigger Compact and 99 do not.
void World::FlushDestroys() {
  // Destroy callbacks may ask for more destroys: keep going until the queue stays empty.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> batch;
    // Callbacks append to destroyQueue_, which would invalidate a loop running over it, so the
    // loop works on a swapped-out batch.
    batch.swap(destroyQueue_);
    for (const auto& ref : batch) {
      Object* o = ref.Get();
      // Gone already, for instance because its parent was destroyed earlier in the batch.
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) DestroyNow(*go);
      else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(*c);
    }
  }
  // The lists skip dead slots wherever they are walked, so they are swept only once a good part
  // of them is dead, not at every frame in which anything died.
  if (needsCompact_ && deadSlots_ * 8 >= components_.size()) Compact();
}

// Callable outside a frame, so it opens its own scope for the callbacks, and it sweeps at once
// instead of waiting for the threshold in FlushDestroys.
void World::DestroyImmediate(GameObject* object) {
  CurrentScope running(*this);
  if (!object) return;
  DestroyNow(*object);
  Compact();
}

// Works in this order: deactivate, OnDestroy over the tree, unlink from the parent, free.
// Callbacks run while the whole tree still exists; the memory goes only after the last of them.
void World::DestroyNow(GameObject& object) {
  Ref<GameObject> self(&object);
  if (object.activeInHierarchy() && !object.constructing_) object.RunDeactivation();
  else StopRoutinesInTree(object);
  // Destroy callbacks, parents before children. Collect first: callbacks may re-parent.
  std::vector<Ref<Component>> awoken;
  object.Walk(true, [&](const GameObject& o) {
    for (const auto& c : o.components_)
      if (c->awoken_) awoken.emplace_back(c.get());
    return true;
  });
  for (const auto& r : awoken)
    if (Component* c = r.Get()) c->OnDestroy();
  // A callback may itself have destroyed this object; everything below would then touch freed
  // memory.
  if (!self) return;
  StopRoutinesInTree(object);  // a destroy callback may have started one
  // Without this the parent's children_ would keep a pointer to a freed transform.
  if (Transform* p = object.transform_->parent_) {
    auto& s = p->children_;
    s.erase(std::remove(s.begin(), s.end(), object.transform_), s.end());
    object.transform_->parent_ = nullptr;
  }
  // Free the subtree, deepest first.
  std::vector<GameObject*> tree;
  // Walked anew rather than reusing the first walk, since callbacks may have moved objects into or
  // out of the tree.
  object.Walk(true, [&](const GameObject& o) {
    tree.push_back(const_cast<GameObject*>(&o));
    return true;
  });
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* go = *it;
    go->transform_->children_.clear();
    // One for the object's slot plus one per component: an object with three components adds 4.
    deadSlots_ += 1 + go->components_.size();
    // Empties the slot without erasing it, so the worldIndex_ of every other object stays right
    // until Compact.
    objects_[go->worldIndex_].reset();
  }
  needsCompact_ = true;
}

void World::DestroyComponentNow(Component& c) {
  GameObject& go = c.gameObject();
  if (c.enableCalled_) {
    // Cleared before the callback, so code run from OnDisable already sees the component as
    // disabled.
    c.enableCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  // After the callbacks, which may start a routine, and before the erase below frees the
  // component, because stopping matches entries by owner and lowers the owner's count.
  if (c.routineCount_ > 0) StopRoutines(c);
  auto& list = go.components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &c) {
      list.erase(it);
      break;
    }
  }
  ++deadSlots_;
  needsCompact_ = true;
}

void World::Compact() {
  objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
  // Closing the gaps shifted later objects down; a stale index would make DestroyNow free the
  // wrong object.
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
  for (auto* list : {&components_, &guiListeners_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
    list->erase(std::remove_if(list->begin(), list->end(), [](const Ref<Component>& r) { return !r; }), list->end());
  needsCompact_ = false;
  deadSlots_ = 0;
}

// Only roots are tested: a child follows its root whatever its own keep_ says. The doomed are
// collected first because destroy callbacks may add to objects_ during the walk.
void World::UnloadSceneObjects() {
  std::vector<Ref<GameObject>> doomed;
  for (const auto& o : objects_)
    if (o && !o->transform().parent() && !o->keep_) doomed.emplace_back(o.get());
  for (const auto& r : doomed)
    if (GameObject* o = r.Get()) DestroyNow(*o);
  Compact();
}

// Counts live slots, since objects_.size() includes those emptied since the last Compact.
size_t World::objectCount() const {
  size_t n = 0;
  for (const auto& o : objects_)
    if (o) ++n;
  return n;
}

GameObject* World::FindBySerial(uint32_t serial) const {
  for (const auto& o : objects_)
    if (o && o->serial_ == serial) return o.get();
  return nullptr;
}

// With several matches the earliest created wins. Inactive objects and ones still being built are
// passed over.
GameObject* World::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o && !o->constructing_ && o->name == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  if (tag == "Untagged") return nullptr;
  for (const auto& o : objects_)
    if (o && !o->constructing_ && o->tag == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  if (tag == "Untagged") return out;
  for (const auto& o : objects_)
    if (o && !o->constructing_ && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o && !o->transform().parent()) out.push_back(o.get());
  return out;
}

// ---- the frame ---------------------------------------------------------------------------------

// Whether the update loops call `c`: started, enabled, on an object active in the hierarchy (read
// from the object's kept flag, without a call per component).
inline bool World::Runs(const Component* c) {
  // Tested right before each call, so a component disabled or destroyed by an earlier one in the
  // same loop is skipped. A dead Ref arrives here as null.
  return c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_;
}

void World::Step(float dt) {
  CurrentScope running(*this);
  Clock& c = clock_;
  // A long stall counts as maximumDeltaTime at most, which also bounds the fixed steps it can
  // cause; a negative dt counts as 0.
  dt = std::clamp(dt, 0.f, c.maximumDeltaTime);
  c.unscaledDeltaTime = dt;
  c.unscaledTime += dt;
  c.deltaTime = dt * c.timeScale;
  c.time += c.deltaTime;
  ++c.frameCount;

  // 1. network receive, input
  RunModules(FramePhase::Begin, dt);
  // 2. starts
  RunPendingStarts();
  // 3. fixed steps
  fixedAccumulator_ += c.deltaTime;
  const float frameDelta = c.deltaTime;
  // With a fixed step of 0.02 and an empty accumulator, a scaled frame of 0.05 runs two steps and
  // carries 0.01 over. The small tolerance keeps rounding from putting off a step that is due. A
  // fixedDeltaTime of 0 runs none.
  while (c.fixedDeltaTime > 0 && fixedAccumulator_ >= c.fixedDeltaTime * (1 - 1e-6)) {
    fixedAccumulator_ -= c.fixedDeltaTime;
    c.fixedTime += c.fixedDeltaTime;
    c.inFixedStep = true;
    // Code in a fixed step that reads Time::deltaTime gets the step's length; the frame's own
    // value is put back after each step.
    c.deltaTime = c.fixedDeltaTime;
    // The count is taken first, so components added by a callback wait for the next pass. Indexing
    // is used because such additions may reallocate the vector.
    const size_t n = fixedUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* comp = fixedUpdaters_[i].Get();
      if (Runs(comp)) comp->FixedUpdate();
    }
    RunModules(FramePhase::Fixed, c.fixedDeltaTime);
    c.inFixedStep = false;
    c.deltaTime = frameDelta;
  }
  // 4. timed calls, then routines
  RunTimers();
  RunRoutines();
  // 5. update
  {
    const size_t n = updaters_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* comp = updaters_[i].Get();
      if (Runs(comp)) comp->Update();
    }
  }
  // 6. animation, navigation, particles, audio
  RunModules(FramePhase::Advance, c.deltaTime);
  // 7. late update, GUI
  {
    const size_t n = lateUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* comp = lateUpdaters_[i].Get();
      if (Runs(comp)) comp->LateUpdate();
    }
  }
  RunModules(FramePhase::Gui, 0);
  // 8. destroys, scene load, network send
  FlushDestroys();
  RunModules(FramePhase::End, 0);
}

// Runs whole frames, so it may overshoot: at the default frame time 0.02 seconds takes two steps.
// The tolerance avoids an extra frame caused by rounding.
void World::RunFor(float seconds) {
  double elapsed = 0;
  while (elapsed + 1e-9 < seconds) {
    Step(frameTime);
    elapsed += frameTime;
  }
}

bool World::RunUntil(const std::function<bool()>& done, float maxSeconds) {
  double elapsed = 0;
  // Asked before the first step and again after the last one, so a condition already met costs no
  // frame and one met on the final step still counts.
  while (!done()) {
    if (elapsed >= maxSeconds) return false;
    Step(frameTime);
    elapsed += frameTime;
  }
  return true;
}

void World::RunPendingStarts() {
  std::vector<Ref<Component>> batch;
  batch.swap(pendingStart_);
  for (const auto& ref : batch) {
    Component* c = ref.Get();
    // A component inactive at this moment leaves the queue unstarted; it needs another QueueStart
    // to get its Start.
    if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
    // Set before the call, so a component queued twice starts once.
    c->started_ = true;
    c->Start();
  }
}

// ---- timed calls -------------------------------------------------------------------------------

bool World::AddTimedCall(Component& owner, std::string_view method, double delay, double rate) {
  const TypeInfo* type = owner.typeInfo();
  const MethodInfo* m = type ? type->Method(MethodIdOf(method)) : nullptr;
  if (!m || m->arity != 0) {
    const std::string who = "'" + owner.name() + "' (" + (type ? type->name : std::string("an unregistered type")) + ")";
    Debug::LogError("Invoke: " + who + (m ? " method '" + std::string(method) + "' takes an argument"
                                          : " has no method '" + std::string(method) + "' callable by name") +
                    "; nothing is scheduled");
    return false;
  }
  TimedCall call;
  call.owner = Ref<Object>(&owner);
  call.target = m;
  call.rate = rate;
  // The key is the absolute due time on the scaled clock, then a sequence number, so calls due
  // together run in the order they were scheduled: (10.5, 7) before (10.5, 8). A negative delay
  // counts as 0.
  timers_.emplace(std::make_pair(clock_.time + std::max(0.0, delay), timerSeq_++), std::move(call));
  return true;
}

// rate keeps its default of -1, so an action runs once. Cancelling and querying by method name
// pass over actions, so a delayed destroy survives them.
void World::AddTimedAction(Ref<Object> owner, double delay, std::function<void()> action) {
  TimedCall call;
  call.owner = owner;
  call.action = std::move(action);
  timers_.emplace(std::make_pair(clock_.time + std::max(0.0, delay), timerSeq_++), std::move(call));
}

void World::CancelTimedCalls(const Component& owner, std::string_view method, bool all) {
  const Ref<Object> ref(const_cast<Component*>(&owner));
  const MethodId id = all ? kNoMethod : MethodIdOf(method);
  if (!all && id == kNoMethod) return;  // no call of that name can be pending
  for (auto it = timers_.begin(); it != timers_.end();) {
    const TimedCall& t = it->second;
    if (!t.action && t.owner == ref && (all || t.target->id == id)) it = timers_.erase(it);
    else ++it;
  }
}

// A one-shot call has left the queue before it runs, so asking from inside it finds nothing; a
// repeating call still finds itself.
bool World::HasTimedCall(const Component& owner, std::string_view method, bool any) const {
  const Ref<Object> ref(const_cast<Component*>(&owner));
  const MethodId id = any ? kNoMethod : MethodIdOf(method);
  if (!any && id == kNoMethod) return false;
  for (const auto& [key, t] : timers_)
    if (!t.action && t.owner == ref && (any || t.target->id == id)) return true;
  return false;
}

void World::RunTimers() {
  const double now = clock_.time;
  while (!timers_.empty()) {
    // The earliest entry is read afresh each turn, so a call that a callback schedules for a time
    // already reached runs in this same pass.
    auto it = timers_.begin();
    if (it->first.first > now + 1e-9) break;
    const auto key = it->first;
    TimedCall& call = it->second;
    Object* owner = call.owner.Get();
    if (!owner) {
      timers_.erase(it);
      continue;
    }
    if (call.rate < 0) {
      // Moved out and erased before it runs, so a cancel from inside cannot destroy the call under
      // way.
      TimedCall once = std::move(call);
      timers_.erase(it);
      if (once.action) once.action();
      else once.target->call(*static_cast<Component*>(owner), {});
      continue;
    }
    // Repeating: the entry stays queued while it runs, so a cancel from inside it sticks.
    call.target->call(*static_cast<Component*>(owner), {});
    // Looked up by key because the callback may have cancelled it, which leaves the iterator and
    // the reference dangling.
    auto again = timers_.find(key);
    if (again == timers_.end()) continue;
    TimedCall next = std::move(again->second);
    timers_.erase(again);
    // A rate of 0 fires once a frame rather than forever.
    const double due = next.rate > 0 ? key.first + next.rate : now + 1e-6;
    // The next time counts from the due time, not from now, so repeats do not drift and missed
    // ones catch up: at rate 0.1, due 1.0 and clock 1.25, it fires for 1.0, 1.1 and 1.2, then
    // waits for 1.3.
    timers_.emplace(std::make_pair(due, timerSeq_++), std::move(next));
  }
}

// ---- routines ----------------------------------------------------------------------------------

RoutineId World::StartRoutine(Component& owner, Routine routine) {
  // The world owns the coroutine frame from here on, so each way out must destroy it or store it
  // in routines_.
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  if (!owner.gameObject().activeInHierarchy()) {
    Debug::LogWarning("StartRoutine: '" + owner.gameObject().name + "' is inactive; the routine does not run");
    h.destroy();
    return 0;
  }
  RoutineEntry e{nextRoutineId_++, Ref<Component>(&owner), h, 0, false, 0, 0};
  routines_.push_back(e);
  ++owner.routineCount_;
  // Runs the routine up to its first suspension before returning, so it may already be finished
  // when the caller gets its id. The zeros in the entry are overwritten when it suspends.
  ResumeRoutine(routines_.size() - 1);
  return e.id;
}

void World::ResumeRoutine(size_t index) {
  RoutineEntry& e = routines_[index];
  const RoutineId id = e.id;
  Routine::Handle h = e.handle;
  h.promise().waiting = false;
  // A routine may start another, which resumes inside it; the outer one's id and stop flag are put
  // back afterwards.
  const RoutineId outer = runningRoutine_;
  const bool outerStopped = runningRoutineStopped_;
  runningRoutine_ = id;
  runningRoutineStopped_ = false;
  h.resume();
  const bool stopped = runningRoutineStopped_;
  runningRoutine_ = outer;
  runningRoutineStopped_ = outerStopped;
  // The vector may have grown while the routine ran: find the entry again.
  auto it = std::find_if(routines_.begin(), routines_.end(), [id](const RoutineEntry& r) { return r.id == id; });
  if (it == routines_.end()) return;
  // A stop asked for from inside waits until here, because a coroutine frame may be destroyed only
  // while suspended.
  if (stopped || h.done()) {
    if (Component* c = it->owner.Get()) --c->routineCount_;
    h.destroy();
    routines_.erase(it);
    return;
  }
  const RoutineWait w = h.promise().wait;
  it->realtime = w.realtime;
  it->due = (w.realtime ? clock_.unscaledTime : clock_.time) + w.seconds;
  // Even a wait of 0 seconds lasts until the next frame: a routine that suspends in frame 10
  // resumes in frame 11 at the earliest, also when it started before that frame's RunRoutines.
  it->notBeforeFrame = clock_.frameCount + 1;
  it->seq = timerSeq_++;
}

void World::RunRoutines() {
  struct Ready {
    double due;
    uint64_t seq;
    RoutineId id;
  };
  // Resuming may add or erase entries in routines_, so the due ones are noted by id and each is
  // looked up again at its turn.
  std::vector<Ready> ready;
  for (const auto& r : routines_) {
    if (!r.handle || r.notBeforeFrame > clock_.frameCount) continue;
    const double now = r.realtime ? clock_.unscaledTime : clock_.time;
    if (r.due <= now + 1e-9) ready.push_back({r.due, r.seq, r.id});
  }
  std::sort(ready.begin(), ready.end(),
            [](const Ready& a, const Ready& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (const Ready& r : ready) {
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](const RoutineEntry& e) { return e.id == r.id; });
    if (it == routines_.end()) continue;  // stopped by an earlier one
    // The owner is gone, so there is no routineCount_ left to lower.
    if (!it->owner) {
      it->handle.destroy();
      routines_.erase(it);
      continue;
    }
    ResumeRoutine(static_cast<size_t>(it - routines_.begin()));
  }
}

void World::StopRoutine(RoutineId id) {
  // 0 is what StartRoutine returns for a routine that did not run, and also the value of
  // runningRoutine_ when none is running, so it must not reach the comparison below.
  if (id == 0) return;
  if (id == runningRoutine_) {
    runningRoutineStopped_ = true;  // freed once it suspends
    return;
  }
  auto it = std::find_if(routines_.begin(), routines_.end(), [id](const RoutineEntry& e) { return e.id == id; });
  if (it == routines_.end()) return;
  if (Component* c = it->owner.Get()) --c->routineCount_;
  it->handle.destroy();
  routines_.erase(it);
}

void World::StopRoutines(const Component& owner) {
  if (owner.routineCount_ <= 0) return;
  // StopRoutine erases from routines_, so the ids are gathered before any is stopped.
  std::vector<RoutineId> ids;
  for (const auto& r : routines_)
    if (r.owner.Get() == &owner) ids.push_back(r.id);
  for (RoutineId id : ids) StopRoutine(id);
}

void World::StopRoutinesInTree(const GameObject& root) {
  root.Walk(true, [this](const GameObject& o) {
    for (const auto& c : o.components_)
      if (c->routineCount_ > 0) StopRoutines(*c);
    return true;
  });
}

// ---- Time facade -------------------------------------------------------------------------------

float Time::time() { return static_cast<float>(World::Current().clock().time); }
float Time::deltaTime() { return World::Current().clock().deltaTime; }
float Time::unscaledDeltaTime() { return World::Current().clock().unscaledDeltaTime; }
float Time::unscaledTime() { return static_cast<float>(World::Current().clock().unscaledTime); }
float Time::timeScale() { return World::Current().clock().timeScale; }
// Read at the start of Step, so a change made during a frame takes effect in the next one. A scale
// of 0 halts scaled time and fixed steps while unscaled time goes on; negative values become 0.
void Time::SetTimeScale(float scale) { World::Current().clock().timeScale = std::max(0.f, scale); }
float Time::fixedDeltaTime() { return World::Current().clock().fixedDeltaTime; }
float Time::timeSinceLevelLoad() {
  const Clock& c = World::Current().clock();
  // Subtracted as doubles before narrowing, so a short time since loading stays precise late in a
  // long session.
  return static_cast<float>(c.time - c.levelLoadTime);
}
int64_t Time::frameCount() { return World::Current().clock().frameCount; }
// Sums the clamped frame times given to Step, the same value as unscaledTime, rather than reading
// a wall clock.
float Time::realtimeSinceStartup() { return static_cast<float>(World::Current().clock().unscaledTime); }

}  // namespace engine
