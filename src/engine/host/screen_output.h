#pragma once
// Where the frames of a headless run go, when anyone is to see them: PNG pictures written with no
// display (the first after a second of play, then one every couple of seconds of game time, and
// any that the run asks for, such as a screen that has settled), a real window that shows every
// frame unthrottled, or both. Without either, nothing is drawn at all.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/math.h"

namespace engine {

class Engine;
class GraphicsContext;
class GameWindow;
class OffscreenGraphics;

struct ScreenOutputOptions {
  Vector2Int size{414, 896};
  /// Folder of the pictures; empty for none.
  std::filesystem::path shotsDir;
  bool window = false;
  double firstShotSeconds = 1;
  double shotIntervalSeconds = 2;
};

class ScreenOutput {
 public:
  /// Attaches the output to the engine's drawing; none with the reason in `error`.
  static std::unique_ptr<ScreenOutput> Open(Engine& engine, const ScreenOutputOptions& options, std::string& error);
  ~ScreenOutput();

  /// A picture of the next frame, named `name` (letters, digits, '-', '_' and '.' are kept).
  void Shot(const std::string& name);
  /// After each engine step: writes the picture the frame was drawn for, asks for the next one when
  /// it is due, and shows the frame in the window. False when a picture could not be written.
  bool AfterStep();
  /// The window was closed.
  bool CloseRequested() const { return _closed; }
  int PicturesWritten() const { return _written; }

 private:
  ScreenOutput(Engine& engine, ScreenOutputOptions options);
  GraphicsContext& Context() const;

  Engine& _engine;
  ScreenOutputOptions _options;
  std::unique_ptr<GameWindow> _window;
  std::unique_ptr<OffscreenGraphics> _offscreen;
  std::string _pending;
  bool _requested = false;
  double _nextShot = 0;
  int _written = 0;
  bool _closed = false;
};

}  // namespace engine
