// The analytics log over the platform's analytics service.
#include "game/services/AnalyticsLog.h"

#include "engine/core/Log.h"
#include "engine/platform/ServiceCredentials.h"
#include "engine/platform/Services.h"
#include "game/services/PrivacyPolicy.h"

namespace game {

void AnalyticsLog::Init() {
  if (initialized) return;
  // Opening a session already tells the service about this device: not before consent.
  if (!PrivacyPolicy::HasTrackingConsent()) {
    engine::Debug::LogOnce("analytics-no-consent", "AnalyticsLog: no tracking consent; events stay in this log");
    return;
  }
  const engine::Secret key = engine::ServiceCredentials::Get(engine::Credential::AnalyticsKey);
  if (!key.present())
    engine::Debug::LogOnce("analytics-no-key", "AnalyticsLog: no analytics key in this build; the service runs offline");
  engine::Services::Analytics().StartSession(key);
  LogEvent("Started App");
  initialized = true;
}

void AnalyticsLog::LogEvent(const std::string& name) {
  engine::Debug::Log("LOG EVENT: " + name);
  if (!PrivacyPolicy::HasTrackingConsent()) return;
  engine::Services::Analytics().LogEvent(name);
}

}  // namespace game
