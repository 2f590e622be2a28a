// A patch of gold pieces scattered around a point of the battlefield when the scene starts.
#pragma once

#include "engine/core/Component.h"

namespace game {

class GoldField : public engine::Component {
 public:
  static constexpr int kPieces = 8;
  static constexpr const char* kPieceTemplate = "Game/Gold/Gold0";

  bool _isPlayerGold = true;  ///< carried with the field; nothing reads it yet
  float _radius = 20;         ///< pieces land within this distance on x and on z

  void Start() override;
  static void Reflect(engine::Reflector<GoldField>& r);
};

}  // namespace game
