// Shared pieces of the random decorators.
#include "game/presentation/RandomDecoration.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

// Decorator components use these helpers to draw from one stream, their world's, so the order in
// which they start decides which values each gets. AddRandomChild and RandomPush both advance it,
// and an early return before a draw leaves it untouched.
engine::RandomStream& Draws(const engine::Component& decorator) { return decorator.world().random(); }

engine::GameObject* AddRandomChild(const engine::Component& owner,
                                   const std::vector<engine::AssetRef<engine::Template>>& templates, float scale) {
  if (templates.empty()) return nullptr;
  const auto& chosen = templates[static_cast<size_t>(Draws(owner).Index(static_cast<int>(templates.size())))];
  // The draw is already spent here, so a missing template changes nothing for later draws.
  std::shared_ptr<const engine::Template> t = chosen.Get();
  if (!t) {
    engine::Debug::LogOnce("randomchild:" + chosen.path(),
                           "'" + owner.name() + "': no template at '" + chosen.path() + "'");
    return nullptr;
  }
  engine::GameObject* o = engine::Instantiate(*t, owner.transform().position(), engine::math::Identity());
  if (!o) return nullptr;
  o->transform().SetParent(&owner.transform(), true);
  o->transform().SetLocalScale(o->transform().localScale() * scale);
  // An identity local rotation, set once the parent is known, gives the child its owner's turn.
  o->transform().SetLocalRotation(engine::math::Identity());
  return o;
}

engine::Vector3 RandomPush(engine::RandomStream& random, int max) {
  // No range to draw from (and no negation of the least int).
  if (max <= 0) return engine::Vector3(0);
  // With max 3 each component is one of -3, -2, -1, 0, 1 or 2.
  const float x = static_cast<float>(random.RangeExclusive(-max, max));
  const float y = static_cast<float>(random.RangeExclusive(-max, max));
  const float z = static_cast<float>(random.RangeExclusive(-max, max));
  return {x, y, z};
}

}  // namespace game
