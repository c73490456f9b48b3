/*
 * Drives a started coroutine from launch to its end. Launch stores a root under a fresh id and
 * resumes it at once; a wait reaches Park, which queues the suspended handle, and a later RunList
 * pass hands that handle back to Resume. AfterResume then erases the root if it finished or was
 * asked to stop. The queues refer to roots by id alone, so a root can disappear at any time and
 * its leftover queue entry is skipped.
 */
#include "engine/async/scheduler.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace detail {

// Only sets a flag, because the coroutine is still inside its final suspend here; AfterResume
// frees the frame once resume has returned.
void MarkRootFinished(CoroutineRoot* root) noexcept {
  if (root) root->finished = true;
}

Scheduler& CurrentScheduler() { return Engine::Current().GetScheduler(); }

void Park(PromiseBase& promise, std::coroutine_handle<> h, Scheduler::WaitSpec spec) {
  // The root is set by Launch and copied from parent to child on co_await, so it is null only in a
  // chain that was never launched.
  if (!promise.root) {
    throw std::logic_error("a coroutine waited without being started: start it with StartRoutine or StartTask");
  }
  CurrentScheduler().Park(promise.root, h, std::move(spec));
}

double ClockNow(WaitKind kind) { return CurrentScheduler().Clock(kind); }

const Object* RootOwner(CoroutineRoot* root) {
  if (!root || !root->owner || !root->owner->object) {
    throw std::logic_error("WhenAll needs to run inside a started routine or task");
  }
  return root->owner->object;
}

}  // namespace detail

Task<void> WhenAll(std::vector<Task<void>> tasks) {
  CoroutineRoot* root = co_await CurrentRootAwaiter{};
  const Object* owner = detail::RootOwner(root);
  struct State {
    size_t remaining = 0;
    std::exception_ptr error;
  };
  // Shared with the callbacks, since the child tasks are roots of their own and can outlive this
  // frame when the awaiting coroutine is stopped.
  auto state = std::make_shared<State>();
  // Set before the loop because StartTask runs a task at once: of three tasks, two that finish
  // immediately bring this from 3 to 1 before the wait below is reached.
  state->remaining = tasks.size();
  for (auto& t : tasks) {
    detail::CurrentScheduler().StartTask(*owner, std::move(t), [state](std::exception_ptr e) {
      if (e && !state->error) state->error = e;
      --state->remaining;
    });
  }
  if (state->remaining > 0) co_await WaitUntil([state] { return state->remaining == 0; });
  if (state->error) std::rethrow_exception(state->error);
}

Scheduler::Scheduler(Engine& engine) : _engine(engine) {}
Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
  // The queued handles do not own their frames, so they go first. Each root then leaves the map
  // before its frames are destroyed, and no onDone is called.
  _parked.clear();
  _endOfFrame.clear();
  while (!_roots.empty()) {
    auto node = _roots.extract(_roots.begin());
    node.mapped().reset();
  }
}

RoutineHandle Scheduler::StartRoutine(Component& owner, Task<void> routine) {
  if (!routine.Valid()) return {};
  if (!owner.IsActiveAndEnabled()) {
    Log::Warning("Routine couldn't be started because `" + owner.Owner().Path() +
                 "` is inactive or its component is disabled: start it once the object is active.");
    return {};
  }
  return RoutineHandle{Launch(owner, &owner, std::move(routine), {})};
}

uint64_t Scheduler::StartTask(const Object& owner, Task<void> task, std::function<void(std::exception_ptr)> onDone) {
  if (!task.Valid()) return 0;
  return Launch(owner, nullptr, std::move(task), std::move(onDone));
}

uint64_t Scheduler::Launch(const Object& owner, Component* routineOwner, Task<void> task,
                           std::function<void(std::exception_ptr)> onDone) {
  auto root = std::make_unique<CoroutineRoot>();
  uint64_t id = _nextId++;
  root->id = id;
  root->owner = owner.Life();
  root->routineOwner = routineOwner;
  root->onDone = std::move(onDone);
  // The handle is taken before the move, which leaves the task empty. The root pointer must be in
  // the promise before the first resume, as the first wait reads it.
  auto handle = task.Handle();
  handle.promise().root = root.get();
  root->task = std::move(task);
  // Never cleared here; it lets StopRoutinesOf and CancelAllOf skip the scan for objects that
  // never started anything.
  const_cast<Object&>(owner).scheduledMask |= kSchedulerMask;
  _roots.emplace(id, std::move(root));
  Resume(id, handle);
  return _roots.count(id) ? id : 0;
}

// The handle may belong to a nested coroutine, while the running flag covers the whole chain up to
// its root.
void Scheduler::Resume(uint64_t rootId, std::coroutine_handle<> h) {
  auto it = _roots.find(rootId);
  if (it == _roots.end()) return;
  CoroutineRoot& root = *it->second;
  root.running = true;
  h.resume();
  root.running = false;
  AfterResume(root);
}

void Scheduler::AfterResume(CoroutineRoot& root) {
  if (root.finished) {
    // The error, callback and owner name are taken out first, because Erase frees the root they
    // live in.
    std::exception_ptr error = root.task.Handle().promise().error;
    uint64_t id = root.id;
    auto done = std::move(root.onDone);
    std::string ownerName = root.owner && root.owner->object ? root.owner->object->DebugName() : "a destroyed object";
    Erase(id);
    if (done) {
      done(error);
    } else if (error) {
      try {
        std::rethrow_exception(error);
      } catch (const OperationCanceled&) {
      } catch (const std::exception& e) {
        Log::Error(std::string("A routine of ") + ownerName + " failed: " + e.what());
      } catch (...) {
        Log::Error("A routine of " + ownerName + " failed");
      }
    }
    return;
  }
  // A stop requested while the coroutine ran takes effect here, now that it is suspended and its
  // frame can be destroyed.
  if (root.stopRequested) Erase(root.id);
}

void Scheduler::Erase(uint64_t id) {
  auto it = _roots.find(id);
  if (it == _roots.end()) return;
  // Leaving the map first means destructors in the frames, and the callback after them, no longer
  // find this id. A root erased before finishing reports OperationCanceled.
  auto node = _roots.extract(it);
  auto done = std::move(node.mapped()->onDone);
  bool finished = node.mapped()->finished;
  node.mapped().reset();  // destroys the coroutine frames
  if (done && !finished) done(std::make_exception_ptr(OperationCanceled()));
}

void Scheduler::Stop(uint64_t id) {
  auto it = _roots.find(id);
  if (it == _roots.end()) return;
  if (it->second->running) {
    it->second->stopRequested = true;
  } else {
    Erase(id);
  }
}

void Scheduler::StopRoutinesOf(const Component& owner) {
  if (!(owner.scheduledMask & kSchedulerMask)) return;
  std::vector<uint64_t> ids;
  for (auto& [id, root] : _roots)
    if (root->routineOwner == &owner) ids.push_back(id);
  // The map has no useful order; ids only grow, so sorting stops the coroutines in the order they
  // were started. Collecting ids first also keeps the scan apart from the erasing.
  std::sort(ids.begin(), ids.end());
  for (uint64_t id : ids) Stop(id);
}

void Scheduler::CancelAllOf(const Object& owner) {
  if (!(owner.scheduledMask & kSchedulerMask)) return;
  std::vector<uint64_t> ids;
  for (auto& [id, root] : _roots)
    if ((root->owner && root->owner->object == &owner) || root->routineOwner == &owner) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  for (uint64_t id : ids) Stop(id);
}

bool Scheduler::IsRunning(uint64_t id) const { return _roots.count(id) != 0; }

void Scheduler::SetPaused(uint64_t id, bool paused) {
  auto it = _roots.find(id);
  if (it != _roots.end()) it->second->paused = paused;
}

bool Scheduler::IsPaused(uint64_t id) const {
  auto it = _roots.find(id);
  return it != _roots.end() && it->second->paused;
}

void Scheduler::Park(CoroutineRoot* root, std::coroutine_handle<> h, WaitSpec spec) {
  Parked p{root->id, h, std::move(spec)};
  if (p.spec.kind == WaitKind::EndOfFrame) {
    _endOfFrame.push_back(std::move(p));
  } else {
    _parked.push_back(std::move(p));
  }
}

double Scheduler::Clock(WaitKind kind) const {
  const TimeState& t = _engine.GetTime();
  switch (kind) {
    case WaitKind::GameSeconds: return t.gameTime;
    case WaitKind::UnscaledSeconds: return t.unscaledTime;
    case WaitKind::RealSeconds: return t.realtime;
    case WaitKind::WallClock:
      return static_cast<double>(_engine.GetHost().UtcNowTicks()) / static_cast<double>(kTicksPerSecond);
    default: return 0;
  }
}

void Scheduler::RunList(std::vector<Parked>& list, bool endOfFrame) {
  std::vector<Parked> current;
  // Waits parked during this pass land in the emptied list, so a coroutine looping on NextFrame is
  // resumed once per pass.
  current.swap(list);
  std::vector<Parked> keep;
  for (Parked& p : current) {
    auto it = _roots.find(p.rootId);
    if (it == _roots.end()) continue;
    CoroutineRoot& root = *it->second;
    if (root.stopRequested) continue;
    // Tested before the token and the clock, so even a cancelled wait stays parked while its root
    // is paused.
    if (root.paused) {
      keep.push_back(std::move(p));
      continue;
    }
    bool due = false;
    if (p.spec.token.IsCancellationRequested()) {
      // Points into the Wait inside the suspended frame, which throws OperationCanceled when it
      // resumes.
      if (p.spec.canceled) *p.spec.canceled = true;
      due = true;
    } else {
      switch (p.spec.kind) {
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame: due = true; break;
        case WaitKind::Condition: {
          bool ok = _engine.Guard(root.owner ? root.owner->object : nullptr, "a wait condition",
                                  [&] { due = p.spec.condition(); });
          if (!ok) {
            Stop(root.id);
            continue;
          }
          break;
        }
        // The deadline is absolute: a wait of 2 seconds begun at clock 10 has until 12 and ends in
        // the first pass that reads 12 or more.
        default: due = Clock(p.spec.kind) >= p.spec.until; break;
      }
    }
    if (due) {
      Resume(p.rootId, p.handle);
    } else {
      keep.push_back(std::move(p));
    }
  }
  if (!keep.empty()) {
    // Entries still waiting go ahead of those parked during the pass: keep [A] and list [B] become
    // [A, B].
    std::move(list.begin(), list.end(), std::back_inserter(keep));
    list.swap(keep);
  }
  (void)endOfFrame;
}

void Scheduler::RunFramePass() { RunList(_parked, false); }
void Scheduler::RunEndOfFrame() { RunList(_endOfFrame, true); }

uint64_t StartTask(const Object& owner, Task<void> task) {
  return Engine::Current().GetScheduler().StartTask(owner, std::move(task));
}

}  // namespace engine
