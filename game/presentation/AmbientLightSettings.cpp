// Applies a scene's camera background, ambient light and fog.
#include "game/presentation/AmbientLightSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void AmbientLightSettings::Reflect(engine::Reflector<AmbientLightSettings>& r) {
  r.Field("ambientIntensity", &AmbientLightSettings::ambientIntensity)
      .Field("backgroundColor", &AmbientLightSettings::backgroundColor)
      .Field("useFog", &AmbientLightSettings::useFog)
      .Field("fogStart", &AmbientLightSettings::fogStart)
      .Field("fogEnd", &AmbientLightSettings::fogEnd)
      .Field("_backgroundType", &AmbientLightSettings::_backgroundType)
      .Field("_skyboxMaterial", &AmbientLightSettings::_skyboxMaterial)
      .Field("_fogMode", &AmbientLightSettings::_fogMode)
      .Field("_fogDensity", &AmbientLightSettings::_fogDensity)
      .Field("directionalLightColor", &AmbientLightSettings::directionalLightColor)
      .Field("directionalLightIntensity", &AmbientLightSettings::directionalLightIntensity)
      .Field("ambientColor", &AmbientLightSettings::ambientColor)
      .Field("fogColor", &AmbientLightSettings::fogColor);
}

// The fields are copied once, so changing one after the start has no effect on the scene through
// this component.
void AmbientLightSettings::Start() {
  // There may be no main camera; the two camera settings are then skipped while the ambient and
  // fog settings are still applied.
  engine::Camera* camera = engine::Camera::main();
  if (camera) camera->backgroundColor = backgroundColor;
  // Held by reference, so the assignments below change the current settings directly and no final
  // store is needed.
  engine::RenderSettings& settings = engine::RenderSettings::Current();
  settings.ambientIntensity = ambientIntensity;
  settings.fog = useFog;
  settings.fogMode = _fogMode;
  // Start, end and density are all written whatever _fogMode is, so none of them keeps a value
  // from earlier settings.
  settings.fogStartDistance = fogStart;
  settings.fogEndDistance = fogEnd;
  settings.fogDensity = _fogDensity;
  engine::Debug::Log("  RenderSettings.fogMode  = " + engine::EnumToString(settings.fogMode));
  // The clear mode is set even when it is Skybox and no material is given; only the sky assignment
  // below depends on the material.
  if (camera) camera->clearFlags = _backgroundType;
  // Without a material the scene keeps whatever sky it had.
  if (_backgroundType == engine::CameraClearFlags::Skybox && _skyboxMaterial) settings.skybox = _skyboxMaterial.path();
}

}  // namespace game
