/*
 * Loads weapon models into the level's mount and publishes the resulting gun through the shared
 * CharacterMaster. A swap or a start gun is requested by raising the hub's change event, which
 * this component also listens to; its coroutine then loads the model, prepares the gun and, if
 * asked, turns the drum. The hub's isWeaponChanging covers a turning change from the load to the
 * end of the tween, and NextWeapon refuses to begin while it is set. ChangeStartWeapon has to
 * choose the mount first, as the containers come from it.
 */
#include "gameplay/weapons/character_weapon.h"

#include "common/util/async_task_ex.h"
#include "common/util/common_extensions.h"
#include "common/util/settings.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/content/addressables.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/game_settings.h"
#include "gameplay/data/level_data.h"
#include "gameplay/data/weapon_data.h"
#include "gameplay/data/weapon_library.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/weapons/weapon.h"
#include "screens/hud/in_game_controller.h"

namespace Vantor {

void CharacterWeapon::Describe(engine::Fields<CharacterWeapon>& f) {
  f.Edit("hideBodyDelay", &CharacterWeapon::hideBodyDelay)
      .Edit("rotateTween", &CharacterWeapon::rotateTween)
      .Inject(&CharacterWeapon::_gameManager)
      .Inject(&CharacterWeapon::_battleMaster)
      .Inject(&CharacterWeapon::_cameraController);
}

void CharacterWeapon::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _characterMaster = GetComponent<CharacterMaster>();
  _gameSettings = Settings::GetReference<GameSettings>();
  _weaponLibrary = Settings::GetReference<WeaponLibrary>();
  if (auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>()) _inGameController = menu->GetController<InGameController>();
  if (!_characterMaster) engine::Log::Error("CharacterWeapon on `" + Owner().Path() + "` has no CharacterMaster beside it");
}

void CharacterWeapon::OnEnable() {
  if (_characterMaster) {
    _characterMaster->EventChangeWeapon.Add(this, &CharacterWeapon::ChangeWeapon);
    _characterMaster->EventNextWeapon.Add(this, &CharacterWeapon::NextWeapon);
  }
  if (_gameManager) {
    _gameManager->EventStartLevel.Add(this, &CharacterWeapon::OnLevelStart);
    _gameManager->EventResumeLevel.Add(this, &CharacterWeapon::OnResumeLevel);
    _gameManager->EventLevelComplete.Add(this, &CharacterWeapon::ShowPlayerBody);
  }
  if (auto hud = _inGameController.lock()) hud->onDebugClick.Add(this, &CharacterWeapon::DebugNextWeapon);
}

void CharacterWeapon::OnDisable() {
  if (_characterMaster) {
    _characterMaster->EventChangeWeapon.Remove(this, &CharacterWeapon::ChangeWeapon);
    _characterMaster->EventNextWeapon.Remove(this, &CharacterWeapon::NextWeapon);
  }
  if (_gameManager) {
    _gameManager->EventStartLevel.Remove(this, &CharacterWeapon::OnLevelStart);
    _gameManager->EventResumeLevel.Remove(this, &CharacterWeapon::OnResumeLevel);
    _gameManager->EventLevelComplete.Remove(this, &CharacterWeapon::ShowPlayerBody);
  }
  if (auto hud = _inGameController.lock()) hud->onDebugClick.Remove(this, &CharacterWeapon::DebugNextWeapon);
}

// Without a battle or level data, the type falls back to air battle, so the callers always get a
// usable value.
LevelTypeEnum CharacterWeapon::LevelType() {
  engine::Ref<LevelData> level = _battleMaster ? _battleMaster->levelData() : engine::Ref<LevelData>();
  return level ? level->levelType : LevelTypeEnum::AirBattle;
}

engine::Ref<engine::Transform> CharacterWeapon::GetNexWeaponSlot() {
  const auto& containers = _weaponSlot.weaponContainers;
  if (containers.empty()) return {};
  // The index outlives a change of mount, and the new mount may have fewer containers: an index of
  // 2 carried into a mount with two starts again at 0.
  if (_weaponSlotIndex >= static_cast<int32_t>(containers.size())) _weaponSlotIndex = 0;
  engine::Ref<engine::Transform> container = containers[static_cast<size_t>(_weaponSlotIndex)];
  // With three containers the calls hand out 0, 1, 2 and then 0 again.
  _weaponSlotIndex = (_weaponSlotIndex + 1) % static_cast<int32_t>(containers.size());
  return container;
}

void CharacterWeapon::ChangeWeapon(engine::Ref<WeaponData> weaponData, bool needRotate) {
  engine::StartTask(*this, ChangeWeaponAsync(std::move(weaponData), needRotate));
}

engine::Task<> CharacterWeapon::ChangeWeaponAsync(engine::Ref<WeaponData> weaponData, bool needRotate) {
  engine::Ref<engine::Transform> container = GetNexWeaponSlot();
  if (!container) {
    engine::Log::Error("CharacterWeapon on `" + Owner().Path() + "`: the mount of this level has no weapon container");
    co_return;
  }
  // A container is emptied only when its turn comes round again. With two or more containers, the
  // outgoing gun therefore stays in its own one and is seen turning away with the drum.
  TransformExtensions::DestroyChildren(*container);
  // This exit comes before the changing flag is raised, so a change without a model cannot leave
  // the drum marked as busy.
  if (!weaponData || !weaponData->model.RuntimeKeyIsValid()) {
    engine::Log::Error("CharacterWeapon on `" + Owner().Path() + "`: the weapon " +
                       (weaponData ? "`" + weaponData->Name() + "` names no model" : std::string("is missing")));
    co_return;
  }
  // The drum counts as turning from the start of the load, so that no second change overlaps it.
  if (needRotate) _characterMaster->isWeaponChanging = true;

  engine::AsyncHandle handle = engine::Addressables::InstantiateAsync(weaponData->model, container.Get());
  // Ends on failure as well as on success, which is why the result is tested before use.
  co_await engine::WaitUntil([handle] { return handle.IsDone(); });
  engine::Ref<engine::SceneObject> made = handle.ResultAs<engine::SceneObject>();
  engine::Ref<Weapon> weapon = made ? made->GetComponent<Weapon>() : engine::Ref<Weapon>();
  if (!weapon) {
    // A failed load has been reported by the asset system; a model without a gun is reported here.
    if (made) {
      engine::Log::Error("CharacterWeapon: the model `" + weaponData->model.AssetGUID() + "` of `" +
                         weaponData->Name() + "` has no Weapon on its root");
      // The instance was made by Addressables, so it goes back through it, which also lets go of
      // the loaded asset.
      engine::Addressables::ReleaseInstance(made.Get());
    }
    // Every way out after the flag was raised has to lower it, or NextWeapon would turn down all
    // later swaps.
    if (needRotate) _characterMaster->isWeaponChanging = false;
    co_return;
  }
  // Set before the drum turns, so the listeners of the weapon-changed event find the new gun in
  // the hub; the missile button's handler shoots with it.
  _characterMaster->weapon = weapon;
  made->GetTransform().SetLocalPosition(weaponData->modelOffset);
  weapon->Prepare(weaponData, _characterMaster);

  // A change without a turn raises no weapon-changed event here, so loading the start gun does not
  // set off the listeners that wait for a finished swap.
  if (!needRotate) co_return;
  // The drum is taken to be the parent of the first container; turning that one transform carries
  // the other containers along if they hang under it too.
  engine::Ref<engine::Transform> drum;
  if (!_weaponSlot.weaponContainers.empty() && _weaponSlot.weaponContainers.front())
    drum = engine::Ref<engine::Transform>(_weaponSlot.weaponContainers.front()->Parent());
  // The callback holds the hub and not this component, and tests it when it runs, since the
  // aircraft may be gone by the end of the tween.
  engine::Ref<CharacterMaster> hub = _characterMaster;
  auto finished = [hub] {
    if (!hub) return;
    // Lowered before the event goes out: a listener that asks for the next weapon straight away
    // would otherwise be refused.
    hub->isWeaponChanging = false;
    hub->CallEventWeaponChanged();
  };
  // With nothing to turn, the change still has to finish, or the flag would stay up and the
  // launcher would never hear that it may fire.
  if (!drum) {
    finished();
    co_return;
  }
  // The turn is added to the present angle, so the same setting serves each change: with a step of
  // 120 degrees, a drum resting at 120 ends at 240.
  engine::Tweens::LocalRotate(*drum, rotateTween.value, rotateTween.duration, engine::RotateMode::Shortest)
      .SetRelative()
      .SetBlendable()
      .SetEase(rotateTween.ease)
      .OnComplete(finished);
}

void CharacterWeapon::NextWeapon() {
  if (!_characterMaster || _characterMaster->isWeaponChanging) return;
  // Until the first model has loaded (at a level's start, after a revive) there is nothing to swap.
  if (!_characterMaster->weapon) return;
  LevelTypeEnum type = LevelType();
  engine::Ref<WeaponData> next;
  if (_isLauncherActive) {
    next = _characterMaster->data ? _characterMaster->data->GetActiveWeapon(type) : engine::Ref<WeaponData>();
  } else {
    size_t index = static_cast<size_t>(type);
    if (_weaponLibrary && index < _weaponLibrary->rocketLaunchers.size()) next = _weaponLibrary->rocketLaunchers[index];
  }
  // Checked before anything is altered, so a missing weapon leaves the present gun working and the
  // launcher flag as it was.
  if (!next) {
    engine::Log::Error("CharacterWeapon on `" + Owner().Path() + "`: there is no " +
                       (_isLauncherActive ? "gun" : "launcher") + " for this level's type");
    return;
  }
  // The hub still points at the outgoing gun here; once the new model has loaded, that reference
  // is replaced and this gun can no longer be reached through it.
  _characterMaster->weapon->Deactivate();
  _isLauncherActive = !_isLauncherActive;
  _characterMaster->CallEventChangeWeapon(next, true);
}

void CharacterWeapon::ChangeStartWeapon() {
  if (!_characterMaster) return;
  // Hides the mounts of all level types, as the one shown before may belong to another type than
  // the one picked below.
  HideMounts();
  LevelTypeEnum type = LevelType();
  size_t index = static_cast<size_t>(type);
  if (index >= _characterMaster->weaponSlots.size()) {
    engine::Log::Error("CharacterWeapon on `" + Owner().Path() + "`: the aircraft has no weapon mount for this level's type");
    return;
  }
  // Has to be set before the change event, because the load takes its container from this slot.
  _weaponSlot = _characterMaster->weaponSlots[index];
  engine::Ref<WeaponData> start =
      _characterMaster->data ? _characterMaster->data->GetActiveWeapon(type) : engine::Ref<WeaponData>();
  _characterMaster->CallEventChangeWeapon(start, false);
}

void CharacterWeapon::OnLevelStart() { engine::StartTask(*this, OnLevelStartAsync()); }

// The load begins at once, behind a mount that is still hidden, and the delay gives it time. Mount
// and body then switch in the same step, so the two neither overlap nor leave a gap.
engine::Task<> CharacterWeapon::OnLevelStartAsync() {
  ChangeStartWeapon();
  co_await AsyncTaskEx::Delay(hideBodyDelay);
  ShowMount();
  SetPlayerLayerDrawn(false);
}

// Does the same as a level start but without the delay, so the mount is up at once, even if the
// gun's model is still loading.
void CharacterWeapon::OnResumeLevel() {
  ChangeStartWeapon();
  ShowMount();
  SetPlayerLayerDrawn(false);
}

// The result of the level is ignored: the body comes back after a win and a loss alike.
void CharacterWeapon::ShowPlayerBody(bool) { engine::StartTask(*this, ShowPlayerBodyAsync()); }

engine::Task<> CharacterWeapon::ShowPlayerBodyAsync() {
  SetPlayerLayerDrawn(true);
  // The body is drawn first and the mounts go a moment later, so the view is not left with neither
  // of them.
  co_await AsyncTaskEx::Delay(0.1f);
  HideMounts();
}

void CharacterWeapon::DebugNextWeapon() {
  if (!_weaponLibrary || !_characterMaster) return;
  if (engine::Ref<WeaponData> next = _weaponLibrary->GetNextWeapon(true, LevelType()))
    _characterMaster->CallEventChangeWeapon(next, true);
}

void CharacterWeapon::ShowMount() {
  if (_weaponSlot.weaponRotatorH) _weaponSlot.weaponRotatorH->Owner().SetActive(true);
}

void CharacterWeapon::HideMounts() {
  if (!_characterMaster) return;
  // Switching off the horizontal rotator's object hides whatever hangs beneath it; slots without
  // one are passed over.
  for (const WeaponSlot& slot : _characterMaster->weaponSlots)
    if (slot.weaponRotatorH) slot.weaponRotatorH->Owner().SetActive(false);
}

void CharacterWeapon::SetPlayerLayerDrawn(bool drawn) {
  if (!_cameraController || !_cameraController->mainCamera) return;
  engine::Camera& camera = *_cameraController->mainCamera;
  // Only this layer's bit changes and the camera's other layers stay as they are: layer 8 is worth
  // 256, so a mask of 511 becomes 255 and then 511 again.
  camera.cullingMask = drawn ? LayerExtensions::AddLayerToLayerMask(camera.cullingMask, kPlayerLayer)
                             : LayerExtensions::RemoveLayerFromLayerMask(camera.cullingMask, kPlayerLayer);
}

}  // namespace Vantor
