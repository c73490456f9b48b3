#pragma once
// How a camera trembles: per axis of the camera's own space, how far its position wanders (units)
// and how far its rotation turns (degrees), and how fast each axis wanders (cycles per second of
// noise time). A camera's noise component plays one profile, scaled by its amplitude and frequency
// gains; profiles are shared data and playing one never changes it.

#include "engine/base/math.h"
#include "engine/base/types.h"
#include "engine/content/data_asset.h"

namespace engine {

class NoiseProfile : public DataAsset {
 public:
  static void Describe(Fields<NoiseProfile>& f) {
    f.Edit("positionAmplitude", &NoiseProfile::positionAmplitude)
        .Edit("positionFrequency", &NoiseProfile::positionFrequency)
        .Edit("rotationAmplitude", &NoiseProfile::rotationAmplitude)
        .Edit("rotationFrequency", &NoiseProfile::rotationFrequency);
  }

  Vector3 positionAmplitude{0, 0, 0};
  Vector3 positionFrequency{1, 1, 1};
  Vector3 rotationAmplitude{0, 0, 0};  ///< degrees about x, y and z
  Vector3 rotationFrequency{1, 1, 1};
};

}  // namespace engine
