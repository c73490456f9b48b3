/*
 * Turns a screen-centre raycast into volleys, heat and feedback. Prepare has to run first, because
 * it fills the data, the HUD links and the flash list that the rest reads. Update then decides
 * each frame whether the gun is on a target and calls Shoot, which starts a volley task that in
 * turn starts one task per barrel. These tasks wait on delays and pool spawns, so several can
 * overlap; they share _currentDelay, _accumulatedHeat, _overheated and the turn indices, which is
 * why state is tested again after a wait.
 */
#include "gameplay/weapons/weapon.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "common/pool/async_pooler.h"
#include "common/util/async_task_ex.h"
#include "common/util/common_extensions.h"
#include "common/util/settings.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/aircraft/i_bullet.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/game_settings.h"
#include "gameplay/data/level_data.h"
#include "gameplay/data/upgrade_data.h"
#include "gameplay/data/weapon_data.h"
#include "gameplay/feedback/feedback_controller.h"
#include "gameplay/achievements/tutorial_master.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/ground/optional_service.h"
#include "screens/pointers/screen_pointer_manager.h"
#include "screens/hud/in_game_controller.h"

namespace Vantor {

const int Weapon::EMISSION_COLOR = engine::Shader::PropertyToID("_EmissionColor");

namespace {

/// Muzzle points without a flash keep their slot, so that the flashes stay indexed like the points.
engine::Ref<engine::ParticleSystem> FlashOf(const engine::Ref<engine::Transform>& point) {
  if (!point || point->ChildCount() == 0) return {};
  return point->GetChild(0)->Owner().GetComponent<engine::ParticleSystem>();
}

}  // namespace

// shootParticles and bulletPositionIndex are left out because they are run-time state: Prepare
// rebuilds the first and ShootBarrel advances the second.
void Barrel::Describe(engine::Fields<Barrel>& f) {
  f.Edit("needRotation", &Barrel::needRotation)
      .Edit("rotationPart", &Barrel::rotationPart)
      .Edit("maxRotationSpeed", &Barrel::maxRotationSpeed)
      .Edit("rotationSpeedUp", &Barrel::rotationSpeedUp)
      .Edit("bulletPositions", &Barrel::bulletPositions);
}

void Weapon::Describe(engine::Fields<Weapon>& f) {
  f.Edit("barrels", &Weapon::barrels)
      .Edit("shellPositions", &Weapon::shellPositions)
      .Edit("muzzles", &Weapon::muzzles)
      .Edit("magazine", &Weapon::magazine)
      .Edit("weaponModel", &Weapon::weaponModel)
      .Inject(&Weapon::_asyncPooler)
      .Inject(&Weapon::_feedbackController)
      .Inject(&Weapon::_soundManager)
      .Inject(&Weapon::_gameManager)
      .Inject(&Weapon::_cameraController)
      .Inject(&Weapon::_battleMaster);
}

// The order matters: the HUD has to be found before the aim dot and heat ring are touched, and
// _weaponData has to be stored before the heat speed and the active flag are derived from it. With
// null data the weapon stays inactive.
void Weapon::Prepare(engine::Ref<WeaponData> weaponData, engine::Ref<CharacterMaster> characterMaster) {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _tutorialMaster = ResolveOptional<TutorialMaster>();
  _screenPointerManager = ResolveOptional<Korvane::UI::ScreenPointerManager>();
  _characterMaster = std::move(characterMaster);
  _gameSettings = Settings::GetReference<GameSettings>();
  if (auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>()) _inGameController = menu->GetController<InGameController>();
  SetAimDotColor(engine::Color::White());
  if (auto hud = _inGameController.lock()) _heatCircle = hud->GetAimProgress();
  _weaponData = std::move(weaponData);
  _camera = engine::Camera::Main();
  // The first muzzle's material gives the base glow colour for all muzzles; without it
  // _emissionColor keeps its earlier value, at first zero, which gives no glow.
  if (!muzzles.empty() && muzzles.front()) {
    if (engine::Ref<engine::Material> material = muzzles.front()->SharedMaterial())
      _emissionColor = material->GetColor(EMISSION_COLOR);
  }
  _heatGrowingSpeed = _weaponData ? _weaponData->heatGrowingSpeed : 0.0f;
  _isActive = _weaponData && _weaponData->weaponType == WeaponTypeEnum::MachineGun;
  for (Barrel& barrel : barrels) {
    barrel.shootParticles.clear();
    for (const auto& point : barrel.bulletPositions) barrel.shootParticles.push_back(FlashOf(point));
  }
}

// Works as a two-state switch on _isShooting: pointer, aim dot and camera change only on the frame
// a hit begins or ends, while Shoot is tried on every frame with a hit and leaves the pacing to
// ShootVolley.
void Weapon::Update() {
  if (!_isActive || !_characterMaster || _characterMaster->isDestroyed() || !_weaponData ||
      (_gameManager && _gameManager->gameOver()) || _characterMaster->isWeaponChanging) {
    // Nothing below runs in these cases, so the loop has to be stopped here; on later frames the
    // id is already -1 and the call returns at once.
    StopPlaySound();
    return;
  }

  bool hit = false;
  if (_camera) {
    engine::Vector3 centre(static_cast<float>(engine::Screen::Width()) * 0.5f,
                           static_cast<float>(engine::Screen::Height() / 2), 0);
    engine::Ray ray = _camera->ScreenPointToRay(centre);
    hit = engine::Physics::Raycast(ray.origin, ray.direction, _weaponData->attackDistance,
                                   _weaponData->shootLayerMask, _hitBuffer);
  }

  if (hit) {
    if (!_isShooting) {
      // Set only when firing begins, so the deselect below gets the same target that was selected
      // here.
      _lastTarget = engine::Ref<engine::Transform>(_hitBuffer.GetTransform());
      if (_screenPointerManager && _lastTarget) _screenPointerManager->SelectPointer(*_lastTarget);
      _barrelRotationSpeed = 0;
      _isShooting = true;
      SetAimDotColor({1, 0, 0, 1});
      // An earlier switch may still be waiting out its delay; stopping it leaves one pending
      // switch at a time.
      StopRoutine(_cameraRoutine);
      _cameraRoutine = StartRoutine(SwitchCameraToShoot(true));
    }
    Shoot();
  } else if (_isShooting) {
    // The target may have gone (shot down, removed) while the gun was on it.
    if (_screenPointerManager && _lastTarget) _screenPointerManager->DeselectPointer(*_lastTarget);
    StopPlaySound();
    _isShooting = false;
    SetAimDotColor(engine::Color::White());
    StopRoutine(_cameraRoutine);
    _cameraRoutine = StartRoutine(SwitchCameraToShoot(false));
  }

  RotateBarrels();
  float dt = engine::Time::DeltaTime();
  _currentDelay = engine::Clamp(_currentDelay - dt, 0.0f, 100.0f);
  // While the gun is overheated, the Overheat routine owns the heat value, and cooling here as
  // well would fight its countdown.
  if (!_overheated) _accumulatedHeat = engine::Clamp(_accumulatedHeat - _weaponData->coolingSpeed * dt, 0.0f, 1.0f);
  SetEmission();
}

void Weapon::OnDisable() {
  // A model taken away between two frames would otherwise leave its loop playing for good.
  StopPlaySound();
}

void Weapon::OnDestroy() { StopPlaySound(); }

void Weapon::Shoot() { engine::StartTask(*this, ShootVolley()); }

// A caller that divides by the result has to treat 0 as no upgrade, as ShootVolley does with its
// rate.
float Weapon::PlayerUpgradeValue(const engine::Ref<BattleMaster>& battleMaster, int upgradeIndex, int valueIndex) {
  if (!battleMaster || !battleMaster->player) return 0;
  engine::Ref<CharacterData> data = battleMaster->player->data;
  if (!data || !data->upgrades) return 0;
  // A row without this curve reads -1: it adds nothing rather than cancelling the base value.
  return std::max(0.0f, data->upgrades->GetValue(upgradeIndex, valueIndex));
}

// Turns the call away while the gun is overheated or the delay still runs, so it can be called
// every frame.
engine::Task<> Weapon::ShootVolley() {
  if (_overheated || _currentDelay > 0 || !_weaponData) co_return;
  engine::Ref<WeaponData> data = _weaponData;

  float bonusInterval = _characterMaster ? _characterMaster->bonusValue.shootInterval : 0.0f;
  // Set before the wait below, so that calls on the next frames are already held back while this
  // volley waits. An interval of 0.2 with a bonus of 0.25 gives 0.15, and an upgrade rate of 1.5
  // then makes it 0.1; a rate of 0 skips the division.
  _currentDelay = data->shootInterval - data->shootInterval * bonusInterval;
  float rate = PlayerUpgradeValue(_battleMaster, 0, 1);
  if (rate > 0) _currentDelay = _currentDelay / rate;

  if (data->attackDelay > 0) co_await AsyncTaskEx::Delay(data->attackDelay);
  // Another volley in flight may have overheated the gun meanwhile: this one adds nothing more.
  if (_overheated) co_return;

  float bonusGrowing = _characterMaster ? _characterMaster->bonusValue.growingSpeed : 0.0f;
  // With a growth of 0.05 and a bonus of 0.2 a volley adds 0.04. Starting from 0.95 that gives
  // 0.99, past kOverheatHeat, so this volley spawns no projectile.
  _accumulatedHeat += _heatGrowingSpeed - data->heatGrowingSpeed * bonusGrowing;
  if (_accumulatedHeat >= kTutorialHeat && _tutorialMaster) _tutorialMaster->CallEventTryStartTutorial(TutorialMaster::kOverheat);
  if (_accumulatedHeat >= kOverheatHeat) {
    StopPlaySound();
    // Set before the routine starts, since Overheat clears the flag at its end, and a cooling
    // duration of 0 leaves it no frames to wait.
    _overheated = true;
    StartRoutine(Overheat());
    co_return;
  }

  // Barrels are passed by index because the tasks can outlive this loop, and a reference would
  // dangle if the vector were reallocated meanwhile.
  for (size_t i = 0; i < barrels.size(); ++i) engine::StartTask(*this, ShootBarrel(i));
  if (data->weaponType == WeaponTypeEnum::HomeMissile && _gameManager)
    _gameManager->SetLauncherShootsCount(_gameManager->launcherShootsCount() + 1);
  ShakeWeapon();
  const Feedback& feedback = data->shootFeedback;
  if (feedback.useSound && feedback.isLooping && _audioId == -1 && _soundManager)
    _audioId = _soundManager->PlayAudioClipLoop(feedback.soundName, 1, false);
}

engine::Task<> Weapon::ShootBarrel(size_t barrelIndex) {
  if (barrelIndex >= barrels.size() || !_weaponData || !_asyncPooler) co_return;
  engine::Ref<WeaponData> data = _weaponData;
  {
    // The block keeps this reference from being used across the co_await below; later steps look
    // the barrel up anew. The index restarts at 0 if it lies past the end of the list.
    Barrel& barrel = barrels[barrelIndex];
    if (barrel.bulletPositions.empty()) co_return;
    if (barrel.bulletPositionIndex >= static_cast<int32_t>(barrel.bulletPositions.size())) barrel.bulletPositionIndex = 0;
  }
  engine::Ref<engine::Transform> point = barrels[barrelIndex].bulletPositions[barrels[barrelIndex].bulletPositionIndex];
  if (!point) co_return;

  engine::Ref<IPoolObject> projectile = co_await _asyncPooler->SpawnAsync(data->bulletPoolName, point->Position());
  // The pool has said why when it gives nothing; the muzzle may have gone with its model meanwhile.
  if (!projectile || !point) co_return;
  engine::Vector3 forward = point->Forward();
  // A forward vector of almost no length cannot be normalised sensibly; it becomes zero and the
  // projectile gets no push.
  engine::Vector3 direction = engine::Magnitude(forward) > 1e-5f ? engine::Normalized(forward) : engine::Vec3::zero;
  if (engine::Ref<engine::SceneObject> object = projectile->SceneObject()) {
    // Placed again because the spawn position was read before the wait, and the muzzle may have
    // moved since.
    object->GetTransform().SetPositionAndRotation(point->Position(), point->Rotation());
    if (auto bullet = object->GetComponent<IBullet>()) bullet->Fire(data, projectile);
  }
  if (engine::Ref<engine::Rigidbody> body = projectile->Rigidbody()) {
    // A pooled body can still carry speed from its last use, which would add to the new push.
    body->SetVelocity(engine::Vec3::zero);
    body->SetFreezeRotation(true);
    body->AddForce(direction * data->bulletImpulse, engine::ForceMode::Force);
  }

  {
    Barrel& barrel = barrels[barrelIndex];
    size_t index = static_cast<size_t>(barrel.bulletPositionIndex);
    if (index < barrel.shootParticles.size() && barrel.shootParticles[index]) barrel.shootParticles[index]->Play();
  }

  if (!shellPositions.empty()) {
    // All barrels share this turn. With three positions it goes 0, 1, 2, 0, and it advances even
    // when a position is empty or its shell could not be spawned.
    if (_shellPositionIndex >= static_cast<int32_t>(shellPositions.size())) _shellPositionIndex = 0;
    engine::Ref<engine::Transform> shellPoint = shellPositions[static_cast<size_t>(_shellPositionIndex)];
    if (shellPoint) {
      engine::Ref<IPoolObject> shell;
      // A missing shell is only cosmetic: catching it here lets the feedback, the muzzle turn and
      // the magazine below still happen.
      try {
        shell = co_await _asyncPooler->SpawnAsync(data->shellPoolName, shellPoint, engine::Vec3::zero);
      } catch (const PoolObjectMissing& e) {
        engine::Log::Warning(std::string(e.what()) + " (shell `" + data->shellPoolName + "` of " + DebugName() + ")");
      }
      if (shell && shellPoint) {
        if (engine::Ref<engine::SceneObject> object = shell->SceneObject())
          object->GetTransform().SetRotation(shellPoint->Rotation());
        if (engine::Ref<engine::Rigidbody> body = shell->Rigidbody()) {
          body->SetVelocity(engine::Vec3::zero);
          engine::Vector3 right = engine::Normalized(shellPoint->Right());
          engine::Vector3 scatter(CommonExtensions::GetRandom(data->shellRandomFactorRange),
                                  CommonExtensions::GetRandom(data->shellRandomFactorRange),
                                  CommonExtensions::GetRandom(data->shellRandomFactorRange));
          body->AddForce(right * data->shellForce + scatter, engine::ForceMode::Force);
        }
      }
    }
    _shellPositionIndex = (_shellPositionIndex + 1) % static_cast<int32_t>(shellPositions.size());
  }

  if (_feedbackController && point) {
    const Feedback& feedback = data->shootFeedback;
    if (feedback.useSound && feedback.isLooping && _audioId == -1)
      _feedbackController->PlayFeedbacks(feedback, FeedbackTypes::AllWithoutSound, point, engine::Vec3::zero);
    else
      _feedbackController->PlayAllFeedbacks(feedback, point, engine::Vec3::zero);
  }

  {
    Barrel& barrel = barrels[barrelIndex];
    // Advanced after the flash, which is looked up by the same index.
    barrel.bulletPositionIndex = (barrel.bulletPositionIndex + 1) % static_cast<int32_t>(barrel.bulletPositions.size());
  }
  if (magazine) magazine->Rotate(engine::Vec3::up, data->barabanRotationPerShoot, engine::Space::Self);
}

// Runs the heat down in a straight line from 1 to 0: with a duration of 2 seconds it stands at
// 0.75 after half a second. The last step can overshoot a little below 0, which the final
// assignment corrects. A duration of 0 skips the loop and with it the division.
engine::Task<> Weapon::Overheat() {
  float duration = _weaponData ? _weaponData->coolingDuration : 0.0f;
  float t = 0;
  while (t < duration) {
    t += engine::Time::DeltaTime();
    _accumulatedHeat = 1 - t / duration;
    co_await engine::NextFrame();
  }
  _overheated = false;
  _accumulatedHeat = 0;
}

engine::Task<> Weapon::SwitchCameraToShoot(bool isShooting) {
  co_await AsyncTaskEx::Delay(_gameSettings ? _gameSettings->shootCameraSwitchDelay : 0.0f);
  // The aim may have changed during the delay, so the switch is dropped when the state it was
  // started for no longer holds.
  if ((_gameManager && _gameManager->gameOver()) || _isShooting != isShooting || !_cameraController) co_return;
  if (_cameraController->ActiveCamera() == VirtualCameraName::CutScene) co_return;
  engine::Ref<LevelData> level = _battleMaster ? _battleMaster->levelData() : engine::Ref<LevelData>();
  bool bombing = level && level->IsBombing();
  if (bombing)
    _cameraController->SwitchCamera(isShooting ? VirtualCameraName::BombingShoot : VirtualCameraName::Bombing);
  else
    _cameraController->SwitchCamera(isShooting ? VirtualCameraName::Shoot : VirtualCameraName::Game);
}

void Weapon::StopPlaySound() {
  if (_audioId < 0) return;
  if (_soundManager) _soundManager->StopPlayingClip(_audioId, 0.15f);
  // Back to -1, so that the next volley can start the loop again.
  _audioId = -1;
}

// Two yoyo loops carry the model out and back, so it ends where it began; a volley that comes
// during the move starts no second one.
void Weapon::ShakeWeapon() {
  if (_shakeTween.IsActive() || !weaponModel || !_weaponData) return;
  _shakeTween = engine::Tweens::LocalMove(*weaponModel, _weaponData->shakeDirection * _weaponData->shakeStrength,
                                          _weaponData->shakeDuration)
                    .SetRelative()
                    .SetBlendable()
                    .SetEase(engine::Ease::InSine)
                    .SetLoops(2, engine::LoopType::Yoyo);
}

void Weapon::SetEmission() {
  float heat = engine::Clamp01(_accumulatedHeat);
  for (const auto& muzzle : muzzles) {
    if (!muzzle) continue;
    // The block is read before it is written, so that other properties set on the renderer are
    // kept. A heat of 0.5 multiplies the colour by 7.5, and a cold gun by 0.
    muzzle->GetPropertyBlock(_propertyBlock);
    _propertyBlock.SetColor(EMISSION_COLOR, _emissionColor * (kEmissionBoost * heat));
    muzzle->SetPropertyBlock(_propertyBlock);
  }
  if (_heatCircle) {
    _heatCircle->SetFillAmount(_accumulatedHeat);
    if (_weaponData) _heatCircle->color = _weaponData->heatGradient.Evaluate(_accumulatedHeat);
  }
}

void Weapon::RotateBarrels() {
  for (Barrel& barrel : barrels) RotateBarrel(barrel);
}

void Weapon::RotateBarrel(Barrel& barrel) {
  if (!barrel.needRotation) return;
  float target = _isShooting ? barrel.maxRotationSpeed : 0.0f;
  // With one spinning barrel, a top speed of 20 and a share of 0.1, the speed goes 0, 2, 3.8 on
  // successive frames. It falls towards 0 in the same way once firing stops.
  _barrelRotationSpeed += (target - _barrelRotationSpeed) * engine::Clamp01(barrel.rotationSpeedUp);
  if (_barrelRotationSpeed > 0 && barrel.rotationPart)
    barrel.rotationPart->Rotate(engine::Vec3::right, _barrelRotationSpeed, engine::Space::Self);
}

void Weapon::SetAimDotColor(const engine::Color& color) {
  // The HUD is held weakly, so when it is gone the colour change is simply dropped.
  if (auto hud = _inGameController.lock()) hud->SetAimDotColor(color);
}

}  // namespace Vantor
