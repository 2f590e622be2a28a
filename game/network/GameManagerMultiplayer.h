// The network battle manager on each player object. On each machine the local player's copy runs
// the match: it assigns the sides, holds time until both players are present, fades out the
// connection panel, shows both castle groups' strength and the result. The host alone decides the
// end and tells both machines with RpcEndBattle.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/network/NetworkBattleState.h"

namespace game {

class GameManagerMultiplayer : public engine::NetworkBehaviour {
 public:
  static constexpr const char* kOpponentLeftTitle = "OPPONENT LEFT";

  float fadespeed = 1;  ///< per second, both fades
  engine::Ref<engine::GameObject> cam;

  engine::Ref<engine::Text> leftCastleStrengthText, rightCastleStrengthText;
  engine::Ref<engine::Image> leftCastleStrengthBar, rightCastleStrengthBar;
  float player1CastleStrength = 0, player2CastleStrength = 0;
  float player1MaxStrength = 0, player2MaxStrength = 0;
  bool fadingConnectionPanel = false;
  float connectionPanelAlpha = 1;
  engine::Ref<engine::GameObject> battleResult;
  engine::Ref<engine::Text> resultTitle, durationText, killedEnemiesText, killedAlliesText;
  float battleTime = 0;

  void Start() override;
  void OnStartLocalPlayer() override;
  void Update() override;

  void RpcEndBattle(float p1, float p2, float time, int p1kills, int p2kills);
  void CallRpcEndBattle(float p1, float p2, float time, int p1kills, int p2kills);
  void endBattle(float p1, float p2, float time, int p1kills, int p2kills);
  void backToMenu();

  /// Sums the lives of the standing castles of both groups.
  void SumCastleStrengths();

  /// This machine's shared battle state: `battleEnded`, the result shown, the connection panel.
  NetworkBattleState& state() const { return NetworkBattleState::Of(world()); }

  static void RegisterMessages();
  static void Reflect(engine::Reflector<GameManagerMultiplayer>& r);

 private:
  void TakeSide(bool player1);
  void ShowStrengths(bool isHost);
  void ShowResult(const std::string& title, const engine::Color* color, int ownKills, int otherKills, float time);
  bool maximaTaken_ = false;
  bool sawBothPlayers_ = false;
  bool stopped_ = false;
};

}  // namespace game
