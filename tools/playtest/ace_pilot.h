#pragma once
// The ace: presses play, drags the guns onto the nearest target with a quarter-second reaction and
// a finger that moves at most 1.5 screen widths a second, fires a missile when the launcher is
// ready and a target is near the sight, buys every upgrade it can afford (unless told not to
// shop), and takes every video that is offered and ready: the win screen's claim, the fail
// screen's revive and the shop's bonus. As a person would, it shoots down the missiles marked on
// the screen before they hit, moves the sight off a shield or armour that only pings onto a part
// that it sees and that rounds hurt, and takes the other way on from a video button that answered
// nothing (no video was ready). When the first level's hint asks for a tap, it taps.

#include <deque>
#include <optional>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "pilot.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Korvane::UI {
class ScreenPointerManager;
}

namespace Vantor {
class BattleMaster;
class CharacterMaster;
class ICanDamage;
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
  /// Where the sight goes on an enemy: the middle of a part that rounds hurt and that the eye
  /// sees past shields and armour, kept while it lasts and stays in view (chosen afresh for a
  /// new target), else the one nearest the sight; none when no such part is in view.
  std::optional<engine::Vector3> AimPoint(const Vantor::CharacterMaster& enemy, const engine::Camera& camera,
                                          bool fresh);
  /// Where a finger starts a drag: a point of the drag surface that no button covers.
  std::optional<engine::Vector2> DragStart() const;
  bool ShopOnce();
  /// The lobby's tap hand is up and has been seen for a reaction: one tap in the middle.
  bool AnswerTapHint();
  /// Presses a button that plays a video, once a screen: false when it cannot be pressed, or
  /// when its press has gone unanswered for a while (no video was ready).
  bool PressVideo(const engine::Ref<engine::Button>& button);

  struct Sighting {
    double at;
    engine::Vector2 offset;
  };

  bool _shop;
  engine::Ref<Vantor::BattleMaster> _battle;
  engine::Ref<Korvane::UI::ScreenPointerManager> _pointers;
  engine::Ref<engine::Transform> _target;
  engine::Ref<Vantor::ICanDamage> _aimPart;
  double _aimLookedAt = -1e9;
  std::deque<Sighting> _seen;
  double _lastFrame = -1;
  double _lastMissile = -1e9;
  bool _menuSeen = false;
  double _menuAt = 0;
  double _tapHintSince = -1;
  /// When the video button of the win or fail screen in view was pressed; -1 before.
  double _videoPressedAt = -1;
};

}  // namespace vantor::playtest
