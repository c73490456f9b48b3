#pragma once
// A level-end portal that a scene may hold: at its creation it points the level-end cameras at the
// player's aircraft and turns to face it; when the aircraft flies into it, the aircraft shrinks
// away with a puff, the portal closes, and the level is won. It ends the level once.

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
}

class AsyncPooler;

namespace Vantor {

class BattleMaster;
class CameraController;
class GameManager;
class UpdateCameraTarget;

class ChapterCompletePortal : public engine::Component {
 public:
  static void Describe(engine::Fields<ChapterCompletePortal>& f);

  /// The layer mask of what enters it: Player.
  static constexpr int32_t kPlayerMask = 256;

  bool IsEntered() const { return _entered; }

 protected:
  void OnCreate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Task<> CameraStep();

  engine::Ref<GameManager> _gameManager;
  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<CameraController> _cameraController;
  engine::Ref<AsyncPooler> _asyncPooler;
  engine::Ref<UpdateCameraTarget> _updateCameraTarget;
  bool _entered = false;
};

}  // namespace Vantor
