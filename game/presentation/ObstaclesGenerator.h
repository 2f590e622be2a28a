// One row of a scenery set: scatters obstacle templates, chosen at random, along +x (and a short
// back pass along -x), once per level; the row keeps itself across scene loads.
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"

namespace game {

class ObstaclesGenerator : public engine::Component {
 public:
  static constexpr int kMaxCount = 1000;  ///< a row never places more, whatever its data says

  int Count = 60;     ///< objects in the front pass, at most kMaxCount
  int ZDistMax = 60;  ///< depth along +z over which objects spread
  std::vector<engine::AssetRef<engine::Template>> _obstaclesTemplates;
  bool _translateRandomY = false;  ///< sink each object by 2 to 4
  bool _random90Degree = false;    ///< turn about half of them by 90 degrees
  int generatedForLevel = -1;      ///< the level of the last scattering request
  bool _translateSmallY = false;   ///< raise each object a little
  float _spacing = 4;              ///< base step along +x
  float _spacingFactor = 10;       ///< scale of the random extra step along +x
  float _delayTime = 0.01f;        ///< seconds from the request to the scattering
  bool _backAlgo = true;           ///< also place 10 objects along -x
  bool _usePavement = false;       ///< rows outside the pavement band stand at height 0.25
  float _pavementMin = 1.8f;
  float _pavementMax = 23.3f;
  int generatedCount = 0;  ///< objects the last scattering placed

  /// Asks for a scattering when the stored level has changed since the last one, or when some of
  /// the objects it placed are gone.
  void Init();
  /// Clears the row and scatters it anew.
  void Generate();

  void Awake() override;
  void Start() override;
  static void Reflect(engine::Reflector<ObstaclesGenerator>& r);

 private:
  bool LostObjects() const;
  /// Places object i of a pass; false when its template is missing and the generation must stop.
  bool Place(int i, bool front);
};

}  // namespace game
