// The army battle controller.
#include "game/battle/GameController.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderModule.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/FormationButtonsVisuals.h"
#include "game/battle/GameModel.h"
#include "game/battle/GameUI.h"
#include "game/battle/Manager.h"
#include "game/battle/PinchZoom.h"
#include "game/battle/UnitsRegistry.h"
#include "game/campaign/NotificationRelay.h"
#include "game/presentation/GameSounds.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/InterstitialIntegration.h"

namespace game {

using engine::Time;

void GameController::Reflect(engine::Reflector<GameController>& r) {
  // The current step is held as a pointer to a member function, and these names are what identify
  // it to reflection. A new step needs its own entry here.
  engine::StepNames<GameController>::Name("IdleStep", &GameController::IdleStep);
  engine::StepNames<GameController>::Name("GoldDisplayStep", &GameController::GoldDisplayStep);
  engine::StepNames<GameController>::Name("VictoryCheckStep", &GameController::VictoryCheckStep);
  r.Live("currentStep_", &GameController::currentStep_)
      .Live("checkTimer_", &GameController::checkTimer_)
      .Live("forcedWin_", &GameController::forcedWin_)
      .Live("enemySeen_", &GameController::enemySeen_);
  // The delayed calls in this class pass method names as strings, so a name registered here has to
  // match the string given to Invoke or InvokeRepeating.
  r.Field("_inertia", &GameController::_inertia)
      .Field("_moveCamera", &GameController::_moveCamera)
      .Field("_camera360", &GameController::_camera360)
      .Field("_cameraCoolView", &GameController::_cameraCoolView)
      .Field("_cameraCoolView2", &GameController::_cameraCoolView2)
      .Method("OnBattlePlay", &GameController::OnBattlePlay)
      .Method("OnButtonPause", &GameController::OnButtonPause)
      .Method("OnButtonResume", &GameController::OnButtonResume)
      .Method("OnButtonReload", &GameController::OnButtonReload)
      .Method("OnRestart", &GameController::OnRestart)
      .Method("OnButtonWin", &GameController::OnButtonWin)
      .Method("OnPressCoolViewButton", &GameController::OnPressCoolViewButton)
      .Method("ClearPlayerCharacters", &GameController::ClearPlayerCharacters)
      .Method("PlayVictorySound", &GameController::PlayVictorySound)
      .Method("SetVictoryUI", &GameController::SetVictoryUI)
      .Method("SetYouLostUI", &GameController::SetYouLostUI)
      .Method("ReloadLevel", &GameController::ReloadLevel)
      .Method("StartAttack", &GameController::StartAttack)
      .Method("EnableCoolViewButton", &GameController::EnableCoolViewButton)
      .Method("PruneDestroyedUnits", &GameController::PruneDestroyedUnits);
}

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
// The result may be null in a scene without a HUD, so callers test it before use.
GameUI* Hud() { return GameUI::Instance.Get(); }
}  // namespace

GameController::Step GameController::step() const {
  // The step is read back from the function pointer, so there is no second state to keep in
  // agreement; a pointer not listed here reads as Idle.
  if (currentStep_ == &GameController::GoldDisplayStep) return Step::GoldDisplay;
  if (currentStep_ == &GameController::VictoryCheckStep) return Step::VictoryCheck;
  return Step::Idle;
}

// Prepares the process-wide state for a new battle and leaves the controller in the gold display
// until play is pressed. Asking for the colour selection scene does not return early, so the rest
// of the setup runs in that case too.
void GameController::Start() {
  SetActive(_camera360, false);
  // Cyan is the model's colour before any choice: the first battle of a process goes through
  // the colour selection, which passes straight back here once a colour is stored.
  if (GameModel::uiPanelColor == engine::Color::Cyan()) engine::SceneManager::LoadScene(kColorSelectScene);
  // The session is opened first, so the level's events are sent inside it.
  AnalyticsLog::Init();
  if (!appStartLogged) {
    AnalyticsLog::LogEvent("Start App");
    appStartLogged = true;
  }
  AnalyticsLog::LogEvent("Start Level");
  Instance = this;
  // The time scale is global: a pause leaves it at 0 and a won battle at the battle's own speed,
  // so each start returns it to 1.
  Time::SetTimeScale(1);
  // A castle battle lost or won earlier in the process must not end this one.
  Manager::gameOver = false;
  Manager::victory = false;
  // The model is reset before the scene start is announced, so listeners to that event see the new
  // battle's state and not the last one's.
  GameModel::ResetBattleState();
  UnitsRegistry::Init();
  currentStep_ = &GameController::GoldDisplayStep;
  GameModel::RaiseBattleSceneStarted();
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  // The victory check asks whether the troop lists are empty, not whether their entries still
  // point to a unit. An entry left behind by a destroyed unit would hold back the result until it
  // is pruned.
  InvokeRepeating("PruneDestroyedUnits", kPruneFirst, kPruneInterval);
}

// Exactly one step runs per frame; a step that changes currentStep_ takes effect from the next
// frame.
void GameController::Update() { (this->*currentStep_)(); }

void GameController::GoldDisplayStep() {
  if (GameUI* hud = Hud()) hud->UpdateGold();
}

int GameController::ArmyLevel(int storedLevel) {
  if (storedLevel <= 23) return storedLevel;
  // Stored levels up to 23 use their own army. Above that each candidate gets a draw in turn: with
  // even draws, 25 comes up half the time, 26 a quarter, 27 an eighth, 28 a sixteenth, and 24
  // takes the remaining sixteenth.
  for (int candidate : {25, 26, 27, 28})
    if (engine::Random::Value() > 0.5f) return candidate;
  return 24;
}

void GameController::SetCameraControls(bool enabled) {
  if (Inertia* i = _inertia.Get()) i->SetEnabled(enabled);
  if (MoveCamera* m = _moveCamera.Get()) m->SetEnabled(enabled);
}

void GameController::OnBattlePlay() {
  // A refused play changes nothing: the battle stays unstarted and the placing goes on.
  if (GameModel::PlayerTroops.empty()) {
    NotificationRelay::ShowNotification("Varndel", "Please add some units first! :)", "Okey!");
    return;
  }
  if (PinchZoom* zoom = PinchZoom::Instance.Get()) zoom->SetEnabled(true);
  if (GameUI* hud = Hud()) hud->SetBlackLoadingTemp();
  GameModel::battleStarted = true;
  Time::SetTimeScale(GameModel::battleTimeScale);

  const int level = ArmyLevel(GameModel::GetLevel());
  const std::string armyPath = kEnemyArmyPrefix + std::to_string(level);
  if (auto army = engine::Resources::Load<engine::Template>(armyPath))
    engine::Instantiate(*army, engine::Vector3(100, 0, 0), engine::math::Identity());
  else
    engine::Debug::LogError("GameController: no enemy army '" + armyPath + "'");

  if (GameUI* hud = Hud()) hud->SetBattleUI();
  if (FormationButtonsVisuals* slots = FormationButtonsVisuals::Instance.Get()) slots->HideButtons();
  // Spawn points create their units through delayed calls after the army is instantiated, so an
  // attack order given right here would go out before those units exist.
  Invoke("StartAttack", kAttackDelay);
  SetCameraControls(true);
  checkTimer_ = 0;
  // The flag is taken afresh for each battle. It may still be false here, as spawn points register
  // their units later; VictoryCheckStep then raises it.
  enemySeen_ = !GameModel::enemyTroops.empty();
  currentStep_ = &GameController::VictoryCheckStep;
  if (GameSounds* sounds = GameSounds::Instance.Get()) sounds->BattleStartSound(1.5f);
}

void GameController::StartAttack() {
  GameModel::OrderPlayerAttack();
  GameModel::OrderEnemyAttack();
}

void GameController::VictoryCheckStep() {
  // The army's units take the field within a frame or two of play; watching every frame, none
  // can come and go unseen between two checks.
  if (!GameModel::enemyTroops.empty()) enemySeen_ = true;
  // A check falls on the first frame where the sum exceeds kCheckInterval. The excess is dropped,
  // so the next interval counts from 0 again.
  checkTimer_ += Time::deltaTime();
  if (!(checkTimer_ > kCheckInterval)) return;
  checkTimer_ = 0;
  // Victory first: with both lists empty at one check the battle is won, unless the enemy never
  // fielded anyone, which is no victory at all.
  if (forcedWin_) {
    // The forced win is tested before the lists, so it holds even with enemies standing or the
    // player's own troops gone.
    SetVictory();
  } else if (GameModel::enemyTroops.empty() && !enemySeen_) {
    SetNoEnemy();
  } else if (GameModel::enemyTroops.empty()) {
    SetVictory();
  } else if (GameModel::PlayerTroops.empty()) {
    // Reached only while enemies remain, so a loss means the player's list alone is empty.
    SetYouLost();
  }
}

void GameController::SetVictory() {
  if (engine::GameObject* cam = _camera360.Get()) {
    cam->SetActive(true);
    // The camera goes to the first troop whose reference is still live; if there is none, it is
    // shown where it already stands.
    for (const auto& troop : GameModel::PlayerTroops)
      if (engine::Transform* t = troop.Get()) {
        cam->transform().SetPosition(t->position());
        break;
      }
  }
  // Raised before the level goes up, so a listener that reads the level here gets the one just
  // won.
  GameModel::RaiseBattleWon();
  Invoke("PlayVictorySound", 1);
  Invoke("SetVictoryUI", 2);
  Invoke("ReloadLevel", 5);
  InterstitialIntegration::AllowShowInterstitial = true;
  // Stored now and not at the reload 5 s later, so leaving or restarting in between still keeps
  // the win.
  GameModel::SetLevel(GameModel::GetLevel() + 1);
  // Without the idle step the next check would find the enemy list still empty and raise the level
  // a second time.
  currentStep_ = &GameController::IdleStep;
}

// The level is left alone, so the reload brings the same one back. The lost screen comes at 2 s
// and the reload at 2.5 s, which leaves it half a second.
void GameController::SetYouLost() {
  Time::SetTimeScale(1);
  InterstitialIntegration::AllowShowInterstitial = true;
  Invoke("SetYouLostUI", 2);
  Invoke("ReloadLevel", 2.5f);
  GameModel::RaiseBattleLost();
  currentStep_ = &GameController::IdleStep;
}

void GameController::SetNoEnemy() {
  // A fault of the army data, not of the player: the level stays, the battle starts over.
  engine::Debug::LogError("GameController: the enemy army of level " + std::to_string(GameModel::GetLevel()) +
                          " fielded no unit; the battle counts neither as won nor as lost");
  // No result screen is scheduled and the interstitial flag is not touched; only the reload
  // follows.
  Time::SetTimeScale(1);
  Invoke("ReloadLevel", 2.5f);
  GameModel::RaiseBattleVoid();
  currentStep_ = &GameController::IdleStep;
}

void GameController::PlayVictorySound() {
  if (GameSounds* sounds = GameSounds::Instance.Get()) sounds->PlayVictorySound();
}

void GameController::SetVictoryUI() {
  PlayVictorySound();
  if (GameUI* hud = Hud()) hud->SetVictoryUI();
}

void GameController::SetYouLostUI() {
  if (GameUI* hud = Hud()) hud->SetYouLostUI();
}

void GameController::ReloadLevel() {
  if (engine::GameObject* music = world().Find("Music")) music->transform().SetParent(nullptr);
  // The unit buttons listen to this event; its listeners are dropped before the scene that holds
  // them is replaced.
  if (CharacterManager* army = CharacterManager::Instance.Get()) army->UnitSelectAction.Clear();
  engine::SceneManager::LoadScene(kSceneName);
}

void GameController::OnButtonPause() {
  Time::SetTimeScale(0);
  SetCameraControls(false);
  if (GameUI* hud = Hud()) hud->SetPausedUI();
}

void GameController::OnButtonResume() {
  // Returns to the battle's speed, the one OnBattlePlay set, and not to 1. The battle HUD is shown
  // whatever was on screen before the pause.
  Time::SetTimeScale(GameModel::battleTimeScale);
  SetCameraControls(true);
  if (GameUI* hud = Hud()) hud->SetBattleUI();
}

void GameController::OnButtonReload() { engine::SceneManager::LoadScene(kLoadingScene); }

void GameController::OnRestart() {
  if (GameUI* hud = Hud()) hud->SetBlackOverlay();
  ReloadLevel();
}

// Only sets a flag, which VictoryCheckStep reads at its next check. Pressed before play, it waits
// until the battle has started.
void GameController::OnButtonWin() { forcedWin_ = true; }

void GameController::OnPressCoolViewButton() {
  // Disabled first and enabled again by the delayed call at the end, which is scheduled whichever
  // view is chosen.
  if (GameUI* hud = Hud()) hud->DisableCoolViewButton();
  // Only living troops are candidates, so the view never lands on a unit that just died.
  std::vector<engine::Transform*> living;
  for (const auto& troop : GameModel::PlayerTroops)
    if (engine::Transform* t = troop.Get()) living.push_back(t);
  engine::GameObject* closeCam = _cameraCoolView.Get();
  if (engine::Random::Value() > 0.5f && living.size() >= 2 && closeCam) {
    // Both ends of the range count, so five living troops give an index from 0 to 3. The test for
    // two or more keeps the upper end from going below 0; with exactly two, the first is taken.
    engine::Transform* pick = living[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(living.size()) - 2))];
    closeCam->transform().SetPosition(pick->position());
    closeCam->transform().SetRotation(pick->rotation());
    closeCam->SetActive(true);
  } else {
    // The second view also stands in when fewer than two troops live or the close camera is
    // missing.
    SetActive(_cameraCoolView2, true);
  }
  Invoke("EnableCoolViewButton", static_cast<float>(engine::Random::Range(kCoolViewMinDelay, kCoolViewMaxDelay)));
}

void GameController::EnableCoolViewButton() {
  if (GameUI* hud = Hud()) hud->EnableCoolViewButton();
}

// A member of its own because the repeating call finds its target by name on this component.
void GameController::PruneDestroyedUnits() { GameModel::PruneDestroyedUnits(); }

void GameController::ClearPlayerCharacters() {
  // Walking from the back keeps the indexes still to come valid while entries are erased.
  for (size_t i = GameModel::PlayerTroops.size(); i-- > 0;) {
    // A copy, since erasing destroys the list's own entry. The troop leaves the list before its
    // object is destroyed, so the list does not offer a unit on its way out.
    engine::Ref<engine::Transform> troop = GameModel::PlayerTroops[i];
    GameModel::PlayerTroops.erase(GameModel::PlayerTroops.begin() + static_cast<std::ptrdiff_t>(i));
    if (engine::Transform* t = troop.Get()) world().Destroy(&t->gameObject());
  }
  if (FormationButtonsVisuals* slots = FormationButtonsVisuals::Instance.Get()) slots->RestartButtons();
  GameModel::ComputeStartGold();
  engine::Debug::Log(" GameModel.PlayerTroops = " + std::to_string(GameModel::PlayerTroops.size()));
}

}  // namespace game
