#pragma once
// The ids of the remote configuration table: configuration values and A/B tests, looked up by
// their member names.

#include <cstdint>

namespace Korvane {

enum class ConfigId : int32_t { InterDebrief = 0, InterSetup = 1, InterFromLvl = 2 };
enum class AbTestId : int32_t { None = 0, InterShow = 1, BannerShow = 2 };

}  // namespace Korvane
