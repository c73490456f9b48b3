#pragma once
// Loads the leaderboard's name lists from the resource "Korvane/NameData" once per run and keeps
// the generator: a lite one with the nicknames only, or the full one with all four lists. A list
// that is missing counts as empty; one that cannot be read (damaged bytes, another shape) is
// reported as an error naming the list and counts as empty too, so that a bad asset never stops
// the game from starting.

#include <memory>

#include "template_screens/leaderboard/name_generator.h"

namespace Korvane {

class NameGeneratorLoader {
 public:
  static constexpr const char* kResourcePath = "Korvane/NameData";

  /// The cached generator, lite or full; without one, a lite one is loaded and cached.
  static std::shared_ptr<NameGenerator> GetLite();
  /// The full generator; a lite cache (or none) is replaced by a full load.
  static std::shared_ptr<NameGenerator> GetFull();
  /// The cache holds all four lists.
  static bool IsFull();

 private:
  static std::shared_ptr<NameGenerator> Load(bool aFull);
};

}  // namespace Korvane
