/*
 * Hashes raw bytes with 64-bit FNV-1a, so the result depends on the order of objects and frames as
 * well as on their values.
 */
#include "state_hash.h"

#include <cstdio>

#include "engine/scene/engine.h"

namespace vantor::playtest {

void StateHash::Mix(const void* data, size_t size) {
  auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    _hash ^= p[i];
    _hash *= 1099511628211ULL;
  }
}

// The frame number goes in last, so even a frame without objects changes the hash.
void StateHash::Fold(engine::Engine& engine) {
  engine.ForEachObject(
      [&](engine::SceneObject& o) {
        const engine::Transform& t = o.GetTransform();
        engine::Vector3 p = t.Position();
        engine::Quaternion q = t.Rotation();
        float v[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
        Mix(v, sizeof v);
      },
      false);
  int64_t frame = engine.GetTime().frameCount;
  Mix(&frame, sizeof frame);
}

std::string StateHash::Hex() const {
  // Sixteen digits and the terminating zero.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(_hash));
  return buf;
}

}  // namespace vantor::playtest
