// Credential lookup: environment first, then build settings.
#include "engine/platform/ServiceCredentials.h"

#include <cstdlib>

namespace engine {

namespace {
// Finds a credential's value by asking a replaceable source first and the compiled-in setting
// second. Get joins the two: VariableName gives the name to look up, CurrentSource holds the
// function to ask, and BuildSetting supplies the fallback. The result is wrapped in a Secret,
// which is empty when neither has a value.
std::optional<std::string> FromEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

ServiceCredentials::Source& CurrentSource() {
  static ServiceCredentials::Source source = FromEnvironment;
  return source;
}

// Build settings, when the build passes them (-DVARNDEL_AD_GAME_ID="..."); empty otherwise.
std::string_view BuildSetting(Credential id) {
  switch (id) {
    case Credential::AdGameId:
#ifdef VARNDEL_AD_GAME_ID
      return VARNDEL_AD_GAME_ID;
#else
      return {};
#endif
    case Credential::LocationAdAppId:
#ifdef VARNDEL_LOCATION_AD_APP_ID
      return VARNDEL_LOCATION_AD_APP_ID;
#else
      return {};
#endif
    case Credential::LocationAdAppSignature:
#ifdef VARNDEL_LOCATION_AD_APP_SIGNATURE
      return VARNDEL_LOCATION_AD_APP_SIGNATURE;
#else
      return {};
#endif
    case Credential::PreloadAdSdkKey:
#ifdef VARNDEL_PRELOAD_AD_SDK_KEY
      return VARNDEL_PRELOAD_AD_SDK_KEY;
#else
      return {};
#endif
    case Credential::AnalyticsKey:
#ifdef VARNDEL_ANALYTICS_KEY
      return VARNDEL_ANALYTICS_KEY;
#else
      return {};
#endif
  }
  return {};
}
}  // namespace

// These names must stay spelt like the macros tested in BuildSetting, since one name serves both
// routes. A new Credential needs a case in both switches.
std::string_view ServiceCredentials::VariableName(Credential id) {
  switch (id) {
    case Credential::AdGameId: return "VARNDEL_AD_GAME_ID";
    case Credential::LocationAdAppId: return "VARNDEL_LOCATION_AD_APP_ID";
    case Credential::LocationAdAppSignature: return "VARNDEL_LOCATION_AD_APP_SIGNATURE";
    case Credential::PreloadAdSdkKey: return "VARNDEL_PRELOAD_AD_SDK_KEY";
    case Credential::AnalyticsKey: return "VARNDEL_ANALYTICS_KEY";
  }
  return "";
}

Secret ServiceCredentials::Get(Credential id) {
  // A variable that is set but empty counts as unset, so it cannot hide a build setting.
  if (auto value = CurrentSource()(VariableName(id)); value && !value->empty()) return Secret(std::move(*value));
  return Secret(std::string(BuildSetting(id)));
}

void ServiceCredentials::SetSource(Source source) {
  // An empty std::function would throw when Get calls it, so null becomes the environment reader.
  // A replaced source leaves the build settings in force.
  CurrentSource() = source ? std::move(source) : Source(FromEnvironment);
}

}  // namespace engine
