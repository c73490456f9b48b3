#pragma once
// The camera rig of a run: it knows the active virtual cameras and the brains, picks the live
// camera (highest priority, then the newest activation), and after the late updates has every
// brain move its camera. Then it raises its notice, once a frame whether or not a brain exists:
// what draws over the picture or bends the view (screen markers, the camera shake) listens there,
// so that it sees the camera where it will be drawn.

#include <cstdint>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/engine.h"

namespace engine {

class VirtualCamera;
class CameraBrain;

class CameraRigModule : public EngineModule {
 public:
  /// The rig of `engine`, added on first use.
  static CameraRigModule& Of(Engine& engine);

  /// Raised once a frame after every brain has moved its camera.
  Event<> EventCameraUpdated;

  /// The camera that brains follow: the active one of highest priority, the newest among equals.
  Ref<VirtualCamera> LiveCamera() const;

  // Called by the components as they are enabled and disabled.
  void Add(VirtualCamera& camera);
  void Remove(VirtualCamera& camera);
  void Add(CameraBrain& brain);
  void Remove(CameraBrain& brain);
  uint64_t NextActivationStamp() { return ++_stamp; }

  void AfterLateUpdate() override;

 private:
  std::vector<Ref<VirtualCamera>> _cameras;
  std::vector<Ref<CameraBrain>> _brains;
  uint64_t _stamp = 0;
};

}  // namespace engine
