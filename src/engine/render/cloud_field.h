#pragma once
// Clouds that drift past: a number of low-poly cloud models scattered in a box around the main
// camera, carried by the wind. One that drifts out of the box on one side comes back on the other
// with a new shape and place, so the sky never empties however long the camera flies or waits.
// They are drawn with the field's first material, one batch per cloud model.

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace engine {

class CloudField : public Renderer {
 public:
  static void Describe(Fields<CloudField>& f);
  Kind GetKind() const override { return Kind::Clouds; }

  std::vector<std::string> meshes;  ///< model names of the cloud shapes
  int32_t count = 24;
  Vector2 halfSize{400, 600};       ///< half the box across (x) and along (z), metres
  Vector2 altitude{30, 160};        ///< lowest and highest cloud bases
  Vector2 scale{0.7f, 1.6f};
  Vector3 wind{0, 0, -20};          ///< metres per second
  int32_t seed = 1;

  struct Cloud {
    Vector3 position;
    float scale = 1;
    float yaw = 0;
    int mesh = 0;
  };
  const std::vector<Cloud>& Clouds() const { return _clouds; }
  Matrix4 CloudMatrix(const Cloud& c) const;
  Bounds WorldBounds() const override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Scatter(Cloud& c, const Vector3& around, bool anywhere, float alongZ);
  std::vector<Cloud> _clouds;
  Random _random;
  Vector3 _center{0, 0, 0};
};

}  // namespace engine
