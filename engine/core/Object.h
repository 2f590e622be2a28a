// Every scene object and component is an Object with a slot in one process-wide handle table.
// Ref<T> is the weak handle that everybody but the owner keeps: a slot index and a generation,
// so it reads as missing once the object is gone, and a recycled slot is never mistaken for it.
#pragma once

#include <cstdint>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t handleIndex() const { return index_; }
  uint32_t handleGeneration() const { return generation_; }
  /// Unique for the life of the process; never reused.
  uint64_t instanceId() const { return instanceId_; }

 private:
  uint32_t index_;
  uint32_t generation_;
  uint64_t instanceId_;
};

/// The table behind every Ref. Single-threaded, like the rest of the engine.
class Handles {
 public:
  static Object* Lookup(uint32_t index, uint32_t generation) {
    if (index == 0 || index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.generation == generation ? s.object : nullptr;
  }
  static size_t LiveCount();

 private:
  friend class Object;
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
  };
  // Slot 0 is the empty handle, put in with the first object. Empty, the table needs no
  // initializer to run, so objects made while other files' statics start find it ready.
  static inline std::vector<Slot> slots_;
  static void Acquire(Object* o, uint32_t& index, uint32_t& generation);
  static void Release(uint32_t index);
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {  // NOLINT: a pointer converts to its handle on purpose
    if (object) {
      index_ = object->handleIndex();
      generation_ = object->handleGeneration();
    }
  }
  Ref(T& object) : Ref(&object) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& other) : index_(other.rawIndex()), generation_(other.rawGeneration()) {}

  /// The object, or nullptr once it is destroyed (or was never set).
  T* Get() const { return static_cast<T*>(Handles::Lookup(index_, generation_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }

  /// True when the handle is empty or its object is gone.
  friend bool operator==(const Ref& r, std::nullptr_t) { return r.Get() == nullptr; }
  /// Identity: the same slot and generation, alive or not.
  friend bool operator==(const Ref& a, const Ref& b) {
    return a.index_ == b.index_ && a.generation_ == b.generation_;
  }
  friend bool operator==(const Ref& a, const T* b) { return a == Ref(const_cast<T*>(b)); }

  /// The same object viewed as another type, or an empty handle if it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  uint32_t rawIndex() const { return index_; }
  uint32_t rawGeneration() const { return generation_; }
  void Reset() { index_ = generation_ = 0; }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

struct RefHash {
  template <class T>
  size_t operator()(const Ref<T>& r) const {
    return std::hash<uint64_t>()((uint64_t(r.rawIndex()) << 32) | r.rawGeneration());
  }
};

/// Removes the first entry equal to `item`; returns whether one was there.
template <class T>
bool RemoveFirst(std::vector<Ref<T>>& list, const Ref<T>& item) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == item) {
      list.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace engine
