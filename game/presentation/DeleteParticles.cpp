// Timed deletion of effects.
#include "game/presentation/DeleteParticles.h"

#include "engine/core/World.h"

namespace game {

// Schedules the deletion once, at start, so changing lifetime after that does not move it.
void DeleteParticles::Reflect(engine::Reflector<DeleteParticles>& r) { r.Field("lifetime", &DeleteParticles::lifetime); }

void DeleteParticles::Start() { world().Destroy(&gameObject(), lifetime); }

}  // namespace game
