#pragma once
// What every pilot shares: eyes that tell which screen is up and where its buttons are, and a
// hand that touches the screen through the host's touch input, as a person's finger would. A
// pilot never calls into the game; it reads the world only to decide where to touch.

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {
class Button;
class Engine;
class SceneObject;
}  // namespace engine

namespace vantor::playtest {

class Pilot {
 public:
  explicit Pilot(engine::Engine& engine) : _engine(engine) {}
  virtual ~Pilot() = default;

  /// Looks at the screen and touches it; called once a frame, before the frame runs.
  void Act();

 protected:
  /// The pilot's own choice of what to touch this frame.
  virtual void Decide() = 0;

  // ---- eyes ----
  /// The centre of a button that a finger there would press: shown, interactable and on top.
  std::optional<engine::Vector2> Pressable(const engine::Ref<engine::Button>& button) const;
  /// Whether the object on top at the screen point is `object` or lies inside it.
  bool OnTop(const engine::SceneObject& object, engine::Vector2 px) const;
  bool MainMenuUp() const;
  bool WinScreenUp() const;
  bool FailScreenUp() const;
  /// A level is being played: started and not over.
  bool Playing() const;
  engine::Vector2 ScreenSize() const;
  // The buttons a person looks for on each screen (none while that screen does not exist).
  engine::Ref<engine::Button> PlayButton() const;
  std::vector<engine::Ref<engine::Button>> UpgradeButtons() const;
  engine::Ref<engine::Button> ClaimButton() const;
  engine::Ref<engine::Button> NoThanksButton() const;
  engine::Ref<engine::Button> ReviveButton() const;
  engine::Ref<engine::Button> FailMenuButton() const;
  double Now() const;

  // ---- hand ----
  /// Presses the first finger at the point and lifts it on the next frame; at most one tap in
  /// `kTapPause` seconds, as a person waits to see what a press did.
  bool Tap(engine::Vector2 px);
  /// Taps the button when it can be pressed.
  bool Press(const engine::Ref<engine::Button>& button);
  /// A second finger's tap, for a button pressed while the first finger aims.
  void TapSecond(engine::Vector2 px);
  /// Puts the first finger down (lifting it first when it was elsewhere) or moves it there.
  void DragTo(engine::Vector2 px);
  void Lift();
  bool Dragging() const { return _fingerDown; }
  engine::Vector2 FingerAt() const { return _finger; }

  engine::Engine& _engine;

 private:
  static constexpr double kTapPause = 0.4;
  bool _fingerDown = false;
  bool _tapDown = false;
  bool _secondDown = false;
  engine::Vector2 _finger{};
  engine::Vector2 _tapAt{};
  engine::Vector2 _secondAt{};
  double _lastTap = -1e9;
};

}  // namespace vantor::playtest
