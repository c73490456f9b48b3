// Registers the camera rig's component, asset and enum types, so that content can name them.

#include "engine/base/types.h"
#include "engine/camera/camera_blend.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/noise_profile.h"
#include "engine/camera/virtual_camera.h"

namespace engine {

// The quoted names are what content spells, so renaming one breaks content that uses it. A new
// style needs an entry here and a case in EaseBy, which otherwise treats it as linear.
void RegisterCameraTypes() {
  Enums::Register<CameraBlendStyle>({{"Cut", CameraBlendStyle::Cut},
                                     {"EaseInOut", CameraBlendStyle::EaseInOut},
                                     {"EaseIn", CameraBlendStyle::EaseIn},
                                     {"EaseOut", CameraBlendStyle::EaseOut},
                                     {"Linear", CameraBlendStyle::Linear}});
  // The second type argument is the base class. The rig module is not listed, since
  // CameraRigModule::Of adds it.
  Types::Register<NoiseProfile, DataAsset>();
  Types::Register<CameraBlendSettings, DataAsset>();
  Types::Register<VirtualCamera, Component>();
  Types::Register<CameraNoise, Component>();
  Types::Register<CameraBrain, Component>();
}

}  // namespace engine
