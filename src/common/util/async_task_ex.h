#pragma once
// The awaitable delay that gameplay and screens wait on between the steps of their flows: seconds
// of game time (standing still while the game is paused), or of unscaled time when asked. A
// cancelled token ends the wait with OperationCanceled, which reaches the awaiting flow.

#include "engine/async/waits.h"

class AsyncTaskEx {
 public:
  static engine::Wait Delay(float duration, engine::CancellationToken token = {}) {
    return engine::Seconds(duration, token);
  }
  static engine::Wait Delay(float duration, bool ignoreTimeScale, engine::CancellationToken token = {}) {
    return ignoreTimeScale ? engine::UnscaledSeconds(duration, token) : engine::Seconds(duration, token);
  }
};
