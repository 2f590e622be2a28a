// Service credentials (ad ids, analytics keys) from the environment or build settings, held so
// that they cannot reach the log: a Secret can say whether it is set, and hands its value only
// to a callback of the code that talks to the real service.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string value) : value_(std::move(value)) {}

  bool present() const { return !value_.empty(); }
  /// "set" or "missing": the only description of a credential that may be logged.
  std::string_view state() const { return present() ? "set" : "missing"; }
  /// Hands the value to `use`, for the code that passes it on to the real service.
  template <class F>
  void Use(F&& use) const {
    use(std::string_view(value_));
  }

 private:
  std::string value_;
};

enum class Credential {
  AdGameId,                ///< VARNDEL_AD_GAME_ID: the engine's own ad service
  LocationAdAppId,         ///< VARNDEL_LOCATION_AD_APP_ID
  LocationAdAppSignature,  ///< VARNDEL_LOCATION_AD_APP_SIGNATURE
  PreloadAdSdkKey,         ///< VARNDEL_PRELOAD_AD_SDK_KEY
  AnalyticsKey,            ///< VARNDEL_ANALYTICS_KEY
};

class ServiceCredentials {
 public:
  /// The environment variable, and the compile definition, that carry `id`.
  static std::string_view VariableName(Credential id);
  /// The environment's value if set and not empty, else the build setting, else missing (the
  /// service then runs as its offline stand-in).
  static Secret Get(Credential id);

  /// Where environment values come from (tests); null restores the process environment.
  using Source = std::function<std::optional<std::string>(std::string_view name)>;
  static void SetSource(Source source);
};

}  // namespace engine
