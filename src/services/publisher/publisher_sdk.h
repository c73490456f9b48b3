#pragma once
// Our local stand-in for the publisher's SDK, which on the phone supplies ads, remote items,
// analytics and the privacy screen. Here its behaviour comes from the PublisherSdkSettings asset:
// initialisation finishes after a short while, rewarded videos load after a delay and end as the
// settings (or a test) say, remote items are JSON records in the settings. Every callback arrives
// exactly once and on a later frame; every call is logged and reported to observers (the playtest).

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/json_record.h"
#include "engine/content/data_asset.h"

/// How a rewarded video ends in the stand-in.
enum class RewardedOutcome : int32_t { Earned = 0, ClosedEarly = 1, NotLoaded = 2 };

/// One remote item: the record type's short name and its values as JSON.
struct PublisherRemoteItem {
  static void Describe(engine::Fields<PublisherRemoteItem>& f) {
    f.Edit("type", &PublisherRemoteItem::type).Edit("json", &PublisherRemoteItem::json);
  }
  std::string type;
  std::string json;
};

/// How the stand-in behaves; content/settings/publisher.yaml holds the run's values.
class PublisherSdkSettings : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<PublisherSdkSettings>& f);
  float initSeconds = 0.5f;            ///< real seconds from the first call until initialisation ends
  float rewardedLoadSeconds = 1.0f;    ///< until a rewarded video has loaded (again after each show)
  float rewardedVideoSeconds = 2.0f;   ///< how long the stand-in's rewarded video lasts
  float interstitialSeconds = 1.5f;    ///< how long its interstitial lasts
  float interstitialPacingSeconds = 30;  ///< the SDK's own pacing: at most one interstitial per span
  RewardedOutcome rewardedOutcome = RewardedOutcome::Earned;
  std::vector<PublisherRemoteItem> remoteItems;
};

/// The SDK's own interstitial pacing item.
struct AdFrequencyConfiguration {
  static void Describe(engine::Fields<AdFrequencyConfiguration>& f) {
    f.Edit("delayInSecondsBeforeFirstInterstitialAd", &AdFrequencyConfiguration::delayInSecondsBeforeFirstInterstitialAd)
        .Edit("delayInSecondsBetweenInterstitialAds", &AdFrequencyConfiguration::delayInSecondsBetweenInterstitialAds)
        .Edit("maxGamesBetweenInterstitialAds", &AdFrequencyConfiguration::maxGamesBetweenInterstitialAds)
        .Edit("delayInSecondsBetweenRewardedVideoAndInterstitial",
              &AdFrequencyConfiguration::delayInSecondsBetweenRewardedVideoAndInterstitial)
        .Edit("enableReplaceRewardedIfInterstitialCpmHigher",
              &AdFrequencyConfiguration::enableReplaceRewardedIfInterstitialCpmHigher);
  }
  int32_t delayInSecondsBeforeFirstInterstitialAd = 60;
  int32_t delayInSecondsBetweenInterstitialAds = 30;
  int32_t maxGamesBetweenInterstitialAds = 3;
  int32_t delayInSecondsBetweenRewardedVideoAndInterstitial = -1;
  bool enableReplaceRewardedIfInterstitialCpmHigher = false;
};

/// One property of an analytics event as the SDK receives it: text, a whole number, a number or a
/// flag, each kept as its own type ("level" goes out as a number, a place name as text).
class PublisherValue {
 public:
  using Value = std::variant<std::string, int64_t, double, bool>;

  PublisherValue(const char* aText) : _value(std::string(aText)) {}
  PublisherValue(std::string aText) : _value(std::move(aText)) {}
  PublisherValue(std::string_view aText) : _value(std::string(aText)) {}
  PublisherValue(int32_t aNumber) : _value(static_cast<int64_t>(aNumber)) {}
  PublisherValue(int64_t aNumber) : _value(aNumber) {}
  PublisherValue(float aNumber) : _value(static_cast<double>(aNumber)) {}
  PublisherValue(double aNumber) : _value(aNumber) {}
  PublisherValue(bool aFlag) : _value(aFlag) {}

  const Value& Get() const { return _value; }
  /// The value written out: locale-free numbers, "true" or "false".
  std::string Text() const;
  bool operator==(const PublisherValue&) const = default;

 private:
  Value _value;
};

struct PublisherSdkCall {
  std::string call;
  /// What passed, as text (also the stand-in's log line).
  std::vector<std::pair<std::string, std::string>> args;
  /// The event properties of the call as typed values, for the calls that carry some.
  std::vector<std::pair<std::string, PublisherValue>> properties;
};

class PublisherSdk {
 public:
  using Properties = std::vector<std::pair<std::string, PublisherValue>>;

  /// Calls back once when initialisation has finished, also when it finished before the call.
  static void SubscribeOnInitFinishedEvent(std::function<void(bool)> aCallback);
  static bool IsInitialized();

  /// The remote item of type T, or a default T when the settings hold none (or an unreadable one).
  template <class T>
  static T GetItemOrDefault() {
    T item{};
    std::string json = RemoteItemJson(engine::ShortTypeName<T>());
    if (!json.empty() && !engine::JsonRecord::Read(json, item)) {
      WarnUnreadableItem(engine::ShortTypeName<T>());
      item = T{};
    }
    return item;
  }

  /// Called whenever a rewarded video has finished loading, with the load flag.
  static void SubscribeOnRewardedVideoLoaded(std::function<void(bool)> aCallback);
  /// Shows the stand-in's video; the callback runs once when it ends, true when the reward was earned.
  static void ShowRewardedVideo(std::function<void(bool)> aOnComplete, std::string_view aPlace);
  /// Runs the callback once when the flow ends, shown or not (the SDK's own pacing decides).
  static void ShowInterstitial(std::function<void()> aOnComplete, bool aIgnoreConditions, std::string_view aPlace);
  static void TrackCustomEvent(std::string_view aName, const Properties& aProperties);
  static void OnGameStarted(std::string_view aLevel);
  static void OnGameFinished(bool aCompleted, float aScore, std::string_view aLevel, const Properties& aProperties);
  static void ShowBanner(std::function<void(float)> aOnShown);
  static void HideBanner();
  static void ShowGDPRSettings(std::function<void()> aOnClosed = {});

  /// For tests and the playtest: how the following rewarded videos end.
  static void SetRewardedOutcome(RewardedOutcome outcome);
  /// True while the stand-in shows a video or an interstitial.
  static bool IsShowingAd();

  /// Raised for every call made to the SDK.
  static engine::Event<const PublisherSdkCall&>& EventCall();

 private:
  static std::string RemoteItemJson(std::string_view typeName);
  static void WarnUnreadableItem(std::string_view typeName);
  static void Record(PublisherSdkCall call);
};
