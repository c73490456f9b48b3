/*
 * Wraps the publisher SDK's rewarded video, interstitial and banner in objects with events for
 * lasting listeners and one-shot callbacks for the current caller. A caller clears the callbacks,
 * sets its own and then calls Show; the SDK's answer comes back to a handler, which raises the
 * event and runs the callback. The lambdas given to the SDK hold a handle and test it, so an
 * answer arriving after the wrapper is gone does nothing.
 */
#include "services/ads/ad_wrappers.h"

#include "common/log/a_debug.h"
#include "common/persistence/save_box.h"
#include "engine/base/number_text.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "services/ads/ad_wrapper.h"
#include "services/publisher/publisher_sdk.h"

namespace Korvane {

namespace {
void RunOnce(std::function<void()>& f) {
  // The slot is emptied before the call, so a callback may store a successor for next time. The
  // explicit null is needed because a moved-from std::function has an unspecified content.
  auto g = std::move(f);
  f = nullptr;
  if (g) g();
}
}  // namespace

// ---- rewarded ----

AdRewarded::AdRewarded(AdWrapper* wrapper) : _wrapper(wrapper) {
  ADebug::Verbose("Initialized.", _selfName);
  engine::Ref<AdRewarded> self(this);
  PublisherSdk::SubscribeOnRewardedVideoLoaded([self](bool loaded) {
    if (self) self->LoadHandler(loaded);
  });
}

AdRewarded& AdRewarded::Show(std::string_view aPlaceName) {
  // Showing uses up the loaded video; the flag comes back with the next LoadHandler call.
  _isReady = false;
  _isRewardedSuccess = false;
  // The substitute name is for the log: the tracked event and the SDK still get the empty text.
  _placeName = aPlaceName.empty() ? std::string("Unnamed") : std::string(aPlaceName);
  PublisherSdk::TrackCustomEvent("RV", {{"placement", std::string(aPlaceName)},
                                        {"level", static_cast<int64_t>(SaveBoxLoader::Load().displayLevelIndex)}});
  ADebug::Verbose("Show on `" + _placeName + "`.", _selfName);
  engine::Ref<AdRewarded> self(this);
  PublisherSdk::ShowRewardedVideo(
      [self](bool success) {
        if (self) self->CloseHandler(success);
      },
      aPlaceName);
  return *this;
}

void AdRewarded::CloseHandler(bool isSuccess) {
  _isRewardedSuccess = isSuccess;
  // Success is reported before closing, and WinController relies on that order to know the outcome
  // when it collects. Without success the success callback stays stored until it is cleared or
  // replaced.
  if (isSuccess) {
    EventSuccess.Raise();
    RunOnce(_successCallback);
  }
  EventClose.Raise();
  RunOnce(_closedCallback);
}

void AdRewarded::LoadHandler(bool isLoaded) {
  ADebug::Verbose(std::string("Video is ready (isLoaded: ") + (isLoaded ? "True" : "False") + ").", _selfName);
  _isReady = true;
  EventReady.Raise();
  RunOnce(_readyCallback);
}

AdRewarded& AdRewarded::OnReady(std::function<void()> c) {
  // Replaces any earlier callback and waits for the next load; it is not run at once when a video
  // is ready already.
  _readyCallback = std::move(c);
  return *this;
}
AdRewarded& AdRewarded::OnSuccess(std::function<void()> c) {
  _successCallback = std::move(c);
  return *this;
}
AdRewarded& AdRewarded::OnClosed(std::function<void()> c) {
  _closedCallback = std::move(c);
  return *this;
}
AdRewarded& AdRewarded::ClearCallbacks() {
  _readyCallback = _successCallback = _closedCallback = nullptr;
  return *this;
}

// ---- interstitial ----

AdInterstitial::AdInterstitial(AdWrapper* wrapper) : _wrapper(wrapper) { ADebug::Verbose("Initialized.", _selfName); }

AdInterstitial& AdInterstitial::Show(std::string_view aPlaceName) {
  _placeName = std::string(aPlaceName);
  ADebug::Verbose("Show on `" + (_placeName.empty() ? std::string("Unnamed") : _placeName) + "` place.", _selfName);
  engine::Ref<AdInterstitial> self(this);
  PublisherSdk::ShowInterstitial(
      [self] {
        if (self) self->HiddenHandler();
      },
      false, aPlaceName);
  return *this;
}

void AdInterstitial::HiddenHandler() {
  // Here the one-shot callback runs before the event, the other way round from the rewarded video,
  // and the time is stored after both.
  RunOnce(_closedCallback);
  EventClosed.Raise();
  ADebug::Verbose("Closed.", _selfName);
  _lastInterstitialTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
}

AdInterstitial& AdInterstitial::OnClosed(std::function<void()> c) {
  _closedCallback = std::move(c);
  return *this;
}
AdInterstitial& AdInterstitial::ClearCallbacks() {
  _closedCallback = nullptr;
  return *this;
}

// ---- banner ----

AdBanner::AdBanner(AdWrapper* wrapper) : _wrapper(wrapper) { ADebug::Verbose("Initialized.", _selfName); }

AdBanner& AdBanner::Show() {
  ADebug::Verbose("Show.", _selfName);
  engine::Ref<AdBanner> self(this);
  PublisherSdk::ShowBanner([self](float size) {
    if (!self) return;
    ADebug::Verbose("Expanded. (" + engine::NumberText::Format(size) + ")", _selfName);
    // Raised when the SDK answers, not when Show is called; the size goes to the log and is not
    // passed to listeners.
    self->EventExpanded.Raise();
  });
  return *this;
}

AdBanner& AdBanner::Hide() {
  ADebug::Verbose("Hide.", _selfName);
  PublisherSdk::HideBanner();
  return *this;
}

}  // namespace Korvane
