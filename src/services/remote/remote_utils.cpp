/*
 * Both checks read through RemoteConfig, so a debug override there wins over the item's value.
 */
#include "services/remote/remote_utils.h"

#include "services/remote/remote_config.h"

namespace Korvane {

bool RemoteUtils::Assert(AbTestId key, std::string_view value) { return RemoteConfig::GetConfig(key) == value; }

int RemoteUtils::GetInt(AbTestId key) { return RemoteConfig::GetConfigAsInt(key); }

}  // namespace Korvane
