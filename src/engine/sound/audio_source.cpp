/*
 * Keeps a source's settings and playback state, and leaves the sounding itself to the sound
 * module. Play lets the module take the source on as a voice, which sets _module; from then on
 * pausing, stopping, seeking and reading the time go through it. Releasing the voice clears
 * _module again, and a stopped source answers from its own _position and _startAt.
 */
#include "engine/sound/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_mixer.h"
#include "engine/sound/sound_module.h"

namespace engine {

float DistanceAttenuation(AudioRolloffMode mode, float minDistance, float maxDistance, float distance) {
  minDistance = std::max(minDistance, 0.0f);
  if (!(distance > minDistance)) return 1;
  if (mode == AudioRolloffMode::Linear) {
    if (!(maxDistance > minDistance)) return 0;
    // With 1 and 500 as the limits, a distance of 250.5 gives 1 - 249.5 / 499 = 0.5.
    return std::clamp(1 - (distance - minDistance) / (maxDistance - minDistance), 0.0f, 1.0f);
  }
  if (minDistance <= 0) return 0;
  // With limits 1 and 500, distance 4 gives 0.25, and distance 1000 is held at 500 and gives
  // 0.002.
  return minDistance / std::min(distance, std::max(maxDistance, minDistance));
}

void AudioSource::Describe(Fields<AudioSource>& f) {
  f.Edit("clip", &AudioSource::clipName)
      .Edit("output", &AudioSource::output)
      .Edit("loop", &AudioSource::loop)
      .Edit("priority", &AudioSource::priority)
      .Edit("pitch", &AudioSource::pitch)
      .Edit("volume", &AudioSource::volume)
      .Edit("spatialBlend", &AudioSource::spatialBlend)
      .Edit("minDistance", &AudioSource::minDistance)
      .Edit("maxDistance", &AudioSource::maxDistance)
      .Edit("rolloffMode", &AudioSource::rolloffMode)
      .Edit("playOnEnable", &AudioSource::playOnEnable);
}

AudioSource::~AudioSource() {
  // The module lists its voices by raw pointer, so the source must leave that list before its
  // memory goes.
  if (_module) _module->Release(*this, false);
}

SoundModule* AudioSource::Module() const {
  if (_module) return _module;
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->Module<SoundModule>() : nullptr;
}

const std::shared_ptr<AudioClip>& AudioSource::Clip() {
  // Each name is tried once, so that a missing clip warns once rather than at every play.
  if (!_clip && !clipName.empty() && clipName != _triedClipName) {
    _triedClipName = clipName;
    _clip = AudioClip::Load(clipName);
  }
  return _clip;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == _clip) return;
  if (_state != State::Stopped) Stop();
  _clip = std::move(clip);
  clipName = _clip ? _clip->Name() : std::string();
  // Marks the new name as tried, so Clip() does not go looking for it by name.
  _triedClipName = clipName;
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warning("Cannot play the audio source of `" + Owner().Path() +
                 "`: it is disabled or its object is inactive; enable it before Play");
    return;
  }
  if (SoundModule* sound = Module()) {
    sound->Start(*this);
    return;
  }
  // No sound module runs: keep the state so that callers see a play, at a standstill.
  if (!Clip()) return;
  _state = State::Playing;
  _position = std::max(_startAt, 0.0);
  _startAt = -1;
}

void AudioSource::Pause() {
  if (_state != State::Playing) return;
  if (_module) _module->Pause(*this);
  _state = State::Paused;
}

void AudioSource::UnPause() {
  if (_state != State::Paused) return;
  if (_module) _module->Resume(*this);
  _state = State::Playing;
}

void AudioSource::Stop() {
  // Also forgets a start time set while stopped, so the next Play begins at 0.
  _startAt = -1;
  if (_module) {
    _module->Release(*this, false);
    return;
  }
  _state = State::Stopped;
  _position = 0;
}

float AudioSource::Time() const {
  // A start time waiting for the next Play wins; otherwise this is 0, or the clip's length after
  // it ended on its own.
  if (_state == State::Stopped) return static_cast<float>(_startAt >= 0 ? _startAt : _position);
  if (_module) return static_cast<float>(_module->TimeOf(*this));
  return static_cast<float>(_position);
}

void AudioSource::SetTime(float seconds) {
  // While stopped this may load the clip, since its length is needed for the clamp; without a clip
  // the length is 0 and so is the time. A voice is measured by the clip it is playing.
  const std::shared_ptr<AudioClip>& clip = _state == State::Stopped ? Clip() : _voiceClip ? _voiceClip : _clip;
  double length = clip ? clip->Length() : 0;
  double t = std::isnan(seconds) ? 0.0 : std::clamp<double>(seconds, 0.0, length);
  if (_state == State::Stopped) {
    _startAt = t;
    return;
  }
  if (_module) {
    _module->Seek(*this, t);
  } else {
    _position = t;
  }
}

float AudioSource::AudibleGain() const {
  // The module refreshes _gain when it applies the voice; the fallback below leaves distance out.
  if (_module) return _gain;
  float g = std::clamp(volume, 0.0f, 1.0f);
  if (output) g *= output->LinearGain();
  return g;
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  if (_state != State::Stopped) Stop();
}

void AudioSource::OnDestroy() {
  if (_state != State::Stopped) Stop();
}

}  // namespace engine
