/*
 * Keeps the hit points in the CharacterMaster beside it rather than in itself, so other components
 * read them there. Events from that hub drive it: Initialize and UpdateHealth refill the points
 * through ComputeHealth, and Damage takes them away and raises the destroy event at zero. UpdateUI
 * then copies the result to the bar, which an aircraft other than the player's never obtains.
 * OnCreate has to run before OnEnable, which subscribes through the references found there.
 */
#include "gameplay/aircraft/character_health.h"

#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/weapons/weapon.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/upgrade_data.h"
#include "gameplay/feedback/feedback_controller.h"
#include "gameplay/feedback/simple_haptic.h"
#include "gameplay/flow/game_manager.h"
#include "screens/hud/in_game_controller.h"
#include "screens/hud/progress_bar.h"

namespace Vantor {

void CharacterHealth::Describe(engine::Fields<CharacterHealth>& f) {
  f.Inject(&CharacterHealth::_feedbackController).Inject(&CharacterHealth::_gameManager);
}

void CharacterHealth::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _characterMaster = GetComponent<CharacterMaster>();
  if (auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>())
    _inGameController = menu->GetController<InGameController>();
}

void CharacterHealth::OnEnable() {
  if (_characterMaster) {
    _characterMaster->EventInitialize.Add(this, &CharacterHealth::Initialize);
    _characterMaster->EventDamage.Add(this, &CharacterHealth::Damage);
    _characterMaster->EventDestroy.Add(this, &CharacterHealth::HideHealthBar);
  }
  if (_gameManager) _gameManager->EventStartLevel.Add(this, &CharacterHealth::UpdateHealth);
}

void CharacterHealth::OnDisable() {
  if (_characterMaster) {
    _characterMaster->EventInitialize.Remove(this, &CharacterHealth::Initialize);
    _characterMaster->EventDamage.Remove(this, &CharacterHealth::Damage);
    _characterMaster->EventDestroy.Remove(this, &CharacterHealth::HideHealthBar);
  }
  if (_gameManager) _gameManager->EventStartLevel.Remove(this, &CharacterHealth::UpdateHealth);
}

// The upgrade value is a fraction of the base, and only the added share is rounded: a base of 30
// with 0.25 adds 7.5, rounded to 8, giving 38, while a base of 10 adds 2.5, rounded to 2, giving
// 12.
int32_t CharacterHealth::UpgradedHealth(int32_t base, float upgradeValue) {
  return base + engine::RoundToInt(static_cast<float>(base) * upgradeValue);
}

// Without data both figures become 0, and without upgrades the base stands unchanged. Callers must
// have checked _characterMaster first.
void CharacterHealth::ComputeHealth() {
  engine::Ref<CharacterData> data = _characterMaster->data;
  int32_t base = data ? data->health : 0;
  float value = data && data->upgrades ? data->upgrades->GetValue(1, 0) : 0.0f;
  _characterMaster->health = _characterMaster->maxHealth = UpgradedHealth(base, value);
}

void CharacterHealth::Initialize() {
  if (!_characterMaster || !_characterMaster->isPlayer()) return;
  ActivateSmoke(false);
  // The bar has to be taken before UpdateUI below, which does nothing without one.
  if (auto hud = _inGameController.lock()) _healthBar = hud->GetPlayerHealthBar();
  if (_healthBar) _healthBar->ShowProgressText(true);
  ComputeHealth();
  UpdateUI();
}

void CharacterHealth::UpdateHealth() {
  if (!_characterMaster || !_characterMaster->isPlayer()) return;
  ComputeHealth();
  if (_healthBar) _healthBar->Reset();
  UpdateUI();
}

void CharacterHealth::UpdateUI() {
  // The destroyed test matters at the end of Damage: after a fatal hit the bar has just been
  // hidden and must not be written again.
  if (!_healthBar || !_characterMaster->isPlayer() || _characterMaster->isDestroyed()) return;
  _healthBar->SetValue(_characterMaster->health, _characterMaster->maxHealth, true);
}

bool CharacterHealth::IsObjectOnLeftSide(const engine::Transform& attacker) const {
  // The gunner faces aft, so the side is the gun's, not the aircraft's. Until the first gun has
  // loaded (a level's start, a revive) the aircraft's own axes stand in for it.
  const engine::Transform& gun = _characterMaster && _characterMaster->weapon ? _characterMaster->weapon->GetTransform()
                                 : _characterMaster                          ? _characterMaster->GetTransform()
                                                                             : GetTransform();
  // The sign of the projection on the gun's right axis gives the side: with the gun at the origin
  // and its right along +x, an attacker at (-5, 0, 20) yields -5, so left. Exactly 0 counts as
  // right.
  return glm::dot(attacker.Position() - gun.Position(), gun.Right()) < 0;
}

void CharacterHealth::Damage(int32_t value, engine::Ref<engine::Transform> attacker) {
  if (!_characterMaster || (_gameManager && _gameManager->gameOver())) return;
  if (_characterMaster->isPlayer()) {
    SimpleHaptic::Vibrate(VibrateType::Medium);
    // Bottom stays in force when the hit names no attacker.
    EnemySideEnum side = EnemySideEnum::Bottom;
    if (attacker) {
      side = IsObjectOnLeftSide(*attacker) ? EnemySideEnum::Left : EnemySideEnum::Right;
      engine::Log::InfoF("isDamageFromRight = {}", side == EnemySideEnum::Right);
    }
    if (auto hud = _inGameController.lock()) hud->ShowDamageOverlay(side);
    // The share before this hit decides, as the smoke of the parts does.
    engine::Ref<CharacterData> data = _characterMaster->data;
    // With a maximum of 100 and a threshold of 30 percent, a hit of 50 taken at 60 points starts
    // no smoke, since 0.6 was the share before it; the next hit finds 0.1 and does. The test for a
    // positive maximum avoids a division by zero.
    if (!_smokeActive && data && _characterMaster->maxHealth > 0 &&
        static_cast<float>(_characterMaster->health) / static_cast<float>(_characterMaster->maxHealth) <
            static_cast<float>(data->percentToSmoke) / 100.0f)
      ActivateSmoke(true);
  }
  _characterMaster->health -= value;
  if (_characterMaster->health <= 0) {
    _characterMaster->health = 0;
    // Set before the event so that its listeners can already tell a kill from a crash.
    // CallEventDestroy ignores repeats, so further hits on a wreck do not announce its destruction
    // again.
    _characterMaster->isKilled = true;
    _characterMaster->CallEventDestroy();
    if (_healthBar) _healthBar->Hide();
  }
  UpdateUI();
}

void CharacterHealth::HideHealthBar() {
  if (_healthBar) _healthBar->Hide();
}

// The flag follows the objects' state, so Damage switches the smoke on once rather than at each
// later hit.
void CharacterHealth::ActivateSmoke(bool active) {
  for (auto& smoke : _characterMaster->smokeParticles)
    if (smoke) smoke->SetActive(active);
  _smokeActive = active;
}

}  // namespace Vantor
