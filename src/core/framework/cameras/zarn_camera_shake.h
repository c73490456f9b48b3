#pragma once
// The framework's camera shake: it shakes one or more cameras with a decaying sine motion, either
// by bending each camera's view matrix or by moving its transform. Shakes are named presets; several
// may run on one camera at once, and each frame the camera shows the blend of them all. The offsets
// are applied after the camera rig has moved the camera, so the shake rides on the rig's picture;
// when the last shake of a camera ends (or is cancelled, or the shaker is disabled) the camera goes
// back to its own view and pose. The game reaches the shaker through `Current()`, the one most
// recently enabled (also while it is disabled, until it is destroyed).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/cameras/zarn_camera_shake_preset.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace Zarnhold::Cameras {

class ZarnCameraShake;

using ShakeDelegate = engine::Event<ZarnCameraShake&>;
using ShakeRumbleDelegate = engine::Event<int32_t, float, float>;  ///< motor id, force, duration
using ShakeOffsetDelegate = engine::Event<engine::Vector3, engine::Quaternion>;
using ShakeCallback = std::function<void(ZarnCameraShake&)>;

/// One running shake of one camera.
struct ShakeState {
  ShakeType _shakeType = ShakeType::CameraMatrix;
  engine::Vector3 _startPosition{0, 0, 0};
  engine::Quaternion _startRotation{1, 0, 0, 0};
  engine::Vector3 _shakePosition{0, 0, 0};
  engine::Quaternion _shakeRotation{1, 0, 0, 0};
};

class ZarnCameraShake : public engine::Component {
 public:
  static void Describe(engine::Fields<ZarnCameraShake>& f);

  static constexpr float MIN_SHAKE_VALUE = 0.001f;
  static constexpr float MIN_ROTATION_VALUE = 0.001f;

  /// The shaker most recently enabled, whether or not it is still enabled; none once it is destroyed.
  static engine::Ref<ZarnCameraShake> Current();
  /// The enabled shakers, in the order they were enabled.
  static std::vector<engine::Ref<ZarnCameraShake>> GetComponents();

  static void ShakeAll();
  /// `callback` joins each shaker's EventEndShaking and stays there.
  static void ShakeAll(const ShakeCallback& callback);
  static void ShakeAll(ShakeType aShakeType, int32_t aNumShakes, engine::Vector3 aShakeAmount,
                       engine::Vector3 aRotationAmount, float aDistance, float aSpeed, float aDecay,
                       bool aMultiplyByTimeScale);
  static void ShakeAll(ShakeType aShakeType, int32_t aNumShakes, engine::Vector3 aShakeAmount,
                       engine::Vector3 aRotationAmount, float aDistance, float aSpeed, float aDecay,
                       bool aMultiplyByTimeScale, const ShakeCallback& callback);
  static void CancelAllShakes();
  static void CancelAllShakes(float aTime);

  ShakeDelegate EventStartShaking;
  ShakeDelegate EventEndShaking;
  ShakeDelegate EventPreShake;
  ShakeDelegate EventPostShake;
  ShakeRumbleDelegate EventRumble;
  /// The blended offset of a camera at each step: position and rotation.
  ShakeOffsetDelegate EventShakeOffset;

  std::vector<engine::Ref<engine::Camera>> cameras;
  std::vector<engine::Ref<ZarnCameraShakePreset>> presets;
  ShakeType shakeType = ShakeType::CameraMatrix;
  int32_t numShakes = 2;
  engine::Vector3 shakeAmount{1, 1, 1};
  engine::Vector3 rotationAmount{1, 1, 1};
  float distance = 0.1f;
  float speed = 50;
  float decay = 0.2f;
  bool multiplyByTimeScale = true;

  /// Plays the first preset of `presets` with exactly this name; warns when there is none.
  void Shake(std::string_view aPresetName);
  /// Takes the preset's values as the shaker's own, raises its rumble, then shakes.
  void Shake(const ZarnCameraShakePreset& aPreset);
  /// Shakes every camera with the shaker's current values.
  void Shake();
  /// Shakes every camera with these values; the shaker's own stay as they are.
  void Shake(ShakeType aShakeType, int32_t aNumShakes, engine::Vector3 aShakeAmount, engine::Vector3 aRotationAmount,
             float aDistance, float aSpeed, float aDecay, bool aMultiplyByTimeScale);
  /// Ends every shake at once; the cameras go back to their own views.
  void CancelShake();
  /// Stops every shake and eases the cameras back over `aTime` seconds of game time.
  void CancelShake(float aTime);

  bool IsShaking() const { return _shaking; }
  bool IsCancelling() const { return _cancelling; }
  /// The running shakes of `camera` (0 for one never shaken).
  int32_t ShakeCount(const engine::Camera& camera) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Parameters {
    ShakeType type;
    int32_t numShakes;
    engine::Vector3 shakeAmount;
    engine::Vector3 rotationAmount;
    float distance;
    float speed;
    float decay;
    bool multiplyByTimeScale;
  };
  struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation;
  };
  // What the shaker knows of one camera; kept for the shaker's life.
  struct CameraEntry {
    engine::Ref<engine::Camera> camera;
    std::vector<std::shared_ptr<ShakeState>> states;
    int32_t count = 0;
    // The local pose before the first transform shake, restored when the shaking ends.
    std::optional<Pose> rest;
    // Written at the rig's camera notice, after the rig has placed the camera for the frame.
    std::optional<Pose> pendingMatrix;
    std::optional<Pose> pendingLocal;
  };

  void ShakeWith(const Parameters& p);
  engine::Task<> ShakeRoutine(engine::Ref<engine::Camera> camera, engine::Vector3 seed, Parameters p);
  engine::Task<> BlendOutRoutine(float time);
  CameraEntry& EntryFor(engine::Camera& camera);
  CameraEntry* FindEntry(const engine::Camera& camera);
  void Blend(const CameraEntry& entry, engine::Vector3& position, engine::Quaternion& rotation) const;
  void ResetCamera(engine::Camera* camera);
  void ResetEntry(CameraEntry& entry);
  void ApplyPendingOffsets();

  bool _shaking = false;
  bool _cancelling = false;
  std::vector<engine::Vector3> _matrixOffsetCache;
  std::vector<engine::Vector3> _offsetCache;
  std::vector<engine::Quaternion> _matrixRotationCache;
  std::vector<engine::Quaternion> _rotationCache;
  std::vector<int32_t> _ignoreMatrixCache;
  std::vector<int32_t> _ignorePositionCache;
  std::map<uint64_t, CameraEntry> _entries;  // by the camera's instance id
};

}  // namespace Zarnhold::Cameras
