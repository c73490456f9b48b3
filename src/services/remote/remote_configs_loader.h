#pragma once
// Fetches the two remote items once the publisher's SDK has started: the SDK's interstitial pacing
// (copied into the ads facade) and the game's ad policy, which the screens read. Until then both
// hold their defaults.

#include "common/util/singleton.h"
#include "services/publisher/publisher_sdk.h"
#include "services/remote/ad_frequency.h"

namespace Korvane {

class RemoteConfigsLoader : public Lumo::Audio::Singleton<RemoteConfigsLoader> {
 public:
  static void Describe(engine::Fields<RemoteConfigsLoader>& f) {
    f.Edit("loadConfigsInEditor", &RemoteConfigsLoader::loadConfigsInEditor);
  }
  bool loadConfigsInEditor = false;
  AdFrequencyConfiguration adFrequencyConfiguration;
  Vantor::AdFrequency adFrequency;

  void InitializeAbTest();
};

}  // namespace Korvane
