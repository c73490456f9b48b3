#pragma once
// The controller of the settings popup. Each tap on a switch flips that setting of the player
// record, saves the record at once and raises EventSettingsChanged, which the sound manager hears.
// Its rate-us button hands over to the rate-us popup, which brings settings back when it closes;
// close hides the popup and runs the one-shot next callback 0.25 s later (game time).

#include <functional>
#include <string>

#include "audio/settings_changed_source.h"
#include "common/persistence/save_box.h"
#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "template_screens/settings/settings_view.h"

namespace Korvane {

class Game;

class SettingsToggle;

class SettingsController : public IController,
                           public Zarnhold::Core::ISystem,
                           public Lumo::Audio::ISettingsChangedSource {
 public:
  static constexpr const char* kViewPath = "UI/SettingsView/SettingsView";
  static void Describe(engine::Fields<SettingsController>& f);

  /// A switch changed and the player record was written.
  engine::Event<> EventSettingsChanged;
  engine::Event<>& SettingsChangedEvent() override { return EventSettingsChanged; }

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Show() override;
  void Hide() override;
  SettingsController& OnNext(std::function<void()> aCallback);

  /// "Ver " + the application's version + " (build " + the build number + ")", with "?" for a
  /// build number that no BuildVersion asset gives.
  static std::string VersionLine();
  /// The application's version text.
  static std::string ApplicationVersion();

  const engine::Ref<SettingsView>& View() const { return _view; }
  /// The bootstrapper (injected), whose UI root parents the view.
  const engine::Ref<Game>& GetGame() const { return _game; }
  void SetGame(engine::Ref<Game> aGame) { _game = std::move(aGame); }

 private:
  void AddHandlers();
  void RemoveHandlers();
  void CloseHandler();
  void RateUsHandler();
  void ToggleSoundsHandler(SettingsToggle& aToggle);
  void ToggleVibroHandler(SettingsToggle& aToggle);

  engine::Ref<SettingsView> _view;
  bool _isHasHandlers = false;
  SaveBox _saveBox;
  std::function<void()> _nextCallback;
  engine::Ref<Game> _game;
};

}  // namespace Korvane
