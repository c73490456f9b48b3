/*
 * LerpDeg and Area rely on Normalize to bring degrees into one range. The random functions draw
 * from the running engine's single source, so each call moves it on, and adding or removing a draw
 * shifts the numbers that later callers get.
 */
#include "core/framework/utils/zarn_math.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/date_time.h"
#include "engine/scene/engine.h"
#include "engine/scene/host.h"
#include "engine/scene/time.h"

namespace Zarnhold::Utils {

engine::Vector2 ZarnMath::Resize(float aWidth, float aHeight, float aMaxWidth, float aMaxHeight) {
  if (aWidth <= aMaxWidth && aHeight <= aMaxHeight) return {aWidth, aHeight};
  // The smaller factor wins so that both sides fit: 200x100 into 100x100 gives 0.5 and so 100x50.
  // A side of 0 or less counts as factor 1, which avoids dividing by it.
  float k = Min(aWidth > 0 ? aMaxWidth / aWidth : 1.0f, aHeight > 0 ? aMaxHeight / aHeight : 1.0f);
  return {aWidth * k, aHeight * k};
}

float ZarnAngle::LerpDeg(float aLower, float aUpper, float aCoef) {
  // From 350 to 10 the gap is 340, so 10 becomes 370 and halfway is 360, which wraps to 0.
  if (std::abs(aLower - aUpper) > 180.0f) aUpper += aLower > aUpper ? 360.0f : -360.0f;
  return Normalize(aLower + (aUpper - aLower) * aCoef);
}

float ZarnAngle::Normalize(float aAngle) {
  float r = std::fmod(std::abs(aAngle), 360.0f);
  if (r > 180.0f) r -= 360.0f;
  return aAngle < 0 ? -r : r;
}

int ZarnAngle::Area(float aAngle, int aAreas) {
  if (aAreas < 1) return 0;
  float a = std::fmod(AbsDeg(Normalize(aAngle)), 360.0f);
  // With 4 areas, -90 becomes 270 and lands in sector 3. The min keeps a quotient that rounds up
  // to aAreas in range.
  return std::min(aAreas - 1, static_cast<int>(a / (360.0f / static_cast<float>(aAreas))));
}

engine::Vector2 ZarnAngle::RotateAroundRad(engine::Vector2 aPoint, engine::Vector2 aPivot, float aRadians) {
  float s = std::sin(aRadians), c = std::cos(aRadians);
  engine::Vector2 d = aPoint - aPivot;
  return {aPivot.x + d.x * c - d.y * s, aPivot.y + d.x * s + d.y * c};
}

float ZarnRandom::Range(float aLower, float aUpper) {
  return aLower + (aUpper - aLower) * engine::Engine::Current().GetRandom().Value();
}

int ZarnRandom::Range(int aLower, int aUpper) {
  float u = engine::Engine::Current().GetRandom().Value();
  // For Range(0, 2), u = 0.2 gives 0, 0.5 gives 1 and 0.9 gives 2.
  return aLower + static_cast<int>(std::nearbyint(u * static_cast<float>(aUpper - aLower)));
}

std::string ZarnRandom::GetGuid() {
  int64_t seconds = (engine::Time::UtcNowTicks() - engine::kUnixEpochTicks) / engine::DateTime::kTicksPerSecond;
  return std::to_string(seconds) + "-" + std::to_string(Range(0, 1000000)) + "-" + std::to_string(Range(0, 1000000));
}

std::string ZarnRandom::GetGuidDefault() {
  engine::Random& random = engine::Engine::Current().GetRandom();
  uint8_t bytes[16];
  for (int i = 0; i < 16; i += 4) {
    uint32_t v = random.NextUInt();
    // Shifting takes the low byte first, so a seed gives the same text whatever the machine's byte
    // order.
    for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(v >> (8 * k));
  }
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return text;
}

}  // namespace Zarnhold::Utils
