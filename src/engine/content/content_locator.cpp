/*
 * Climbs from the executable's folder towards the filesystem root, taking the nearest `content`
 * that holds a `scenes` folder.
 */
#include "engine/content/content_locator.h"

#include <system_error>

namespace engine {

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

std::filesystem::path FindContentFolder() {
  std::error_code ec;
  for (auto dir = ExecutableFolder(); !dir.empty(); dir = dir.parent_path()) {
    auto candidate = dir / "content";
    if (std::filesystem::is_directory(candidate / "scenes", ec)) return candidate;
    // The root is its own parent, so `empty()` alone would never end the climb.
    if (dir == dir.parent_path()) break;
  }
  return {};
}

}  // namespace engine
