#pragma once
// Somewhere to draw: an OpenGL ES 3.0 context with a framebuffer, either a window's or an offscreen
// one for pictures. The render module draws into the game's part of the framebuffer (a wide window
// is pillarboxed: the bars stay black) and the owner of the context presents or reads the result.
// Everything runs on the main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A rectangle of pixels from the bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class GraphicsContext {
 public:
  virtual ~GraphicsContext() = default;
  /// Makes the context current on this thread; false when it was lost.
  virtual bool MakeCurrent() = 0;
  /// The GL framebuffer to draw into (0: the window's own).
  virtual unsigned Framebuffer() const = 0;
  virtual Vector2Int DrawableSize() const = 0;
  /// The game's part of the drawable.
  virtual PixelRect GameViewport() const = 0;
  /// False when this frame need not be drawn (an offscreen target draws only when asked).
  virtual bool WantsFrame() const { return true; }
  /// Called once the frame is drawn (an offscreen target resolves its samples here).
  virtual void FrameDrawn() {}

  /// The game's part of the last drawn frame as RGBA bytes, top row first; false when nothing can
  /// be read. A window must be read before it presents.
  bool ReadPixels(std::vector<uint8_t>& rgba, Vector2Int& size);
  /// Writes the game's part of the last drawn frame to a PNG file.
  bool SavePng(const std::string& path, std::string& error);

 protected:
  /// The framebuffer that holds the finished frame for reading.
  virtual unsigned ReadFramebuffer() const { return Framebuffer(); }
};

}  // namespace engine
