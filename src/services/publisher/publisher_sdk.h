#pragma once
// Our local stand-in for the publisher's SDK, which on the phone supplies ads, remote items,
// analytics and the privacy screen. Here it reads its behaviour from the PublisherSdkSettings asset,
// delivers every callback exactly once and on a later frame, logs every call, and tells observers
// (the playtest) about each call.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/content/data_asset.h"

/// How the stand-in behaves; content/settings/publisher.yaml holds the run's values.
class PublisherSdkSettings : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<PublisherSdkSettings>& f);
  /// Seconds of real time from the first call until initialisation finishes.
  float initSeconds = 0.5f;
};

struct PublisherSdkCall {
  std::string call;
  std::vector<std::pair<std::string, std::string>> args;
};

class PublisherSdk {
 public:
  /// Calls back once when initialisation has finished, also when it finished before the call.
  static void SubscribeOnInitFinishedEvent(std::function<void(bool)> aCallback);
  static bool IsInitialized();

  /// Raised for every call made to the SDK.
  static engine::Event<const PublisherSdkCall&>& EventCall();

 private:
  static void Record(PublisherSdkCall call);
};
