// The networked player army on each player object: troop buttons, gold on a timer, deploys by
// tapping the ground, a bomb that charges and drops, the selection box and selection mode for
// move orders, and the kill list with both kill counts. The local copy handles input; the host's
// copy of the client's object keeps that player's gold and bomb charge and carries out the deploys
// and bombs the client asks for, after checking them.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/Troop.h"
#include "game/network/NetworkBattleState.h"

namespace game {

/// One deployable unit kind of the network battle, in button order.
using troop = Troop;

class CharacterManagerMultiplayer : public engine::NetworkBehaviour {
 public:
  // Template fields.
  std::string rectangleStyle;
  engine::AssetRef<engine::Template> newUnitEffect;
  std::string cursorTexture, cursorTexture1;
  bool highlightSelectedButton = true;
  engine::Color buttonHighlight{1, 1, 0, 1};
  engine::AssetRef<engine::Template> button;
  float bombLoadingSpeed = 0.05f;  ///< charge per second
  float BombRange = 20;
  engine::AssetRef<engine::Template> bombExplosion;
  engine::AssetRef<engine::Template> killLabel;
  bool ownHalfOnly = true;
  float maxGold = 100;
  float addGoldTime = 1;
  int addGold = 5;
  std::vector<troop> troops;
  float gold = 50;

  // Live state.
  engine::Vector2 selectionStart{0}, selectionEnd{0};
  bool drawSelectionBox = false, isDragging = false;
  std::vector<engine::Ref<engine::GameObject>> ownUnits;
  int selectedTroop = 0;
  float bombLoad = 0;
  bool placingBomb = false;
  bool host = false;
  int player1kills = 0, player2kills = 0;
  engine::Ref<engine::GameObject> goldWarning, characterButtons, characterSelectionButton, bombButton, deployWarning1,
      deployWarning2, killsList, bombLoadingBar;
  engine::Ref<engine::Image> goldBar;
  engine::Ref<engine::Text> goldText;
  engine::Ref<engine::Light> bombRangeIndicator;

  void Start() override;
  void Update() override;
  void OnGUI();

  void AddGold();
  void selectUnit(int index);
  void selectCharacters();
  void placeBomb();
  void OnBombButton() { placeBomb(); }
  void OnSelectionButton() { selectCharacters(); }
  void enemyUnitKilled(const std::string& tag, const std::string& unitType);

  // Message bodies.
  void CmdSpawnUnit(const engine::Vector3& position, int index);
  void CmdSpawnExplosion(const engine::Vector3& position);
  void RpcAddTags(engine::NetId unit, const std::string& tag, const std::string& attackTag,
                  const std::string& attackCastleTag, const engine::Color& color);
  void RpcEnemyUnitKilled(const std::string& tag, const std::string& unitType);

  void CallCmdSpawnUnit(const engine::Vector3& position, int index);
  void CallCmdSpawnExplosion(const engine::Vector3& position);
  void CallCmdEnemyUnitKilled(const std::string& tag, const std::string& unitType);
  void CallRpcAddTags(engine::NetId unit, const std::string& tag, const std::string& attackTag,
                      const std::string& attackCastleTag, const engine::Color& color);
  void CallRpcEnemyUnitKilled(const std::string& tag, const std::string& unitType);

  /// This machine's shared state: the move-order marker `target` and `selectionMode`.
  NetworkBattleState& state() const { return NetworkBattleState::Of(world()); }

  /// Whether the scene holds both players' objects.
  bool BothPlayersPresent() const;

  static void RegisterMessages();
  static void Reflect(engine::Reflector<CharacterManagerMultiplayer>& r);

 private:
  void CreateTroopButtons();
  /// Creates, spawns (owned by `owner`) and tags one unit, with the new-unit effect.
  void DeployUnit(const engine::Vector3& position, int index, engine::ConnectionId owner, bool player1);
  void Explode(const engine::Vector3& position, const std::string& victims);
  void ChargeBomb(float dt);
  void HandleInput();
  void ShowKillLabel(const std::string& unitType);
  engine::Routine ShowGoldWarning();
  engine::Routine ShowDeployWarning(int n);
  void SetCursor(const std::string& texture);
};

}  // namespace game
