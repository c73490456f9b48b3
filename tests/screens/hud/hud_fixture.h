#pragma once
// What the HUD tests share: the screens' content with the HUD's own templates (the in-game view,
// its medals, the screen pointers, the flying labels, the pause screen that its settings button
// opens) and the money counter's asset, and a screens world over it. Tests may add files of their
// own before the world is made.

#include <filesystem>
#include <string>

#include "screens/screens_world.h"

namespace vantor::test {

class HudContent : public ScreensContent {
 public:
  HudContent() {
    namespace fs = std::filesystem;
    for (const char* folder : {"resources/UI/InGameView", "resources/UI/ScreenPointers", "resources/UI/FlyingLabelView",
                               "resources/UI/PauseView"})
      if (fs::exists(ShippedContent() / folder)) {
        fs::create_directories(Path() / folder);
        fs::copy(ShippedContent() / folder, Path() / folder, fs::copy_options::recursive);
      }
    fs::create_directories(Path() / "data");
    fs::copy_file(ShippedContent() / "data/money.yaml", Path() / "data/money.yaml");
  }
};

/// Asserts that nothing but info lines was logged.
inline void ExpectCleanLog(const engine::LogCapture& log) {
  for (const auto& m : log.Messages())
    if (m.level != engine::LogLevel::Info) ADD_FAILURE() << m.text;
}

}  // namespace vantor::test
