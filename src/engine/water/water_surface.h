#pragma once
// The water as something to float on: a height field over the world's x and z that moves with
// time, made of trains of sine waves set in content, around the mean level at its object's height.
// Ships on a bombing run ride it through their floating component. The heights are a pure function
// of place and time, so the drawn sea can read the same waves and what floats stays on what is seen.

#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// One train of waves: crests that run along `direction` over the water.
struct WaterWave {
  static void Describe(Fields<WaterWave>& f);
  /// Refuses a wavelength that is not above 0 and a direction of no length.
  std::string ContentProblem() const;

  float amplitude = 0.3f;   ///< metres from the mean level up to a crest
  float wavelength = 20;    ///< metres from crest to crest
  float speed = 2;          ///< metres per second that the crests run
  Vector2 direction{1, 0};  ///< on the water, as (x, z); its length does not matter
};

class WaterSurface : public Component {
 public:
  static void Describe(Fields<WaterSurface>& f);

  /// World height of the water at (x, z) at `time` seconds: the object's height plus the waves.
  float HeightAt(float x, float z, float time) const;
  /// How steeply the water rises along x and along z there: (dh/dx, dh/dz).
  Vector2 SlopeAt(float x, float z, float time) const;
  /// The unit normal of the water there.
  Vector3 NormalAt(float x, float z, float time) const;
  /// The mean level: the height of the object.
  float Level() const;

  /// The waves' height above the mean level. A wave with no wavelength or no direction adds nothing.
  static float WaveHeight(std::span<const WaterWave> waves, float x, float z, float time);
  static Vector2 WaveSlope(std::span<const WaterWave> waves, float x, float z, float time);

  std::vector<WaterWave> waves;
};

}  // namespace engine
