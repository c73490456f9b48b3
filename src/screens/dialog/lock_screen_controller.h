#pragma once
// The screen controller of the lock screen, made at start-up and hidden; the game does not raise
// it. It always shows and hides at once. A timed show keeps the screen up for that many seconds of
// game time (a pause holds it up); a later show or hide takes over from a timer still running.

#include <cstdint>
#include <memory>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace Korvane {
class Game;
}

namespace Korvane::UI {

class LockScreenView;

class LockScreenController : public IController, public Zarnhold::Core::ISystem {
 public:
  static void Describe(engine::Fields<LockScreenController>& f);
  static constexpr const char* kViewPath = "UI/LockScreenView/LockScreenView";

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Show() override { Show(true); }
  void Hide() override { Hide(true); }
  /// At once, whatever `instant` says.
  void Show(bool instant);
  void Hide(bool instant);
  /// Shows at once, then hides after `duration` seconds of game time.
  void Show(float duration);

  engine::Ref<Korvane::Game> game() const { return _game; }
  void SetGame(engine::Ref<Korvane::Game> value) { _game = std::move(value); }
  engine::Ref<LockScreenView> View() const { return _view; }

 private:
  /// Changed by every show and hide: a timer hides only when nothing was asked since it began.
  /// Timers hold it weakly, so one that outlives the controller does nothing.
  struct Generation {
    LockScreenController* owner = nullptr;
    uint64_t value = 0;
  };
  static engine::Task<> HideAfter(float duration, std::weak_ptr<Generation> generation, uint64_t expected);

  engine::Ref<Korvane::Game> _game;
  engine::Ref<LockScreenView> _view;
  std::shared_ptr<Generation> _generation = std::make_shared<Generation>(Generation{this, 0});
};

}  // namespace Korvane::UI
