#pragma once
// The brain on the main camera: each frame, after the late updates, it places its camera where the
// live virtual camera looks from, with its field of view. When another virtual camera goes live it
// blends there from the picture it was showing, by the content's blends (a default, or a custom one
// between the two cameras' names); a blend that starts inside another carries on from that one.
// It reports the running blend and can end it at once. A cut is reported as a blend of no length
// until the next camera update, so that code waiting for a blend to begin sees it.

#include <memory>
#include <optional>

#include "engine/base/ref.h"
#include "engine/camera/camera_blend.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

class CameraBrain : public Component {
 public:
  static void Describe(Fields<CameraBrain>& f);
  CameraBrain();
  ~CameraBrain() override;

  CameraBlendDefinition defaultBlend;
  Ref<CameraBlendSettings> customBlends;
  /// Blends on unscaled time, going on while the game is paused.
  bool ignoreTimeScale = false;

  /// The virtual camera that the picture follows (or is blending to); none before the first.
  Ref<VirtualCamera> ActiveVirtualCamera() const { return _live; }
  /// The running blend; none when no blend runs.
  std::optional<CameraBlend> ActiveBlend() const;
  /// Ends the running blend: from the next camera update the picture is the live camera's.
  void CompleteCurrentBlend();
  /// The blend from one camera to another by their object names (`from` may be none).
  CameraBlendDefinition BlendBetween(const VirtualCamera* from, const VirtualCamera& to) const;

  /// Moves the camera for this frame (the rig calls it after the late updates).
  void UpdateCamera();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Blend;
  // One side of a blend: a camera, or a blend that was still running when the next one began.
  struct Source {
    Ref<VirtualCamera> camera;
    std::unique_ptr<Blend> blend;
    CameraState last;  // what it showed at its last evaluation; kept when its camera is gone
  };
  struct Blend {
    Source from;
    Ref<VirtualCamera> to;
    CameraState lastTo;
    float elapsed = 0;
    CameraBlendDefinition definition;
  };

  void Advance(Blend& blend, float deltaTime);
  CameraState Evaluate(Source& source, float deltaTime, float aspect);
  CameraState Evaluate(Blend& blend, float deltaTime, float aspect);
  static int Depth(const Blend& blend);

  Ref<VirtualCamera> _live;
  std::unique_ptr<Blend> _blend;
  CameraState _shown;
  bool _hasShown = false;
};

}  // namespace engine
