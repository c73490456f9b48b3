#pragma once
// The thin layer between the screens and the SDK's adverts. Each wrapper forwards a show request to
// the SDK and turns its completion into events (any number of listeners) and one-shot callbacks (set
// before a show, run once, then cleared); configuring calls return the wrapper so callers chain:
// clear the callbacks, set new ones, then show at a place.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "services/value_text.h"

namespace Korvane {

class AdWrapper;

namespace detail {
/// Place names given as text go to the text overload as they are.
template <class T>
concept PlaceValue = !std::is_convertible_v<const T&, std::string_view>;
}  // namespace detail

class AdRewarded : public engine::Object {
 public:
  explicit AdRewarded(AdWrapper* wrapper);

  engine::Event<> EventReady;
  engine::Event<> EventSuccess;
  engine::Event<> EventClose;

  bool IsReady() const { return _isReady; }
  bool IsGotReward() const { return _isRewardedSuccess; }

  AdRewarded& Show(std::string_view aPlaceName);
  /// Shows at the value's text form (an enum's member name).
  template <detail::PlaceValue T>
  AdRewarded& Show(T aPlace) {
    return Show(std::string_view(ValueText(aPlace)));
  }
  AdRewarded& OnReady(std::function<void()> c);
  AdRewarded& OnSuccess(std::function<void()> c);
  AdRewarded& OnClosed(std::function<void()> c);
  AdRewarded& ClearCallbacks();

 private:
  void CloseHandler(bool isSuccess);
  void LoadHandler(bool isLoaded);

  std::function<void()> _readyCallback, _successCallback, _closedCallback;
  bool _isRewardedSuccess = false;
  engine::Ref<AdWrapper> _wrapper;
  std::string _placeName;
  bool _isReady = false;
  static constexpr const char* _selfName = "[AdRewarded]";
};

class AdInterstitial : public engine::Object {
 public:
  explicit AdInterstitial(AdWrapper* wrapper);

  engine::Event<> EventClosed;

  bool IsReady() const { return true; }
  float LastInterstitialTime() const { return _lastInterstitialTime; }
  AdInterstitial& Show(std::string_view aPlaceName);
  /// Shows at the value's text form (an enum's member name).
  template <detail::PlaceValue T>
  AdInterstitial& Show(T aPlace) {
    return Show(std::string_view(ValueText(aPlace)));
  }
  AdInterstitial& OnClosed(std::function<void()> c);
  AdInterstitial& ClearCallbacks();

 private:
  void HiddenHandler();

  engine::Ref<AdWrapper> _wrapper;
  std::string _placeName;
  float _lastInterstitialTime = 0;
  std::function<void()> _closedCallback;
  static constexpr const char* _selfName = "[AdInterstitial]";
};

class AdBanner : public engine::Object {
 public:
  explicit AdBanner(AdWrapper* wrapper);
  engine::Event<> EventExpanded;
  AdBanner& Show();
  AdBanner& Hide();

 private:
  engine::Ref<AdWrapper> _wrapper;
  static constexpr const char* _selfName = "[AdBanner]";
};

}  // namespace Korvane
