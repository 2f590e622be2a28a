// The base of everything drawn: an enabled flag (the component's), its materials and sorting.
// `sharedMaterial` is the asset (shared by every renderer using it); `material` is this renderer's
// own copy, made on first use, so changing it changes only this renderer.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  bool castShadows = true;
  bool receiveShadows = true;
  int sortingOrder = 0;  ///< higher draws later (on top) within a sorting layer

  /// Material of slot 0 as loaded or assigned; null when there is none.
  std::shared_ptr<const Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<const Material> m);
  std::vector<std::shared_ptr<const Material>> sharedMaterials() const;
  void SetSharedMaterials(std::vector<std::shared_ptr<const Material>> list);

  /// This renderer's own instance of slot 0 (a copy of the shared one, or a default material).
  Material* material();
  /// Makes an instance from `m` for slot 0.
  void SetMaterial(const Material& m);
  /// Instances of every slot (at least one).
  std::vector<Material*> materials();
  int materialCount() const;
  /// Whether slot `i` is this renderer's own instance rather than the shared asset.
  bool HasInstance(int i = 0) const;

  /// Whether the renderer would be drawn: enabled on an active object.
  bool visible() const { return isActiveAndEnabled(); }

  static void Reflect(Reflector<Renderer>& r);

 private:
  struct Slot {
    std::shared_ptr<const Material> shared;
    std::shared_ptr<Material> instance;
  };
  void ResolveAuthored() const;
  Material* InstanceOf(size_t i);

  std::vector<AssetRef<Material>> _materials;  // authored by path
  mutable std::vector<Slot> slots_;
  mutable bool resolved_ = false;
};

}  // namespace engine
