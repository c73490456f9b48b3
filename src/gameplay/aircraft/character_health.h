#pragma once
// The health of the player's aircraft: the base health of its data raised by the health upgrade,
// set when the aircraft is made and again at each level start. Each hit from an enemy projectile
// or a ram pulses the phone, flashes the side of the screen it came from (the whole screen for a
// ram), starts the smoke once the aircraft is badly hurt, and drives the HUD's health bar; at zero
// the aircraft is destroyed as a kill. Hits after the level was lost change nothing.

#include <cstdint>
#include <memory>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace Korvane::UI {
class ProgressBar;
}

namespace Vantor {

class CharacterMaster;
class FeedbackController;
class GameManager;
class InGameController;

class CharacterHealth : public engine::Component {
 public:
  static void Describe(engine::Fields<CharacterHealth>& f);

  /// The player's aircraft only: fresh health, smoke off, the HUD bar taken and filled.
  void Initialize();
  /// At a level start, the player's aircraft only: fresh health and a full bar.
  void UpdateHealth();
  void Damage(int32_t value, engine::Ref<engine::Transform> attacker);
  void HideHealthBar();
  /// Whether `attacker` lies left of the gun (of the aircraft while it has no gun).
  bool IsObjectOnLeftSide(const engine::Transform& attacker) const;
  /// Base health plus its upgrade share, rounded half to even.
  static int32_t UpgradedHealth(int32_t base, float upgradeValue);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ComputeHealth();
  void UpdateUI();
  void ActivateSmoke(bool active);

  engine::Ref<FeedbackController> _feedbackController;
  engine::Ref<GameManager> _gameManager;
  engine::Ref<CharacterMaster> _characterMaster;
  /// The Menu owns it for the run.
  std::weak_ptr<InGameController> _inGameController;
  engine::Ref<Korvane::UI::ProgressBar> _healthBar;
  bool _smokeActive = false;
};

}  // namespace Vantor
