#include "common/util/tasks.h"

#include <fmt/format.h>

#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace {

/// Owns the delayed actions that have no owner of their own, for the length of the run.
struct RunOwner : engine::Object {};

engine::Task<> Run(float delay, std::function<void()> action) {
  co_await engine::WallClockSeconds(delay);
  if (!action) co_return;
  try {
    action();
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("Task Run> {} tm: {}", e.what(), delay));
  }
}

}  // namespace

void Tasks::RunWithDelay(float delayTime, std::function<void()> action, const engine::Object* owner) {
  const engine::Object& o = owner ? *owner : engine::Engine::Current().Slot<RunOwner>();
  engine::StartTask(o, Run(delayTime, std::move(action)));
}
