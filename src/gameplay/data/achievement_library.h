#pragma once
// The medals, the time window that chains kills, and the medals earned in the current level.

#include <map>
#include <vector>

#include "engine/base/log.h"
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

  /// Tallies one medal for a chain of `kills`: the medal for exactly that many, or the last of the
  /// list when none is; nothing (with a warning) when the list is empty.
  void AddAchievement(int32_t kills) {
    const AchievementData* medal = nullptr;
    for (const auto& a : achievements)
      if (a && a->enemiesToKill == kills) {
        medal = a.Get();
        break;
      }
    if (!medal && !achievements.empty()) medal = achievements.back().Get();
    if (!medal) {
      engine::Log::Warning("AchievementLibrary " + Name() + " lists no medals: a chain of " + std::to_string(kills) +
                           " kills earns nothing");
      return;
    }
    ++_levelAchievements[medal];
  }
  void ResetLevelAchievements() { _levelAchievements.clear(); }
  const std::map<const AchievementData*, int32_t>& GetLevelAchievements() const { return _levelAchievements; }
};

}  // namespace Vantor
