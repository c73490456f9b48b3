#pragma once
// A sound as the game plays it: 16-bit samples at one frequency, mono or stereo, with a name and a
// length in seconds. The build synthesises every recipe of content/sounds into a WAV file in the
// sounds folder beside the programs, and clips are read from there by name. A clip is shared:
// each source that plays it and each load that holds it keeps it alive, and it is freed with the
// last of them. A file that is missing or unreadable is a warning and no clip, never a crash.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"

namespace engine {

class AudioClip final : public Object {
 public:
  /// `samples` are interleaved, `channels` (1 or 2) to a frame.
  AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples);

  const std::string& Name() const { return _name; }
  int Channels() const { return _channels; }
  /// Sample frames per second.
  int Frequency() const { return _frequency; }
  /// Sample frames (samples per channel).
  int64_t SampleFrames() const { return static_cast<int64_t>(_samples.size()) / _channels; }
  /// Seconds.
  float Length() const { return static_cast<float>(static_cast<double>(SampleFrames()) / _frequency); }
  const std::vector<int16_t>& Samples() const { return _samples; }
  std::string DebugName() const override;

  /// Reads the bytes of a WAV file: integer PCM of 8, 16, 24 or 32 bits or 32-bit float, one or
  /// two channels. Returns null and says why in `error` for anything else.
  static std::shared_ptr<AudioClip> FromWav(std::string name, std::string_view bytes, std::string& error);

  /// The clip `name` from the running engine's sounds folder (SoundModule::LoadClip), or from the
  /// sounds folder beside the program when no sound module runs. Null, with a warning, when missing.
  static std::shared_ptr<AudioClip> Load(std::string_view name);

 private:
  std::string _name;
  int _channels;
  int _frequency;
  std::vector<int16_t> _samples;
};

}  // namespace engine
