#pragma once
// Counts frames on the unscaled clock and, every `updateInterval` seconds, turns them into frames
// per second and milliseconds per frame, with text forms for a debug label. A time scale of 0
// does not stop it.

#include <string>

#include "engine/scene/component.h"

namespace Zarnhold::Utils {

class ZarnFpsCounter : public engine::Component {
 public:
  static void Describe(engine::Fields<ZarnFpsCounter>& f) { f.Edit("updateInterval", &ZarnFpsCounter::updateInterval); }

  /// Seconds of real time between two readings.
  float updateInterval = 0.5f;

  /// The last reading; 0 until the first interval has passed.
  float Fps() const { return _fps; }
  float Ms() const { return _ms; }
  /// "60 FPS".
  std::string FpsText() const;
  /// "16.7 ms".
  std::string MsText() const;
  /// "60 FPS (16.7 ms)".
  std::string Text() const { return FpsText() + " (" + MsText() + ")"; }

  /// Counts one frame that took `aSeconds`.
  void Count(float aSeconds);

 protected:
  void Update() override;

 private:
  int _frames = 0;
  float _elapsed = 0;
  float _fps = 0;
  float _ms = 0;
};

}  // namespace Zarnhold::Utils
