// A scene's light and air: camera background and clear mode, ambient intensity and fog, applied once at start.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"

namespace game {

class AmbientLightSettings : public engine::Component {
 public:
  float ambientIntensity = 1;
  engine::Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  bool useFog = false;
  float fogStart = 100;
  float fogEnd = 300;
  engine::CameraClearFlags _backgroundType = engine::CameraClearFlags::SolidColor;
  engine::AssetRef<engine::Material> _skyboxMaterial;
  engine::FogMode _fogMode = engine::FogMode::Linear;
  float _fogDensity = 1;
  // Carried by the scenes for the lighting artist; not applied here.
  engine::Color directionalLightColor = engine::Color::White();
  float directionalLightIntensity = 1;
  engine::Color ambientColor{0.2f, 0.2f, 0.2f, 1};
  engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};

  void Start() override;
  static void Reflect(engine::Reflector<AmbientLightSettings>& r);
};

}  // namespace game
