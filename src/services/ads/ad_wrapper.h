#pragma once
// The ads facade: a boot-scene component that, at its creation, loads the ad settings and makes
// one wrapper of each kind, which the screens reach through its static calls. Its state belongs to
// the current run.

#include <memory>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "services/ads/ad_settings.h"
#include "services/ads/ad_wrappers.h"

namespace Korvane {

class AdWrapper : public engine::Component {
 public:
  /// Raised once at the end of the component's creation.
  static engine::Event<>& EventReady();
  engine::Event<bool> EventPause;

  static engine::Ref<AdWrapper> Current();
  static const char* Version() { return "Orvel Edition"; }
  static bool IsReady();

  static engine::Ref<AdSettings> Settings();
  static void SetSettings(engine::Ref<AdSettings> s);
  static void Setup();

  static AdRewarded* Rewarded();
  static void SetRewarded(std::unique_ptr<AdRewarded> aRewarded);
  static AdInterstitial* Interstitial();
  static void SetInterstitial(std::unique_ptr<AdInterstitial> aInterstitial);
  static AdBanner* Banner();
  static void SetBanner(std::unique_ptr<AdBanner> aBanner);

  // Pacing values: written at creation and by the remote configuration; the SDK paces itself.
  static bool IsUseDelayBetweenInterstitials();
  static void SetIsUseDelayBetweenInterstitials(bool v);
  static int DelayInSecondsBeforeFirstInterstitialAd();
  static void SetDelayInSecondsBeforeFirstInterstitialAd(int v);
  static int DelayBetweenInterstitials();
  static void SetDelayBetweenInterstitials(int v);
  static int MaxGamesBetweenInterstitialAds();
  static void SetMaxGamesBetweenInterstitialAds(int v);
  static int DelayInSecondsBetweenRewardedVideoAndInterstitial();
  static void SetDelayInSecondsBetweenRewardedVideoAndInterstitial(int v);

 protected:
  void OnCreate() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace Korvane
