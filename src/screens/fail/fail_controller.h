#pragma once
// The screen controller of the fail screen, made at start-up. The level life cycle opens it after a
// lost level and clears the level's revive at every level start. The revive button plays a rewarded
// video: when it pays, play resumes with a new aircraft; when it does not, the level is lost and
// reloads with the main menu, as the menu button does.

#include <functional>
#include <memory>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace Korvane {
class Game;
class LevelManager;
}  // namespace Korvane

namespace Vantor {
class GameManager;
}

namespace Korvane::UI {

class FailView;

class FailController : public IController,
                       public Zarnhold::Core::ISystem,
                       public std::enable_shared_from_this<FailController> {
 public:
  static void Describe(engine::Fields<FailController>& f);
  static constexpr const char* kViewPath = "UI/FailView/FailView";

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Show() override { Show(false); }
  void Hide() override { Hide(false); }
  void Show(bool instant);
  void Hide(bool instant);

  /// The next loss of this level offers a revive again.
  void ResetRevive();
  /// Stores a one-shot restart callback (the game sets none).
  FailController& OnRestart(std::function<void()> callback);

  void MenuHandler();
  void ReviveHandler();

  engine::Ref<FailView> View() const { return _view; }

 private:
  void AddHandlers();
  void RemoveHandlers();

  engine::Ref<FailView> _view;
  engine::Ref<Korvane::Game> _game;
  engine::Ref<Vantor::GameManager> _gameManager;
  engine::Ref<Korvane::LevelManager> _levelManager;
  std::function<void()> _onRestart;
  bool _hasHandlers = false;
};

}  // namespace Korvane::UI
