// Canvas groups.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// Group settings are found on demand by walking from an object towards the root; nothing is cached
// per object. The three static queries share that walk, and each passes a visitor that folds in
// one setting. Setters and enable hooks bump the UI generation, so a stored hover hit is tested
// again.
void CanvasGroup::Reflect(Reflector<CanvasGroup>& r) {
  r.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  if (blocksRaycasts_ == value) return;
  blocksRaycasts_ = value;
  MarkUiChanged(world());
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (ignoreParentGroups_ == value) return;
  ignoreParentGroups_ = value;
  MarkUiChanged(world());
}

void CanvasGroup::OnEnable() { MarkUiChanged(world()); }
void CanvasGroup::OnDisable() { MarkUiChanged(world()); }

namespace {
// Visits the enabled groups from `object` upwards until one ignores its parents; `visit` returns
// false to stop.
template <class F>
void Chain(const GameObject& object, F&& visit) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // The visitor runs first, so a group that ignores its parents still counts itself.
      if (!visit(*g) || g->ignoreParentGroups()) return;
    }
  }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool ok = true;
  // The assignment's value is returned, so the first group that refuses ends the walk.
  Chain(object, [&](const CanvasGroup& g) { return ok = g.interactable; });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool ok = true;
  Chain(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts(); });
  return ok;
}

float CanvasGroup::Alpha(const GameObject& object) {
  float a = 1;
  Chain(object, [&](const CanvasGroup& g) {
    // Alphas 0.5 here and 0.5 above give 0.25, or 0.5 if the lower group ignores its parents.
    a *= math::Clamp01(g.alpha);
    return true;
  });
  return a;
}

}  // namespace engine
