#pragma once
// Settings for recording marketing footage: a visual theme with its fog colour and sky, and the key
// that hides the HUD.

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/content/data_asset.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "gameplay/data/data_enums.h"

namespace Vantor {

struct ThemeSettings {
  static void Describe(engine::Fields<ThemeSettings>& f) {
    f.Edit("theme", &ThemeSettings::theme).Edit("fogColor", &ThemeSettings::fogColor).Edit("skyboxMaterial", &ThemeSettings::skyboxMaterial);
  }
  VisualThemeEnum theme = VisualThemeEnum::Light;
  engine::Color fogColor;
  engine::Ref<engine::Material> skyboxMaterial;
};

class CreativeSettings : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<CreativeSettings>& f) {
    f.Edit("active", &CreativeSettings::active)
        .Edit("hideBuildings", &CreativeSettings::hideBuildings)
        .Edit("hideUI", &CreativeSettings::hideUI)
        .Edit("theme", &CreativeSettings::theme)
        .Edit("themeSettings", &CreativeSettings::themeSettings)
        .Edit("hideUIKey", &CreativeSettings::hideUIKey);
  }

  bool active = false;
  bool hideBuildings = false;
  bool hideUI = false;
  VisualThemeEnum theme = VisualThemeEnum::Light;
  std::vector<ThemeSettings> themeSettings;
  engine::Key hideUIKey = engine::Key::Y;

  /// The fog colour of the current theme, or transparent black when no entry has it.
  engine::Color GetFogColor() const;
  engine::Ref<engine::Material> GetSkyboxMaterial() const;
};

}  // namespace Vantor
