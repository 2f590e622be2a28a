// Tail jump cooldown.
#include "game/presentation/EnemyTailMain.h"

#include "engine/core/Time.h"

namespace game {

// Advances the one clock that the tail pieces read, and that a jumping piece sets to zero.
void EnemyTailMain::Reflect(engine::Reflector<EnemyTailMain>& r) { r.Field("LastTailTime", &EnemyTailMain::LastTailTime); }

void EnemyTailMain::Update() { LastTailTime += engine::Time::deltaTime(); }

}  // namespace game
