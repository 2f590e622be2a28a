// Service credentials: where they come from, and that no service ever writes one to the log.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/platform/DesktopAdServices.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/ServiceCredentials.h"
#include "engine/EngineTypes.h"
#include "support/TypesRegistration.h"

// Replaces the source that credentials are read from with a map, so the tests never depend on the
// real environment. A credential travels from that map through ServiceCredentials::Get into a
// Secret, which is handed to a service. The tests check its presence, its value and that the log
// mentions only whether it was set.
static testing_support::TypesRegistration reg{engine::RegisterPlatformTypes};

namespace {

using engine::Credential;
using engine::ServiceCredentials;

class CredentialsTest : public ::testing::Test {
 protected:
  CredentialsTest() {
    // Looks in env at the time of each call, so a test can fill the map after the fixture is
    // built.
    ServiceCredentials::SetSource([this](std::string_view name) -> std::optional<std::string> {
      auto it = env.find(std::string(name));
      if (it == env.end()) return std::nullopt;
      return it->second;
    });
  }
  // The source captured this, so it has to be removed before the fixture goes away.
  ~CredentialsTest() override { ServiceCredentials::SetSource(nullptr); }
  // The value is only reachable inside the callback given to Use. It is copied into a string
  // there, so nothing relies on the view once the callback has returned.
  std::string Value(Credential id) {
    std::string out;
    ServiceCredentials::Get(id).Use([&](std::string_view v) { out = v; });
    return out;
  }
  std::map<std::string, std::string> env;
};

TEST_F(CredentialsTest, EnvironmentGivesTheValueAndEmptyOrUnsetMeansMissing) {
  env["VARNDEL_AD_GAME_ID"] = "1234567";
  env["VARNDEL_ANALYTICS_KEY"] = "";
  EXPECT_TRUE(ServiceCredentials::Get(Credential::AdGameId).present());
  EXPECT_EQ(Value(Credential::AdGameId), "1234567");
  // Unless the build was given one, these run as offline stand-ins.
  EXPECT_FALSE(ServiceCredentials::Get(Credential::AnalyticsKey).present());
  // This one was never put in the map, while the analytics key above is present but empty; both
  // count as missing.
  EXPECT_FALSE(ServiceCredentials::Get(Credential::PreloadAdSdkKey).present());
  EXPECT_EQ(ServiceCredentials::Get(Credential::LocationAdAppSignature).state(), "missing");
}

TEST_F(CredentialsTest, EachCredentialHasItsOwnVariable) {
  const Credential all[] = {Credential::AdGameId, Credential::LocationAdAppId, Credential::LocationAdAppSignature,
                            Credential::PreloadAdSdkKey, Credential::AnalyticsKey};
  // All variables are written before any is read. If ids 1 and 2 shared a name, it would end up
  // holding v2 and the check for v1 would fail.
  for (Credential id : all) env[std::string(ServiceCredentials::VariableName(id))] = "v" + std::to_string(int(id));
  for (Credential id : all) EXPECT_EQ(Value(id), "v" + std::to_string(int(id)));
}

TEST_F(CredentialsTest, NoServiceLogsACredentialValue) {
  // The same marker goes into all five credentials, so one search of the log covers every service.
  const std::string fake = "FAKE-KEY-9f8e7d";
  for (Credential id : {Credential::AdGameId, Credential::LocationAdAppId, Credential::LocationAdAppSignature,
                        Credential::PreloadAdSdkKey, Credential::AnalyticsKey})
    env[std::string(ServiceCredentials::VariableName(id))] = fake;

  engine::LogCapture log;
  engine::DesktopEngineAds engineAds;
  engine::DesktopPreloadAds preload;
  engine::DesktopLocationAds location;
  engine::DesktopAnalytics analytics;
  engineAds.Initialize(ServiceCredentials::Get(Credential::AdGameId), true);
  location.Initialize(ServiceCredentials::Get(Credential::LocationAdAppId),
                      ServiceCredentials::Get(Credential::LocationAdAppSignature));
  preload.Initialize(ServiceCredentials::Get(Credential::PreloadAdSdkKey));
  analytics.StartSession(ServiceCredentials::Get(Credential::AnalyticsKey));

  // Four start lines, one for each service, plus the first load of the engine's service.
  ASSERT_EQ(log.lines().size(), 5u);  // the engine's service also fetches its first ad
  EXPECT_EQ(log.Count("FAKE-KEY"), 0);
  EXPECT_TRUE(log.Contains("ADS engine: initialize (game id set, test mode on)"));
  EXPECT_TRUE(log.Contains("ADS location: initialize (app id set, app signature set)"));
  EXPECT_TRUE(log.Contains("ADS preload: initialize (sdk key set)"));
  EXPECT_TRUE(log.Contains("ANALYTICS session started (key set)"));
  // The call list is a second record beside the log, so it is searched for the marker as well.
  for (const auto& call : engineAds.standIn().calls()) EXPECT_EQ(call.find("FAKE-KEY"), std::string::npos);
}

}  // namespace
