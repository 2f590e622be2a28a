// Interstitial ads: the gates, the every-third request, and the order of the three services.
#include "game/services/InterstitialIntegration.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Services.h"
#include "game/battle/GameModel.h"
#include "game/services/PrivacyPolicy.h"

namespace game {

namespace {
// Starts three ad services once per process, asks two of them to load an ad at every permitted
// start, and shows an ad on every kRequestsPerShow-th request. Start passes the editor and date
// gates, then the consent answer, then the level limit, before any service is touched. The counter
// and flags are static, so they outlive the scene object, and a request flagged in
// AllowShowInterstitial is carried out by the next Start that gets through the gates.
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
bool AdsAllowedHere() { return !engine::Platform::IsEditor() && InterstitialIntegration::IsAdsDateReached(); }
}  // namespace

void InterstitialIntegration::Reflect(engine::Reflector<InterstitialIntegration>& r) {
  r.Method("CacheInterstitialLocationNetwork", &InterstitialIntegration::CacheInterstitialLocationNetwork)
      .Method("ShowInterstitialLocationNetwork1", &InterstitialIntegration::ShowInterstitialLocationNetwork1);
}

// Clears only this class's own state; the ad services are not told.
void InterstitialIntegration::ResetStatics() {
  AllowShowInterstitial = ShowingInterstitial = adsInitialized = false;
  showRequestCounter = 0;
  adServiceGameId = locationNetworkAppId = locationNetworkAppSignature = preloadNetworkSdkKey = engine::Secret();
  storeLabel.clear();
}

bool InterstitialIntegration::IsAdsDateReached() {
  const engine::LocalDate today = engine::Platform::Today();
  return today.year > 2019 || today.month > 1;
}

void InterstitialIntegration::Start() {
  if (!AdsAllowedHere()) return;
  // Services are started and asked only once the player has answered the notice, and only
  // after they have been told that answer.
  if (PrivacyPolicy::GetAgreedStartPolicy() != 1) {
    engine::Debug::LogOnce("ads-no-consent", "ADS waiting for the consent notice to be accepted");
    return;
  }
  PrivacyPolicy::EnsureConsentApplied();
  if (!adsInitialized) {
    // The level limit holds back only the first start of the services; once they run, later starts
    // skip this check.
    if (GameModel::GetLevel() > kMaxLevel) return;
    StartServices();
  }
  // Both loads are requested ahead of any show, because ShowInterstial can use these networks only
  // if an ad is ready at that moment.
  engine::Services::LocationAds().CacheInterstitial(engine::kDefaultAdLocation);
  engine::Services::PreloadAds().PreloadInterstitial();
  engine::Debug::Log(std::string("ADS ReturnedFromGame = ") + TrueFalse(AllowShowInterstitial));
  if (AllowShowInterstitial) {
    ShowInterstial();
    // Cleared here as well, because ShowInterstial returns before its own reset when the request
    // is merely counted; otherwise the same request would count again at the next start.
    AllowShowInterstitial = false;
  }
}

void InterstitialIntegration::StartServices() {
  using engine::Credential;
  using engine::ServiceCredentials;
  adServiceGameId = ServiceCredentials::Get(Credential::AdGameId);
  locationNetworkAppId = ServiceCredentials::Get(Credential::LocationAdAppId);
  locationNetworkAppSignature = ServiceCredentials::Get(Credential::LocationAdAppSignature);
  preloadNetworkSdkKey = ServiceCredentials::Get(Credential::PreloadAdSdkKey);
  storeLabel = kStoreLabel;
  // Missing credentials are only logged; the Initialize calls below still run with the absent
  // values.
  if (!adServiceGameId.present() || !locationNetworkAppId.present() || !locationNetworkAppSignature.present() ||
      !preloadNetworkSdkKey.present())
    engine::Debug::LogOnce("ads-no-credentials", "ADS no ad credentials in this build; the services run offline");

  engine::Services::EngineAds().Initialize(adServiceGameId, false);
  engine::Services::LocationAds().Initialize(locationNetworkAppId, locationNetworkAppSignature);
  adsInitialized = true;
  engine::Services::PreloadAds().Initialize(preloadNetworkSdkKey);
  engine::Debug::Log("ADS inited " + storeLabel);
}

void InterstitialIntegration::ShowInterstial() {
  // Requests turned away here are not counted towards the next ad.
  if (!AdsAllowedHere()) return;
  // With kRequestsPerShow at 3, the counter goes to 1 and 2 without an ad, and the third request
  // passes and resets it to 0.
  if (++showRequestCounter < kRequestsPerShow) {
    engine::Debug::Log("ADS Don't display Interstitial");
    ShowingInterstitial = false;
    return;
  }
  // Reset before anyone is asked for an ad, so a request that finds none ready still uses up its
  // turn and a full round must pass before the next try.
  showRequestCounter = 0;
  ShowingInterstitial = false;
  AllowShowInterstitial = false;
  engine::Debug::Log("ADS ShowInterstialGameOverSurvival");
  const bool cached = engine::Services::LocationAds().HasInterstitial(engine::kDefaultAdLocation);
  // Both networks are asked up front so that the log shows their state even when the engine's own
  // ads, which come first, are used. The preload network comes second and the location network
  // last.
  const bool preloaded = engine::Services::PreloadAds().IsInterstitialReady();
  engine::Debug::Log(std::string("ADS hasCached") + kLocationNetworkName + " = " + TrueFalse(cached));
  engine::Debug::Log(std::string("ADS hasCached") + kPreloadNetworkName + " = " + TrueFalse(preloaded));

  // The flag says an ad went up, so it is set only where a show call was made.
  if (engine::Services::EngineAds().IsReady()) {
    engine::Services::EngineAds().Show();
    ShowingInterstitial = true;
  } else if (preloaded) {
    ShowInterstitialPreloadNetwork();
    ShowingInterstitial = true;
  } else if (cached) {
    ShowInterstitialLocationNetwork();
    ShowingInterstitial = true;
  }
}

void InterstitialIntegration::ShowInterstitialPreloadNetwork() {
  engine::Debug::Log("ADS Show " + storeLabel + " " + kPreloadNetworkName + " ad!");
  if (!engine::Platform::IsEditor()) engine::Services::PreloadAds().ShowInterstitial();
  // Asks for the next ad straight away, so that one can be ready for a later request without
  // waiting for another Start.
  engine::Services::PreloadAds().PreloadInterstitial();
}

void InterstitialIntegration::ShowInterstitialLocationNetwork() {
  engine::Debug::Log("ADS Show " + storeLabel + " " + kLocationNetworkName + "Android!");
  if (!engine::Platform::IsEditor()) engine::Services::LocationAds().ShowInterstitial(engine::kDefaultAdLocation);
}

// Scene buttons reach the network only once a start has passed the gates and started the services.
void InterstitialIntegration::CacheInterstitialLocationNetwork() {
  if (adsInitialized) engine::Services::LocationAds().CacheInterstitial(engine::kDefaultAdLocation);
}

void InterstitialIntegration::ShowInterstitialLocationNetwork1() {
  // A button press goes straight to the location network: it does not count as a request, and
  // ShowingInterstitial stays unchanged.
  if (adsInitialized) ShowInterstitialLocationNetwork();
}

}  // namespace game
