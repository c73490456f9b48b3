#pragma once
// The named places where adverts are shown, and the place names sent to the publisher's SDK.

#include <cstdint>
#include <string>

namespace Korvane {

enum class InterPlace : int32_t { LevelBetween = 0, LevelFail = 1, LevelRestart = 2 };
enum class RewardPlace : int32_t { DebriefingCoins = 0, Upgrade = 1 };

struct InterPlaceTo {
  /// The SDK's place name; empty text for a value outside the table.
  static std::string String(InterPlace aPlace) {
    static const char* const kNames[] = {"inter_level_between", "inter_level_fail", "inter_level_restart"};
    auto i = static_cast<int32_t>(aPlace);
    return i >= 0 && i < 3 ? kNames[i] : "";
  }
};

struct RewardPlaceTo {
  static std::string String(RewardPlace aPlace) {
    static const char* const kNames[] = {"reward_debriefing_coins", "reward_lobby_upgrade"};
    auto i = static_cast<int32_t>(aPlace);
    return i >= 0 && i < 2 ? kNames[i] : "";
  }
};

}  // namespace Korvane
