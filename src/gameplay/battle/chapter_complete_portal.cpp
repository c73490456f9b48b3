/*
 * Works in two stages that share the battle hub. At creation it registers its transform there and
 * starts CameraStep, which aims the cameras, waits a frame, switches to the GameOver camera and
 * turns the portal. Later the first trigger contact by the player's aircraft starts the closing
 * tweens, and the end of the portal's own tween completes the level and destroys the portal.
 */
#include "gameplay/battle/chapter_complete_portal.h"

#include "common/pool/async_pooler.h"
#include "common/util/common_extensions.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/update_camera_target.h"
#include "gameplay/flow/game_manager.h"

namespace Vantor {

void ChapterCompletePortal::Describe(engine::Fields<ChapterCompletePortal>& f) {
  f.Inject(&ChapterCompletePortal::_gameManager)
      .Inject(&ChapterCompletePortal::_battleMaster)
      .Inject(&ChapterCompletePortal::_cameraController)
      .Inject(&ChapterCompletePortal::_asyncPooler);
}

void ChapterCompletePortal::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _battleMaster->portalTransform = engine::Ref<engine::Transform>(GetTransform());
  _updateCameraTarget = GetComponent<UpdateCameraTarget>();
  engine::StartTask(*this, CameraStep());
}

engine::Task<> ChapterCompletePortal::CameraStep() {
  // The player's aircraft comes from the battle hub: nothing registers an aircraft for injection.
  engine::Ref<CharacterMaster> player = _battleMaster->player;
  if (!player) {
    engine::Log::Warning("ChapterCompletePortal `" + Owner().Path() + "` finds no player aircraft to look at");
    co_return;
  }
  engine::Ref<engine::Transform> follow(player->GetTransform());
  if (_updateCameraTarget) {
    // Taken by reference, so the new follow and look-at targets also stay stored in the
    // UpdateCameraTarget component.
    for (CameraTarget& target : _updateCameraTarget->cameraTargets) {
      target.follow = follow;
      target.lookAt = _battleMaster->cameraTarget;
      _cameraController->UpdateCameraFollow(target.camera, target.follow);
      _cameraController->UpdateCameraLookAt(target.camera, target.lookAt);
    }
  }
  _battleMaster->CallEventMoveCameraTarget(engine::Ref<engine::Transform>(GetTransform()));
  co_await engine::EndOfFrame();
  _cameraController->SwitchCamera(VirtualCameraName::GameOver);
  // Checked again because the aircraft may have been destroyed during the wait for the end of the
  // frame.
  if (!player) co_return;
  engine::Vector3 at = player->GetTransform().Position();
  // The portal's own height is added to the player's: a player at y 10 and a portal at y 4 give an
  // aim point at y 14.
  at.y += GetTransform().Position().y;
  GetTransform().LookAt(at);
}

void ChapterCompletePortal::OnTriggerEnter(engine::Collider& other) {
  // The mask 256 has only bit 8 set, so only objects on layer 8 get through.
  if (_entered || !ObjectLayerExtensions::IsInLayerMask(other.Owner(), kPlayerMask)) return;
  engine::Ref<CharacterMaster> aircraft = other.GetComponentInParent<CharacterMaster>(true);
  if (!aircraft) return;
  // Contacts during the closing would end the level again.
  _entered = true;
  // Marked as destroyed without raising the destroy event. CharacterPartCollider then ignores
  // obstacles the aircraft touches while it shrinks.
  aircraft->SetIsDestroyed(true);
  engine::Tweens::Scale(aircraft->GetTransform(), 0.0f, 0.15f).SetEase(engine::Ease::InSine);
  _asyncPooler->Spawn("poof", engine::Ref<engine::Transform>(GetTransform()), engine::Vector3(0, 1, 0));
  // The closing lasts a second, and the portal may be gone before it ends. The callback therefore
  // tests this reference first, and without a portal the level is not completed from here.
  engine::Ref<ChapterCompletePortal> self(this);
  engine::Tweens::Scale(GetTransform(), 0.0f, 1.0f).SetEase(engine::Ease::InBack).OnComplete([self] {
    if (!self) return;
    self->_gameManager->CallEventLevelComplete(true);
    engine::Destroy(&self->Owner());
  });
}

}  // namespace Vantor
