#pragma once
// What the window and the offscreen target share when they start SDL's video: one reference-counted
// start-up of the video subsystem, the GL attributes of an OpenGL ES 3.0 context, and the test for
// SDL's display-less drivers (with no display SDL silently picks "offscreen"). Internal to host/.

#include <string>

namespace engine::sdl_video {

/// Starts SDL's video (with `driver` when not empty); false with the reason in `error`.
bool Start(const std::string& driver, std::string& error);
/// Undoes one successful Start.
void Stop();
/// The driver SDL runs on, such as "x11", "wayland" or "offscreen".
std::string Driver();
/// True for the drivers that show nothing to anyone.
bool IsDisplayless(const std::string& driver);
/// Asks for an OpenGL ES 3.0 context with depth and `samples` samples a pixel (0: none).
void RequestGles3(int samples);

}  // namespace engine::sdl_video
