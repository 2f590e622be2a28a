// Resumable routines on C++20 coroutines. A routine is started on a component and resumed by the
// world's timer: `co_await Wait(seconds)` waits in scaled time (0 resumes on the next frame),
// `co_await WaitRealtime(seconds)` in unscaled time. A routine stops when its object is deactivated
// or destroyed, and keeps running while only its component is disabled.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

struct RoutineWait {
  double seconds = 0;
  bool realtime = false;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    bool waiting = false;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = wait;
    h.promise().waiting = true;
  }
  void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled time; 0 waits for the next frame.
inline WaitAwaiter Wait(double seconds) { return {{seconds < 0 ? 0 : seconds, false}}; }
/// Waits `seconds` of unscaled time (a pause does not hold it).
inline WaitAwaiter WaitRealtime(double seconds) { return {{seconds < 0 ? 0 : seconds, true}}; }
inline WaitAwaiter NextFrame() { return Wait(0); }

}  // namespace engine
