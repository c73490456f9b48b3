// vantor: the game in a window. The mouse is the finger; losing focus or minimising pauses.
// Exit codes: 0 fine (the window was closed), 1 the run went wrong (no display, say), 2 bad options
// or bad content, each with one clear message on stderr.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "core/app/boot.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/content/content_locator.h"
#include "engine/host/game_window.h"
#include "engine/host/window_host.h"
#include "engine/render/render_module.h"
#include "engine/scene/engine.h"
#include "game_types.h"

#ifndef VANTOR_VERSION
// Fallback for a build that does not define the version; --version prints it.
#define VANTOR_VERSION "0.0.0"
#endif

namespace {

/// $XDG_DATA_HOME/vantor, else ~/.local/share/vantor; empty when neither can be told.
std::filesystem::path DefaultSaveFolder() {
  // An empty variable counts as unset and falls through to HOME; otherwise it would give the
  // relative path "vantor".
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vantor";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "vantor";
  return {};
}

bool ParseSize(const std::string& text, engine::Vector2Int& out) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  // The last %c is there to catch trailing text: "414x896" converts exactly 3 items, "414x896px"
  // converts 4 and "414x" only 2, so the last two are refused.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
  if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
  out = {w, h};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string save, content, size = "414x896";
  CLI::App app{"Vantor: a casual aerial shooter. Drag to aim; the gun fires by itself."};
  app.add_option("--save", save, "folder of the saved progress (default: $XDG_DATA_HOME/vantor or ~/.local/share/vantor)");
  app.add_option("--content", content, "content folder (default: the one next to or above the program)");
  app.add_option("--size", size, "window size WxH in pixels, shrunk to fit the display")->capture_default_str();
  app.set_version_flag("--version", std::string("vantor ") + VANTOR_VERSION);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // exit prints the help, version or error text and returns 0 for the first two; every other
    // code is folded into 2, the code for bad options.
    int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }

  engine::Vector2Int windowSize;
  if (!ParseSize(size, windowSize)) {
    std::fprintf(stderr, "vantor: --size takes WIDTHxHEIGHT in pixels from 64 to 8192, such as 414x896; got `%s`\n",
                 size.c_str());
    return 2;
  }
  std::filesystem::path contentDir = content.empty() ? engine::FindContentFolder() : std::filesystem::path(content);
  std::error_code ec;
  // With the error_code overload a path that cannot be examined counts as no folder instead of
  // throwing.
  if (contentDir.empty() || !std::filesystem::is_directory(contentDir, ec)) {
    std::fprintf(stderr, "vantor: no content folder %s%s\n", content.empty() ? "was found next to or above the program" : "at ",
                 content.c_str());
    return 2;
  }
  std::filesystem::path saveDir = save.empty() ? DefaultSaveFolder() : std::filesystem::path(save);
  if (saveDir.empty()) {
    std::fprintf(stderr, "vantor: no save folder: set HOME or XDG_DATA_HOME, or give --save DIR\n");
    return 2;
  }
  // The result is not looked at here, because the check that follows settles it: a folder that
  // already exists serves as well as a new one.
  std::filesystem::create_directories(saveDir, ec);
  if (!std::filesystem::is_directory(saveDir, ec)) {
    std::fprintf(stderr, "vantor: the save folder %s cannot be made\n", saveDir.string().c_str());
    return 2;
  }

  engine::WindowOptions wo;
  wo.size = windowSize;
  std::string error;
  // The window is opened only after the options and folders have passed, so those errors reach
  // stderr without a window flashing up.
  auto window = engine::GameWindow::Open(wo, error);
  if (!window) {
    std::fprintf(stderr, "vantor: %s\n", error.c_str());
    return 1;
  }

  RegisterGameTypes();  // before the engine reads content, which names these types
  engine::WindowHost host(*window);
  engine::EngineOptions eo;
  eo.contentDir = contentDir;
  eo.saveDir = saveDir;
  eo.seed = std::random_device{}();
  {
    // Declared after the window and the host and closed in its own block, so the engine is
    // destroyed before the things it runs on.
    engine::Engine engine(host, eo);
    if (!engine::RenderModule::Of(engine).AttachGraphics(window.get())) return 1;
    // A failed boot ends with 2, like other bad content, while graphics that cannot be attached
    // end with 1.
    if (!Korvane::BootGame(engine)) return 2;
    while (!engine.QuitRequested()) engine.Step();
    // The quit is announced while the graphics are still attached; they are detached next, before
    // the engine and the window go.
    engine.NotifyQuit();
    engine::RenderModule::Of(engine).AttachGraphics(nullptr);
    // Content read late (model recipes, resources looked up by path) is still bad content.
    if (!engine.GetContent().Ok()) {
      engine::Log::Error(engine.GetContent().ErrorSummary());
      return 2;
    }
  }
  return 0;
}
