// The consent screen: the start notice, the policy window, and consent passed to the services.
#include "game/services/PrivacyPolicy.h"

#include "engine/assets/Prefs.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Services.h"
#include "game/campaign/PlaceTutorial.h"

namespace game {

namespace {
// Null-tolerant switch used for the authored objects below. A reference that is unset or no longer
// resolves is skipped, so the optional objects need no check at the call sites.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) go->SetActive(active);
}
}  // namespace

// The method names registered here are also the text used for calls by name. Start schedules
// "ShowStartPolicy" that way, so renaming a method means changing both places.
void PrivacyPolicy::Reflect(engine::Reflector<PrivacyPolicy>& r) {
  r.Field("_mainText", &PrivacyPolicy::_mainText)
      .Field("_policyLinks", &PrivacyPolicy::_policyLinks)
      .Field("_UI", &PrivacyPolicy::_UI)
      .Field("_UIBanner", &PrivacyPolicy::_UIBanner)
      .Field("_startPolicy", &PrivacyPolicy::_startPolicy)
      .Field("_startPolicyArrowA", &PrivacyPolicy::_startPolicyArrowA)
      .Field("_startPolicyArrowB", &PrivacyPolicy::_startPolicyArrowB)
      .Field("_startPolicyToggle", &PrivacyPolicy::_startPolicyToggle)
      .Field("_acceptStartPolicyButton", &PrivacyPolicy::_acceptStartPolicyButton)
      .Field("_acceptStartPolicyButtonCanvasGroup", &PrivacyPolicy::_acceptStartPolicyButtonCanvasGroup)
      .Field("_buttonAcceptAnimator", &PrivacyPolicy::_buttonAcceptAnimator)
      .Field("_optOutToggle", &PrivacyPolicy::_optOutToggle)
      .Field("_unitsSelect", &PrivacyPolicy::_unitsSelect)
      .Field("gamePrivacyPolicyUrl", &PrivacyPolicy::gamePrivacyPolicyUrl)
      .Field("storePrivacyPolicyUrl", &PrivacyPolicy::storePrivacyPolicyUrl)
      .Field("engineAdsPrivacyPolicyUrl", &PrivacyPolicy::engineAdsPrivacyPolicyUrl)
      .Field("preloadNetworkPrivacyPolicyUrl", &PrivacyPolicy::preloadNetworkPrivacyPolicyUrl)
      .Field("locationNetworkPrivacyPolicyUrl", &PrivacyPolicy::locationNetworkPrivacyPolicyUrl)
      .Field("analyticsOptOutUrl", &PrivacyPolicy::analyticsOptOutUrl)
      .Field("extraNetworkPrivacyPolicyUrl", &PrivacyPolicy::extraNetworkPrivacyPolicyUrl)
      .Method("ShowStartPolicy", &PrivacyPolicy::ShowStartPolicy)
      .Method("UpdateStartPolicyUI", &PrivacyPolicy::UpdateStartPolicyUI)
      .Method("OnClickAcceptStartPolicy", &PrivacyPolicy::OnClickAcceptStartPolicy)
      .Method("OnToggleTrackingOptOut", &PrivacyPolicy::OnToggleTrackingOptOut)
      .Method("ActivatePolicyGUI", &PrivacyPolicy::ActivatePolicyGUI)
      .Method("ClosePolicyGUI", &PrivacyPolicy::ClosePolicyGUI)
      .Method("ClosePolicyBannerGUI", &PrivacyPolicy::ClosePolicyBannerGUI)
      .Method("AgreePolicy", &PrivacyPolicy::AgreePolicy)
      .Method("OnButtonOptOutQuit", &PrivacyPolicy::OnButtonOptOutQuit)
      .Method("OnButtonLinks", &PrivacyPolicy::OnButtonLinks)
      .Method("ButtonStorePrivacyPolicy", &PrivacyPolicy::ButtonStorePrivacyPolicy)
      .Method("ButtonEngineAdsPrivacyPolicy", &PrivacyPolicy::ButtonEngineAdsPrivacyPolicy)
      .Method("ButtonPreloadNetworkPrivacyPolicy", &PrivacyPolicy::ButtonPreloadNetworkPrivacyPolicy)
      .Method("ButtonLocationNetworkPrivacyPolicy", &PrivacyPolicy::ButtonLocationNetworkPrivacyPolicy)
      .Method("ButtonAnalyticsPrivacyPolicy", &PrivacyPolicy::ButtonAnalyticsPrivacyPolicy)
      .Method("ButtonExtraNetworkPrivacyPolicy", &PrivacyPolicy::ButtonExtraNetworkPrivacyPolicy);
}

// A missing entry reads as 0, so a new player counts as not having accepted and gets the notice.
int PrivacyPolicy::GetAgreedStartPolicy() { return engine::Prefs::GetInt(AgreedStartPolicyKey, 0); }
void PrivacyPolicy::SetAgreedStartPolicy(int value) { engine::Prefs::SetInt(AgreedStartPolicyKey, value); }
// The default 0 means "not opted out". That alone grants nothing, because HasTrackingConsent also
// needs the accepted notice.
int PrivacyPolicy::GetOptOut() { return engine::Prefs::GetInt(OptOutToggleKey, 0); }
void PrivacyPolicy::SetOptOut(int value) { engine::Prefs::SetInt(OptOutToggleKey, value); }
// Stored under its own key, apart from the start notice. HasTrackingConsent does not read it, so
// setting or clearing it leaves tracking consent as it was.
void PrivacyPolicy::SetAgreedPolicy(int value) { engine::Prefs::SetInt(AgreedPolicyKey, value); }

// Consent needs both: a player who never accepted the notice has agreed to nothing, whatever the
// opt-out switch says.
bool PrivacyPolicy::HasTrackingConsent() { return GetAgreedStartPolicy() == 1 && GetOptOut() == 0; }

// Three of the four settings are restrictions and take the inverse of `consent`; only the preload
// service takes it directly, and as text. For consent = false the calls are SetOptOut(true),
// SetLimitUserTracking(true), SetRestrictDataCollection(true) and SetUserConsent("false").
void PrivacyPolicy::SetSdkConsent(bool consent) {
  if (engine::Platform::IsEditor()) return;
  engine::Services::Analytics().SetOptOut(!consent);
  engine::Services::EngineAnalytics().SetLimitUserTracking(!consent);
  engine::Services::LocationAds().SetRestrictDataCollection(!consent);
  engine::Services::PreloadAds().SetUserConsent(consent ? "true" : "false");
  // Recorded only after all four calls. The early return in the editor skips this, so there
  // appliedConsent is not set.
  appliedConsent = consent;
}

// An empty appliedConsent differs from both true and false, so the first call passes the consent
// on even when it is "no". After that only a changed answer gets through: told false, now true,
// tells the services again; told true, still true, does nothing.
void PrivacyPolicy::EnsureConsentApplied() {
  const bool consent = HasTrackingConsent();
  if (appliedConsent != consent) SetSdkConsent(consent);
}

// Clears both statics at once. RegisterServicesTypes registers them separately, because Instance
// ends with its world while the applied consent holds for the process. With appliedConsent empty,
// the next EnsureConsentApplied tells the services again.
void PrivacyPolicy::ResetStatics() {
  Instance = nullptr;
  appliedConsent.reset();
}

// Brings the screen to a known state whatever the scene was saved with: notice, window and links
// hidden. The notice then follows after kStartPolicyDelay, but only while the stored answer is 0.
void PrivacyPolicy::Start() {
  Instance = this;
  SetActive(_startPolicy, false);
  SetActive(_UI, false);
  SetActive(_mainText, true);
  SetActive(_policyLinks, false);
  if (GetAgreedStartPolicy() == 0) Invoke("ShowStartPolicy", kStartPolicyDelay);
  // Runs on every start, accepted or not. Before acceptance it passes on "no consent", so the
  // services get a definite answer while the notice is still waiting.
  ApplyTrackingConsent();
}

// Refreshes the arrows and the accept button at once, so they match the tick box before the player
// first touches it. The unit selection stays hidden until OnClickAcceptStartPolicy shows it again.
void PrivacyPolicy::ShowStartPolicy() {
  SetActive(_startPolicy, true);
  UpdateStartPolicyUI();
  SetActive(_unitsSelect, false);
}

// Derives everything from the tick box; a missing box counts as unticked. Unticked shows arrow A,
// locks the button, fades it to 0.3 and stops its animator. Ticked shows arrow B and reverses the
// rest.
void PrivacyPolicy::UpdateStartPolicyUI() {
  const engine::Toggle* toggle = _startPolicyToggle.Get();
  const bool ticked = toggle && toggle->isOn();
  SetActive(_startPolicyArrowA, !ticked);
  SetActive(_startPolicyArrowB, ticked);
  if (engine::Button* accept = _acceptStartPolicyButton.Get()) accept->interactable = ticked;
  if (engine::CanvasGroup* group = _acceptStartPolicyButtonCanvasGroup.Get()) group->alpha = ticked ? 1.f : 0.3f;
  if (engine::Animator* animator = _buttonAcceptAnimator.Get()) animator->SetEnabled(ticked);
}

void PrivacyPolicy::OnClickAcceptStartPolicy() {
  // The button is only live while the box is ticked; a call by name must not skip the agreement.
  if (const engine::Toggle* toggle = _startPolicyToggle.Get(); toggle && !toggle->isOn()) {
    engine::Debug::LogWarning("PrivacyPolicy: start notice not accepted: the agreement is not ticked");
    return;
  }
  // Must be stored before ApplyTrackingConsent below, which reads the answer back through
  // HasTrackingConsent. In the other order the services would be told "no consent" again. With the
  // opt-out at 0 the consent now becomes true; with the opt-out set it stays false.
  SetAgreedStartPolicy(1);
  SetActive(_startPolicy, false);
  // Until now the services were told "no consent"; the player's choice applies from here on.
  ApplyTrackingConsent();
  // The notice hid the unit selection; it comes back whether or not the scene has the hint.
  if (PlaceTutorial* tutorial = PlaceTutorial::Instance.Get()) tutorial->Init();
  SetActive(_unitsSelect, true);
}

// Makes the switch and the services follow the stored preferences, never the other way round.
// Unlike EnsureConsentApplied it tells the services even when nothing has changed.
void PrivacyPolicy::ApplyTrackingConsent() {
  const bool optedOut = GetOptOut() != 0;
  // Silent: the switch's change handler would apply the consent a second time.
  if (engine::Toggle* toggle = _optOutToggle.Get()) toggle->SetIsOnWithoutNotify(optedOut);
  SetSdkConsent(HasTrackingConsent());
}

void PrivacyPolicy::OnToggleTrackingOptOut() {
  const engine::Toggle* toggle = _optOutToggle.Get();
  if (!toggle) return;  // without the switch there is no choice to store
  // On means opted out. The choice is stored first because ApplyTrackingConsent sets the switch
  // and the consent from the stored value; calling it earlier would flip the switch back.
  SetOptOut(toggle->isOn() ? 1 : 0);
  ApplyTrackingConsent();
}

// The window and its banner take turns: opening hides the banner, and ClosePolicyGUI brings it
// back. ClosePolicyBannerGUI hides it until the window is next closed.
void PrivacyPolicy::ActivatePolicyGUI() {
  gameObject().SetActive(true);
  SetActive(_UI, true);
  SetActive(_mainText, true);
  SetActive(_UIBanner, false);
}

void PrivacyPolicy::ClosePolicyGUI() {
  SetActive(_UI, false);
  SetActive(_UIBanner, true);
}

void PrivacyPolicy::ClosePolicyBannerGUI() { SetActive(_UIBanner, false); }

bool PrivacyPolicy::IsUIActive() const {
  const engine::GameObject* ui = _UI.Get();
  return ui && ui->activeSelf();
}

// Tells what is showing now, not whether the player has agreed. During the 0.2 seconds between
// Start and ShowStartPolicy the notice is still hidden and does not count.
bool PrivacyPolicy::IsPolicyActive() const {
  const engine::GameObject* notice = _startPolicy.Get();
  return IsUIActive() || (notice && notice->activeSelf());
}

// The answer is written before the scene load is requested. It does not touch the consent given to
// the services.
void PrivacyPolicy::AgreePolicy() {
  SetAgreedPolicy(1);
  engine::SceneManager::LoadScene("Game");
}

void PrivacyPolicy::AgreePolicyReset() { SetAgreedPolicy(0); }

// Stores nothing: neither the opt-out nor the acceptance changes, so an unaccepted notice comes up
// again at the next start.
void PrivacyPolicy::OnButtonOptOutQuit() { engine::Platform::Quit(); }

// `page` serves only the warning and must fit into "no address set for the ... page"; the callers
// below word their texts for that.
void PrivacyPolicy::OpenPage(const char* page, const std::string& url) {
  if (url.empty()) {
    engine::Debug::LogWarning(std::string("PrivacyPolicy: no address set for the ") + page + " page");
    return;
  }
  engine::Platform::OpenURL(url);  // refuses, with a log line, anything but http and https
}

void PrivacyPolicy::OnButtonLinks() { OpenPage("game's privacy policy", gamePrivacyPolicyUrl); }
void PrivacyPolicy::ButtonStorePrivacyPolicy() { OpenPage("store's privacy policy", storePrivacyPolicyUrl); }
void PrivacyPolicy::ButtonEngineAdsPrivacyPolicy() { OpenPage("engine ads privacy policy", engineAdsPrivacyPolicyUrl); }
void PrivacyPolicy::ButtonPreloadNetworkPrivacyPolicy() {
  OpenPage("preload network privacy policy", preloadNetworkPrivacyPolicyUrl);
}
void PrivacyPolicy::ButtonLocationNetworkPrivacyPolicy() {
  OpenPage("location network privacy policy", locationNetworkPrivacyPolicyUrl);
}
// Opens the opt-out page in place of a policy text. The stored opt-out and the switch in the
// window stay as they are.
void PrivacyPolicy::ButtonAnalyticsPrivacyPolicy() { OpenPage("analytics opt-out", analyticsOptOutUrl); }
void PrivacyPolicy::ButtonExtraNetworkPrivacyPolicy() {
  OpenPage("extra network privacy policy", extraNetworkPrivacyPolicyUrl);
}

}  // namespace game
