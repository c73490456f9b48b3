#pragma once
// What the sound tests share: a headless world with a sound module, a pure tone to play, and the
// clips that the build synthesised from content/sounds.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_mixer.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound_module.h"
#include "support/test_world.h"

namespace vantor::test {

/// A sine of `hz` at `amplitude` (full scale 1), `seconds` long, mono at 44100 Hz.
inline std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float seconds, float hz = 441,
                                               float amplitude = 0.5f) {
  const int rate = 44100;
  std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(std::lrint(amplitude * 32767 * std::sin(2 * M_PI * hz * i / rate)));
  return std::make_shared<engine::AudioClip>(name, 1, rate, std::move(samples));
}

/// A world at 60 frames a second whose sound module mixes into the loopback device (or, with
/// `output`, runs as asked), stepped once so that the next frame advances the clocks.
class SoundWorld {
 public:
  explicit SoundWorld(engine::SoundModule::Output output = engine::SoundModule::Output::Loopback,
                      const std::filesystem::path& content = {}, int maxAudibleVoices = 32)
      : world(content) {
    engine::SoundModule::Options o;
    o.output = output;
    o.maxAudibleVoices = maxAudibleVoices;
    sound = &world.Engine().AddModule<engine::SoundModule>(world.Engine(), o);
    world.Step();
  }

  /// A new object with a source that plays `clip`.
  engine::AudioSource& Source(const std::shared_ptr<engine::AudioClip>& clip, const std::string& name = "speaker") {
    engine::SceneObject& o = world.Make(name);
    engine::AudioSource& s = *o.AddComponent<engine::AudioSource>();
    s.SetClip(clip);
    return s;
  }

  /// The loudest sample mixed over `frames` frames, after one frame in which what was changed
  /// reaches the device (OpenAL glides a gain to its new value over the next mix it makes).
  float PeakOver(int frames) {
    world.Step();
    sound->ResetMixPeak();
    world.Step(frames);
    return sound->MixPeak();
  }

  TestWorld world;
  engine::SoundModule* sound;
};

}  // namespace vantor::test
