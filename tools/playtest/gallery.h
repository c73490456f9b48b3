#pragma once
// The playtest's gallery: instead of playing, the real game is booted at each of four screen
// shapes and every screen and popup of it is opened in turn with real content in it (the ones that
// play never opens too), and a PNG is written of each once it has settled, named after the screen
// and the shape ("settings-9x19.5.png"). Stdout gets one JSON line per picture and a summary.

#include <cstdint>
#include <filesystem>

namespace vantor::playtest {

struct GalleryOptions {
  /// Where the pictures go; made when missing.
  std::filesystem::path dir;
  std::filesystem::path content;
  /// Each shape plays on a save of its own in a folder below this one, named after the shape.
  std::filesystem::path save;
  uint64_t seed = 1;
  int fps = 60;
};

/// 0 when every picture was written and nothing logged an error; 1 otherwise; 2 when the game
/// did not boot (bad content).
int RunGallery(const GalleryOptions& aOptions);

}  // namespace vantor::playtest
