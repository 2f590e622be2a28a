// A zone view of the campaign map: its canvas and the group of its location buttons.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

class MapZoneUI : public engine::Component {
 public:
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::GameObject> _buttons;  ///< holds the view's location buttons

  /// Shows the buttons only for an open zone. The engine's canvases are screen overlays that take
  /// the pointer without an event camera, so `camera` is only kept.
  void Init(engine::Camera* camera, bool locked);
  engine::Camera* eventCamera() const { return eventCamera_.Get(); }

  static void Reflect(engine::Reflector<MapZoneUI>& r);

 private:
  engine::Ref<engine::Camera> eventCamera_;
};

}  // namespace game
