/*
 * Gameplay calls are turned into a StatsEventId and end in one of three track functions, which
 * either queue the event or pass it to the trackers, depending on a shared ready flag. That flag,
 * the queue and the adapters live in an engine slot, so the static calls work without a component.
 * The component drives readiness: it polls the adapters in order, sets the flag, replays the queue
 * and raises EventReady. Adapters should be registered before it is created, because OnCreate is
 * where they are initialised.
 */
#include "services/stats/stats_wrapper.h"

#include "common/log/a_debug.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/storage/prefs.h"

namespace Korvane {

namespace {
constexpr const char* kSender = "[StatsWrapper]";

struct PendingItem {
  StatsEventId id;
  // Selects the replay path, so an event tracked with an empty property list still goes out
  // through the property overload and not as a bare id.
  bool hasProperties = false;
  StatsProperties properties;
};

// Static for the run: it outlives scene changes and the component itself.
struct StatsState {
  engine::Ref<StatsWrapper> current;
  engine::Ref<StatsSettings> settings;
  bool isReady = false;
  std::vector<std::shared_ptr<IAdapter>> adapters;
  // These three lists hold plain pointers into objects that `adapters` owns, so an adapter must
  // not leave that list while its pointers remain here.
  std::vector<ITracker*> trackers;
  std::vector<ICurrencyTracker*> currencyTrackers;
  std::vector<IUserProperty*> userProperties;
  std::vector<PendingItem> pending;
};
StatsState& State() { return engine::Engine::Current().Slot<StatsState>(); }
}  // namespace

bool StatsWrapper::IsReady() { return State().isReady; }
engine::Ref<StatsWrapper> StatsWrapper::Current() { return State().current; }
size_t StatsWrapper::PendingCount() { return State().pending.size(); }

void StatsWrapper::Setup() {
  try {
    // An asset of another type makes the cast give null without throwing, which leaves the
    // settings empty with no error logged here.
    auto* s = dynamic_cast<StatsSettings*>(engine::Engine::Current().GetContent().LoadResource("Korvane/StatsSettings"));
    State().settings = engine::Ref<StatsSettings>(s);
  } catch (const std::exception& e) {
    ADebug::Error(std::string("Error getting Settings: ") + e.what(), kSender);
  }
}

engine::Ref<StatsSettings> StatsWrapper::Settings() {
  // Loaded on first use. A failed load leaves the reference empty, so the next call tries again;
  // SetSettings beforehand avoids the load.
  if (!State().settings) Setup();
  ADebug::Assert(!State().settings, "Can't load StatsSettings!", kSender);
  return State().settings;
}

void StatsWrapper::SetSettings(engine::Ref<StatsSettings> s) { State().settings = std::move(s); }

// The tracker arguments are the adapter's optional interfaces, found by dynamic_cast in Register;
// null means it lacks that one, and it is then left out of that list.
void StatsWrapper::AddAdapter(std::shared_ptr<IAdapter> adapter, ITracker* tracker, ICurrencyTracker* currency,
                              IUserProperty* user) {
  StatsState& s = State();
  s.adapters.push_back(std::move(adapter));
  if (tracker) s.trackers.push_back(tracker);
  if (currency) s.currencyTrackers.push_back(currency);
  if (user) s.userProperties.push_back(user);
}

// Returns the first match in registration order, so a second adapter with the same id is not
// reachable here. The pointer stays owned by the list.
IAdapter* StatsWrapper::GetAdapter(AdapterId aId) {
  for (auto& a : State().adapters) {
    if (a->Id() == aId) return a.get();
  }
  return nullptr;
}

void StatsWrapper::TrackId(const StatsEventId& aId) {
  StatsState& s = State();
  if (!s.isReady) {
    s.pending.push_back({aId, false, {}});
    return;
  }
  for (ITracker* t : s.trackers) t->Track(aId);
  ADebug::Verbose("Sent <b>" + aId.name + "</b>.", kSender);
}

void StatsWrapper::TrackValue(const StatsEventId& aId, const std::string& aName, const std::string& aValue) {
  StatsState& s = State();
  if (!s.isReady) {
    // A single value is stored as a one-element list, so on replay trackers receive it through the
    // property-list overload instead of the name and value one.
    s.pending.push_back({aId, true, {{aName, aValue}}});
    return;
  }
  for (ITracker* t : s.trackers) t->Track(aId, aName, aValue);
  ADebug::Verbose("Sent <b>" + aId.name + "</b> (" + aName + "=" + aValue + ")", kSender);
}

void StatsWrapper::TrackProperties(const StatsEventId& aId, const StatsProperties& aProperties) {
  StatsState& s = State();
  if (!s.isReady) {
    s.pending.push_back({aId, true, aProperties});
    return;
  }
  for (ITracker* t : s.trackers) t->Track(aId, aProperties);
  // The event has already been sent; this only avoids building the log text when it would not be
  // shown. Properties a=1 and b=2 give (a=1,b=2).
  if (ADebug::Config().verbosity != Verbosity::Verbose) return;
  std::string line = "Sent <b>" + aId.name + "</b> (";
  for (size_t i = 0; i < aProperties.size(); ++i) {
    if (i > 0) line += ",";
    line += aProperties[i].first + "=" + aProperties[i].second;
  }
  ADebug::Verbose(line + ")", kSender);
}

void StatsWrapper::ApplyPending() {
  StatsState& s = State();
  if (!s.isReady || s.pending.empty()) return;
  // The queue is moved out before the loop so that nothing called during replay can change the
  // vector being walked. The ready flag is already set, so the calls below send instead of
  // queueing again.
  std::vector<PendingItem> items = std::move(s.pending);
  s.pending.clear();
  for (const PendingItem& item : items) {
    if (item.hasProperties) {
      TrackProperties(item.id, item.properties);
    } else {
      TrackId(item.id);
    }
  }
}

void StatsWrapper::GameStarted() {
  Track(TrackId::GameStarted);
  // A missing key reads as 0, so the first run sends GameStarted and then FirstLaunch; later runs
  // find 1 and send just the former.
  if (engine::Prefs::GetInt("first_launch", 0) == 0) {
    engine::Prefs::SetInt("first_launch", 1);
    Track(TrackId::FirstLaunch);
  }
}

void StatsWrapper::LevelStarted() { Track(TrackId::LevelStarted); }
void StatsWrapper::LevelStarted(int aLevel) { Track(TrackId::LevelStarted, "level", aLevel); }
void StatsWrapper::LevelCompleted() { Track(TrackId::LevelCompleted); }
void StatsWrapper::LevelCompleted(int aLevel) { Track(TrackId::LevelCompleted, "level", aLevel); }
// The argument type picks the property: LevelCompleted(3) sends level, LevelCompleted(3.0f) sends
// score.
void StatsWrapper::LevelCompleted(float aScore) { Track(TrackId::LevelCompleted, "score", aScore); }
void StatsWrapper::LevelCompleted(int aLevel, float aScore) {
  Track(TrackId::LevelCompleted,
        StatsProperties{{"level", engine::NumberText::Format(aLevel)}, {"score", engine::NumberText::Format(aScore)}});
}
void StatsWrapper::LevelFailed() { Track(TrackId::LevelFailed); }
void StatsWrapper::LevelFailed(int aLevel) { Track(TrackId::LevelFailed, "level", aLevel); }
void StatsWrapper::LevelFailed(float aScore) { Track(TrackId::LevelFailed, "score", aScore); }
void StatsWrapper::LevelFailed(int aLevel, float aScore) {
  Track(TrackId::LevelFailed,
        StatsProperties{{"level", engine::NumberText::Format(aLevel)}, {"score", engine::NumberText::Format(aScore)}});
}

// Spending bypasses the event queue and goes to the currency trackers at once, whatever the ready
// flag says.
void StatsWrapper::Spent(const std::string& aItemName, int aCost, const std::string& aCurrency) {
  for (ICurrencyTracker* t : State().currencyTrackers) t->Spent(aItemName, aCost, aCurrency);
  ADebug::Verbose("Spent: " + engine::NumberText::Format(aCost) + " (" + aCurrency + ") on <b>" + aItemName + "</b>.",
                  kSender);
}

void StatsWrapper::SetUserProperty(const std::string& aKey, const std::string& aValue) {
  for (IUserProperty* u : State().userProperties) u->SetUserProperty(aKey, aValue);
  ADebug::Verbose("SetUserProperty: `" + aKey + "`=`" + aValue + "`", kSender);
}

void StatsWrapper::OnCreate() {
  StatsState& s = State();
  s.current = engine::Ref<StatsWrapper>(this);
  // The readiness routine takes its first look now, before the adapters are initialised: with no
  // adapter it finishes inside this step; otherwise it looks again each frame.
  _waitingAdapter = 0;
  _waiting = true;
  Update();
  for (auto& a : s.adapters) a->Initialize();
}

// The index keeps its place between frames. If the first adapter is ready and the second is not,
// it stops at 1 and the next frame asks the second again, without asking the first.
void StatsWrapper::Update() {
  if (!_waiting) return;
  StatsState& s = State();
  while (_waitingAdapter < s.adapters.size() && s.adapters[_waitingAdapter]->IsReady()) ++_waitingAdapter;
  if (_waitingAdapter < s.adapters.size()) return;  // look again next frame
  _waiting = false;
  BecomeReady();
}

void StatsWrapper::BecomeReady() {
  // The flag must come first, since ApplyPending returns while it is false. Raising the event last
  // means listeners run after the queued events have gone out.
  State().isReady = true;
  ApplyPending();
  EventReady.Raise();
}

void StatsWrapper::OnDestroy() {
  StatsState& s = State();
  // A newer component may have taken over already: if B was created before A is destroyed, A must
  // leave the reference to B alone.
  if (s.current.Get() == this) s.current = {};
}

}  // namespace Korvane
