#pragma once
// The look of the world around the objects: the gradient sky, the fog that meets it at the horizon
// and the sky-and-ground ambient light. A scene carries one RenderSettings component; when it is
// enabled its values become the current settings, which code then reads and changes through the
// static calls (a theme that recolours the fog, say). Without any, a bright default sky holds.

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// The current values, kept by the drawing.
struct RenderSettingsState {
  bool fog = true;
  Color fogColor{0.78f, 0.88f, 0.97f, 1};
  float fogStart = 60;
  float fogEnd = 900;
  Color skyColor{0.32f, 0.58f, 0.93f, 1};      ///< at the zenith
  Color horizonColor{0.78f, 0.88f, 0.97f, 1};  ///< just above the horizon
  Color ambientSky{0.62f, 0.68f, 0.78f, 1};
  Color ambientGround{0.38f, 0.40f, 0.42f, 1};
  /// A sky material (shader Sky) in place of the two sky colours; none: the colours.
  Ref<Material> skybox;
  float sunSize = 1;  ///< the sun disc in the sky; 0 hides it
};

class RenderSettings : public Component {
 public:
  static void Describe(Fields<RenderSettings>& f);

  bool fog = true;
  Color fogColor{0.78f, 0.88f, 0.97f, 1};
  float fogStart = 60;   ///< metres from the camera where the fog begins
  float fogEnd = 900;    ///< where it hides everything
  Color skyColor{0.32f, 0.58f, 0.93f, 1};
  Color horizonColor{0.78f, 0.88f, 0.97f, 1};
  Color ambientSky{0.62f, 0.68f, 0.78f, 1};
  Color ambientGround{0.38f, 0.40f, 0.42f, 1};
  Ref<Material> skybox;
  float sunSize = 1;

  static Color FogColor();
  static void SetFogColor(const Color& c);
  static bool Fog();
  static void SetFog(bool on);
  static Ref<Material> Skybox();
  static void SetSkybox(Ref<Material> material);
  static RenderSettingsState& Current();

 protected:
  void OnEnable() override;
};

}  // namespace engine
