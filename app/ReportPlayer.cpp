// The battle reports' shared player and fresh state.
#include "app/ReportPlayer.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <thread>

#include "engine/input/InputModule.h"
#include "engine/media/MediaModule.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Services.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AdaptiveTimeScale.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameController.h"
#include "game/battle/GameModel.h"
#include "game/battle/Manager.h"
#include "game/battle/Mobile.h"
#include "game/campaign/ColorSelectController.h"
#include "game/campaign/MapScreenController.h"
#include "game/campaign/NotificationWindow.h"
#include "game/campaign/Settings.h"
#include "game/presentation/MaterialsSettings.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/InterstitialIntegration.h"
#include "game/services/MoreAppsButton.h"
#include "game/services/PrivacyPolicy.h"

namespace varndel {

// A class that gains static state needs its reset listed here, or one run's values carry into the
// next. The Instance pointers are cleared so that no later run follows one to an object of an
// earlier world.
void FreshProcessState() {
  game::GameModel::RestoreProcessStartState();
  game::GameController::ResetStatics();
  game::AdaptiveTimeScale::ResetStatics();
  game::AnalyticsLog::ResetStatics();
  game::PrivacyPolicy::ResetStatics();
  game::InterstitialIntegration::ResetStatics();
  game::MoreAppsButton::ResetStatics();
  game::Settings::ResetStatics();
  game::Manager::ResetStatics();
  game::Mobile::ResetStatics();
  game::CharacterManager::ResetStatics();
  game::ColorSelectController::ResetStatics();
  game::EnemySpawner::ResetStatics();
  game::MapScreenController::Instance = nullptr;
  game::NotificationWindow::Instance = nullptr;
  game::MaterialsSettings::Instance = nullptr;
  engine::Localization::Reset();
  engine::Services::Reset();
}

namespace {

// Clip names of shot, attack and sword sounds in the sound bank.
constexpr std::array<std::string_view, 15> kShotClips{"Attack", "PistolA", "PistolB", "AK47", "AKSU", "M249", "MAC10",
                                                      "MP5K",   "Shotgun", "SVD",     "M4",   "LazerRifle",
                                                      "SniperRifle", "RocketLaunch", "Sword"};

// The first match wins, so each clip raises exactly one counter. The music must match its whole
// name, the others just a prefix: "Explosion2" counts as an explosion, but "BattleMusic2" would
// land in other.
void CountSound(const std::string& clip, SoundCounts& counts) {
  auto starts = [&](std::string_view prefix) { return clip.rfind(prefix, 0) == 0; };
  if (clip == "BattleMusic") ++counts.music;
  else if (starts("Explosion")) ++counts.explosions;
  else if (starts("Splat")) ++counts.deaths;
  else if (std::any_of(kShotClips.begin(), kShotClips.end(), starts)) ++counts.shots;
  else ++counts.other;
}

}  // namespace

// "Troops/Sniper" gives "Sniper"; a path without a slash is returned whole.
std::string TroopKind(const game::Troop& t) {
  const std::string& p = t.deployableTroops.path();
  const size_t slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

// SetStore hands back the store it replaces, which is kept here for the destructor. Nested
// instances must therefore end in reverse order of creation.
PrivateStore::PrivateStore()
    : previous_(engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(":memory:"))) {}

PrivateStore::~PrivateStore() { engine::Prefs::SetStore(std::move(previous_)); }

void Player::Frame() {
  if (realTime_) {
    next_ += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next_);
  }
  world_.Step();
  // The record keeps only its newest entries; count each frame's before they can fall out.
  const engine::AudioRecord& record = world_.Module<engine::MediaModule>().record();
  // The running total tells how many sounds are new, capped by what the record still holds. With a
  // total of 130, 100 seen and 64 entries held, the last 30 are counted; the cap keeps the
  // iterator from starting before the first entry.
  const auto fresh = std::min<uint64_t>(record.total() - soundsSeen_, record.entries().size());
  for (auto it = record.entries().end() - static_cast<std::ptrdiff_t>(fresh); it != record.entries().end(); ++it)
    CountSound(it->clip, sounds);
  soundsSeen_ = record.total();
}

void Player::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

// The condition is checked before each step, so one that already holds costs no frame, and once
// more at the end, so one met on the last frame still counts. It may be called twice without a
// step between, so it should have no side effects.
bool Player::Until(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) Frame();
  return done();
}

void Player::Click(engine::Vector2 p) {
  engine::InputScript s;
  s.Click(0, p);
  world_.Module<engine::InputModule>().Play(s);
  Frames(3);
}

// The centre is taken once, before the wait, so the widget should already be at its final place.
// Waiting steps the world, so game time passes even when the result is false.
bool Player::ClickObject(const engine::GameObject* o, int maxFrames) {
  const auto* rt = o ? o->GetComponent<engine::RectTransform>() : nullptr;
  if (!rt || !o->activeInHierarchy()) return false;
  const engine::Vector2 p = rt->rect().center();
  auto reachable = [&] {
    const engine::GameObject* hit = engine::EventSystem::current().RaycastUi(p);
    // The ray may hit a child such as a label, so the walk goes up the parents until it meets the
    // widget itself.
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
      if (&t->gameObject() == o) return true;
    return false;
  };
  if (!Until(reachable, maxFrames)) return false;
  Click(p);
  return true;
}

}  // namespace varndel
