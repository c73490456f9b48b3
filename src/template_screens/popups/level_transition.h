#pragma once
// How the template popups leave for another level: after a pause in game time they raise the
// transition cover and, once it is fully up, run the load. The cover is found through the Menu at
// that moment; without one the load runs straight away.

#include <functional>
#include <memory>

namespace Zarnhold::Core {
template <class...>
class DelayedCall;
}

namespace Korvane {

class LevelTransition {
 public:
  /// After `aDelay` seconds of game time, shows the cover (animated) and runs `aShown` when it is up.
  static std::shared_ptr<Zarnhold::Core::DelayedCall<>> ShowThen(float aDelay, std::function<void()> aShown);
  /// Lowers the cover (animated), when there is one.
  static void Hide();
};

}  // namespace Korvane
