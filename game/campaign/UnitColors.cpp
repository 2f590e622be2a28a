// Army colours on a unit.
#include "game/campaign/UnitColors.h"

#include "engine/core/Log.h"
#include "game/battle/GameModel.h"
#include "game/campaign/ColorSelectController.h"
#include "game/presentation/MaterialsSettings.h"

namespace game {

void UnitColors::Reflect(engine::Reflector<UnitColors>& r) {
  r.Field("IsEnemy", &UnitColors::IsEnemy)
      .Field("_renderers", &UnitColors::_renderers)
      .Field("_lazerSwordSpriteRenderers", &UnitColors::_lazerSwordSpriteRenderers)
      .Field("_troopRenderers", &UnitColors::_troopRenderers)
      .Method("ApplyColor", &UnitColors::ApplyColor);
}

void UnitColors::OnEnable() {
  ColorSelectController::AddColorSelectedListener(engine::EventHandler::Of(this, &UnitColors::ApplyColor));
}

void UnitColors::OnDisable() {
  ColorSelectController::RemoveColorSelectedListener(engine::EventHandler::Of(this, &UnitColors::ApplyColor));
}

// The short delay moves the work out of Start, so ApplyColor reads IsEnemy, the colours and the
// MaterialsSettings instance as they stand a moment after creation.
void UnitColors::Start() { Invoke("ApplyColor", 0.01f); }

void UnitColors::ApplyColor() {
  const int playerColor = GameModel::GetPlayerColor();
  // An enemy unit also hears the player's pick, but it just takes the enemy colour again.
  const int color = IsEnemy ? GameModel::enemyColor : playerColor;
  engine::Debug::Log("GameModel.PlayerColor = " + std::to_string(playerColor));
  const MaterialsSettings* tables = MaterialsSettings::Instance.Get();
  if (!tables) {
    // Many units can get here, so the message is keyed to appear once. The unit stays subscribed,
    // and a later colour pick tries the tables again.
    engine::Debug::LogOnce("UnitColors.noTables", "UnitColors: no colour tables in the scene, units keep their look");
    return;
  }
  // A colour the tables do not cover leaves that part as it is.
  if (const auto* m = MaterialsSettings::At(tables->Materials, color); m && *m)
    for (const auto& ref : _renderers)
      if (engine::Renderer* r = ref.Get()) r->SetSharedMaterial(m->Get());
  // Each table is looked up separately, so a colour missing from one of them still dresses the
  // other parts.
  if (const std::string* sprite = MaterialsSettings::At(tables->LightSaberSprites, color))
    for (const auto& ref : _lazerSwordSpriteRenderers)
      if (engine::SpriteRenderer* r = ref.Get()) r->sprite = *sprite;
  // The second test skips an entry that exists but holds no material, so the troop markers keep
  // the one they have.
  if (const auto* m = MaterialsSettings::At(tables->TroopMaterials, color); m && *m)
    for (const auto& ref : _troopRenderers)
      if (engine::Renderer* r = ref.Get()) r->SetSharedMaterial(m->Get());
}

}  // namespace game
