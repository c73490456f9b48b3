/*
 * Plays adverts, loading and initialisation with timers: a request that calls back is recorded,
 * then its outcome is queued with a due time in real seconds and delivered by an engine module at
 * the start of a later frame. The shared SdkState sits in an engine slot and holds the waiters,
 * the load flags and the number of adverts showing. Subscribing to initialisation or to loads
 * starts the initialisation timer and a video load. A finished load sets rewardedReady, a show
 * uses it up, and the end of that show starts the next load.
 */
#include "services/publisher/publisher_sdk.h"

#include <fmt/format.h>

#include <optional>

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "services/publisher/ad_screen.h"

void PublisherSdkSettings::Describe(engine::Fields<PublisherSdkSettings>& f) {
  f.Edit("initSeconds", &PublisherSdkSettings::initSeconds)
      .Edit("rewardedLoadSeconds", &PublisherSdkSettings::rewardedLoadSeconds)
      .Edit("rewardedVideoSeconds", &PublisherSdkSettings::rewardedVideoSeconds)
      .Edit("interstitialSeconds", &PublisherSdkSettings::interstitialSeconds)
      .Edit("interstitialPacingSeconds", &PublisherSdkSettings::interstitialPacingSeconds)
      .Edit("rewardedOutcome", &PublisherSdkSettings::rewardedOutcome)
      .Edit("remoteItems", &PublisherSdkSettings::remoteItems);
}

namespace {

/// Delivers the stand-in's callbacks at the start of frames, once they are due (real time).
class PublisherSdkModule : public engine::EngineModule {
 public:
  // Due items are posted in the order they were queued, not by due time: with items at 2.0 and 1.5
  // and the clock at 2.1, the one at 2.0 is posted first if it was queued first.
  void BeginFrame() override {
    double now = engine::Engine::Current().GetTime().realtime;
    std::vector<Item> ready;
    // The index moves on only when nothing was erased, because erasing shifts the next item into
    // position i.
    for (size_t i = 0; i < _due.size();) {
      if (_due[i].at <= now) {
        ready.push_back(std::move(_due[i]));
        _due.erase(_due.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
    // Posted now, they run in this frame's callback step, never inside the call that asked.
    for (auto& item : ready) engine::Engine::Current().Post(std::move(item.f));
  }
  // Takes a point on the realtime clock, not a delay; a time already past is delivered at the next
  // BeginFrame.
  void Due(double atRealSeconds, std::function<void()> f) { _due.push_back({atRealSeconds, std::move(f)}); }

 private:
  struct Item {
    double at;
    std::function<void()> f;
  };
  std::vector<Item> _due;
};

struct SdkState {
  bool started = false;
  bool initialized = false;
  std::vector<std::function<void(bool)>> initWaiters;
  std::vector<std::function<void(bool)>> rewardedLoaded;
  bool rewardedReady = false;
  bool loadingRewarded = false;
  // Empty until SetRewardedOutcome is called; from then on it overrides the settings.
  std::optional<RewardedOutcome> outcome;
  // A count rather than a flag, so overlapping adverts keep IsShowingAd true until the last has
  // ended.
  int showing = 0;
  // Far enough in the past for the first interstitial to pass the pacing check: at 5 s the gap is
  // 1000000005 s against a default span of 30 s.
  double lastInterstitial = -1e9;
  engine::Event<const PublisherSdkCall&> calls;
  PublisherSdkModule* module = nullptr;
};

SdkState& State() { return engine::Engine::Current().Slot<SdkState>(); }

PublisherSdkModule& Module(SdkState& s) {
  if (!s.module) {
    engine::Engine& e = engine::Engine::Current();
    s.module = e.Module<PublisherSdkModule>();
    if (!s.module) s.module = &e.AddModule<PublisherSdkModule>();
  }
  return *s.module;
}

// Looked up afresh on each call. The first asset found is used, and the defaults declared in the
// class apply when content has none.
const PublisherSdkSettings& Settings() {
  static const PublisherSdkSettings defaults;
  auto all = engine::Engine::Current().GetContent().AssetsOf<PublisherSdkSettings>();
  return all.empty() ? defaults : *all.front();
}

double Now() { return engine::Engine::Current().GetTime().realtime; }

void Later(double seconds, std::function<void()> f) {
  SdkState& s = State();
  Module(s).Due(Now() + seconds, std::move(f));
}

void StartIfNeeded(SdkState& s) {
  if (s.started) return;
  s.started = true;
  Later(Settings().initSeconds, [] {
    SdkState& st = State();
    st.initialized = true;
    engine::Log::Info("[PublisherSdk] initialisation finished");
    // The waiters are moved out before they run, so one that subscribes again does not change the
    // list being walked. With initialized already true, that new subscription is queued directly
    // instead of joining the waiters.
    auto waiters = std::move(st.initWaiters);
    st.initWaiters.clear();
    for (auto& w : waiters) w(true);
  });
}

// Allows one load in flight at a time. It runs even when a video is already loaded, so a listener
// that subscribes late still hears of a finished load.
void LoadRewarded() {
  SdkState& s = State();
  if (s.loadingRewarded) return;
  RewardedOutcome outcome = s.outcome.value_or(Settings().rewardedOutcome);
  // Leaves before loadingRewarded is set, so a later SetRewardedOutcome can still start a load.
  if (outcome == RewardedOutcome::NotLoaded) return;  // no video ever arrives
  s.loadingRewarded = true;
  Later(Settings().rewardedLoadSeconds, [] {
    SdkState& st = State();
    st.loadingRewarded = false;
    st.rewardedReady = true;
    // Walks a copy because a listener may subscribe another one, and growing the vector would
    // invalidate the loop. The original list stays, since listeners hear of every load.
    auto listeners = st.rewardedLoaded;
    for (auto& l : listeners) l(true);
  });
}

std::string Text(bool b) { return b ? "true" : "false"; }

/// The call with its properties, both as text and as typed values.
PublisherSdkCall WithProperties(PublisherSdkCall call, const PublisherSdk::Properties& properties) {
  // Properties follow the arguments already in the call, so a log line shows the call's own
  // arguments first.
  for (const auto& [name, value] : properties) {
    call.args.emplace_back(name, value.Text());
    call.properties.emplace_back(name, value);
  }
  return call;
}

}  // namespace

std::string PublisherValue::Text() const {
  // Mirrors the alternatives of PublisherValue::Value. A type added there needs its own overload
  // here, or it either fails to compile or is converted to one of these.
  struct Writer {
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(int64_t v) const { return engine::NumberText::Format(v); }
    std::string operator()(double v) const { return engine::NumberText::Format(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
  };
  return std::visit(Writer{}, _value);
}

// An interstitial at place "win" that ignores the pacing is logged as "[PublisherSdk]
// ShowInterstitial place=win ignoreConditions=true".
void PublisherSdk::Record(PublisherSdkCall call) {
  std::string line = "[PublisherSdk] " + call.call;
  for (auto& [k, v] : call.args) line += " " + k + "=" + v;
  engine::Log::Info(line);
  State().calls.Raise(call);
}

engine::Event<const PublisherSdkCall&>& PublisherSdk::EventCall() { return State().calls; }

bool PublisherSdk::IsInitialized() { return State().initialized; }

bool PublisherSdk::IsShowingAd() { return State().showing > 0; }

void PublisherSdk::SetRewardedOutcome(RewardedOutcome outcome) {
  State().outcome = outcome;
  // While the outcome was NotLoaded no load was started, so one is started here. Before the first
  // subscription nothing is loaded yet, and that subscription will do it.
  if (outcome != RewardedOutcome::NotLoaded && State().started) LoadRewarded();
}

// The first record of that type wins; GetItemOrDefault takes an empty result to mean there is no
// item.
std::string PublisherSdk::RemoteItemJson(std::string_view typeName) {
  for (const auto& item : Settings().remoteItems)
    if (item.type == typeName) return item.json;
  return {};
}

void PublisherSdk::WarnUnreadableItem(std::string_view typeName) {
  engine::Log::Warning("[PublisherSdk] the remote item " + std::string(typeName) +
                       " cannot be read; its defaults stand");
}

void PublisherSdk::SubscribeOnInitFinishedEvent(std::function<void(bool)> aCallback) {
  Record({"SubscribeOnInitFinishedEvent", {}});
  SdkState& s = State();
  StartIfNeeded(s);
  LoadRewarded();
  if (s.initialized) {
    // Already ready: still called back on a later frame.
    Module(s).Due(0, [cb = std::move(aCallback)] { cb(true); });
    return;
  }
  s.initWaiters.push_back(std::move(aCallback));
}

void PublisherSdk::SubscribeOnRewardedVideoLoaded(std::function<void(bool)> aCallback) {
  Record({"SubscribeOnRewardedVideoLoaded", {}});
  SdkState& s = State();
  StartIfNeeded(s);
  s.rewardedLoaded.push_back(std::move(aCallback));
  LoadRewarded();
}

void PublisherSdk::ShowRewardedVideo(std::function<void(bool)> aOnComplete, std::string_view aPlace) {
  Record({"ShowRewardedVideo", {{"place", std::string(aPlace)}}});
  SdkState& s = State();
  RewardedOutcome outcome = s.outcome.value_or(Settings().rewardedOutcome);
  if (!s.rewardedReady || outcome == RewardedOutcome::NotLoaded) {
    // Nothing to show: the flow ends at once (on a later frame) without a reward.
    Later(0, [cb = std::move(aOnComplete)] {
      if (cb) cb(false);
    });
    return;
  }
  // Used up at the start, so a further request ends without a reward until another load finishes.
  s.rewardedReady = false;
  ++s.showing;
  // A video closed early lasts 40% of the full time: 0.8 s with the default of 2 s.
  double seconds = outcome == RewardedOutcome::Earned ? Settings().rewardedVideoSeconds
                                                      : Settings().rewardedVideoSeconds * 0.4;
  AdScreen::Open(AdScreen::Kind::Rewarded, seconds);
  // The outcome is captured now, so changing it during the video affects only later ones.
  Later(seconds, [cb = std::move(aOnComplete), outcome] {
    // Lowered before the callback runs, so the callback no longer counts this advert as showing.
    --State().showing;
    bool earned = outcome == RewardedOutcome::Earned;
    engine::Log::Info(std::string("[PublisherSdk] rewarded video ended, reward ") + (earned ? "earned" : "not earned"));
    if (cb) cb(earned);
    LoadRewarded();  // the next video starts loading
  });
}

void PublisherSdk::ShowInterstitial(std::function<void()> aOnComplete, bool aIgnoreConditions, std::string_view aPlace) {
  Record({"ShowInterstitial", {{"place", std::string(aPlace)}, {"ignoreConditions", Text(aIgnoreConditions)}}});
  SdkState& s = State();
  bool show = aIgnoreConditions || Now() - s.lastInterstitial >= Settings().interstitialPacingSeconds;
  if (!show) {
    Later(0, [cb = std::move(aOnComplete)] {
      if (cb) cb();
    });
    return;
  }
  // Set at the start and again at the end, so the pacing span counts from the end. With the
  // defaults, an interstitial shown at 100 s ends at about 101.5 s, and the next one that respects
  // the pacing can show from about 131.5 s.
  s.lastInterstitial = Now();
  ++s.showing;
  AdScreen::Open(AdScreen::Kind::Interstitial, Settings().interstitialSeconds);
  Later(Settings().interstitialSeconds, [cb = std::move(aOnComplete)] {
    --State().showing;
    State().lastInterstitial = Now();
    if (cb) cb();
  });
}

void PublisherSdk::TrackCustomEvent(std::string_view aName, const Properties& aProperties) {
  Record(WithProperties({"TrackCustomEvent", {{"name", std::string(aName)}}, {}}, aProperties));
}

void PublisherSdk::OnGameStarted(std::string_view aLevel) { Record({"OnGameStarted", {{"level", std::string(aLevel)}}}); }

void PublisherSdk::OnGameFinished(bool aCompleted, float aScore, std::string_view aLevel, const Properties& aProperties) {
  Record(WithProperties({"OnGameFinished",
                         {{"completed", Text(aCompleted)},
                          {"score", engine::NumberText::Format(aScore)},
                          {"level", std::string(aLevel)}},
                         {}},
                        aProperties));
}

void PublisherSdk::ShowBanner(std::function<void(float)> aOnShown) {
  Record({"ShowBanner", {}});
  Later(0, [cb = std::move(aOnShown)] {
    if (cb) cb(50.0f);
  });
}

void PublisherSdk::HideBanner() { Record({"HideBanner", {}}); }

void PublisherSdk::ShowGDPRSettings(std::function<void()> aOnClosed) {
  Record({"ShowGDPRSettings", {}});
  Later(0.5, [cb = std::move(aOnClosed)] {
    if (cb) cb();
  });
}
