// The cross-promotion button.
#include "game/services/MoreAppsButton.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "game/battle/GameModel.h"
#include "game/services/AnalyticsLog.h"

namespace game {

void MoreAppsButton::Reflect(engine::Reflector<MoreAppsButton>& r) {
  r.Live("selectedIndex", &MoreAppsButton::selectedIndex)
      .Live("shown_", &MoreAppsButton::shown_);
  r.Field("_buttonGO", &MoreAppsButton::_buttonGO)
      .Field("_image", &MoreAppsButton::_image)
      .Field("_sprites", &MoreAppsButton::_sprites)
      .Field("_urls", &MoreAppsButton::_urls)
      .Method("OnPressMoreApps", &MoreAppsButton::OnPressMoreApps)
      .Method("SetButtonActive", &MoreAppsButton::SetButtonActive);
}

void MoreAppsButton::Start() {
  ++_levelLoadCounter;
  Instance = this;
  // A picture without its page (or no picture at all) would show a button that opens nothing.
  if (_sprites.empty() || _urls.size() < _sprites.size()) {
    engine::Debug::LogWarning("MoreAppsButton: every picture needs its page; the button stays hidden");
    gameObject().SetActive(false);
    return;
  }
  // Tested in this order: the random value is drawn only when the first two hold.
  if (_levelLoadCounter > kQuietStarts && GameModel::GetLevel() >= kMinLevel &&
      engine::Random::Value() > kShowAbove) {
    selectedIndex = engine::Random::Range(0, static_cast<int>(_sprites.size()) - 1);
    if (engine::Image* image = _image.Get()) image->sprite = _sprites[static_cast<size_t>(selectedIndex)];
    shown_ = true;
    return;
  }
  gameObject().SetActive(false);
}

void MoreAppsButton::OnPressMoreApps() {
  if (!shown_ || selectedIndex < 0 || static_cast<size_t>(selectedIndex) >= _urls.size()) return;
  const std::string& url = _urls[static_cast<size_t>(selectedIndex)];
  // The platform opens only http and https addresses; what it refuses is not logged as opened.
  if (!engine::Platform::OpenURL(url)) return;
  AnalyticsLog::LogEvent("OPEN MOREAPPS " + url);
}

void MoreAppsButton::SetButtonActive(bool active) {
  if (engine::GameObject* go = _buttonGO.Get()) go->SetActive(active);
}

}  // namespace game
