#pragma once
// A medal: the kills in quick succession that earn it, and its icon.

#include <string>

#include "engine/content/data_asset.h"

namespace Vantor {

class AchievementData : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<AchievementData>& f) {
    f.Edit("enemiesToKill", &AchievementData::enemiesToKill).Edit("icon", &AchievementData::icon);
  }
  int32_t enemiesToKill = 0;
  /// The icon's sprite, by its path under content/sprites.
  std::string icon;
};

}  // namespace Vantor
