/*
 * Sets up an OpenGL ES context without a display and draws into framebuffer objects of the
 * requested size; the hidden 16 x 16 window is there to carry the context. Create builds a draw
 * framebuffer with color and depth and, for more than one sample, a second, single-sample one.
 * FrameDrawn resolves the first into the second, because multisampled pixels cannot be read back
 * directly. When Create fails, the destructor frees what was made so far.
 */
#include "engine/host/offscreen_graphics.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "engine/host/sdl_video.h"

namespace engine {

std::unique_ptr<OffscreenGraphics> OffscreenGraphics::Create(Vector2Int size, std::string& error, int samples) {
  std::unique_ptr<OffscreenGraphics> g(new OffscreenGraphics());
  if (size.x <= 0 || size.y <= 0 || size.x > 8192 || size.y > 8192) {
    error = "a picture is 1 to 8192 pixels wide and high";
    return nullptr;
  }
  if (!sdl_video::Start("offscreen", error)) {
    error = "SDL's offscreen video driver does not start: " + error;
    return nullptr;
  }
  g->_started = true;
  g->_size = size;
  sdl_video::RequestGles3(0);
  g->_window = SDL_CreateWindow("Vantor pictures", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (g->_window) g->_context = SDL_GL_CreateContext(g->_window);
  if (!g->_context) {
    error = std::string("no OpenGL ES 3.0 context without a display: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(g->_window, g->_context);

  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // The driver's limit caps the request: 8 samples where it allows 4 gives 4. With 0 or 1 the
  // storage is plain and no resolve framebuffer is made.
  samples = std::min(samples, static_cast<int>(maxSamples));
  glGenFramebuffers(1, &g->_drawFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, g->_drawFbo);
  glGenRenderbuffers(1, &g->_colorRb);
  glBindRenderbuffer(GL_RENDERBUFFER, g->_colorRb);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, g->_colorRb);
  glGenRenderbuffers(1, &g->_depthRb);
  glBindRenderbuffer(GL_RENDERBUFFER, g->_depthRb);
  // Depth must have the same sample count as color, or the framebuffer is incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g->_depthRb);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    error = "the offscreen framebuffer is incomplete";
    return nullptr;
  }
  if (samples > 1) {
    glGenFramebuffers(1, &g->_resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, g->_resolveFbo);
    glGenRenderbuffers(1, &g->_resolveRb);
    glBindRenderbuffer(GL_RENDERBUFFER, g->_resolveRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, g->_resolveRb);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      error = "the offscreen resolve framebuffer is incomplete";
      return nullptr;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return g;
}

OffscreenGraphics::~OffscreenGraphics() {
  // GL objects can be deleted only while their context is current, so this comes before the
  // context goes. The names start at 0 when never made, and those are skipped.
  if (_context && MakeCurrent()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (unsigned* fbo : {&_drawFbo, &_resolveFbo})
      if (*fbo) glDeleteFramebuffers(1, fbo);
    for (unsigned* rb : {&_colorRb, &_depthRb, &_resolveRb})
      if (*rb) glDeleteRenderbuffers(1, rb);
  }
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  if (_started) sdl_video::Stop();
}

bool OffscreenGraphics::MakeCurrent() { return _context && SDL_GL_MakeCurrent(_window, _context) == 0; }

void OffscreenGraphics::FrameDrawn() {
  if (_resolveFbo) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
    // OpenGL ES resolves samples only between equal rectangles of the same format, so both
    // framebuffers share the size and GL_RGBA8.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  // Waits until the GPU has finished, so the picture is complete before the flags below change.
  glFinish();
  _wanted = false;
  _drawn = true;
}

}  // namespace engine
