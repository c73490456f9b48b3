/*
 * Looks up the current theme in themeSettings, where the first matching entry wins.
 */
#include "gameplay/data/creative_settings.h"

namespace Vantor {

engine::Color CreativeSettings::GetFogColor() const {
  for (auto& t : themeSettings)
    if (t.theme == theme) return t.fogColor;
  return engine::Color(0, 0, 0, 0);
}

engine::Ref<engine::Material> CreativeSettings::GetSkyboxMaterial() const {
  for (auto& t : themeSettings)
    if (t.theme == theme) return t.skyboxMaterial;
  // No entry for the theme gives an empty reference.
  return {};
}

}  // namespace Vantor
