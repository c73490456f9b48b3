#pragma once
// The sound of a run, on OpenAL Soft: it gives each playing audio source a voice, keeps the voices'
// gains, pitch and placement in step with the sources, the mixer and the listener once a frame, and
// reads clips by name from the sounds folder. The window program plays on the default device; the
// headless host mixes into a loopback device one frame of its virtual clock at a time, so playback
// positions advance exactly with the run. Without any device the game goes on silently and
// positions still advance. The application's pause stops every voice and resumes them after.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/engine.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

/// Registers the sound components and assets (the engine does this with its own types).
void RegisterSoundTypes();

class SoundModule final : public EngineModule {
 public:
  enum class Output {
    Auto,      ///< the default device with a window, the loopback device when headless
    Device,
    Loopback,
    Silent,
  };
  struct Options {
    Output output = Output::Auto;
    /// Where the clips' WAV files are; empty: the "sounds" folder beside the program.
    std::filesystem::path soundsFolder;
    /// Sample frames per second of the loopback mix.
    int loopbackFrequency = 44100;
    /// Voices heard at once; the rest, by priority and loudness, play on unheard.
    int maxAudibleVoices = 32;
  };

  explicit SoundModule(Engine& engine) : SoundModule(engine, Options{}) {}
  SoundModule(Engine& engine, Options options);
  ~SoundModule() override;

  /// What runs: Device, Loopback or Silent.
  Output ActiveOutput() const { return _output; }
  /// Sources that are playing now (paused ones not counted).
  int PlayingVoices() const;

  /// The clip `name` (a file name in the sounds folder, without ".wav"). A clip that something
  /// still holds is handed out again; a missing or unreadable file is a warning and null.
  std::shared_ptr<AudioClip> LoadClip(std::string_view name);
  const std::filesystem::path& SoundsFolder() const { return _soundsFolder; }
  static std::filesystem::path DefaultSoundsFolder();
  static std::shared_ptr<AudioClip> LoadClipFrom(const std::filesystem::path& folder, std::string_view name);

  /// Loopback only: the largest output sample since the last reset (1.0 is full scale).
  float MixPeak() const { return _mixPeak; }
  void ResetMixPeak() { _mixPeak = 0; }

  void BeginFrame() override;
  void EndOfFrame() override;
  void ObjectDestroyed(Object& object) override;
  void ApplicationPause(bool paused) override;

 private:
  friend class AudioSource;
  friend class AudioListener;
  struct Device;
  struct Placement;

  void Start(AudioSource& source);
  void Pause(AudioSource& source);
  void Resume(AudioSource& source);
  /// Frees the voice; `ended` when the clip played out on its own.
  void Release(AudioSource& source, bool ended);
  double TimeOf(const AudioSource& source) const;
  void Seek(AudioSource& source, double seconds);
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);

  /// Gain and placement of a source as heard from the current listener.
  float ComputeGain(const AudioSource& source, const Placement& listener, float* direction) const;
  Placement CurrentListener() const;
  void Apply(AudioSource& source, const Placement& listener);
  void ApplyAll();
  void Render(double seconds);
  void Advance(double seconds);
  uint32_t AcquireDeviceSource();
  uint32_t BufferFor(const std::shared_ptr<AudioClip>& clip);

  Engine& _engine;
  Options _options;
  Output _output = Output::Silent;
  std::filesystem::path _soundsFolder;
  std::unique_ptr<Device> _device;
  std::vector<AudioSource*> _voices;
  std::vector<Ref<AudioListener>> _listeners;
  std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> _clips;
  uint64_t _nextSerial = 0;
  double _samplesDue = 0;
  float _mixPeak = 0;
  bool _paused = false;
};

}  // namespace engine
