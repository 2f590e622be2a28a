// The adaptive quality check of the first battle.
#include "game/battle/AdaptiveTimeScale.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "game/battle/GameModel.h"
#include "game/presentation/HUDFPS.h"

namespace game {

void AdaptiveTimeScale::Reflect(engine::Reflector<AdaptiveTimeScale>& r) {
  r.Presentation("sample1", &AdaptiveTimeScale::sample1)
      .Presentation("sample2", &AdaptiveTimeScale::sample2)
      .Presentation("sample3", &AdaptiveTimeScale::sample3);
  r.Field("_fps", &AdaptiveTimeScale::_fps)
      .Field("threshold", &AdaptiveTimeScale::threshold)
      .Method("Sample1", &AdaptiveTimeScale::Sample1)
      .Method("Sample2", &AdaptiveTimeScale::Sample2)
      .Method("Sample3", &AdaptiveTimeScale::Sample3);
}

void AdaptiveTimeScale::Start() {
  // Marked done only once the samples are in: the first battle scene of a process goes on to the
  // colour selection before a second has passed, and its pending samples die with it.
  if (checked) return;
  Invoke("Sample1", 1);
  Invoke("Sample2", 1.5f);
  Invoke("Sample3", 2);
}

float AdaptiveTimeScale::ReadFps() const {
  const engine::GameObject* readout = _fps.Get();
  const HUDFPS* hud = readout ? readout->GetComponent<HUDFPS>() : nullptr;
  return hud ? hud->fps : 0.f;
}

void AdaptiveTimeScale::Sample1() { sample1 = ReadFps(); }
void AdaptiveTimeScale::Sample2() { sample2 = ReadFps(); }

void AdaptiveTimeScale::Sample3() {
  if (checked) return;  // a second battle scene loaded in the same frame
  sample3 = ReadFps();
  checked = true;
  engine::Debug::Log("AdaptiveTimeScale: frame rate samples " + std::to_string(sample1) + ", " +
                     std::to_string(sample2) + ", " + std::to_string(sample3));
  Evaluate();
}

void AdaptiveTimeScale::Evaluate() {
  // A readout that has not measured yet (0) or measured nonsense says nothing about the device.
  for (float s : {sample1, sample2, sample3})
    if (!std::isfinite(s) || s <= 0) {
      engine::Debug::Log("AdaptiveTimeScale: no usable frame rate, settings kept");
      return;
    }
  const float average = (sample1 + sample2 + sample3) / 3;
  if (!(average < static_cast<float>(threshold))) return;
  engine::Screen::SetResolution(static_cast<int>(0.4f * static_cast<float>(engine::Screen::width())),
                                static_cast<int>(0.4f * static_cast<float>(engine::Screen::height())));
  GameModel::battleTimeScale = 1;
  engine::QualitySettings::Current().antiAliasing = 0;
}

}  // namespace game
