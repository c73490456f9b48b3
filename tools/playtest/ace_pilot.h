#pragma once
// The ace: presses play, drags the guns onto the nearest target with a quarter-second reaction and
// a finger that moves at most 1.5 screen widths a second, fires a missile when the launcher is
// ready and a target is near the sight, buys every upgrade it can afford (unless told not to
// shop), and takes every video that is offered and ready: the win screen's claim, the fail
// screen's revive and the shop's bonus.

#include <deque>
#include <optional>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "pilot.h"

namespace engine {
class Transform;
}

namespace Vantor {
class BattleMaster;
}

namespace vantor::playtest {

class AcePilot : public Pilot {
 public:
  AcePilot(engine::Engine& engine, bool shop) : Pilot(engine), _shop(shop) {}

  /// Seconds between seeing where a target is and acting on it.
  static constexpr double kReaction = 0.25;
  /// The fastest the finger moves, in screen widths a second.
  static constexpr float kFingerSpeed = 1.5f;

 protected:
  void Decide() override;

 private:
  void Aim();
  /// The living target nearest the sight on screen (the one held so far while it lives and stays
  /// about as near), with its offset from the screen's centre in pixels.
  engine::Ref<engine::Transform> PickTarget(engine::Vector2& offset);
  /// Where a finger starts a drag: a point of the drag surface that no button covers.
  std::optional<engine::Vector2> DragStart() const;
  bool ShopOnce();

  struct Sighting {
    double at;
    engine::Vector2 offset;
  };

  bool _shop;
  engine::Ref<Vantor::BattleMaster> _battle;
  engine::Ref<engine::Transform> _target;
  std::deque<Sighting> _seen;
  double _lastFrame = -1;
  double _lastMissile = -1e9;
  bool _menuSeen = false;
  double _menuAt = 0;
};

}  // namespace vantor::playtest
