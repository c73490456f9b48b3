/*
 * Describes a content asset of plain pacing values, exposed by name through Describe. The
 * initialisers matter beyond new assets: AdWrapper::OnCreate reads them from a default-made
 * instance when no asset is found.
 */
#pragma once
// The ad pacing values that the ad facade copies at its creation ("Korvane/AdSettings").

#include "engine/content/data_asset.h"

namespace Korvane {

class AdSettings : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<AdSettings>& f) {
    f.Edit("isUseDelayBetweenInterstitials", &AdSettings::isUseDelayBetweenInterstitials)
        .Edit("delayInSecondsBeforeFirstInterstitialAd", &AdSettings::delayInSecondsBeforeFirstInterstitialAd)
        .Edit("delayBetweenInterstitials", &AdSettings::delayBetweenInterstitials)
        .Edit("maxGamesBetweenInterstitialAds", &AdSettings::maxGamesBetweenInterstitialAds)
        .Edit("delayInSecondsBetweenRewardedVideoAndInterstitial", &AdSettings::delayInSecondsBetweenRewardedVideoAndInterstitial);
  }
  // AdWrapper copies these values once, so a later change to the asset object does not reach the
  // copies its getters return.
  bool isUseDelayBetweenInterstitials = false;
  int32_t delayInSecondsBeforeFirstInterstitialAd = 60;
  int32_t delayBetweenInterstitials = 30;
  int32_t maxGamesBetweenInterstitialAds = 3;
  int32_t delayInSecondsBetweenRewardedVideoAndInterstitial = -1;
};

}  // namespace Korvane
