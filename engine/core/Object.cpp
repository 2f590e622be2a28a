/*
 * Gives each Object a table slot on construction and takes it back on destruction. Freed slots
 * form a list linked through nextFree, and the last one freed is reused first. Release raises the
 * slot's generation, so handles to the old object stop matching before the slot is reused.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
uint64_t nextInstanceId = 1;
// 0 marks the end of the free list, as slot 0 never holds an object.
uint32_t freeHead = 0;
size_t liveCount = 0;
}  // namespace

void Handles::Acquire(Object* o, uint32_t& index, uint32_t& generation) {
  auto& slots = slots_;
  if (slots.empty()) slots.emplace_back();
  if (freeHead != 0) {
    index = freeHead;
    freeHead = slots[index].nextFree;
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].object = o;
  generation = slots[index].generation;
  ++liveCount;
}

void Handles::Release(uint32_t index) {
  auto& slots = slots_;
  Slot& s = slots[index];
  s.object = nullptr;
  // Generation 0 is never handed out, so an empty Ref can never match a slot.
  if (++s.generation == 0) s.generation = 1;
  s.nextFree = freeHead;
  freeHead = index;
  --liveCount;
}

size_t Handles::LiveCount() { return liveCount; }

Object::Object() : instanceId_(nextInstanceId++) { Handles::Acquire(this, index_, generation_); }

Object::~Object() { Handles::Release(index_); }

}  // namespace engine
