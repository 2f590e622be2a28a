// Renderers: shared materials from assets, per-renderer instances on demand.
#include "engine/render/Renderer.h"

namespace engine {

// Manages material slots, each holding a shared asset and an optional private instance that takes
// precedence over it. Accessors first call ResolveAuthored to build slots from the authored paths,
// except SetSharedMaterials, which replaces them all. Asking for a mutable material goes through
// InstanceOf, which copies the shared one on first use.
void Renderer::Reflect(Reflector<Renderer>& r) {
  r.Field("_materials", &Renderer::_materials)
      .Field("castShadows", &Renderer::castShadows)
      .Field("receiveShadows", &Renderer::receiveShadows)
      .Field("sortingOrder", &Renderer::sortingOrder);
}

// Authored paths turn into slots on first use, so a renderer read from a template loads its
// materials only when something asks for them.
void Renderer::ResolveAuthored() const {
  if (resolved_) return;
  // Set even when there are no paths, so later changes to _materials are not picked up.
  resolved_ = true;
  if (!slots_.empty()) return;
  for (const auto& ref : _materials) slots_.push_back({ref.Get(), nullptr});
}

std::shared_ptr<const Material> Renderer::sharedMaterial() const {
  ResolveAuthored();
  if (slots_.empty()) return nullptr;
  return slots_[0].instance ? slots_[0].instance : slots_[0].shared;
}

// Dropping the instance makes the new asset show; a raw pointer obtained earlier from material()
// must not be used afterwards.
void Renderer::SetSharedMaterial(std::shared_ptr<const Material> m) {
  ResolveAuthored();
  if (slots_.empty()) slots_.emplace_back();
  slots_[0] = {std::move(m), nullptr};
}

std::vector<std::shared_ptr<const Material>> Renderer::sharedMaterials() const {
  ResolveAuthored();
  std::vector<std::shared_ptr<const Material>> out;
  for (const auto& s : slots_) out.push_back(s.instance ? s.instance : s.shared);
  return out;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<const Material>> list) {
  // Marked resolved so that the authored paths cannot refill the slots later, even after an empty
  // list.
  resolved_ = true;
  slots_.clear();
  for (auto& m : list) slots_.push_back({std::move(m), nullptr});
}

Material* Renderer::InstanceOf(size_t i) {
  Slot& s = slots_[i];
  if (!s.instance) {
    // Copying leaves the asset untouched for other renderers; a slot without an asset gets a
    // default material.
    s.instance = s.shared ? std::make_shared<Material>(*s.shared) : std::make_shared<Material>();
    s.instance->name += " (Instance)";
    s.instance->path.clear();
  }
  return s.instance.get();
}

Material* Renderer::material() {
  ResolveAuthored();
  if (slots_.empty()) slots_.emplace_back();
  return InstanceOf(0);
}

// The shared asset stays in the slot behind the instance. `m` is copied before the old instance is
// released, so it may be that very instance.
void Renderer::SetMaterial(const Material& m) {
  ResolveAuthored();
  if (slots_.empty()) slots_.emplace_back();
  slots_[0].instance = std::make_shared<Material>(m);
}

// Every slot gets an instance, so reading this list ends sharing for the whole renderer. The slots
// own the returned pointers.
std::vector<Material*> Renderer::materials() {
  ResolveAuthored();
  if (slots_.empty()) slots_.emplace_back();
  std::vector<Material*> out;
  for (size_t i = 0; i < slots_.size(); ++i) out.push_back(InstanceOf(i));
  return out;
}

int Renderer::materialCount() const {
  ResolveAuthored();
  return static_cast<int>(slots_.size());
}

bool Renderer::HasInstance(int i) const {
  ResolveAuthored();
  return i >= 0 && i < static_cast<int>(slots_.size()) && slots_[i].instance != nullptr;
}

}  // namespace engine
