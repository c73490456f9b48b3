/*
 * Runs queues of steps, one step at a time, and keeps the list of queues to tick each frame.
 * Adding a step starts its queue, which registers with the scenario in Auto mode; the scenario
 * then calls Execute, and NextTask moves on whenever a step reports that it is done. A queue must
 * be owned by a shared_ptr, as Do arranges, because Start and Execute call shared_from_this. In
 * Manual mode the queue isn't registered, and its owner has to call Execute.
 */
#include "core/framework/tasks/zarn_task_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/framework/zarn_engine.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace Zarnhold::Tasks {

namespace {
struct TaskState {
  bool made = false;
  std::shared_ptr<ZarnTaskManagerScenario> scenario;
};
TaskState& State() { return engine::Engine::Current().Slot<TaskState>(); }
}  // namespace

std::shared_ptr<ZarnTaskManagerScenario> ZarnTaskManagerScenario::Instance() {
  TaskState& s = State();
  // The flag is tested, not the pointer, and set before Add, so the scenario is added once for
  // each engine's slot.
  if (!s.made) {
    s.made = true;
    s.scenario = Core::ZarnEngine::Add<ZarnTaskManagerScenario>(-1);
  }
  return s.scenario;
}

void ZarnTaskManagerScenario::Register(std::shared_ptr<ZarnTaskManager> manager) {
  // A queue listed twice would be ticked twice a frame.
  if (std::find(_managers.begin(), _managers.end(), manager) == _managers.end()) _managers.push_back(std::move(manager));
}

void ZarnTaskManagerScenario::Unregister(const ZarnTaskManager* manager) {
  std::erase_if(_managers, [manager](const auto& m) { return m.get() == manager; });
}

void ZarnTaskManagerScenario::Execute() {
  ZarnScenario::Execute();
  // A snapshot: a task that stops or kills another manager must not make a third one run twice.
  auto managers = _managers;
  // The latest registered queue runs first. One registered during this pass isn't in the copy and
  // waits for the next frame.
  for (auto it = managers.rbegin(); it != managers.rend(); ++it) {
    if (std::find(_managers.begin(), _managers.end(), *it) == _managers.end()) continue;
    engine::Engine::Current().Guard(nullptr, "a task queue", [&] { (*it)->Execute(); });
  }
}

void ZarnTaskManagerScenario::KillAll() {
  // Kill unregisters an Auto queue, which erases from _managers, so the loop needs its own copy.
  // Manual or stopped queues aren't listed and aren't reached.
  auto managers = _managers;
  for (auto it = managers.rbegin(); it != managers.rend(); ++it) (*it)->Kill();
}

std::shared_ptr<ZarnTaskManager> ZarnTaskManager::Do(bool aIsCycled) {
  return std::make_shared<ZarnTaskManager>(aIsCycled);
}

// The first step added to an idle queue becomes current at once and leaves _queue: after adding
// two steps, TaskCount is 1.
ZarnTaskManager& ZarnTaskManager::Append(std::shared_ptr<ITask> aTask) {
  _queue.push_back(std::move(aTask));
  Start();
  return *this;
}

ZarnTaskManager& ZarnTaskManager::Task(std::function<bool()> aProcess, bool aIgnoreCycle) {
  if (!aProcess) throw std::invalid_argument("a task needs a callback");
  return Append(std::make_shared<ZarnTask<>>(std::move(aProcess), aIgnoreCycle));
}

ZarnTaskManager& ZarnTaskManager::InstantTask(std::function<void()> aProcess, bool aIgnoreCycle) {
  if (!aProcess) throw std::invalid_argument("an instant task needs a callback");
  return Append(std::make_shared<ZarnInstantTask<>>(std::move(aProcess), aIgnoreCycle));
}

ZarnTaskManager& ZarnTaskManager::UrgentTask(std::function<bool()> aProcess, bool aIgnoreCycle) {
  if (!aProcess) throw std::invalid_argument("a task needs a callback");
  // Urgent means next, not now: the step goes ahead of the waiting ones but doesn't interrupt the
  // current one. Two urgent steps added in a row to a running queue run in reverse order.
  _queue.insert(_queue.begin(), std::make_shared<ZarnTask<>>(std::move(aProcess), aIgnoreCycle));
  Start();
  return *this;
}

ZarnTaskManager& ZarnTaskManager::UrgentInstantTask(std::function<void()> aProcess, bool aIgnoreCycle) {
  if (!aProcess) throw std::invalid_argument("an instant task needs a callback");
  _queue.insert(_queue.begin(), std::make_shared<ZarnInstantTask<>>(std::move(aProcess), aIgnoreCycle));
  Start();
  return *this;
}

/// A delay step: its own type so that leaving it early resets the queue's counter.
class DelayTask : public ZarnTask<> {
 public:
  using ZarnTask<>::ZarnTask;
};

std::shared_ptr<ITask> ZarnTaskManager::MakeDelay(float time, bool ignoreCycle) {
  // The step captures a plain this because the queue owns it; a shared_ptr here would make the
  // queue keep itself alive.
  return std::make_shared<DelayTask>(
      [this, time] {
        // Only the current step runs, so all delays can share one counter. With a delay of 0.5 and
        // frames of 0.2 it reaches 0.2, 0.4, 0.6 and ends on the third tick; the extra 0.1 isn't
        // carried over.
        _delay += engine::Time::DeltaTime();
        if (_delay < time) return false;
        _delay = 0;
        return true;
      },
      ignoreCycle);
}

ZarnTaskManager& ZarnTaskManager::Delay(float aTime, bool aIgnoreCycle) {
  _queue.push_back(MakeDelay(aTime, aIgnoreCycle));
  Start();
  return *this;
}

ZarnTaskManager& ZarnTaskManager::UrgentDelay(float aTime, bool aIgnoreCycle) {
  _queue.insert(_queue.begin(), MakeDelay(aTime, aIgnoreCycle));
  Start();
  return *this;
}

ZarnTaskManager& ZarnTaskManager::OnComplete(std::function<void()> aCallback) {
  _completeDelegate = std::move(aCallback);
  return *this;
}

ZarnTaskManager& ZarnTaskManager::SetUpdateMode(UpdateMode aMode) {
  if (aMode == _updateMode) return *this;
  _updateMode = aMode;
  // A stopped queue only records the mode, and Start registers it later if needed. A started one
  // has to join or leave the scenario's list right away.
  if (_isStarted) {
    if (aMode == UpdateMode::Manual) {
      ZarnTaskManagerScenario::Instance()->Unregister(this);
    } else {
      ZarnTaskManagerScenario::Instance()->Register(shared_from_this());
    }
  }
  return *this;
}

void ZarnTaskManager::Start() {
  if (_isStarted) return;
  if (_updateMode == UpdateMode::Auto) ZarnTaskManagerScenario::Instance()->Register(shared_from_this());
  // Starting again after a Stop doesn't resume the current step: it is released, or put at the end
  // of a cycled queue, and the next one is taken.
  NextTask(false);
  _isPaused = false;
  _isStarted = true;
}

void ZarnTaskManager::Stop() {
  if (!_isStarted) return;
  if (_updateMode == UpdateMode::Auto) ZarnTaskManagerScenario::Instance()->Unregister(this);
  _isStarted = false;
}

void ZarnTaskManager::LeaveCurrent() {
  // Leaving a delay before it ends (a Break, or a Start after a Kill) must not shorten the queue's
  // next delay; a delay that ended has reset the counter itself.
  if (std::dynamic_pointer_cast<DelayTask>(_currentTask)) _delay = 0;
}

void ZarnTaskManager::NextTask(bool aIgnoreCycle) {
  LeaveCurrent();
  if (_currentTask) {
    if (!_isCycled || aIgnoreCycle) {
      _currentTask->Release();
    } else {
      // The step goes back before the front is taken, so a cycled queue with a single step gets
      // that same step again.
      _queue.push_back(_currentTask);
    }
    _currentTask.reset();
  }
  // With nothing waiting, _currentTask stays null, which is how Execute knows that the queue has
  // ended.
  if (!_queue.empty()) {
    _currentTask = _queue.front();
    _queue.erase(_queue.begin());
  }
}

void ZarnTaskManager::Execute() {
  if (!_isStarted || _isPaused) return;
  auto self = shared_from_this();  // a step may drop the last outside reference
  if (!_currentTask) {
    // The end is reported on the tick after the last step finished. Stopping first lets a handler
    // add steps and so start the queue again.
    Stop();
    EventFinished.Raise(*this);
    // The callback is taken out before the call, so it runs once and may itself set a new one
    // through OnComplete.
    auto done = std::move(_completeDelegate);
    _completeDelegate = nullptr;
    if (done) done();
    return;
  }
  auto task = _currentTask;
  // A step may call Break on its own queue. The queue has then already moved on, and advancing
  // again would skip the step just taken.
  if (task->Execute() && _currentTask == task) NextTask(task->IgnoreCycle());
}

void ZarnTaskManager::Break() {
  if (!_currentTask) return;
  NextTask(_currentTask->IgnoreCycle());
}

// Neither EventFinished nor the OnComplete callback fires here; the callback stays set for a later
// run that does finish.
void ZarnTaskManager::Kill() {
  Stop();
  for (auto& t : _queue) t->Release();
  _queue.clear();
  // The step in progress stays current: a later Start goes on from it (or, in a queue that does
  // not cycle, drops it and takes the next step).
}

}  // namespace Zarnhold::Tasks
