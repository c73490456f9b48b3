#pragma once
// The screen controller of the pause screen, made at start-up. While it is shown the game stands
// still: the engine holds the effective time scale at 0, and when the screen closes play goes on at
// whatever scale gameplay last asked for (a slow motion running behind the pause cannot restart the
// game under it). Its switches write the sound and vibration flags of the player record and then
// tell the sound manager; its menu button abandons the level for the main menu. The HUD opens it
// with the menu button, the main menu without.

#include <memory>

#include "audio/settings_changed_source.h"
#include "common/persistence/save_box.h"
#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace Korvane {
class Game;
}

namespace Vantor {
class CameraController;
class GameManager;
}  // namespace Vantor

namespace Korvane::UI {

class PauseView;

class PauseController : public IController,
                        public Zarnhold::Core::ISystem,
                        public Lumo::Audio::ISettingsChangedSource {
 public:
  static void Describe(engine::Fields<PauseController>& f);
  static constexpr const char* kViewPath = "UI/PauseView/PauseView";
  /// The player's aircraft, drawn again by the menu's camera.
  static constexpr int kPlayerLayer = 8;

  /// After a switch changed and the player record was written.
  engine::Event<> EventSettingsChanged;
  engine::Event<>& SettingsChangedEvent() override { return EventSettingsChanged; }

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  /// Shows the screen and sets the switches from the saved record.
  void Show() override;
  void Hide() override { Hide(false); }
  void Show(bool instant);
  void Hide(bool instant);
  PauseController& ShowMenuButton(bool value);

  void MenuHandler();
  void ResumeHandler();
  void PrivacyPolicyHandler();
  void AudioHandler(bool value);
  void VibrateHandler(bool value);

  engine::Ref<PauseView> View() const { return _view; }
  const SaveBox& LastSaveBox() const { return _saveBox; }

 private:
  void AddHandlers();
  void RemoveHandlers();

  engine::Ref<PauseView> _view;
  engine::Ref<Korvane::Game> _game;
  engine::Ref<Vantor::GameManager> _gameManager;
  engine::Ref<Vantor::CameraController> _cameraController;
  SaveBox _saveBox;
  bool _hasHandlers = false;
};

}  // namespace Korvane::UI
