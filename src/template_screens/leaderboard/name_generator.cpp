/*
 * Draws one random entry from a list, after an emptiness check that keeps the index range valid.
 */
#include "template_screens/leaderboard/name_generator.h"

#include "core/framework/utils/zarn_math.h"

namespace Korvane {

std::string NameGenerator::Pick(const List& aList) {
  if (aList.empty()) return {};
  int i = Zarnhold::Utils::ZarnRandom::Range(0, static_cast<int>(aList.size()) - 1);
  return aList[static_cast<size_t>(i)];
}

}  // namespace Korvane
