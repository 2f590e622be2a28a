// Interstitial ads between battles. All state is static, so it lives across scene loads: a battle
// end allows the next ad, the next start of this component turns that into one request, and every
// third request shows an ad through the first of the three ad services that has one. Nothing is
// started or asked before the player has answered the consent notice and that answer is applied.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/platform/ServiceCredentials.h"

namespace game {

class InterstitialIntegration : public engine::Component {
 public:
  static constexpr int kRequestsPerShow = 3;
  static constexpr int kMaxLevel = 70;  ///< a process that starts above this level starts no ads
  static constexpr const char* kStoreLabel = "Quorvane Store";
  static constexpr const char* kLocationNetworkName = "LocationNetwork";
  static constexpr const char* kPreloadNetworkName = "PreloadNetwork";

  /// A battle has ended since the last ad request; set by the army battle controller.
  static inline bool AllowShowInterstitial = false;
  /// The last request passed the every-third gate and a show call was made; nothing reads it.
  static inline bool ShowingInterstitial = false;
  static inline int showRequestCounter = 0;
  /// The three services have been started in this process.
  static inline bool adsInitialized = false;
  // Credentials from the build settings, filled when the services are first started.
  static inline engine::Secret adServiceGameId;
  static inline engine::Secret locationNetworkAppId;
  static inline engine::Secret locationNetworkAppSignature;
  static inline engine::Secret preloadNetworkSdkKey;
  static inline std::string storeLabel;  ///< used only in debug lines

  /// One ad request; shows an ad on every third.
  static void ShowInterstial();
  static bool IsAdsDateReached();
  static void ShowInterstitialPreloadNetwork();
  static void ShowInterstitialLocationNetwork();
  // For scene buttons.
  void CacheInterstitialLocationNetwork();
  void ShowInterstitialLocationNetwork1();

  /// Back to process start (test fixtures).
  static void ResetStatics();

  void Start() override;
  static void Reflect(engine::Reflector<InterstitialIntegration>& r);

 private:
  static void StartServices();
};

}  // namespace game
