#pragma once
// A named shake of the camera controller: a noise profile played on the active camera's noise for
// `duration` seconds, its amplitude gain fading in a line from `amplitude` to 0 while the frequency
// gain holds at `frequency`. Feedback records ask for presets by `presetName`.

#include <string>

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/camera/noise_profile.h"
#include "engine/content/data_asset.h"

namespace Vantor {

class NoiseShakePreset : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<NoiseShakePreset>& f) {
    f.Edit("presetName", &NoiseShakePreset::presetName)
        .Edit("noiseProfile", &NoiseShakePreset::noiseProfile)
        .Edit("duration", &NoiseShakePreset::duration)
        .Edit("amplitude", &NoiseShakePreset::amplitude)
        .Edit("frequency", &NoiseShakePreset::frequency);
  }

  std::string presetName;
  engine::Ref<engine::NoiseProfile> noiseProfile;
  float duration = 1;  ///< seconds of game time
  float amplitude = 0.5f;
  float frequency = 10;
};

}  // namespace Vantor
