#pragma once
// Runs an action after a delay of wall-clock time (so also while the game is paused), on the main
// thread. With an owner the action is dropped when the owner is destroyed first; a failing action
// is logged as "Task Run> {failure} tm: {delay}".

#include <functional>

namespace engine {
class Object;
}

class Tasks {
 public:
  static void RunWithDelay(float delayTime, std::function<void()> action = {}, const engine::Object* owner = nullptr);
};
