#pragma once
// What a run stands on: clocks, the screen, input, and later drawing and sound. The headless host
// has virtual clocks (wall clock included) so that a run is a pure function of its seed and
// touches; the window host has real ones.

#include <cstdint>
#include <string>

#include "engine/base/math.h"

namespace engine {

class Engine;

class Host {
 public:
  virtual ~Host() = default;
  /// Seconds since the host started, monotonic.
  virtual double RealSeconds() = 0;
  /// Wall clock, 100 ns ticks since 0001-01-01 UTC.
  virtual int64_t UtcNowTicks() = 0;
  /// Local time minus UTC, in ticks.
  virtual int64_t LocalOffsetTicks() { return 0; }
  /// Screen size in pixels.
  virtual Vector2Int ScreenSize() = 0;
  virtual bool IsHeadless() const = 0;
  /// Start of a frame: gather window events and touches into the engine's input.
  virtual void BeginFrame(Engine& engine) {}
  /// End of a frame: present, then wait or advance the virtual clock.
  virtual void EndFrame(Engine& engine) {}
  virtual bool QuitRequested() { return false; }
  /// Seconds a frame lasts on a virtual clock (0 for real clocks).
  virtual double VirtualFrameSeconds() const { return 0; }
  /// The device's language by its English name ("English", "German", "ChineseSimplified",
  /// "ChineseTraditional", "Unknown"...), read from the locale settings (LC_ALL, LC_MESSAGES, LANG).
  virtual std::string SystemLanguage() const;
};

/// Ticks of 0001-01-01 to 1970-01-01.
inline constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
inline constexpr int64_t kTicksPerSecond = 10000000LL;

class HeadlessHost : public Host {
 public:
  /// `fps` frames per virtual second; the virtual wall clock starts at `startUtcTicks`.
  explicit HeadlessHost(int fps = 60, Vector2Int screen = {414, 896},
                        int64_t startUtcTicks = kUnixEpochTicks + 1798761600LL * kTicksPerSecond);

  double RealSeconds() override { return _seconds; }
  int64_t UtcNowTicks() override {
    return _startUtc + static_cast<int64_t>(_seconds * static_cast<double>(kTicksPerSecond));
  }
  Vector2Int ScreenSize() override { return _screen; }
  void SetScreenSize(Vector2Int s) { _screen = s; }
  bool IsHeadless() const override { return true; }
  void EndFrame(Engine& engine) override { _seconds += 1.0 / _fps; }
  double VirtualFrameSeconds() const override { return 1.0 / _fps; }
  /// Moves the virtual clocks on without a frame, as a long stall would.
  void Advance(double seconds) { _seconds += seconds; }
  int Fps() const { return _fps; }
  /// A fixed language, so that a run does not depend on the machine's locale: English at first.
  std::string SystemLanguage() const override { return _language; }
  void SetSystemLanguage(std::string language) { _language = std::move(language); }

 private:
  int _fps;
  Vector2Int _screen;
  int64_t _startUtc;
  double _seconds = 0;
  std::string _language = "English";
};

}  // namespace engine
