#pragma once
// The controller of the toast, which the template popups use to tell the player something in
// passing (a video that is not ready, a rating without a star). It writes the text, wakes the view
// and lets it rise; the view switches itself off again when its toast has faded.

#include <string>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "template_screens/popups/popup_notify_view.h"

namespace Korvane {

class Game;

class PopupNotifyController : public IController, public Zarnhold::Core::ISystem {
 public:
  static constexpr const char* kViewPath = "UI/PopupNotifyView/PopupNotifyView";
  static void Describe(engine::Fields<PopupNotifyController>& f);

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  /// Activates the view and starts its toast (which it ignores while one is on its way).
  void Show() override;
  void Hide() override;
  PopupNotifyController& SetDescription(const std::string& aValue);

  const engine::Ref<PopupNotifyView>& View() const { return _view; }
  /// The bootstrapper (injected), whose UI root parents the view.
  const engine::Ref<Game>& GetGame() const { return _game; }
  void SetGame(engine::Ref<Game> aGame) { _game = std::move(aGame); }

 private:
  void CompleteHandler();

  engine::Ref<PopupNotifyView> _view;
  engine::Ref<Game> _game;
};

}  // namespace Korvane
