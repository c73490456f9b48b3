/*
 * Reads two items from PublisherSdk in one call and splits their use: the pacing numbers go
 * straight to AdWrapper's static setters, while the ad policy is just kept in its member.
 */
#include "services/remote/remote_configs_loader.h"

#include "common/log/a_debug.h"
#include "engine/base/json_record.h"
#include "services/ads/ad_wrapper.h"

namespace Korvane {

void RemoteConfigsLoader::InitializeAbTest() {
  // Assigned before the setters run, so they and the log line see the fetched values.
  adFrequencyConfiguration = PublisherSdk::GetItemOrDefault<AdFrequencyConfiguration>();
  AdWrapper::SetDelayBetweenInterstitials(adFrequencyConfiguration.delayInSecondsBetweenInterstitialAds);
  AdWrapper::SetDelayInSecondsBeforeFirstInterstitialAd(adFrequencyConfiguration.delayInSecondsBeforeFirstInterstitialAd);
  AdWrapper::SetMaxGamesBetweenInterstitialAds(adFrequencyConfiguration.maxGamesBetweenInterstitialAds);
  AdWrapper::SetDelayInSecondsBetweenRewardedVideoAndInterstitial(
      adFrequencyConfiguration.delayInSecondsBetweenRewardedVideoAndInterstitial);
  ADebug::Verbose(engine::JsonRecord::Write(adFrequencyConfiguration));
  adFrequency = PublisherSdk::GetItemOrDefault<Vantor::AdFrequency>();
}

}  // namespace Korvane
