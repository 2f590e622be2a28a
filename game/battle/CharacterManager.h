// The player's army in a battle scene: the troop catalogue, the selected troop, placing on formation
// slots (army battle), gold income and the gold warning, button colours, the castle battle's build
// queue, and the unit-selection mode.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/battle/Troop.h"
#include "game/battle/buttonStats.h"

namespace game {

class CharacterManager : public engine::Component {
 public:
  /// No unit button bears this index, so nothing shows as selected after start.
  static constexpr int kNoSelection = 38;
  /// A unit may be placed on a slot while it costs at most this much more than the gold held.
  static constexpr int kPlaceTolerance = 5;

  // Authored.
  engine::AssetRef<engine::Template> newUnitEffect;  ///< created where a unit is placed or produced
  std::string cursorTexture;                         ///< pointer image outside the selection mode
  std::string cursorTexture1;                        ///< pointer image inside the selection mode
  bool highlightSelectedButton = false;              ///< outline the pressed build button
  std::vector<Troop> troops;                         ///< the catalogue; a troop index indexes it

  // Live state, public as the other battle pieces read it.
  std::vector<int> buildQueue;  ///< troop indexes bought and not yet produced, oldest first
  std::vector<engine::Ref<engine::Slider>> characterBuildSliders;  ///< per troop index; entries may be missing
  std::vector<engine::Ref<buttonStats>> characterButtonStatsList;  ///< per troop index; entries may be missing
  /// Raised whenever the selected troop may have changed; the unit buttons refresh on it.
  engine::Event UnitSelectAction;

  static inline bool selectionMode = false;
  static inline engine::Ref<engine::GameObject> target;  ///< hidden when the selection mode ends
  static inline engine::Ref<CharacterManager> Instance;
  /// The pointer image last asked for (the engine has no cursor of its own yet).
  static inline std::string currentCursor;

  // Statics of the pieces this army talks to but does not own: the touch panel on "Mobile" points
  // these at its deploy-mode and camera flags, the first mission's tutorial at its two tallies.
  // Unset, the army leaves them alone.
  static inline bool* touchPanelDeployMode = nullptr;
  static inline bool* touchPanelCamEnabled = nullptr;
  static inline int* tutorialTrainedGoldMiners = nullptr;
  static inline int* tutorialTrainedSoldiers = nullptr;

  int SelectedUnit() const { return selected_; }
  /// Selects a troop (army battle unit buttons) and tells the buttons.
  void OnSelectUnit(int index);
  void OnUnitSelectInvoke();
  /// Price in gold of troop `index`; 0 for an index outside the catalogue.
  int GetUnitPrice(int index) const;
  /// Army battle: places the selected troop on the formation slot `slot`.
  void SpawnCharacter(engine::Transform* slot);
  /// Gold income; with `showText`, "+amount" shows on "added gold text" for 0.7 s.
  void AddGold(int amount, bool showText);
  /// Castle battle: buys troop `index` into the build queue (a button handler).
  void selectUnit(int index);
  /// Toggles the selection mode (a button handler).
  void selectCharacters();
  /// 0..1 through the current build; 0 while nothing is being built.
  float CurrentBuildProgress() const;
  /// Whether the build step is counting down a unit.
  bool building() const { return buildStep_ == &CharacterManager::BuildStep; }
  /// The troop index being built, or -1.
  int troopInBuild() const { return building() ? inBuild_ : -1; }
  int lastGoldIncome() const { return lastIncome_; }
  engine::GameObject* unitsRoot() const { return characters_.Get(); }

  /// Puts the statics back to their process-start values (test fixtures).
  static void ResetStatics();

  void Awake() override;
  void Start() override;
  void Update() override;

  // Called by name.
  void HideAddedGoldText();
  void HideGoldWarning();

  static void Reflect(engine::Reflector<CharacterManager>& r);

 private:
  int OfferedCount() const;
  bool ValidTroop(int index) const;
  void StartGoldWarning();
  void RefreshButtonColours();
  void RefreshQueueDisplays();
  void AddToBuildQueue(int index);
  void StartNextBuild();
  void IdleStep() {}
  void BuildStep();
  void ProduceAtGate(int index);
  void ShowOnlySlider(int index);
  void FillQueueDisplaysFromButtons();
  engine::Vector3 GatePosition() const;
  void SetTouchPanelForSelection(bool selecting);

  void (CharacterManager::*buildStep_)() = &CharacterManager::IdleStep;
  int selected_ = kNoSelection;
  int inBuild_ = -1;
  float remaining_ = 0;
  float total_ = 0;
  int lastIncome_ = 0;
  engine::Ref<engine::GameObject> characters_;
  engine::Ref<engine::GameObject> goldWarning_;
  engine::Ref<engine::GameObject> addedGoldText_;
  engine::Ref<engine::GameObject> selectionButton_;
};

}  // namespace game
