#pragma once
// The controller of the lobby overlay, which the first level's tutorial shows with one hint hand
// or the other. Showing it reads the player record for the level number and arms the touch stick
// as an invisible catcher of touches; its settings button closes the lobby and opens the pause
// screen instead.

#include "common/persistence/save_box.h"
#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "template_screens/lobby/lobby_view.h"

namespace Korvane {

class Game;

class LobbyController : public IController, public Zarnhold::Core::ISystem {
 public:
  static constexpr const char* kViewPath = "UI/LobbyView/LobbyView";
  static void Describe(engine::Fields<LobbyController>& f);

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Show() override;
  void Hide() override;

  /// Switch the hint hands on or off.
  LobbyController& ShowDragTutorial(bool aShow);
  LobbyController& ShowTapTutorial(bool aShow);
  bool isVisible() const;

  const engine::Ref<LobbyView>& View() const { return _view; }
  /// The bootstrapper (injected), whose UI root parents the view.
  const engine::Ref<Game>& GetGame() const { return _game; }
  void SetGame(engine::Ref<Game> aGame) { _game = std::move(aGame); }

 private:
  void AddHandlers();
  void RemoveHandlers();
  void SettingsHandler();
  /// The touch stick's one-shot touch callback: the lobby only keeps it catching touches.
  void StartGameHandler() {}

  engine::Ref<LobbyView> _view;
  SaveBox _saveBox;
  bool _isHasHandlers = false;
  engine::Ref<Game> _game;
};

}  // namespace Korvane
