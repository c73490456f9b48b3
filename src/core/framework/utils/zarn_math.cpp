#include "core/framework/utils/zarn_math.h"

#include "engine/scene/engine.h"

namespace Zarnhold::Utils {

float ZarnAngle::LerpDeg(float aLower, float aUpper, float aCoef) {
  if (std::abs(aLower - aUpper) > 180.0f) aUpper += aLower > aUpper ? 360.0f : -360.0f;
  float v = aLower + (aUpper - aLower) * aCoef;
  float r = std::fmod(std::abs(v), 360.0f);
  if (r > 180.0f) r -= 360.0f;
  return v < 0 ? -r : r;
}

float ZarnRandom::Range(float aLower, float aUpper) {
  return aLower + (aUpper - aLower) * engine::Engine::Current().GetRandom().Value();
}

int ZarnRandom::Range(int aLower, int aUpper) {
  float u = engine::Engine::Current().GetRandom().Value();
  return aLower + static_cast<int>(std::nearbyint(u * static_cast<float>(aUpper - aLower)));
}

}  // namespace Zarnhold::Utils
