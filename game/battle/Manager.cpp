// The castle battle manager.
#include "game/battle/Manager.h"

#include <cmath>

#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/battle/Castle.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/GameModel.h"
#include "game/battle/ResourceSpawner.h"
#include "game/battle/UnitsRegistry.h"
#include "game/presentation/GameSounds.h"
#include "game/units/SoldierCore.h"

namespace game {

using engine::GameObject;
using engine::Time;

// Runs a castle battle from setup to the scene that follows it. Start() spawns the pieces, finds
// the panels by name, takes the opening castle strengths as the maximums and ends in startGame().
// Update() then pays income, sums the strengths and settles the outcome before it touches the
// panels, so they act on this frame's result. The static gameOver and victory flags work both
// ways: raised from outside they ask for an outcome, and DecideOutcome() writes the settled one
// back. Leaving the scene goes through calls delayed by name.
void Manager::Reflect(engine::Reflector<Manager>& r) {
  r.Live("playerCastleStrength_", &Manager::playerCastleStrength_)
      .Live("enemyCastleStrength_", &Manager::enemyCastleStrength_)
      .Live("playerCastleMaxStrength_", &Manager::playerCastleMaxStrength_)
      .Live("enemyCastleMaxStrength_", &Manager::enemyCastleMaxStrength_)
      .Live("battleSeconds_", &Manager::battleSeconds_)
      .Live("goldDripTimer_", &Manager::goldDripTimer_)
      .Presentation("alpha_", &Manager::alpha_)
      .Presentation("fading_", &Manager::fading_)
      .Presentation("fadeFinished_", &Manager::fadeFinished_)
      .Live("victoryHandled_", &Manager::victoryHandled_)
      .Presentation("minimapShown_", &Manager::minimapShown_)
      .Live("goldEarned_", &Manager::goldEarned_)
      .Live("outcome_", &Manager::outcome_)
      .Live("characterPanel_", &Manager::characterPanel_)
      .Live("showHideUnits_", &Manager::showHideUnits_)
      .Live("showHideMinimap_", &Manager::showHideMinimap_)
      .Live("unitsLabel_", &Manager::unitsLabel_)
      .Live("playerStrengthText_", &Manager::playerStrengthText_)
      .Live("enemyStrengthText_", &Manager::enemyStrengthText_)
      .Live("playerStrengthBar_", &Manager::playerStrengthBar_)
      .Live("enemyStrengthBar_", &Manager::enemyStrengthBar_)
      .Live("startPanelImage_", &Manager::startPanelImage_)
      .Live("startPanel_", &Manager::startPanel_)
      .Live("gameOverPanel_", &Manager::gameOverPanel_)
      .Live("victoryPanel_", &Manager::victoryPanel_)
      .Live("gamePanel_", &Manager::gamePanel_)
      .Live("missionPanel_", &Manager::missionPanel_)
      .Live("missionText_", &Manager::missionText_);
  // The names passed to Invoke() and IsInvoking(), "LoadMap", "LoadOutro" and "VictoryRoutine",
  // are spelled as they are here; a renamed method needs all of these places changed together.
  r.Field("destroyCastle", &Manager::destroyCastle)
      .Field("killEnemies", &Manager::killEnemies)
      .Field("timeSeconds", &Manager::timeSeconds)
      .Field("fadespeed", &Manager::fadespeed)
      .Field("Minimap", &Manager::Minimap)
      .Method("openMissionPanel", &Manager::openMissionPanel)
      .Method("showHideUnits", &Manager::showHideUnits)
      .Method("showHideMinimap", &Manager::showHideMinimap)
      .Method("surrender", &Manager::surrender)
      .Method("startGame", &Manager::startGame)
      .Method("LoadOutro", &Manager::LoadOutro)
      .Method("endGame", &Manager::endGame)
      .Method("VictoryRoutine", &Manager::VictoryRoutine)
      .Method("LoadMap", &Manager::LoadMap);
}

namespace {

// An empty reference is skipped, so a scene that lacks one of the panels still runs.
void SetActive(const engine::Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}
bool Showing(const engine::Ref<GameObject>& object) {
  const GameObject* o = object.Get();
  return o && o->activeInHierarchy();
}
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->text = std::move(value);
}
// A bar over a side with no strength to start with stays empty rather than dividing by zero.
void SetBar(const engine::Ref<engine::Image>& bar, float strength, float maxStrength) {
  if (engine::Image* b = bar.Get()) b->SetFillAmount(maxStrength > 0 ? strength / maxStrength : 0.f);
}
// Adds up only castles with lives above 0, so an overkilled one cannot eat into the others: lives
// of 50 and -20 give 50, not 30. A side with no living castle gives 0.
float SideStrength(engine::World& world, const char* tag) {
  float sum = 0;
  for (GameObject* o : world.FindGameObjectsWithTag(tag))
    if (const Castle* castle = o->GetComponent<Castle>(); castle && castle->lives > 0) sum += castle->lives;
  return sum;
}
// Joins prefix and index into the resource name, so index 2 with the background prefix gives
// "Backgrounds/Background2". The piece is placed at the origin without rotation.
void SpawnPiece(const char* prefix, int index) {
  ResourceSpawner::Spawn(prefix + std::to_string(index), engine::Vector3(0), engine::math::Identity());
}
// The first text under a toggle button shows "-" while its panel is shown and "+" while hidden.
void SetToggleSign(const engine::Ref<GameObject>& button, bool shown) {
  if (GameObject* b = button.Get())
    if (auto* text = b->GetComponentInChildren<engine::Text>(true)) text->text = shown ? "-" : "+";
}

}  // namespace

// Built on the first call and then shared: every call returns the same pointer. VictoryRoutine()
// relies on that when it compares pointers to recognise this record.
const std::shared_ptr<LocationInfo>& Manager::DefaultLocation() {
  static const auto record = std::make_shared<LocationInfo>("0_1", 0, 0, 0, 0, "Default", 6, 600, false);
  return record;
}

// A destroy mission hides the other goals from the text, though MissionMet() still looks at them.
// With destroy off, k = 10 and t = 0 give "Kill 10 enemies."
std::string Manager::MissionText(bool destroy, int k, int t) {
  if (destroy) return "Destroy castle of the opponent";
  const std::string kills = std::to_string(k), seconds = std::to_string(t);
  if (k >= 1 && t >= 1) return "- Kill " + kills + " enemies. \n- Battle at least " + seconds + " seconds.";
  if (k >= 1) return "Kill " + kills + " enemies.";
  if (t >= 1) return "Battle at least " + seconds + " seconds.";
  return "No mission";
}

bool Manager::MissionMet(bool destroy, int k, int t, float enemyStrength, int kills, float seconds) {
  if (destroy && enemyStrength <= 0) return true;
  if (k >= 1 && t >= 1) return kills >= k && seconds > static_cast<float>(t);
  if (k <= 0 && t >= 1) return seconds > static_cast<float>(t);
  if (k >= 1 && t <= 0) return kills >= k;
  return false;
}

// Both conditions must hold: index 5 at level 3 leads to the outro, while index 4 at level 3 or
// index 5 at level 2 leads to the map.
const char* Manager::SceneAfterVictory(int selectedLocationIndex, int storedLevel) {
  return selectedLocationIndex >= 5 && storedLevel == 3 ? kOutroScene : kMapScene;
}

bool Manager::FirstTutorialMission() const {
  return GameModel::selectedLocationIndex == 0 && GameModel::GetLevel() == 0;
}

void Manager::Start() {
  Instance = this;
  UnitsRegistry::Init();
  if (!GameModel::locationInfo) GameModel::locationInfo = DefaultLocation();
  // The manager holds its own share of the record, so the battle keeps playing and crediting this
  // location even if GameModel::locationInfo is pointed elsewhere.
  location_ = GameModel::locationInfo;
  engine::Debug::Log("GameModel.LocationInfo.BackgroundIndex = " + std::to_string(location_->BackgroundIndex()));
  // The castles have to be spawned before ReadStrengths() below, which finds them by tag to set
  // the maximum strengths.
  SpawnPiece(kBackgroundPrefix, location_->BackgroundIndex());
  SpawnPiece(kEnemyCastlePrefix, location_->EnemyCastleIndex());
  SpawnPiece(kPlayerCastlePrefix, location_->PlayerCastleIndex());

  engine::World& w = world();
  characterPanel_ = w.Find("Character panel");
  showHideUnits_ = w.Find("Show/hide units");
  showHideMinimap_ = w.Find("Show/hide minimap");
  unitsLabel_ = w.Find("Amount of units label");
  auto textOf = [&](const char* name) -> engine::Text* {
    GameObject* o = w.Find(name);
    return o ? o->GetComponent<engine::Text>() : nullptr;
  };
  auto imageOf = [&](const char* name) -> engine::Image* {
    GameObject* o = w.Find(name);
    return o ? o->GetComponent<engine::Image>() : nullptr;
  };
  playerStrengthText_ = textOf("Player castle strength text");
  enemyStrengthText_ = textOf("Enemy castle strength text");
  playerStrengthBar_ = imageOf("Player castle strength bar");
  enemyStrengthBar_ = imageOf("Enemy castle strength bar");
  startPanelImage_ = imageOf("Start panel");
  startPanel_ = w.Find("Start panel");
  gameOverPanel_ = w.Find("Game over panel");
  victoryPanel_ = w.Find("Victory panel");
  gamePanel_ = w.Find("Game panel");
  missionPanel_ = w.Find("Mission");
  // The text is looked up as a child of the mission panel, so without that panel missionText_
  // stays empty and SetText() skips it.
  if (GameObject* mission = missionPanel_.Get())
    if (engine::Transform* t = mission->transform().Find("Mission text")) missionText_ = t->GetComponent<engine::Text>();
  StartMenu = startPanel_;
  Time::SetTimeScale(0);

  SetActive(startPanel_, true);
  SetActive(gameOverPanel_, false);
  SetActive(victoryPanel_, false);
  // The game panel stays hidden until FadeStartPanel() has finished with the start panel.
  SetActive(gamePanel_, false);
  // These flags are static and outlive the scene. A gameOver left from the last battle would make
  // the first DecideOutcome() call this one lost.
  gameOver = false;
  victory = false;
  outcome_ = Outcome::Undecided;
  // Each battle starts from its own record: no kills carried over, and the location's own gold.
  enemiesKilled = 0;
  GameModel::gold = location_->goldParam;

  // The fade starts from the image's own alpha; without an image alpha_ keeps its initial 1, and
  // the fade still runs its course and opens the game panel.
  if (engine::Image* image = startPanelImage_.Get()) alpha_ = image->color.a;
  ReadStrengths();
  // The opening strength is the full bar: a side that starts with 200 and has 50 left shows a
  // quarter.
  playerCastleMaxStrength_ = playerCastleStrength_;
  enemyCastleMaxStrength_ = enemyCastleStrength_;
  SetText(missionText_, MissionText(destroyCastle, killEnemies, timeSeconds));
  SetActive(missionPanel_, false);
  ShowOfferedUnitButtons();
  battleSeconds_ = 0;
  // Comes last because it sets the time scale back to 1 and starts the fade, which needs alpha_
  // read above.
  startGame();
}

// The build row offers the location's first unit kinds; the buttons of the others hide.
void Manager::ShowOfferedUnitButtons() {
  // The army may not have started yet: the manager starts first.
  auto* army = world().FindObjectOfType<CharacterManager>();
  if (!army) return;
  const int offered = location_->UnitTypesCount();
  // With 6 kinds offered, the buttons at indices 0 to 5 show and those from 6 on hide. Troops
  // without a button are passed over.
  for (size_t i = 0; i < army->troops.size(); ++i)
    if (engine::Button* button = army->troops[i].button.Get())
      button->gameObject().SetActive(static_cast<int>(i) < offered);
}

// Sums afresh on each call instead of tracking damage, so a castle that is gone simply drops out.
void Manager::ReadStrengths() {
  enemyCastleStrength_ = SideStrength(world(), "Enemy Castle");
  playerCastleStrength_ = SideStrength(world(), "Player Castle");
}

void Manager::Update() {
  const float dt = Time::deltaTime();
  GoldIncome(dt);
  ReadStrengths();
  // The cast cuts off the fraction, so a castle with 0.6 strength left reads "0" although the
  // battle is not yet lost.
  SetText(playerStrengthText_, std::to_string(static_cast<int>(playerCastleStrength_)));
  SetText(enemyStrengthText_, std::to_string(static_cast<int>(enemyCastleStrength_)));
  SetBar(enemyStrengthBar_, enemyCastleStrength_, enemyCastleMaxStrength_);
  SetBar(playerStrengthBar_, playerCastleStrength_, playerCastleMaxStrength_);
  battleSeconds_ += dt;
  DecideOutcome();
  ShowOutcomePanels();
  FadeStartPanel(dt);
  UpdateMinimap();
  UpdateUnitsLabel();
}

// Pays at most one income per call, once the timer has dropped below 0; exactly 0 still waits. A
// timer at 0.01 with dt 0.02 reaches -0.01 and pays.
void Manager::GoldIncome(float dt) {
  goldDripTimer_ -= dt;
  if (!(goldDripTimer_ < 0)) return;
  const int amount = engine::Random::Range(kIncomeMin, kIncomeMax);
  // The gold goes through the army when there is one and straight into the model otherwise;
  // goldEarned_ counts it either way.
  if (CharacterManager* army = CharacterManager::Instance.Get()) army->AddGold(amount, false);
  else GameModel::gold += amount;
  goldEarned_ += amount;
  // Sets a new gap instead of adding to the timer, so the small overshoot below 0 is dropped.
  goldDripTimer_ = static_cast<float>(engine::Random::Range(kIncomeGapMin, kIncomeGapMax));
}

// One outcome a battle: the first decided stands. A fallen player castle (or a surrender) decides
// a loss before any victory rule is looked at, and a won battle is never lost afterwards, so a
// lost battle never stores a star and only one panel ever shows.
void Manager::DecideOutcome() {
  // A victory flag raised before the decision wins without asking the mission. If the player's
  // castle falls in the same frame as the mission is met, the loss stands.
  if (outcome_ == Outcome::Undecided) {
    if (playerCastleStrength_ <= 0) gameOver = true;
    if (gameOver) {
      outcome_ = Outcome::Lost;
    } else if (victory || MissionMet(destroyCastle, killEnemies, timeSeconds, enemyCastleStrength_, enemiesKilled,
                                     battleSeconds_)) {
      outcome_ = Outcome::Won;
    }
  }
  // Keep the shared flags true to the outcome: a castle that falls after the loss does not win.
  gameOver = outcome_ == Outcome::Lost;
  victory = outcome_ == Outcome::Won;
}

void Manager::ShowOutcomePanels() {
  // Update() comes here every frame, so the loss must be handled once. The visible panel normally
  // blocks a repeat; the pending "LoadMap" does so when no panel exists, where the delay would
  // otherwise be scheduled anew each frame.
  if (gameOver && !Showing(gameOverPanel_) && !IsInvoking("LoadMap")) {
    SetActive(gamePanel_, false);
    SetActive(gameOverPanel_, true);
    Invoke("LoadMap", kLostReturnDelay);
  }
  // The victory panel appears only when VictoryRoutine() runs 1.4 seconds later. Until then only
  // victoryHandled_ keeps the routine from being scheduled again each frame.
  if (victory && !Showing(victoryPanel_) && !victoryHandled_) {
    victoryHandled_ = true;
    if (FirstTutorialMission()) GameModel::SetTutorialFinished(true);
    Invoke("VictoryRoutine", kVictoryRoutineDelay);
  }
}

// Lowers alpha_ frame by frame, then closes the panel one call after it reaches 0 or less. From
// alpha 1 at fadespeed 1 that takes about a second; a fadespeed of 0 would leave the panel up.
void Manager::FadeStartPanel(float dt) {
  if (fading_ && alpha_ > 0) {
    alpha_ -= dt * fadespeed;
    if (engine::Image* image = startPanelImage_.Get()) image->color.a = alpha_;
  } else if (alpha_ <= 0 && !fadeFinished_) {
    fading_ = false;
    SetActive(startPanel_, false);
    // The first tutorial mission leaves the game panel closed here.
    if (!FirstTutorialMission()) SetActive(gamePanel_, true);
    // Makes the closing step run once. Without it the game panel would be switched on again every
    // frame, even after an outcome had hidden it.
    fadeFinished_ = true;
  }
}

void Manager::UpdateMinimap() {
  GameObject* minimap = Minimap.Get();
  if (!minimap) return;
  // The player's choice in minimapShown_ is kept while a menu covers the battle, so the minimap
  // returns by itself when the menu closes.
  const bool show = minimapShown_ && !Showing(startPanel_) && !Showing(SettingsMenu) && !Showing(gameOverPanel_) &&
                    !Showing(victoryPanel_);
  if (minimap->activeSelf() != show) minimap->SetActive(show);
}

void Manager::UpdateUnitsLabel() {
  GameObject* label = unitsLabel_.Get();
  engine::Text* text = label ? label->GetComponentInChildren<engine::Text>(true) : nullptr;
  if (!text) return;
  const auto knights = world().FindGameObjectsWithTag("Knight");
  int selected = 0;
  // A knight without a SoldierCore counts as a player unit but not as a selected one.
  for (GameObject* k : knights)
    if (const SoldierCore* soldier = k->GetComponent<SoldierCore>(); soldier && soldier->selected) ++selected;
  text->text = "Player Units: " + std::to_string(knights.size()) +
               "  |  Enemy Units: " + std::to_string(world().FindGameObjectsWithTag("Enemy").size()) +
               "  |  Selected Units: " + std::to_string(selected);
}

void Manager::openMissionPanel() { SetActive(missionPanel_, true); }

void Manager::showHideUnits() {
  GameObject* panel = characterPanel_.Get();
  if (!panel) return;
  panel->SetActive(!panel->activeSelf());
  // The sign is read from the panel after the switch, so the two cannot disagree.
  SetToggleSign(showHideUnits_, panel->activeSelf());
}

// Only flips the choice; UpdateMinimap() does the showing. The sign follows the choice, so it can
// read "-" while a menu keeps the minimap hidden.
void Manager::showHideMinimap() {
  minimapShown_ = !minimapShown_;
  SetToggleSign(showHideMinimap_, minimapShown_);
}

// Ignored once the battle is decided, so a won battle cannot be given up. Otherwise it only raises
// the flag, and the next DecideOutcome() turns it into a loss.
void Manager::surrender() {
  if (outcome_ != Outcome::Undecided) return;
  Time::SetTimeScale(0);
  gameOver = true;
}

void Manager::startGame() {
  // Hides the children but not the panel itself, whose image is still needed for the fade.
  if (GameObject* panel = startPanel_.Get())
    for (engine::Transform* child : panel->transform().children()) child->gameObject().SetActive(false);
  Time::SetTimeScale(1);
  // The castle battle is on from here: units that come out of the gate march on the enemy at once.
  GameModel::battleStarted = true;
  fading_ = true;
}

// Runs from the delayed call in ShowOutcomePanels() and schedules the scene change 4 seconds on,
// about 5.4 seconds after the win was decided.
void Manager::VictoryRoutine() {
  SetActive(gamePanel_, false);
  SetActive(victoryPanel_, true);
  // The stand-in record of a battle started without a location earns no location's star.
  if (location_ && location_ != DefaultLocation()) {
    location_->SetCompleted(true);
    location_->LogCompleted();
  }
  if (GameSounds* sounds = GameSounds::Instance.Get()) sounds->PlayVictorySound();
  const char* next = SceneAfterVictory(GameModel::selectedLocationIndex, GameModel::GetLevel());
  // This compares pointers, not text. It holds because SceneAfterVictory() returns the kOutroScene
  // constant itself; a copy of the string would not reliably match.
  Invoke(next == kOutroScene ? "LoadOutro" : "LoadMap", kVictoryReturnDelay);
}

void Manager::LoadMap() { engine::SceneManager::LoadScene(kMapScene); }

void Manager::LoadOutro() { engine::SceneManager::LoadScene(kOutroScene); }

void Manager::endGame() { engine::Platform::Quit(); }

}  // namespace game
