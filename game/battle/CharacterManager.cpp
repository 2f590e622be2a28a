// The player's army: placing, gold, warnings, button colours, the castle battle's build queue and
// the selection mode.
#include "game/battle/CharacterManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/battle/GameModel.h"
#include "game/battle/Manager.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/PlayerCastleVisuals.h"
#include "game/units/BaseCharacter.h"

namespace game {

using engine::Debug;
using engine::GameObject;
using engine::Transform;

namespace {

const engine::Color kAffordable = engine::Color::White();
const engine::Color kUnaffordable{0.7f, 0.7f, 0.7f, 1.f};

GameObject* FindByName(engine::World& world, const char* name) { return world.Find(name); }

GameSounds* Sounds() { return GameSounds::Instance.Get(); }

// Gives null when the template cannot be had, so callers that need the object must test the
// result. With ownRotation the template root's authored rotation is kept; otherwise the object is
// unrotated.
GameObject* InstantiateAt(const engine::AssetRef<engine::Template>& tmpl, engine::Vector3 position, bool ownRotation) {
  auto t = tmpl.Get();
  if (!t) return nullptr;
  const engine::Quaternion rotation = ownRotation ? engine::math::Euler(t->root.rotation) : engine::math::Identity();
  return engine::Instantiate(*t, position, rotation);
}

}  // namespace

// The code here tests the panel and tutorial pointers before using them, so null simply switches
// those links off.
void CharacterManager::ResetStatics() {
  selectionMode = false;
  target = nullptr;
  Instance = nullptr;
  currentCursor.clear();
  touchPanelDeployMode = touchPanelCamEnabled = nullptr;
  tutorialTrainedGoldMiners = tutorialTrainedSoldiers = nullptr;
}

void CharacterManager::Awake() {
  // Parent for the units built at the gate; units placed on formation slots are not put under it.
  characters_ = world().CreateObject("Characters");
  selectionButton_ = FindByName(world(), "Character selection button");
}

void CharacterManager::Start() {
  GameModel::OrderPlayerDefend();
  Instance = this;
  buildQueue.clear();
  characterBuildSliders.clear();
  characterButtonStatsList.clear();
  // This call appends, so both lists must be empty first for entry i to belong to troop i.
  FillQueueDisplaysFromButtons();
  // Update calls through this pointer without a test, so it has to name a step before the first
  // frame.
  buildStep_ = &CharacterManager::IdleStep;
  currentCursor = cursorTexture;
  addedGoldText_ = FindByName(world(), "added gold text");
  goldWarning_ = FindByName(world(), "gold warning");
  if (GameObject* w = goldWarning_.Get()) w->SetActive(false);
  selected_ = kNoSelection;
  UnitSelectAction.Raise();
}

// The queue operations need one display and one slider per troop index; the build buttons carry
// them (their buttonStats and the slider inside), so each entry is taken from the troop's button.
// A troop without a button, or a button without them, leaves a missing entry that is skipped.
void CharacterManager::FillQueueDisplaysFromButtons() {
  for (const Troop& troop : troops) {
    engine::Button* button = troop.button.Get();
    buttonStats* stats = button ? button->gameObject().GetComponentInChildren<buttonStats>(true) : nullptr;
    engine::Slider* slider = button ? button->gameObject().GetComponentInChildren<engine::Slider>(true) : nullptr;
    characterButtonStatsList.emplace_back(stats);
    characterBuildSliders.emplace_back(slider);
  }
}

// The build queue is a two-state machine: StartNextBuild switches to BuildStep, and BuildStep goes
// back to IdleStep once the queue is empty.
void CharacterManager::Update() { (this->*buildStep_)(); }

// Changes the selection without queueing or paying, unlike selectUnit. The index is not checked
// here; SpawnCharacter checks it before use.
void CharacterManager::OnSelectUnit(int index) {
  selected_ = index;
  UnitSelectAction.Raise();
}

void CharacterManager::OnUnitSelectInvoke() { UnitSelectAction.Raise(); }

bool CharacterManager::ValidTroop(int index) const {
  return index >= 0 && index < static_cast<int>(troops.size());
}

// An unknown index also gives 0, so 0 does not prove that a troop is free.
int CharacterManager::GetUnitPrice(int index) const { return ValidTroop(index) ? troops[index].troopCosts : 0; }

// The clamp lets callers index troops directly: a location offering 12 types with 10 troops set up
// gives 10. Without a location the count is 0 and the button loops do nothing.
int CharacterManager::OfferedCount() const {
  const auto& location = GameModel::locationInfo;
  if (!location) return 0;
  return std::clamp(location->UnitTypesCount(), 0, static_cast<int>(troops.size()));
}

// Places the selected troop on a formation slot at once, bypassing the build queue. Gold is taken
// only after the unit exists, so a missing template costs nothing, and the used slot is switched
// off.
void CharacterManager::SpawnCharacter(Transform* slot) {
  if (Manager::gameOver) return;
  if (!slot) {
    Debug::LogWarning("CharacterManager: no formation slot to place on");
    return;
  }
  // Before the first pick the selection is an index no troop has; nothing can be placed then.
  if (!ValidTroop(selected_)) {
    Debug::Log("CharacterManager: no troop selected, nothing placed");
    return;
  }
  const Troop& troop = troops[selected_];
  const int cost = troop.troopCosts;
  // The tolerance lets a placement through when gold is slightly short, which is why the payment
  // below stops at 0. With a tolerance of 5, 98 gold would buy a troop costing 100 and leave 0
  // instead of -2.
  if (GameModel::gold + kPlaceTolerance < cost) {
    StartGoldWarning();
    return;
  }
  if (!Manager::victory) {
    if (GameSounds* s = Sounds()) s->PlaySoldierReadySound(0.7f + 0.2f * world().presentationRandom().Value());
  }
  Debug::Log("CharacterManager spawn unit " + std::to_string(selected_));
  const engine::Vector3 at = slot->position();
  GameObject* unit = InstantiateAt(troop.deployableTroops, at, true);
  if (!unit) {
    Debug::LogError("CharacterManager: troop " + std::to_string(selected_) + " has no template '" +
                    troop.deployableTroops.path() + "'");
    return;
  }
  InstantiateAt(newUnitEffect, at, false);
  // Drawn before the checks below, so a placement uses one random value whether or not the unit is
  // a tank. A value of 0.25 scales a non-tank unit by 0.95.
  const float r = engine::Random::Value();
  if (auto* base = unit->GetComponent<BaseCharacter>()) {
    if (!base->IsTank) unit->transform().SetLocalScale(unit->transform().localScale() * (0.9f + 0.2f * r));
    GameModel::RegisterDeployedUnit(&unit->transform());
  }
  // Replaces the template rotation given at creation, so placed units share one heading.
  unit->transform().SetEulerAngles({0, 90, 0});
  GameModel::gold = std::max(0, GameModel::gold - cost);
  slot->gameObject().SetActive(false);
  unit->layer = 2;
}

// Gold, button colours and the recorded income are updated even when the text is not wanted or is
// missing.
void CharacterManager::AddGold(int amount, bool showText) {
  GameModel::gold += amount;
  RefreshButtonColours();
  lastIncome_ = amount;
  if (!showText) return;
  GameObject* text = addedGoldText_.Get();
  if (!text) return;
  if (auto* label = text->GetComponentInChildren<engine::Text>(true)) label->text = "+" + std::to_string(amount);
  text->SetActive(true);
  // A second income inside the 0.7 s gets its own full 0.7 s.
  CancelInvoke("HideAddedGoldText");
  Invoke("HideAddedGoldText", 0.7f);
}

void CharacterManager::HideAddedGoldText() {
  if (GameObject* text = addedGoldText_.Get()) text->SetActive(false);
}

// A call while the warning is showing is ignored and does not extend it: calls at 0 s and 1.5 s
// still hide it at 2 s.
void CharacterManager::StartGoldWarning() {
  GameObject* warning = goldWarning_.Get();
  if (!warning || warning->activeSelf()) return;
  warning->SetActive(true);
  Invoke("HideGoldWarning", 2.f);
}

void CharacterManager::HideGoldWarning() {
  if (GameObject* warning = goldWarning_.Get()) warning->SetActive(false);
}

// Call this after both the gold and the queue have changed, since the colour depends on both. A
// queued troop is already paid for and stays bright: with 30 gold, a troop costing 50 is white if
// queued and grey if not.
void CharacterManager::RefreshButtonColours() {
  const int n = OfferedCount();
  for (int i = 0; i < n; ++i) {
    engine::Button* button = troops[i].button.Get();
    engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr;
    if (!image) continue;
    const bool queued = std::find(buildQueue.begin(), buildQueue.end(), i) != buildQueue.end();
    image->color = (GameModel::gold >= troops[i].troopCosts || queued) ? kAffordable : kUnaffordable;
  }
}

// The count includes the unit being built, because its entry stays in the queue until it is
// finished. A queue of 1, 0, 1 shows 2 on troop 1, 1 on troop 0 and hides the other counters.
void CharacterManager::RefreshQueueDisplays() {
  const int n = std::min(OfferedCount(), static_cast<int>(characterButtonStatsList.size()));
  for (int i = 0; i < n; ++i) {
    buttonStats* stats = characterButtonStatsList[i].Get();
    if (!stats) continue;
    const auto count = std::count(buildQueue.begin(), buildQueue.end(), i);
    if (GameObject* visuals = stats->BuildQueueVisuals.Get()) visuals->SetActive(count > 0);
    if (count > 0)
      if (engine::Text* text = stats->BuildQueueText.Get()) text->text = std::to_string(count);
  }
}

// Selecting here also buys. The selection moves to the index and listeners are told even when
// AddToBuildQueue refuses for lack of gold.
void CharacterManager::selectUnit(int index) {
  if (highlightSelectedButton) {
    const int n = OfferedCount();
    for (int i = 0; i < n; ++i)
      if (engine::Button* button = troops[i].button.Get())
        if (auto* outline = button->GetComponent<engine::Outline>()) outline->SetEnabled(false);
    // The outline goes to whatever object the event system holds as selected, not to the button
    // looked up by index.
    if (GameObject* pressed = engine::EventSystem::current().currentSelectedGameObject())
      if (auto* outline = pressed->GetComponent<engine::Outline>()) outline->SetEnabled(true);
  }
  selected_ = index;
  AddToBuildQueue(index);
  UnitSelectAction.Raise();
}

// Gold is taken when the entry is queued, not when the unit appears, and no tolerance applies.
// With 100 gold and a cost of 40, two presses queue two units and leave 20; a third shows the
// warning.
void CharacterManager::AddToBuildQueue(int index) {
  // The first mission's tutorial counts presses, whether or not the gold suffices.
  if (GameModel::selectedLocationIndex == 0 && GameModel::GetLevel() == 0) {
    if (index == 1 && tutorialTrainedSoldiers) ++*tutorialTrainedSoldiers;
    if (index == 0 && tutorialTrainedGoldMiners) ++*tutorialTrainedGoldMiners;
  }
  if (GameSounds* s = Sounds()) s->PlayButtonSound();
  if (!ValidTroop(index)) {
    Debug::LogWarning("CharacterManager: no troop " + std::to_string(index) + " to build");
    return;
  }
  const int cost = troops[index].troopCosts;
  if (GameModel::gold < cost) {
    StartGoldWarning();
    return;
  }
  GameModel::gold -= cost;
  buildQueue.push_back(index);
  // Only an idle army starts at once. Starting during a build would reset the running countdown;
  // BuildStep reaches later entries in turn.
  if (!building()) StartNextBuild();
  RefreshQueueDisplays();
  RefreshButtonColours();
}

// An index that matches no slider hides them all.
void CharacterManager::ShowOnlySlider(int index) {
  for (size_t i = 0; i < characterBuildSliders.size(); ++i)
    if (engine::Slider* slider = characterBuildSliders[i].Get())
      slider->gameObject().SetActive(static_cast<int>(i) == index);
}

// The queue must not be empty. The entry is read but not removed, and its index needs no check
// because AddToBuildQueue lets only valid troops in.
void CharacterManager::StartNextBuild() {
  inBuild_ = buildQueue.front();
  remaining_ = total_ = troops[inBuild_].buildTime;
  buildStep_ = &CharacterManager::BuildStep;
  ShowOnlySlider(inBuild_);
  RefreshQueueDisplays();
}

// Counts down and finishes on the first frame the time falls below 0. The overshoot is not carried
// over: the next build starts with its full time.
void CharacterManager::BuildStep() {
  remaining_ -= engine::Time::deltaTime();
  if (remaining_ >= 0) return;
  selected_ = buildQueue.front();
  // Must come before StartNextBuild: it hides the slider of inBuild_, which by then would be the
  // next troop's, leaving the new build without a visible slider.
  ProduceAtGate(selected_);
  buildQueue.erase(buildQueue.begin());
  if (buildQueue.empty()) buildStep_ = &CharacterManager::IdleStep;
  else StartNextBuild();
  RefreshQueueDisplays();
  RefreshButtonColours();
}

// With 8 s in total and 2 s left this gives 1 - 2 / 8 = 0.75. A build time of 0 gives 0, which
// avoids the division.
float CharacterManager::CurrentBuildProgress() const {
  if (!building() || total_ <= 0) return 0.f;
  return engine::math::Clamp01(1.f - remaining_ / total_);
}

// Creates a finished unit that was paid for on queueing, so no gold changes here. Victory silences
// only the sound, while game over stops the production itself. The index must be a valid troop.
void CharacterManager::ProduceAtGate(int index) {
  if (Manager::gameOver) return;
  if (!Manager::victory) {
    if (GameSounds* s = Sounds()) {
      if (index == 7) s->PlayWizardReadySound();
      else if (index == 6) s->PlayRobotReadySound();
      else s->PlaySoldierReadySound(index == 0 ? 1.2f : index == 4 ? 0.7f : 1.f);
    }
  }
  const engine::Vector3 gate = GatePosition();
  GameObject* unit = InstantiateAt(troops[index].deployableTroops, gate, true);
  if (!unit) {
    Debug::LogError("CharacterManager: troop " + std::to_string(index) + " has no template '" +
                    troops[index].deployableTroops.path() + "'");
    return;
  }
  InstantiateAt(newUnitEffect, gate, false);
  if (GameObject* root = characters_.Get()) unit->transform().SetParent(&root->transform());
  // Multiplies the template's own scale: 1.5 becomes 3, or 2.55 for index 9.
  unit->transform().SetLocalScale(unit->transform().localScale() * (index == 9 ? 1.7f : 2.f));
  if (inBuild_ >= 0 && inBuild_ < static_cast<int>(characterBuildSliders.size()))
    if (engine::Slider* slider = characterBuildSliders[inBuild_].Get()) slider->gameObject().SetActive(false);
  GameModel::RegisterDeployedUnit(&unit->transform());
}

// The castle battle's deploy point. Without one the unit still comes, at the army's own object,
// so gold paid is never lost to a missing scene piece.
engine::Vector3 CharacterManager::GatePosition() const {
  // A missing castle and a castle without a gate both fall through to the army's position.
  if (PlayerCastleVisuals* castle = PlayerCastleVisuals::Instance.Get())
    if (Transform* gate = castle->GatePosPlayer.Get()) return gate->position();
  Debug::LogOnce("CharacterManager.gate", "CharacterManager: no player castle gate, units come at the army");
  return transform().position();
}

// Selection mode and the panel's deploy mode exclude each other, and each holds the camera still.
void CharacterManager::SetTouchPanelForSelection(bool selecting) {
  GameObject* mobile = FindByName(world(), "Mobile");
  if (!mobile) return;
  // The message is a toggle, so it is sent only when deploy mode is on; otherwise it would switch
  // the mode on.
  if (selecting && touchPanelDeployMode && *touchPanelDeployMode) mobile->SendMessage("toggleDeployMode");
  if (touchPanelCamEnabled) *touchPanelCamEnabled = !selecting;
}

// Flips the mode first, then brings button colour, cursor and touch panel into line with it.
// Leaving the mode also hides the target object. A missing button only skips the colour change.
void CharacterManager::selectCharacters() {
  selectionMode = !selectionMode;
  engine::Image* image = nullptr;
  if (GameObject* button = selectionButton_.Get()) image = button->GetComponent<engine::Image>();
  if (selectionMode) {
    if (image) image->color = engine::Color::Red();
    currentCursor = cursorTexture1;
    SetTouchPanelForSelection(true);
  } else {
    if (image) image->color = engine::Color::White();
    currentCursor = cursorTexture;
    if (GameObject* t = target.Get()) t->SetActive(false);
    SetTouchPanelForSelection(false);
  }
}

void CharacterManager::Reflect(engine::Reflector<CharacterManager>& r) {
  // Names the step functions buildStep_ can hold; a step added to the build machine needs its name
  // here too.
  engine::StepNames<CharacterManager>::Name("IdleStep", &CharacterManager::IdleStep);
  engine::StepNames<CharacterManager>::Name("BuildStep", &CharacterManager::BuildStep);
  r.Live("buildQueue", &CharacterManager::buildQueue)
      .Live("characterBuildSliders", &CharacterManager::characterBuildSliders)
      .Live("characterButtonStatsList", &CharacterManager::characterButtonStatsList)
      .Live("buildStep_", &CharacterManager::buildStep_)
      .Live("selected_", &CharacterManager::selected_)
      .Live("inBuild_", &CharacterManager::inBuild_)
      .Live("remaining_", &CharacterManager::remaining_)
      .Live("total_", &CharacterManager::total_)
      .Live("lastIncome_", &CharacterManager::lastIncome_)
      .Live("characters_", &CharacterManager::characters_)
      .Live("goldWarning_", &CharacterManager::goldWarning_)
      .Live("addedGoldText_", &CharacterManager::addedGoldText_)
      .Live("selectionButton_", &CharacterManager::selectionButton_);
  // The two Hide methods are started by name through Invoke, so renaming one means changing the
  // string here and in the Invoke and CancelInvoke calls together.
  r.Field("newUnitEffect", &CharacterManager::newUnitEffect)
      .Field("cursorTexture", &CharacterManager::cursorTexture)
      .Field("cursorTexture1", &CharacterManager::cursorTexture1)
      .Field("highlightSelectedButton", &CharacterManager::highlightSelectedButton)
      .Field("troops", &CharacterManager::troops)
      .Method("OnSelectUnit", &CharacterManager::OnSelectUnit)
      .Method("OnUnitSelectInvoke", &CharacterManager::OnUnitSelectInvoke)
      .Method("SpawnCharacter", &CharacterManager::SpawnCharacter)
      .Method("selectUnit", &CharacterManager::selectUnit)
      .Method("selectCharacters", &CharacterManager::selectCharacters)
      .Method("HideAddedGoldText", &CharacterManager::HideAddedGoldText)
      .Method("HideGoldWarning", &CharacterManager::HideGoldWarning);
}

}  // namespace game
