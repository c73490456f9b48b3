#pragma once
// Named wall-clock timers that run on while the game is closed: each has a start time, a duration
// and a loop flag, and the list is kept as JSON under "timers" through the check-guarded values.
// Each frame the component raises an update for every timer and a completion for each whole period
// that has passed (at most kMaxCompletionsPerFrame).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

class SaveableTimer : public engine::Component {
 public:
  struct Timer {
    static void Describe(engine::Fields<Timer>& f) {
      f.Edit("isActive", &Timer::isActive)
          .Edit("name", &Timer::name)
          .Edit("startTime", &Timer::startTime)
          .Edit("duration", &Timer::duration)
          .Edit("isLooped", &Timer::isLooped);
    }
    bool isActive = true;
    std::string name;
    int64_t startTime = 0;  ///< local wall-clock ticks at which the current period began
    float duration = 0;     ///< seconds
    bool isLooped = false;

    double GetTimeElapsed() const;
    double GetTimeRemaining() const { return duration - GetTimeElapsed(); }
    int64_t GetFireTime() const;
    static int64_t GetWorldTime();
  };

  struct ActiveTimers {
    static void Describe(engine::Fields<ActiveTimers>& f) { f.Edit("timers", &ActiveTimers::timers); }
    std::vector<Timer> timers;
  };

  static constexpr const char* TIMERS_PREF_NAME = "timers";
  /// The most completions one timer raises in one frame, however many periods passed while the game
  /// was closed (a 1 ms timer after a day away has some 86 million); the rest are skipped, and the
  /// timer keeps its place within the current period.
  static constexpr int64_t kMaxCompletionsPerFrame = 1000;

  static void Init();
  static bool Initialized();
  static engine::Ref<SaveableTimer> instance();
  static engine::Event<const std::string&, float>& OnUpdate();
  static engine::Event<const std::string&>& OnComplete();

  static void StartTimer(const std::string& timerName, float duration, bool isLooped = true);
  static void StopTimer(const std::string& timerName);
  /// True while the list holds a timer of that name (a stopped one counts until the next clean-up).
  static bool IsActiveTimer(const std::string& timerName);
  /// Seconds left on the first running timer of that name (negative once overdue); 0 when none.
  static double GetTimeRemaining(const std::string& timerName);

  const std::vector<Timer>& Timers() const { return _activeTimers.timers; }

  void OnCreate() override;
  void Update() override;

 private:
  void SaveList();

  ActiveTimers _activeTimers;
  bool _needCleanUp = false;
};
