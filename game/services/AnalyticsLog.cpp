// The analytics log over the platform's analytics service.
#include "game/services/AnalyticsLog.h"

#include "engine/core/Log.h"
#include "engine/platform/ServiceCredentials.h"
#include "engine/platform/Services.h"

namespace game {

void AnalyticsLog::Init() {
  if (initialized) return;
  engine::Services::Analytics().StartSession(engine::ServiceCredentials::Get(engine::Credential::AnalyticsKey));
  LogEvent("Started App");
  initialized = true;
}

void AnalyticsLog::LogEvent(const std::string& name) {
  engine::Debug::Log("LOG EVENT: " + name);
  engine::Services::Analytics().LogEvent(name);
}

}  // namespace game
