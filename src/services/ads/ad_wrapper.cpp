/*
 * Keeps the advert wrappers, the settings and the pacing values in one AdState held by the current
 * engine, and serves them through static calls. OnCreate fills that state in order: instance,
 * settings, pacing values, the three wrappers, then the ready event. Before that the wrapper
 * getters return null unless a setter has supplied one, so callers test the pointer as
 * WinController does.
 */
#include "services/ads/ad_wrapper.h"

#include "common/log/a_debug.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"

namespace Korvane {

namespace {
constexpr const char* kSender = "[AdWrapper]";

struct AdState {
  bool isReady = false;
  engine::Ref<AdWrapper> instance;
  std::unique_ptr<AdBanner> banner;
  std::unique_ptr<AdRewarded> rewarded;
  std::unique_ptr<AdInterstitial> interstitial;
  engine::Ref<AdSettings> settings;
  engine::Event<> ready;
  bool isUseDelayBetweenInterstitials = false;
  int delayBeforeFirst = 0, delayBetween = 0, maxGames = 0, delayAfterRewarded = 0;
};
// Looked up through the current engine on each call instead of a plain static, which ties the
// state to that engine.
AdState& State() { return engine::Engine::Current().Slot<AdState>(); }
}  // namespace

engine::Event<>& AdWrapper::EventReady() { return State().ready; }
engine::Ref<AdWrapper> AdWrapper::Current() { return State().instance; }

bool AdWrapper::IsReady() {
  if (!State().isReady) ADebug::Warning("Not ready yet!", kSender);
  return State().isReady;
}

void AdWrapper::Setup() {
  try {
    // The cast gives null for a resource of another type, so a wrong asset is handled like an
    // absent one. An exception is logged and leaves the stored settings as they were.
    auto* s = dynamic_cast<AdSettings*>(engine::Engine::Current().GetContent().LoadResource("Korvane/AdSettings"));
    State().settings = engine::Ref<AdSettings>(s);
  } catch (const std::exception& e) {
    ADebug::Error(std::string("Error getting Settings: ") + e.what(), kSender);
  }
}

engine::Ref<AdSettings> AdWrapper::Settings() {
  // Loads on first use and tries again on each later call while nothing is stored; settings given
  // through SetSettings beforehand are kept and no load happens.
  if (!State().settings) Setup();
  // The first argument of Assert is the failing condition, here and in the wrapper getters below.
  ADebug::Assert(!State().settings, "Can't load AdSettings!", kSender);
  return State().settings;
}

void AdWrapper::SetSettings(engine::Ref<AdSettings> s) { State().settings = std::move(s); }

AdRewarded* AdWrapper::Rewarded() {
  ADebug::Assert(!State().rewarded, "Rewarded not initialized!", kSender);
  // The state keeps ownership, so the pointer must not be deleted or held on to: SetRewarded
  // destroys the wrapper it replaces.
  return State().rewarded.get();
}
void AdWrapper::SetRewarded(std::unique_ptr<AdRewarded> aRewarded) { State().rewarded = std::move(aRewarded); }

AdInterstitial* AdWrapper::Interstitial() {
  ADebug::Assert(!State().interstitial, "Interstitial not initialized!", kSender);
  return State().interstitial.get();
}
void AdWrapper::SetInterstitial(std::unique_ptr<AdInterstitial> aInterstitial) {
  State().interstitial = std::move(aInterstitial);
}

AdBanner* AdWrapper::Banner() {
  ADebug::Assert(!State().banner, "Banner not initialized!", kSender);
  return State().banner.get();
}

void AdWrapper::SetBanner(std::unique_ptr<AdBanner> aBanner) { State().banner = std::move(aBanner); }

bool AdWrapper::IsUseDelayBetweenInterstitials() { return State().isUseDelayBetweenInterstitials; }
void AdWrapper::SetIsUseDelayBetweenInterstitials(bool v) { State().isUseDelayBetweenInterstitials = v; }
int AdWrapper::DelayInSecondsBeforeFirstInterstitialAd() { return State().delayBeforeFirst; }
void AdWrapper::SetDelayInSecondsBeforeFirstInterstitialAd(int v) { State().delayBeforeFirst = v; }
int AdWrapper::DelayBetweenInterstitials() { return State().delayBetween; }
void AdWrapper::SetDelayBetweenInterstitials(int v) { State().delayBetween = v; }
int AdWrapper::MaxGamesBetweenInterstitialAds() { return State().maxGames; }
void AdWrapper::SetMaxGamesBetweenInterstitialAds(int v) { State().maxGames = v; }
int AdWrapper::DelayInSecondsBetweenRewardedVideoAndInterstitial() { return State().delayAfterRewarded; }
void AdWrapper::SetDelayInSecondsBetweenRewardedVideoAndInterstitial(int v) { State().delayAfterRewarded = v; }

void AdWrapper::OnCreate() {
  AdState& s = State();
  s.instance = engine::Ref<AdWrapper>(this);
  s.isReady = true;
  ADebug::Verbose(std::string("Initialized. Version ") + Version(), kSender);
  engine::Ref<AdSettings> found = Settings();
  // The asset is content that ships with the game: without it the pacing keeps the asset's own
  // defaults, and the missing file is told whatever the build.
  if (!found)
    ADebug::Error("No AdSettings at the resource path \"Korvane/AdSettings\"; the pacing values keep their defaults",
                  kSender, this);
  // Static, because the reference below may bind to it and the object is needed just for its
  // initialisers.
  static const AdSettings kDefaults;
  const AdSettings& settings = found ? *found : kDefaults;
  // Creation overwrites pacing values set earlier, so a remote configuration has to write its own
  // after this point.
  s.isUseDelayBetweenInterstitials = settings.isUseDelayBetweenInterstitials;
  s.delayBeforeFirst = settings.delayInSecondsBeforeFirstInterstitialAd;
  s.delayBetween = settings.delayBetweenInterstitials;
  s.maxGames = settings.maxGamesBetweenInterstitialAds;
  s.delayAfterRewarded = settings.delayInSecondsBetweenRewardedVideoAndInterstitial;
  s.interstitial = std::make_unique<AdInterstitial>(this);
  s.rewarded = std::make_unique<AdRewarded>(this);
  s.banner = std::make_unique<AdBanner>(this);
  // Raised last, so that listeners find the pacing values and all three wrappers in place.
  s.ready.Raise();
}

void AdWrapper::OnApplicationPause(bool paused) {
  EventPause.Raise(paused);
  ADebug::Verbose(std::string("Application Pause: ") + (paused ? "True" : "False"), kSender);
}

}  // namespace Korvane
