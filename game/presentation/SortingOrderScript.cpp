// Sprite order by x position.
#include "game/presentation/SortingOrderScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

// Finds the object's sprite renderer at start and rewrites its order every frame from the base
// plus x. With base 10, x = 3.7 gives 13 and x = -3.7 gives 7.
void SortingOrderScript::Reflect(engine::Reflector<SortingOrderScript>& r) {
  r.Presentation("spriteRenderer", &SortingOrderScript::spriteRenderer);
  r.Field("sortingOrder", &SortingOrderScript::sortingOrder);
}

void SortingOrderScript::Start() { spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

void SortingOrderScript::Update() {
  if (engine::SpriteRenderer* sr = spriteRenderer.Get())
    sr->sortingOrder = sortingOrder + static_cast<int>(transform().position().x);  // truncates towards zero
}

}  // namespace game
