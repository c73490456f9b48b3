#pragma once
// A queue of small steps run one after another over frames: a task is called every frame until it
// reports that it is done, an instant task is called once, a delay waits seconds of scaled game
// time. A cycled queue puts finished steps back at its end, so a looping animation is two or three
// steps. Started queues are ticked each frame by a scenario of their own (priority -1).

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "core/framework/zarn_base_scenario.h"
#include "engine/base/event.h"

namespace Zarnhold::Tasks {

class ITask {
 public:
  virtual ~ITask() = default;
  virtual bool IgnoreCycle() const = 0;
  virtual void SetIgnoreCycle(bool ignore) = 0;
  /// True when the task is done.
  virtual bool Execute() = 0;
  /// Drops its callback (and stored arguments).
  virtual void Release() = 0;
};

template <class... A>
class ZarnTask;
template <class... A>
class ZarnInstantTask;

/// A callback called each frame until it returns true.
template <>
class ZarnTask<> : public ITask {
 public:
  ZarnTask(std::function<bool()> process, bool ignoreCycle) : _process(std::move(process)), _ignoreCycle(ignoreCycle) {}
  bool IgnoreCycle() const override { return _ignoreCycle; }
  void SetIgnoreCycle(bool ignore) override { _ignoreCycle = ignore; }
  bool Execute() override { return _process ? _process() : true; }
  void Release() override { _process = nullptr; }
  ZarnTask& SetProcess(std::function<bool()> p) {
    _process = std::move(p);
    return *this;
  }

 private:
  std::function<bool()> _process;
  bool _ignoreCycle;
};

/// The same with up to five stored arguments, passed to the callback on each call.
template <class... A>
class ZarnTask : public ITask {
  static_assert(sizeof...(A) <= 5, "a task stores at most five arguments");

 public:
  ZarnTask(std::function<bool(A...)> process, bool ignoreCycle) : _process(std::move(process)), _ignoreCycle(ignoreCycle) {}
  bool IgnoreCycle() const override { return _ignoreCycle; }
  void SetIgnoreCycle(bool ignore) override { _ignoreCycle = ignore; }
  bool Execute() override { return _process ? std::apply(_process, _arguments) : true; }
  /// Drops the callback and the stored arguments.
  void Release() override {
    _process = nullptr;
    _arguments = {};
  }
  ZarnTask& SetProcess(std::function<bool(A...)> p) {
    _process = std::move(p);
    return *this;
  }
  ZarnTask& SetArguments(A... aArgs) {
    _arguments = std::tuple<A...>(std::move(aArgs)...);
    return *this;
  }

 private:
  std::function<bool(A...)> _process;
  std::tuple<A...> _arguments;  // the first to the fifth argument
  bool _ignoreCycle;
};

/// A callback called once.
template <>
class ZarnInstantTask<> : public ITask {
 public:
  ZarnInstantTask(std::function<void()> process, bool ignoreCycle) : _process(std::move(process)), _ignoreCycle(ignoreCycle) {}
  bool IgnoreCycle() const override { return _ignoreCycle; }
  void SetIgnoreCycle(bool ignore) override { _ignoreCycle = ignore; }
  bool Execute() override {
    if (_process) _process();
    return true;
  }
  void Release() override { _process = nullptr; }
  ZarnInstantTask& SetProcess(std::function<void()> p) {
    _process = std::move(p);
    return *this;
  }

 private:
  std::function<void()> _process;
  bool _ignoreCycle;
};

/// The same with up to five stored arguments.
template <class... A>
class ZarnInstantTask : public ITask {
  static_assert(sizeof...(A) <= 5, "a task stores at most five arguments");

 public:
  ZarnInstantTask(std::function<void(A...)> process, bool ignoreCycle)
      : _process(std::move(process)), _ignoreCycle(ignoreCycle) {}
  bool IgnoreCycle() const override { return _ignoreCycle; }
  void SetIgnoreCycle(bool ignore) override { _ignoreCycle = ignore; }
  bool Execute() override {
    if (_process) std::apply(_process, _arguments);
    return true;
  }
  void Release() override {
    _process = nullptr;
    _arguments = {};
  }
  ZarnInstantTask& SetProcess(std::function<void(A...)> p) {
    _process = std::move(p);
    return *this;
  }
  ZarnInstantTask& SetArguments(A... aArgs) {
    _arguments = std::tuple<A...>(std::move(aArgs)...);
    return *this;
  }

 private:
  std::function<void(A...)> _process;
  std::tuple<A...> _arguments;
  bool _ignoreCycle;
};

enum class UpdateMode : int32_t { Auto = 0, Manual = 1 };

class ZarnTaskManager : public std::enable_shared_from_this<ZarnTaskManager> {
 public:
  /// A new, empty, stopped queue; keep the pointer to kill it later.
  static std::shared_ptr<ZarnTaskManager> Do(bool aIsCycled = false);

  engine::Event<ZarnTaskManager&> EventFinished;

  ZarnTaskManager& Task(std::function<bool()> aProcess, bool aIgnoreCycle = false);
  ZarnTaskManager& InstantTask(std::function<void()> aProcess, bool aIgnoreCycle = false);
  ZarnTaskManager& UrgentTask(std::function<bool()> aProcess, bool aIgnoreCycle = false);
  ZarnTaskManager& UrgentInstantTask(std::function<void()> aProcess, bool aIgnoreCycle = false);
  /// The same with up to five arguments stored now and passed on each call.
  template <class F, class... A>
  ZarnTaskManager& TaskWith(F f, A... args) {
    auto task = std::make_shared<ZarnTask<A...>>(std::function<bool(A...)>(std::move(f)), false);
    task->SetArguments(std::move(args)...);
    return Append(std::move(task));
  }
  template <class F, class... A>
  ZarnTaskManager& InstantTaskWith(F f, A... args) {
    auto task = std::make_shared<ZarnInstantTask<A...>>(std::function<void(A...)>(std::move(f)), false);
    task->SetArguments(std::move(args)...);
    return Append(std::move(task));
  }
  ZarnTaskManager& Delay(float aTime, bool aIgnoreCycle = false);
  ZarnTaskManager& UrgentDelay(float aTime, bool aIgnoreCycle = false);
  ZarnTaskManager& OnComplete(std::function<void()> aCallback);
  ZarnTaskManager& SetUpdateMode(UpdateMode aMode);

  void Start();
  void Stop();
  /// Moves on as if the current step had finished.
  void Break();
  /// Stops and drops every waiting step; the one in progress stays current.
  void Kill();
  /// One tick (the scenario calls it each frame in Auto mode).
  void Execute();

  int TaskCount() const { return static_cast<int>(_queue.size()); }
  bool IsCycled() const { return _isCycled; }
  bool IsPaused() const { return _isPaused; }
  void SetPaused(bool paused) { _isPaused = paused; }
  bool IsStarted() const { return _isStarted; }

  explicit ZarnTaskManager(bool cycled) : _isCycled(cycled) {}

 private:
  /// Queues a step at the end and starts the queue.
  ZarnTaskManager& Append(std::shared_ptr<ITask> aTask);
  std::shared_ptr<ITask> MakeDelay(float time, bool ignoreCycle);
  void NextTask(bool aIgnoreCycle);
  void LeaveCurrent();

  std::function<void()> _completeDelegate;
  std::vector<std::shared_ptr<ITask>> _queue;
  std::shared_ptr<ITask> _currentTask;
  float _delay = 0;
  bool _currentIsDelay = false;
  UpdateMode _updateMode = UpdateMode::Auto;
  bool _isCycled = false;
  bool _isPaused = false;
  bool _isStarted = false;
};

class ZarnTaskManagerScenario : public Core::ZarnScenario {
 public:
  ZarnTaskManagerScenario() : ZarnScenario("Task Manager Scenario") {}
  void AddedToEngine() override { _managers.clear(); }
  void RemovedFromEngine() override { _managers.clear(); }
  void Execute() override;

  void Register(std::shared_ptr<ZarnTaskManager> manager);
  void Unregister(const ZarnTaskManager* manager);
  void KillAll();
  size_t Count() const { return _managers.size(); }

  static std::shared_ptr<ZarnTaskManagerScenario> Instance();

 private:
  std::vector<std::shared_ptr<ZarnTaskManager>> _managers;
};

}  // namespace Zarnhold::Tasks
