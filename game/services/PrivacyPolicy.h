// The privacy consent screen: the start notice that the first start asks the player to accept,
// the policy window with the tracking opt-out and the privacy pages of the game and its services,
// and the consent that every start passes on to the ad and analytics services.
#pragma once

#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

namespace game {

class PrivacyPolicy : public engine::Component {
 public:
  static constexpr const char* AgreedStartPolicyKey = "AGREED_START_POLICY";
  static constexpr const char* OptOutToggleKey = "OPT_OUT_TOGGLE";
  static constexpr const char* AgreedPolicyKey = "AGREED_POLICY";
  static constexpr float kStartPolicyDelay = 0.2f;  ///< seconds after start

  // Authored; those marked optional may be missing.
  engine::Ref<engine::GameObject> _mainText;     ///< the policy window's main text
  engine::Ref<engine::GameObject> _policyLinks;  ///< the links object
  engine::Ref<engine::GameObject> _UI;           ///< the policy window
  engine::Ref<engine::GameObject> _UIBanner;     ///< optional
  engine::Ref<engine::GameObject> _startPolicy;  ///< the start notice; optional
  engine::Ref<engine::GameObject> _startPolicyArrowA, _startPolicyArrowB;  ///< optional
  engine::Ref<engine::Toggle> _startPolicyToggle;           ///< the notice's agreement tick box
  engine::Ref<engine::Button> _acceptStartPolicyButton;     ///< optional
  engine::Ref<engine::CanvasGroup> _acceptStartPolicyButtonCanvasGroup;
  engine::Ref<engine::Animator> _buttonAcceptAnimator;
  engine::Ref<engine::Toggle> _optOutToggle;                ///< optional
  engine::Ref<engine::GameObject> _unitsSelect;             ///< optional

  // The seven privacy pages, as settings of the scene. An empty or non-web address is not opened.
  std::string gamePrivacyPolicyUrl;
  std::string storePrivacyPolicyUrl;
  std::string engineAdsPrivacyPolicyUrl;
  std::string preloadNetworkPrivacyPolicyUrl;
  std::string locationNetworkPrivacyPolicyUrl;
  std::string analyticsOptOutUrl;
  std::string extraNetworkPrivacyPolicyUrl;

  static inline engine::Ref<PrivacyPolicy> Instance;
  /// The consent the services were last told in this process; none until the first time.
  static inline std::optional<bool> appliedConsent;

  // Stored preferences.
  static int GetAgreedStartPolicy();
  static void SetAgreedStartPolicy(int value);
  static int GetOptOut();
  static void SetOptOut(int value);
  static void SetAgreedPolicy(int value);
  /// The player accepted the start notice and has not opted out of tracking.
  static bool HasTrackingConsent();

  /// Tells the four consent settings of the services `consent`; nothing inside the editor.
  static void SetSdkConsent(bool consent);
  /// Passes the stored consent on unless the services were already told exactly that.
  static void EnsureConsentApplied();

  void ShowStartPolicy();
  void UpdateStartPolicyUI();
  void OnClickAcceptStartPolicy();
  void ApplyTrackingConsent();
  void OnToggleTrackingOptOut();
  void ActivatePolicyGUI();
  void ClosePolicyGUI();
  void ClosePolicyBannerGUI();
  /// The policy window or the start notice is showing.
  bool IsPolicyActive() const;
  /// The policy window is showing.
  bool IsUIActive() const;
  void AgreePolicy();
  static void AgreePolicyReset();
  void OnButtonOptOutQuit();

  void OnButtonLinks();
  void ButtonStorePrivacyPolicy();
  void ButtonEngineAdsPrivacyPolicy();
  void ButtonPreloadNetworkPrivacyPolicy();
  void ButtonLocationNetworkPrivacyPolicy();
  void ButtonAnalyticsPrivacyPolicy();
  void ButtonExtraNetworkPrivacyPolicy();

  /// Back to process start (test fixtures).
  static void ResetStatics();

  void Start() override;
  static void Reflect(engine::Reflector<PrivacyPolicy>& r);

 private:
  void OpenPage(const char* page, const std::string& url);
};

}  // namespace game
