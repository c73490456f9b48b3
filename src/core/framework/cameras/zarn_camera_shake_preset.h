#pragma once
// A named camera shake for the framework's shaker: how many decaying sine cycles, how far and how
// fast the camera moves and turns on each axis, whether the shake bends the view matrix or moves
// the camera's transform, and an optional rumble. The asset's name is the preset's name, the one
// that feedback records ask for.

#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/types.h"
#include "engine/content/data_asset.h"

namespace Zarnhold::Cameras {

enum class ShakeType : int32_t {
  CameraMatrix = 0,   ///< bends the camera's view matrix; the transform is untouched
  LocalPosition = 1,  ///< moves the camera transform's local position and rotation
};

class ZarnCameraShakePreset : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<ZarnCameraShakePreset>& f) {
    f.Edit("shakeType", &ZarnCameraShakePreset::shakeType)
        .Edit("numShakes", &ZarnCameraShakePreset::numShakes)
        .Edit("shakeAmount", &ZarnCameraShakePreset::shakeAmount)
        .Edit("rotationAmount", &ZarnCameraShakePreset::rotationAmount)
        .Edit("distance", &ZarnCameraShakePreset::distance)
        .Edit("speed", &ZarnCameraShakePreset::speed)
        .Edit("decay", &ZarnCameraShakePreset::decay)
        .Edit("ignoreTimeScale", &ZarnCameraShakePreset::ignoreTimeScale)
        .Edit("rumble", &ZarnCameraShakePreset::rumble)
        .Edit("motorId", &ZarnCameraShakePreset::motorId)
        .Edit("motorForce", &ZarnCameraShakePreset::motorForce)
        .Edit("motorDuration", &ZarnCameraShakePreset::motorDuration);
  }

  ShakeType shakeType = ShakeType::CameraMatrix;
  int32_t numShakes = 2;                     ///< full sine cycles
  engine::Vector3 shakeAmount{1, 1, 1};      ///< per-axis weight of the position offset
  engine::Vector3 rotationAmount{1, 1, 1};   ///< per-axis weight of the rotation, degrees
  float distance = 0.1f;                     ///< position amplitude of the first cycle
  float speed = 50;                          ///< radians of the sine per second of game time
  float decay = 0.2f;                        ///< share of amplitude lost after each cycle
  bool ignoreTimeScale = false;              ///< false: amplitudes scale with the game's time scale
  bool rumble = false;
  int32_t motorId = 0;
  float motorForce = 0;
  float motorDuration = 0;
};

}  // namespace Zarnhold::Cameras
