#pragma once
// A sound playing from a scene object: one clip, flat or placed in the world, into a group of the
// mixer. Sound effects, engine drones and music are all sources; code makes one per play and
// destroys it when the play is over. Playback goes on at time scale 0 and stops while the
// application is paused; headless, it advances exactly with the run's unscaled clock. A source
// whose object is disabled or destroyed stops and frees its voice. Without a clip nothing plays.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/scene/component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class SoundModule;

/// How a placed source fades with distance from the listener.
enum class AudioRolloffMode : int32_t { Logarithmic, Linear };

/// The gain of a fully placed source at `distance` from the listener: 1 up to minDistance; then
/// linear falls to 0 at maxDistance, logarithmic is minDistance / distance and stays at its
/// maxDistance level beyond it.
float DistanceAttenuation(AudioRolloffMode mode, float minDistance, float maxDistance, float distance);

class AudioSource final : public Component {
 public:
  static void Describe(Fields<AudioSource>& f);
  AudioSource() = default;
  ~AudioSource() override;

  /// The name of the clip in the sounds folder; content sets it, SetClip keeps it in step.
  std::string clipName;
  /// The mixer group this source plays into; none: straight to the output.
  Ref<AudioMixerGroup> output;
  bool loop = false;
  /// 0 is the most important, 256 the least; when too many play, the least important go quiet.
  int32_t priority = 128;
  /// Playback speed and pitch factor, 0.01 to 8.
  float pitch = 1;
  /// Linear, 0 to 1.
  float volume = 1;
  /// 0 plays flat (the same everywhere), 1 fully from the object's place; in between, a mix.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  /// Starts playing each time the source is enabled.
  bool playOnEnable = false;

  /// The clip; loaded by `clipName` when it was not set directly.
  const std::shared_ptr<AudioClip>& Clip();
  /// Stops the source when it is playing another clip.
  void SetClip(std::shared_ptr<AudioClip> clip);

  /// Plays from the start (or from the time set while stopped). Refused, with a warning, on a
  /// disabled source or an inactive object.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  /// True while playing; false when stopped, paused, or ended on its own.
  bool IsPlaying() const { return _state == State::Playing; }
  bool IsPaused() const { return _state == State::Paused; }
  /// Playback position in seconds of the clip. A clip that played to its end reads its length
  /// until it is played or stopped again; a stopped one reads 0.
  float Time() const;
  /// Moves the playback position (clamped to the clip); while stopped, the next Play starts there.
  void SetTime(float seconds);

  /// The gain that this source has at the listener now: volume, mixer groups and distance.
  float AudibleGain() const;

 private:
  friend class SoundModule;
  enum class State : uint8_t { Stopped, Playing, Paused };

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  SoundModule* Module() const;

  State _state = State::Stopped;
  std::shared_ptr<AudioClip> _clip;
  std::string _triedClipName;
  /// Where the next Play starts, set by SetTime while stopped; negative: from the start.
  double _startAt = -1;
  /// Position in seconds while stopped, or for a voice that has no device source.
  double _position = 0;

  // Kept by the sound module while the source holds a voice.
  SoundModule* _module = nullptr;
  std::shared_ptr<AudioClip> _voiceClip;
  uint32_t _deviceSource = 0;
  uint64_t _serial = 0;
  float _gain = 0;
};

}  // namespace engine
