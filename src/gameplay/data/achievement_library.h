#pragma once
// The medals, the time window that chains kills, and the medals earned in the current level.

#include <map>
#include <vector>

#include "engine/base/ref.h"
#include "gameplay/data/achievement_data.h"

namespace Vantor {

class AchievementLibrary : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<AchievementLibrary>& f) {
    f.Edit("timeBetweenKills", &AchievementLibrary::timeBetweenKills).Edit("achievements", &AchievementLibrary::achievements);
  }
  float timeBetweenKills = 2;  ///< seconds
  std::vector<engine::Ref<AchievementData>> achievements;
  /// Medals earned in the current level, by medal.
  std::map<const AchievementData*, int32_t> _levelAchievements;
};

}  // namespace Vantor
