/*
 * Brings SDL's video up and down for its callers and sets the GL attributes they need. SDL counts
 * the starts of a subsystem, so a successful Start is paired with one Stop. RequestGles3 has to
 * come before the window is created, because the attributes take effect then.
 */
#include "engine/host/sdl_video.h"

#include <SDL2/SDL.h>

namespace engine::sdl_video {

bool Start(const std::string& driver, std::string& error) {
  // The hint counts only before the video subsystem starts; afterwards the running driver stays.
  if (!driver.empty() && !SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (!driver.empty() && Driver() != driver) {
    error = "SDL's video already runs on `" + Driver() + "`, not `" + driver + "`";
    // The start above succeeded, so its count is given back before the failure is reported.
    Stop();
    return false;
  }
  return true;
}

void Stop() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

std::string Driver() {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

bool IsDisplayless(const std::string& driver) { return driver == "offscreen" || driver == "dummy" || driver.empty(); }

void RequestGles3(int samples) {
  // The attributes are global to SDL, so values left by an earlier request are cleared first.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}

}  // namespace engine::sdl_video
