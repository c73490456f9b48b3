#pragma once
// The game's ad policy, a remote item of the publisher's SDK: from which level an interstitial
// follows a win, from which level an upgrade may be helped by a video, and that bonus.

#include "engine/base/types.h"

namespace Vantor {

struct AdFrequency {
  static void Describe(engine::Fields<AdFrequency>& f) {
    f.Edit("levelsBeforeFirstInterstitialAd", &AdFrequency::levelsBeforeFirstInterstitialAd)
        .Edit("levelsBeforeUpgradeAdEnabled", &AdFrequency::levelsBeforeUpgradeAdEnabled)
        .Edit("upgradeBonus", &AdFrequency::upgradeBonus);
  }
  int32_t levelsBeforeFirstInterstitialAd = 4;
  int32_t levelsBeforeUpgradeAdEnabled = 5;
  int32_t upgradeBonus = 1500;
};

}  // namespace Vantor
