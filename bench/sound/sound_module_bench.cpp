// What sound costs a headless frame: one frame of the loopback mix (735 sample frames at 60 fps)
// and the update of every voice's gain, pitch and placement, with N looping voices, half of them
// placed in the world. The frame with no voices is the engine's own cost, for comparison.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound_module.h"

namespace {

std::shared_ptr<engine::AudioClip> Tone(float seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * 44100));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(8000 * std::sin(i * 0.0628));
  return std::make_shared<engine::AudioClip>("tone", 1, 44100, std::move(samples));
}

void BM_SoundFrame(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  engine::HeadlessHost host(60);
  engine::Engine engine(host, engine::EngineOptions{});
  engine.Scenes().CreateEmptyScene("Bench");
  auto& sound = engine.AddModule<engine::SoundModule>(engine);
  engine.CreateObject("ears").AddComponent<engine::AudioListener>();
  auto clip = Tone(2.0f);
  for (int i = 0; i < voices; ++i) {
    engine::SceneObject& o = engine.CreateObject("voice");
    o.GetTransform().SetPosition({static_cast<float>(i % 7), 0, static_cast<float>(i)});
    auto s = o.AddComponent<engine::AudioSource>();
    s->SetClip(clip);
    s->loop = true;
    s->spatialBlend = i % 2 ? 1.0f : 0.0f;
    s->Play();
  }
  engine.Step();
  for (auto _ : state) engine.Step();
  state.counters["voices"] = sound.PlayingVoices();
  state.counters["loopback"] = sound.ActiveOutput() == engine::SoundModule::Output::Loopback;
}
BENCHMARK(BM_SoundFrame)->Arg(0)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
