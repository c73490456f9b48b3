#pragma once
// The sun: a directional light that shines along its object's forward axis. The drawing takes the
// first enabled one as the scene's only sun; without one, surfaces are lit by the sky alone.

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class RenderModule;

class Light : public Component {
 public:
  static void Describe(Fields<Light>& f);
  ~Light() override;

  Color color{1, 0.96f, 0.88f, 1};
  float intensity = 1;

  /// The way the light travels, in world space.
  Vector3 Direction() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderModule;
  RenderModule* _module = nullptr;
};

}  // namespace engine
