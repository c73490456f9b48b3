#pragma once
// The facade through which gameplay reaches the HUD of a running level: the level life cycle shows
// and hides it, the waves count on it, the gun drives its heat ring and aim dot, bullets flash its
// hit marker, the player's health takes its health bar and damage flashes, the launcher drives the
// missile button, the aiming listens to its drag surface and the kill chains add medals. It is a
// screen controller of the Menu, made at start-up with its view hidden; the settings button opens
// the pause screen with its menu button.

#include <string>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "gameplay/data/data_enums.h"

namespace engine {
class Image;
}

namespace Korvane {
class Game;
}

namespace Korvane::UI {
class InGameView;
class ProgressBar;
class TapHandler;
}  // namespace Korvane::UI

namespace Vantor {

class InGameController : public Korvane::IController, public Zarnhold::Core::ISystem {
 public:
  static void Describe(engine::Fields<InGameController>& f);
  static constexpr const char* kViewPath = "UI/InGameView/InGameView";

  engine::Event<> onSettingsClick;
  engine::Event<> onWeaponClick;
  engine::Event<> onDebugClick;

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  /// Shows the HUD unless it is already up (the level life cycle's calls).
  void Show() override;
  /// Hides the HUD unless it is already down.
  void Hide() override;
  /// Listens to the view's buttons (once, however often it is called), writes the level number
  /// and shows the view.
  void Show(bool instant);
  void Hide(bool instant);
  /// The saved level number, as the player sees it.
  void SetLevel();

  engine::Ref<Korvane::UI::InGameView> View() const { return _view; }
  engine::Ref<Korvane::UI::TapHandler> tapHandler() const;
  /// The heat ring of the aim circle.
  engine::Ref<engine::Image> GetAimProgress() const;
  void SetAimDotColor(const engine::Color& color);
  /// Shows or hides the aim circle.
  void ShowAim(bool visible);
  void ShowHitMarker(bool show);
  InGameController& ShowHealthBar(bool visible);
  engine::Ref<Korvane::UI::ProgressBar> GetPlayerHealthBar() const;
  InGameController& ShowDamageOverlay(EnemySideEnum side);
  void AddMedal(int kills);
  void ClearMedals();
  void ShowWeaponButton(bool visible);
  void EnableWeaponButton(bool enabled);
  void StartWeaponButtonCooldown(float seconds);
  void SetWavesCount(const std::string& text, int current, int max);
  void ShowWavesCount(bool visible);
  InGameController& ShowStageProgress(bool visible);
  InGameController& ShowTopBar(bool visible, bool instant);
  void EnableCreativeMode(bool on);
  /// Where the money counter is, in the world of the HUD's canvas (screen pixels).
  engine::Vector3 GetMoneyBarPosition() const;

  bool IsActive() const { return _isActive; }

 private:
  void SettingsHandler();
  void WeaponHandler() { onWeaponClick.Raise(); }
  void DebugHandler() { onDebugClick.Raise(); }
  void AddHandlers();
  void RemoveHandlers();

  engine::Ref<Korvane::UI::InGameView> _view;
  engine::Ref<Korvane::Game> _game;
  bool _isActive = false;
  bool _hasHandlers = false;
};

}  // namespace Vantor
