/*
 * Runs named timers from stored start times, so time spent with the game closed counts as elapsed.
 * The static calls work on the one instance held in the engine's slot, and starting or stopping
 * does nothing until OnCreate or Init has set it. Stopping only marks an entry inactive; Update
 * raises the events, moves looped timers on and erases the marked entries after its loop. Handlers
 * may start or stop timers during that loop, so it works by index and checks the entry again after
 * raising an event.
 */
#include "common/persistence/saveable_timer.h"

#include <algorithm>
#include <cmath>

#include "common/persistence/prefs_helper.h"
#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {
struct TimerState {
  engine::Ref<SaveableTimer> instance;
  bool initialized = false;
  engine::Event<const std::string&, float> onUpdate;
  engine::Event<const std::string&> onComplete;
};
TimerState& State() { return engine::Engine::Current().Slot<TimerState>(); }
constexpr double kTicksPerSecond = 10000000.0;

/// Ticks from `from` to `to`: exact while the difference fits 64 bits, as a start time read from the
/// store may lie anywhere in the range.
double TicksBetween(int64_t from, int64_t to) {
  // With `from` at the lowest 64-bit value and `to` at 0 the difference is 2^63, one too many for
  // the type, so both ends become doubles before subtracting.
  int64_t d = 0;
  if (!__builtin_sub_overflow(to, from, &d)) return static_cast<double>(d);
  return static_cast<double>(to) - static_cast<double>(from);
}
}  // namespace

int64_t SaveableTimer::Timer::GetWorldTime() { return engine::Time::LocalNowTicks(); }
// Negative when the clock has been set back behind the start; the time remaining then exceeds the
// duration.
double SaveableTimer::Timer::GetTimeElapsed() const { return TicksBetween(startTime, GetWorldTime()) / kTicksPerSecond; }
int64_t SaveableTimer::Timer::GetFireTime() const {
  return startTime + static_cast<int64_t>(static_cast<double>(duration) * kTicksPerSecond);
}

engine::Ref<SaveableTimer> SaveableTimer::instance() { return State().instance; }
bool SaveableTimer::Initialized() { return State().initialized; }
engine::Event<const std::string&, float>& SaveableTimer::OnUpdate() { return State().onUpdate; }
engine::Event<const std::string&>& SaveableTimer::OnComplete() { return State().onComplete; }

void SaveableTimer::Init() {
  TimerState& s = State();
  if (!s.instance) {
    engine::Engine& e = engine::Engine::Current();
    s.instance = e.FindFirst<SaveableTimer>();
    if (!s.instance) s.instance = e.CreateObject("SaveableTimer").AddComponent<SaveableTimer>();
    // The root object is the one kept across scene loads, so the instance lives on wherever it
    // sits in the hierarchy.
    e.DontDestroyOnLoad(s.instance->GetTransform().Root().Owner());
  }
  s.initialized = true;
}

void SaveableTimer::OnCreate() {
  std::string json = PrefsHelper::GetString(TIMERS_PREF_NAME, "");
  // Empty text, from a missing key or one reset by its failed check, starts with no timers and no
  // warning.
  if (!json.empty() && !engine::JsonRecord::Read(json, _activeTimers)) {
    engine::Log::Warning("SaveableTimer: the saved timer list is not readable; starting with none");
    _activeTimers.timers.clear();
  }
  Init();
}

void SaveableTimer::SaveList() { PrefsHelper::Save(TIMERS_PREF_NAME, engine::JsonRecord::Write(_activeTimers)); }

void SaveableTimer::StartTimer(const std::string& timerName, float duration, bool isLooped) {
  auto self = instance();
  if (!self) return;
  // Entries of the same name are marked rather than erased because a handler may call this while
  // Update is walking the list.
  for (auto& t : self->_activeTimers.timers)
    if (t.name == timerName) t.isActive = false;
  self->_needCleanUp = true;
  Timer t;
  t.name = timerName;
  t.startTime = Timer::GetWorldTime();
  t.duration = duration;
  t.isLooped = isLooped;
  self->_activeTimers.timers.push_back(t);
  self->SaveList();
}

void SaveableTimer::StopTimer(const std::string& timerName) {
  auto self = instance();
  if (!self) return;
  for (auto& t : self->_activeTimers.timers)
    if (t.name == timerName) t.isActive = false;
  // The list is saved by the clean-up in Update, once the entry is erased.
  self->_needCleanUp = true;
}

bool SaveableTimer::IsActiveTimer(const std::string& timerName) {
  auto self = instance();
  if (!self) return false;
  for (auto& t : self->_activeTimers.timers)
    if (t.name == timerName) return true;
  return false;
}

double SaveableTimer::GetTimeRemaining(const std::string& timerName) {
  auto self = instance();
  if (!self) return 0;
  // After a restart the stopped entry still stands before the new one until the clean-up, so the
  // name alone would find the wrong timer.
  for (auto& t : self->_activeTimers.timers)
    if (t.name == timerName && t.isActive) return t.GetTimeRemaining();
  return 0;
}

void SaveableTimer::Update() {
  auto& timers = _activeTimers.timers;
  // By index: a handler may start timers, which appends to the list.
  for (size_t i = 0; i < timers.size(); ++i) {
    if (!timers[i].isActive) continue;  // a stopped timer waits for the clean-up without firing
    if (!OnUpdate().Empty()) OnUpdate().Raise(timers[i].name, static_cast<float>(timers[i].GetTimeRemaining()));
    // The update handler may have stopped or restarted this timer, and an entry marked that way
    // must not complete.
    if (i >= timers.size() || !timers[i].isActive) continue;
    // In doubles throughout: with a tiny duration more periods pass than 64 bits hold.
    const int64_t now = Timer::GetWorldTime();
    const double ticks = TicksBetween(timers[i].startTime, now);
    const double elapsed = ticks / kTicksPerSecond;
    if (elapsed < timers[i].duration) continue;
    // A looped 10 s timer with 35 s elapsed gives 3 periods and so 3 completions; the remainder of
    // 5 s puts the new start 5 s before now. A zero duration divides to infinity or NaN, which
    // counts as no completion, and the entry is then stopped.
    const double periods = std::floor(elapsed / timers[i].duration);
    const int64_t count = !std::isfinite(periods) || periods < 1 ? 0
                          : periods > static_cast<double>(kMaxCompletionsPerFrame)
                              ? kMaxCompletionsPerFrame
                              : static_cast<int64_t>(periods);
    // Copied because a handler that starts a timer can make the vector reallocate, which would
    // leave a reference to the name dangling. The reference `t` is taken only after the handlers
    // for the same reason.
    std::string name = timers[i].name;
    for (int64_t k = 0; k < count; ++k) OnComplete().Raise(name);
    if (i >= timers.size()) break;
    Timer& t = timers[i];
    if (t.name != name) continue;
    if (t.isLooped && t.duration > 0) {
      // The start moves on by every whole period passed, raised or skipped, keeping what has run
      // of the current one.
      const double period = static_cast<double>(t.duration) * kTicksPerSecond;
      const double into = std::fmod(ticks, period);
      // The upper bound stays below the 64-bit limit of about 9.22e18, as converting a larger
      // double would be undefined.
      t.startTime = now - static_cast<int64_t>(std::isfinite(into) ? std::clamp(into, 0.0, 9.0e18) : 0.0);
      SaveList();
    } else {
      // Only this entry stops: a handler may have restarted a timer under the same name.
      t.isActive = false;
      _needCleanUp = true;
    }
  }
  // Erasing waits until the loop is over so that its indices stay valid, and the list is saved
  // only when something was removed.
  if (_needCleanUp) {
    _needCleanUp = false;
    size_t before = timers.size();
    std::erase_if(timers, [](const Timer& t) { return !t.isActive; });
    if (timers.size() != before) SaveList();
  }
}
