#include "services/publisher/publisher_sdk.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"

void PublisherSdkSettings::Describe(engine::Fields<PublisherSdkSettings>& f) {
  f.Edit("initSeconds", &PublisherSdkSettings::initSeconds);
}

namespace {

/// Delivers the stand-in's callbacks at the start of frames, once they are due.
class PublisherSdkModule : public engine::EngineModule {
 public:
  void BeginFrame() override;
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
  double initAt = 0;
  std::vector<std::function<void(bool)>> initWaiters;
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

void PublisherSdkModule::BeginFrame() {
  double now = engine::Engine::Current().GetTime().realtime;
  std::vector<Item> ready;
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

void StartIfNeeded(SdkState& s) {
  if (s.started) return;
  s.started = true;
  engine::Engine& e = engine::Engine::Current();
  float seconds = 0.5f;
  auto settings = e.GetContent().AssetsOf<PublisherSdkSettings>();
  if (!settings.empty()) seconds = settings.front()->initSeconds;
  s.initAt = e.GetTime().realtime + seconds;
  Module(s).Due(s.initAt, [] {
    SdkState& st = State();
    st.initialized = true;
    engine::Log::Info("[PublisherSdk] initialisation finished");
    auto waiters = std::move(st.initWaiters);
    st.initWaiters.clear();
    for (auto& w : waiters) w(true);
  });
}

}  // namespace

void PublisherSdk::Record(PublisherSdkCall call) {
  std::string line = "[PublisherSdk] " + call.call;
  for (auto& [k, v] : call.args) line += " " + k + "=" + v;
  engine::Log::Info(line);
  State().calls.Raise(call);
}

engine::Event<const PublisherSdkCall&>& PublisherSdk::EventCall() { return State().calls; }

bool PublisherSdk::IsInitialized() { return State().initialized; }

void PublisherSdk::SubscribeOnInitFinishedEvent(std::function<void(bool)> aCallback) {
  Record({"SubscribeOnInitFinishedEvent", {}});
  SdkState& s = State();
  StartIfNeeded(s);
  if (s.initialized) {
    // Already ready: still called back on a later frame.
    Module(s).Due(0, [cb = std::move(aCallback)] { cb(true); });
    return;
  }
  s.initWaiters.push_back(std::move(aCallback));
}
