#pragma once
// The list of level scenes that the level manager loads by index or picks at random.

#include <string>
#include <vector>

#include "engine/content/data_asset.h"

namespace Korvane {

struct LevelItem {
  static void Describe(engine::Fields<LevelItem>& f) {
    f.Edit("sceneName", &LevelItem::sceneName).Edit("isAllowForRandomSelection", &LevelItem::isAllowForRandomSelection);
  }
  std::string sceneName;
  bool isAllowForRandomSelection = false;
};

}  // namespace Korvane

/// The preset of level scenes (kept without namespace, as content names it).
class LevelsPreset : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<LevelsPreset>& f) { f.Edit("levels", &LevelsPreset::levels); }
  std::vector<Korvane::LevelItem> levels;
};
