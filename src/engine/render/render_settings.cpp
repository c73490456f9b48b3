/*
 * Carries a scene's authored look into the shared state that the drawing keeps. Enabling the
 * component overwrites that whole state, and the static calls then work on the state alone, so a
 * later SetFog leaves the component's own fields as they were.
 */
#include "engine/render/render_settings.h"

#include "engine/render/render_module.h"
#include "engine/scene/engine.h"

namespace engine {

void RenderSettings::Describe(Fields<RenderSettings>& f) {
  f.Edit("fog", &RenderSettings::fog)
      .Edit("fogColor", &RenderSettings::fogColor)
      .Edit("fogStart", &RenderSettings::fogStart)
      .Edit("fogEnd", &RenderSettings::fogEnd)
      .Edit("skyColor", &RenderSettings::skyColor)
      .Edit("horizonColor", &RenderSettings::horizonColor)
      .Edit("ambientSky", &RenderSettings::ambientSky)
      .Edit("ambientGround", &RenderSettings::ambientGround)
      .Edit("skybox", &RenderSettings::skybox)
      .Edit("sunSize", &RenderSettings::sunSize);
}

// The state belongs to the current engine's render module, added on first use, so a call made
// before any component is enabled finds the defaults.
RenderSettingsState& RenderSettings::Current() { return RenderModule::Of(Engine::Current()).Settings(); }
Color RenderSettings::FogColor() { return Current().fogColor; }
void RenderSettings::SetFogColor(const Color& c) { Current().fogColor = c; }
bool RenderSettings::Fog() { return Current().fog; }
void RenderSettings::SetFog(bool on) { Current().fog = on; }
Ref<Material> RenderSettings::Skybox() { return Current().skybox; }
void RenderSettings::SetSkybox(Ref<Material> material) { Current().skybox = material; }

void RenderSettings::OnEnable() {
  RenderSettingsState& s = Current();
  // Filled by position: the order must match the fields of RenderSettingsState, since swapping two
  // of one type, such as fogStart and fogEnd, would still compile.
  s = RenderSettingsState{fog, fogColor, fogStart, fogEnd, skyColor, horizonColor, ambientSky, ambientGround, skybox, sunSize};
}

}  // namespace engine
