/*
 * Works as a per-frame loop plus one message. Update counts the player objects: with exactly two
 * it advances the battle timer, re-sums the castles and redraws the bars, and with any other
 * number it freezes the clock. When a side falls, the host's call reaches RpcEndBattle, which
 * finds the local player's manager through the main camera and hands over to endBattle for the
 * wording and ShowResult for the panel. ShowResult sets `battleEnded` in the shared state, and
 * that flag stops the timer, blocks a second result and starts the fade after which the host
 * stops.
 */
#include "game/network/GameManagerMultiplayer.h"

#include <cmath>
#include <cstdio>

#include "engine/assets/SceneManager.h"
#include "engine/core/World.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/NetworkModule.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/battle/Castle.h"
#include "game/network/CharacterManagerMultiplayer.h"
#include "game/network/NetworkMessages.h"

namespace game {

using engine::GameObject;

namespace {

const engine::Color kDefeatColor{0.9f, 0.2f, 0.2f, 0.95f};
const engine::Color kVictoryColor{0, 0.7f, 0.8f, 0.95f};

template <class T>
engine::Ref<T> FindComponent(engine::World& w, const char* name) {
  GameObject* o = w.Find(name);
  return o ? engine::Ref<T>(o->GetComponent<T>()) : engine::Ref<T>();
}

// Cuts towards zero rather than rounding, so 99.9 reads "99" and a side with 0.4 left reads "0"
// although it still counts as standing.
std::string Whole(float v) { return std::to_string(static_cast<long long>(std::trunc(v))); }

// The maxima are 0 until Update has taken them, and the guard turns that into an empty bar instead
// of a division by zero. Afterwards 150 of 600 gives 0.25.
float Ratio(float value, float max) { return max > 0 ? value / max : 0; }

// Zero belongs to neither half, so an object exactly on the centre line matches nothing, not even
// another one at zero.
bool SameHalf(float a, float b) { return (a < 0 && b < 0) || (a > 0 && b > 0); }

engine::CanvasGroup* GroupOf(const engine::Ref<GameObject>& o) {
  return o ? o->GetComponent<engine::CanvasGroup>() : nullptr;
}

int PlayerObjectCount(const engine::World& w) {
  return static_cast<int>(w.FindObjectsOfType<GameManagerMultiplayer>().size());
}

}  // namespace

// Puts the side's tag on the direct children, leaving out the camera. SumCastleStrengths, the
// remote copy's choice of side in Start and the check for the maxima all search by these tags, so
// a side has no strength until this has run. Flags are matched by position instead: those on the
// same half of the x axis take the side's colour.
void GameManagerMultiplayer::TakeSide(bool player1) {
  const char* castleTag = player1 ? "Player 1 castle" : "Player 2 castle";
  for (engine::Transform* child : transform().children())
    if (!child->gameObject().GetComponent<engine::Camera>() && child->gameObject().name != "Camera")
      child->gameObject().tag = castleTag;
  const float ownX = transform().position().x;
  for (GameObject* flag : world().FindGameObjectsWithTag("Flag")) {
    if (!SameHalf(flag->transform().position().x, ownX)) continue;
    if (auto* r = flag->GetComponentInChildren<engine::SkinnedMeshRenderer>(true))
      if (auto* m = r->material()) m->SetColor(player1 ? engine::Color::Red() : engine::Color::Blue());
  }
}

void GameManagerMultiplayer::Start() {
  // Players on the negative half are turned by 180 degrees, the others keep zero rotation.
  transform().SetLocalEulerAngles(transform().position().x < 0 ? engine::Vector3(0, 180, 0) : engine::Vector3(0));
  if (!isLocalPlayer()) {
    // A remote copy takes whichever side is free. On the host the local player already holds the
    // player 1 tag, so the newcomer becomes player 2; on the joining machine nobody holds it, so
    // the host's object becomes player 1. This relies on the local player's own tags being set by
    // OnStartLocalPlayer, not here.
    TakeSide(world().FindWithTag("Player 1 castle") == nullptr);
    return;
  }
  engine::World& w = world();
  leftCastleStrengthText = FindComponent<engine::Text>(w, "Left castle strength text");
  rightCastleStrengthText = FindComponent<engine::Text>(w, "Right castle strength text");
  leftCastleStrengthBar = FindComponent<engine::Image>(w, "Left castle strength bar");
  rightCastleStrengthBar = FindComponent<engine::Image>(w, "Right castle strength bar");
  NetworkBattleState& s = state();
  s.connectionPanel = w.Find("Connection");
  battleResult = w.Find("Battle result");
  resultTitle = FindComponent<engine::Text>(w, "result title");
  durationText = FindComponent<engine::Text>(w, "duration");
  killedEnemiesText = FindComponent<engine::Text>(w, "killed enemies");
  killedAlliesText = FindComponent<engine::Text>(w, "killed allies");
  if (GameObject* panel = battleResult.Get()) panel->SetActive(false);
  // The fade starts from the alpha the panel really has. Without a canvas group the value stays at
  // its default and still counts down, so the panel is hidden after the same delay.
  if (auto* g = GroupOf(s.connectionPanel)) connectionPanelAlpha = g->alpha;
  // A flag left at true would make endBattle return at once and keep the timer in Update standing
  // still.
  s.battleEnded = false;
  s.outcome = {};
  SumCastleStrengths();
}

void GameManagerMultiplayer::OnStartLocalPlayer() {
  // The count includes this object. The first player sees 1 and takes side 1 as host; the second
  // sees 2, provided the host's object already exists on this machine.
  const bool joining = PlayerObjectCount(world()) == 2;
  TakeSide(!joining);
  if (!joining)
    if (auto* army = GetComponent<CharacterManagerMultiplayer>()) army->host = true;
  if (GameObject* c = cam.Get()) c->SetActive(true);
}

// Rebuilds both totals from zero on each call. Tagged children without a Castle are skipped, and a
// castle at or below zero adds nothing, so overkill can't eat into the rest: 100 and -5 give 100,
// not 95.
void GameManagerMultiplayer::SumCastleStrengths() {
  player1CastleStrength = player2CastleStrength = 0;
  for (GameObject* o : world().FindGameObjectsWithTag("Player 2 castle"))
    if (auto* c = o->GetComponent<Castle>(); c && c->lives > 0) player2CastleStrength += c->lives;
  for (GameObject* o : world().FindGameObjectsWithTag("Player 1 castle"))
    if (auto* c = o->GetComponent<Castle>(); c && c->lives > 0) player1CastleStrength += c->lives;
}

// The local side is drawn on the left on both machines, so the numbers swap with `isHost` while
// the colours stay tied to the side: player 1 red, player 2 blue, as on the flags in TakeSide.
void GameManagerMultiplayer::ShowStrengths(bool isHost) {
  const float own = isHost ? player1CastleStrength : player2CastleStrength;
  const float other = isHost ? player2CastleStrength : player1CastleStrength;
  const float ownMax = isHost ? player1MaxStrength : player2MaxStrength;
  const float otherMax = isHost ? player2MaxStrength : player1MaxStrength;
  if (auto* t = leftCastleStrengthText.Get()) t->text = Whole(own);
  if (auto* t = rightCastleStrengthText.Get()) t->text = Whole(other);
  if (auto* b = leftCastleStrengthBar.Get()) {
    b->SetFillAmount(Ratio(own, ownMax));
    b->color = isHost ? engine::Color::Red() : engine::Color::Blue();
  }
  if (auto* b = rightCastleStrengthBar.Get()) {
    b->SetFillAmount(Ratio(other, otherMax));
    b->color = isHost ? engine::Color::Blue() : engine::Color::Red();
  }
}

void GameManagerMultiplayer::Update() {
  // Both player objects exist on each machine. A remote copy running on from here would drive the
  // shared clock, the panel fade and the stop a second time.
  if (!isLocalPlayer()) return;
  engine::Clock& clock = world().clock();
  const float dt = clock.deltaTime;
  auto* army = GetComponent<CharacterManagerMultiplayer>();
  const bool isHost = army && army->host;
  NetworkBattleState& s = state();
  if (PlayerObjectCount(world()) == 2) {
    // Tells a player who left from one who has yet to arrive; the branch for a missing player
    // needs the difference.
    sawBothPlayers_ = true;
    if (!s.battleEnded) battleTime += dt;
    GameObject* panel = s.connectionPanel.Get();
    // True for a single frame: the flag blocks it during the fade, and the inactive panel blocks
    // it afterwards. Time, held at 0 while waiting, starts running here.
    if (panel && panel->activeSelf() && !fadingConnectionPanel) {
      clock.timeScale = 1;
      fadingConnectionPanel = true;
      if (auto* manager = engine::NetworkManager::singleton()) manager->showGUI = false;
    }
    if (fadingConnectionPanel && connectionPanelAlpha > 0) {
      // May step below zero, for example from 0.01 to -0.006. The branch below then hides the
      // panel on the next frame.
      connectionPanelAlpha -= dt * fadespeed;
      if (auto* g = GroupOf(s.connectionPanel)) g->alpha = connectionPanelAlpha;
    } else if (connectionPanelAlpha <= 0) {
      fadingConnectionPanel = false;
      if (panel) panel->SetActive(false);
    }
    SumCastleStrengths();
    // Each bar's full length is its own side's strength, once both sides stand.
    if (!maximaTaken_ && world().FindWithTag("Player 1 castle") && world().FindWithTag("Player 2 castle")) {
      // Taken once, so later damage lowers just the current value: a side that began with 300 and
      // has 150 left shows half a bar. Taking it every frame would keep the bars full.
      maximaTaken_ = true;
      player1MaxStrength = player1CastleStrength;
      player2MaxStrength = player2CastleStrength;
    }
    ShowStrengths(isHost);
    // Repeated every frame while a side is down, until the host has stopped hosting.
    const engine::NetworkModule* n = net();
    // Repeats do no harm, since endBattle returns once `battleEnded` is set. The first message
    // handled therefore fixes the figures a player sees.
    if (isHost && n && n->serverActive() && (player1CastleStrength <= 0 || player2CastleStrength <= 0))
      CallRpcEndBattle(player1CastleStrength, player2CastleStrength, battleTime, army->player1kills, army->player2kills);
  } else {
    // Covers both waiting for the second player and being left alone.
    clock.timeScale = 0;
    // The other player left mid-battle: the battle is over here, rather than paused for good.
    if (sawBothPlayers_ && !s.battleEnded)
      ShowResult(kOpponentLeftTitle, nullptr, isHost ? army->player1kills : army ? army->player2kills : 0,
                 isHost ? army->player2kills : army ? army->player1kills : 0, battleTime);
  }
  // A presentation fade: it runs on real time, so it also finishes while the battle is paused.
  engine::CanvasGroup* result = GroupOf(battleResult);
  // The first branch runs until the panel is opaque, and the second follows on a later frame, so
  // the host goes on serving while its own result fades in. Without a canvas group there is
  // nothing to fade and the stop comes straight away.
  if (s.battleEnded && result && result->alpha < 1) {
    result->alpha = std::min(1.f, result->alpha + clock.unscaledDeltaTime * fadespeed);
  } else if (s.battleEnded && !stopped_) {
    // Set before StopHost so that the stop is requested once. A machine that isn't serving just
    // freezes its time.
    stopped_ = true;
    clock.timeScale = 0;
    if (engine::NetworkModule* n = net(); n && n->serverActive())
      if (auto* manager = engine::NetworkManager::singleton()) manager->StopHost();
  }
}

void GameManagerMultiplayer::ShowResult(const std::string& title, const engine::Color* color, int ownKills,
                                        int otherKills, float time) {
  // Cleared before the panel is activated, so that the fade in Update begins from invisible.
  if (auto* g = GroupOf(battleResult)) g->alpha = 0;
  // An empty title leaves the text and colour as they are, and a null colour keeps the image's
  // own, as happens when the opponent leaves.
  if (title.size()) {
    if (auto* t = resultTitle.Get()) t->text = title;
    if (color && battleResult)
      if (auto* image = battleResult->GetComponent<engine::Image>()) image->color = *color;
  }
  if (auto* t = killedEnemiesText.Get()) t->text = std::to_string(ownKills);
  if (auto* t = killedAlliesText.Get()) t->text = std::to_string(otherKills);
  char buf[32];
  // One decimal place: 83.46 becomes "83.5s".
  std::snprintf(buf, sizeof buf, "%.1fs", time);
  if (auto* t = durationText.Get()) t->text = buf;
  if (GameObject* panel = battleResult.Get()) panel->SetActive(true);
  NetworkBattleState& s = state();
  s.battleEnded = true;
  s.outcome.ended = true;
  // Read back from the widget, so the stored outcome matches what is on screen even when the title
  // passed in was empty.
  s.outcome.title = resultTitle ? resultTitle->text : title;
  s.outcome.opponentLeft = title == kOpponentLeftTitle;
  s.outcome.battleTime = time;
  engine::Debug::Log("Battle result: " + s.outcome.title + " after " + buf + ".");
}

// Turns the two strengths into this player's view. With p1 = 0 and p2 = 250 the host reads DEFEAT
// and the other player VICTORY. If both are 0, the defeat test comes first and both players read
// DEFEAT.
void GameManagerMultiplayer::endBattle(float p1, float p2, float time, int p1kills, int p2kills) {
  if (state().battleEnded || !isLocalPlayer()) return;
  auto* army = GetComponent<CharacterManagerMultiplayer>();
  const bool isHost = army && army->host;
  std::string title;
  const engine::Color* color = nullptr;
  if ((p1 <= 0 && isHost) || (p2 <= 0 && !isHost)) {
    title = "DEFEAT";
    color = &kDefeatColor;
  } else if ((p1 <= 0 && !isHost) || (p2 <= 0 && isHost)) {
    title = "VICTORY";
    color = &kVictoryColor;
  }
  NetworkBattleOutcome& outcome = state().outcome;
  // Stored in player 1 and player 2 order, the same on both machines; the swap to own and other is
  // made just for display in the call below.
  outcome.player1CastleStrength = p1;
  outcome.player2CastleStrength = p2;
  outcome.player1kills = p1kills;
  outcome.player2kills = p2kills;
  ShowResult(title, color, isHost ? p1kills : p2kills, isHost ? p2kills : p1kills, time);
}

// The message arrives on the copy of the object that sent it, which is a remote one on the second
// machine, where endBattle would ignore it. Climbing from the main camera to its topmost parent
// reaches the local player's object instead, as long as that camera sits beneath it. With no main
// camera the call is dropped, and a later repeat from the host can still get through.
void GameManagerMultiplayer::RpcEndBattle(float p1, float p2, float time, int p1kills, int p2kills) {
  engine::Camera* main = engine::Camera::main();
  if (!main) return;
  engine::Transform* root = &main->transform();
  while (root->parent()) root = root->parent();
  if (auto* manager = root->gameObject().GetComponent<GameManagerMultiplayer>())
    manager->endBattle(p1, p2, time, p1kills, p2kills);
}

void GameManagerMultiplayer::CallRpcEndBattle(float p1, float p2, float time, int p1kills, int p2kills) {
  // Argument order and types have to match the handler in RegisterMessages, hence the casts to a
  // fixed 32-bit width.
  CallRpc(*this, msg::RpcEndBattle, p1, p2, time, static_cast<int32_t>(p1kills), static_cast<int32_t>(p2kills));
}

void GameManagerMultiplayer::backToMenu() {
  // Update switched this off when both players had arrived, so it has to come back before the
  // scene is loaded again.
  if (auto* manager = engine::NetworkManager::singleton()) manager->showGUI = true;
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveSceneName());
}

void GameManagerMultiplayer::RegisterMessages() {
  using G = GameManagerMultiplayer;
  RegisterMessage<G>(msg::RpcEndBattle, [](G& g, float p1, float p2, float time, int32_t k1, int32_t k2) {
    g.RpcEndBattle(p1, p2, time, k1, k2);
  });
  engine::NetMessageRegistry::Instance().RegisterClassName(msg::kManager, 0);
}

void GameManagerMultiplayer::Reflect(engine::Reflector<GameManagerMultiplayer>& r) {
  // The strengths, the timer and the three one-time flags are listed as live state, because the
  // course of the match depends on them; widgets and the connection fade are presentation.
  r.Presentation("leftCastleStrengthText", &GameManagerMultiplayer::leftCastleStrengthText)
      .Presentation("rightCastleStrengthText", &GameManagerMultiplayer::rightCastleStrengthText)
      .Presentation("leftCastleStrengthBar", &GameManagerMultiplayer::leftCastleStrengthBar)
      .Presentation("rightCastleStrengthBar", &GameManagerMultiplayer::rightCastleStrengthBar)
      .Live("player1CastleStrength", &GameManagerMultiplayer::player1CastleStrength)
      .Live("player2CastleStrength", &GameManagerMultiplayer::player2CastleStrength)
      .Live("player1MaxStrength", &GameManagerMultiplayer::player1MaxStrength)
      .Live("player2MaxStrength", &GameManagerMultiplayer::player2MaxStrength)
      .Presentation("fadingConnectionPanel", &GameManagerMultiplayer::fadingConnectionPanel)
      .Presentation("connectionPanelAlpha", &GameManagerMultiplayer::connectionPanelAlpha)
      .Presentation("battleResult", &GameManagerMultiplayer::battleResult)
      .Presentation("resultTitle", &GameManagerMultiplayer::resultTitle)
      .Presentation("durationText", &GameManagerMultiplayer::durationText)
      .Presentation("killedEnemiesText", &GameManagerMultiplayer::killedEnemiesText)
      .Presentation("killedAlliesText", &GameManagerMultiplayer::killedAlliesText)
      .Live("battleTime", &GameManagerMultiplayer::battleTime)
      .Live("maximaTaken_", &GameManagerMultiplayer::maximaTaken_)
      .Live("sawBothPlayers_", &GameManagerMultiplayer::sawBothPlayers_)
      .Live("stopped_", &GameManagerMultiplayer::stopped_);
  r.Field("fadespeed", &GameManagerMultiplayer::fadespeed)
      .Field("cam", &GameManagerMultiplayer::cam)
      .Method("backToMenu", &GameManagerMultiplayer::backToMenu);
}

}  // namespace game
