/*
 * Both readings are averages over one interval: 30 frames in 0.5 s give 60 FPS and 16.7 ms.
 */
#include "core/framework/utils/zarn_fps_counter.h"

#include <fmt/format.h>

#include "engine/scene/time.h"

namespace Zarnhold::Utils {

std::string ZarnFpsCounter::FpsText() const { return fmt::format("{:.0f} FPS", _fps); }
std::string ZarnFpsCounter::MsText() const { return fmt::format("{:.1f} ms", _ms); }

void ZarnFpsCounter::Count(float aSeconds) {
  ++_frames;
  _elapsed += aSeconds;
  // The second test prevents a division by zero when the interval is 0 and no time has passed.
  if (_elapsed < updateInterval || _elapsed <= 0) return;
  _fps = static_cast<float>(_frames) / _elapsed;
  _ms = 1000.0f * _elapsed / static_cast<float>(_frames);
  _frames = 0;
  _elapsed = 0;
}

void ZarnFpsCounter::Update() { Count(engine::Time::UnscaledDeltaTime()); }

}  // namespace Zarnhold::Utils
