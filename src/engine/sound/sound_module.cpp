/*
 * Plays audio sources as voices through OpenAL, on a real device, on a loopback device that
 * renders into memory, or silently by the clock alone. Start puts a source into _voices and lends
 * it a pooled device source if one is to be had; Release undoes both. BeginFrame moves playback on
 * and releases voices that ended, and EndOfFrame sends gains, pitches and directions to the device
 * and frees buffers whose clips are gone. Distance and blending are computed here, so OpenAL
 * receives only a final gain and a direction.
 */
#include "engine/sound/sound_module.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/content/content_locator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_mixer.h"
#include "engine/sound/audio_source.h"

namespace engine {

void RegisterSoundTypes() {
  // Later calls do nothing, so callers need not know whether the types are registered yet.
  static bool done = false;
  if (done) return;
  done = true;
  Enums::Register<AudioRolloffMode>({{"Logarithmic", AudioRolloffMode::Logarithmic}, {"Linear", AudioRolloffMode::Linear}});
  Types::Register<AudioMixerGroup>();
  Types::Register<AudioMixer>();
  Types::Register<AudioSource>();
  Types::Register<AudioListener>();
}

namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;
/// The most a source's gain may reach after the mixer's groups (+20 dB).
constexpr float kMaxSourceGain = 10.0f;
// Sample frames per render call; it bounds the mix buffer at 8192 floats, as a stereo frame takes
// two.
constexpr int kRenderChunk = 4096;

// NaN is handled first because std::clamp would pass it through: its comparisons with the limits
// are both false.
float ClampPitch(float pitch) { return std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch); }

// With dots and slashes refused, a name cannot lead out of the sounds folder once it is joined to
// a path.
bool ValidClipName(std::string_view name) {
  if (name.empty() || name.size() > 128) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

}  // namespace

// Where the listener stands and faces. The defaults, the origin with no rotation, serve when there
// is no active listener.
struct SoundModule::Placement {
  Vector3 position{0, 0, 0};
  Quaternion rotation = IdentityRotation();
};

/// The OpenAL side: device, context, the pool of device sources and one buffer per clip in use.
struct SoundModule::Device {
  struct Buffer {
    // Held weakly, so that the buffer does not keep its clip alive; EndOfFrame deletes the buffer
    // once the clip has expired.
    std::weak_ptr<AudioClip> clip;
    ALuint id = 0;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  int frequency = 0;
  // Set for a loopback device only; Render calls it to pull the mix.
  LPALCRENDERSAMPLESSOFT render = nullptr;
  LPALCDEVICEPAUSESOFT pauseDevice = nullptr;
  LPALCDEVICERESUMESOFT resumeDevice = nullptr;
  // This and processUpdates stay null when the extension is absent, and ApplyAll then sends its
  // changes one by one.
  LPALDEFERUPDATESSOFT deferUpdates = nullptr;
  LPALPROCESSUPDATESSOFT processUpdates = nullptr;
  int sourceLimit = 0;
  // Counts the sources generated, lent out or free; it does not fall when one returns to the pool.
  int sourcesMade = 0;
  std::vector<ALuint> freeSources;
  std::unordered_map<uint64_t, Buffer> buffers;
  std::vector<float> mix;

  ~Device() {
    if (context) {
      alcMakeContextCurrent(context);
      // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still
      // holds. Only pooled sources are deleted here, so the module hands back those of its voices
      // before it drops the device.
      if (!freeSources.empty()) alDeleteSources(static_cast<ALsizei>(freeSources.size()), freeSources.data());
      for (auto& [_, b] : buffers) alDeleteBuffers(1, &b.id);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  /// Finishes a context over an opened device; false (with `why`) when it cannot be made current.
  bool MakeContext(std::vector<ALCint> attributes, std::string& why) {
    // The attributes are key and value pairs ended by a single 0, so callers pass their list
    // without the terminator. On failure the destructor cleans up whatever was made.
    attributes.push_back(ALC_MONO_SOURCES);
    attributes.push_back(255);
    attributes.push_back(0);
    context = alcCreateContext(device, attributes.data());
    if (!context || !alcMakeContextCurrent(context)) {
      why = "its context could not be made";
      return false;
    }
    alDistanceModel(AL_NONE);  // distance is ours: the sources' roll-off and spatial blend
    ALCint mono = 0;
    alcGetIntegerv(device, ALC_MONO_SOURCES, 1, &mono);
    // The number asked for is only a hint; the count the device reports is the one that
    // AcquireDeviceSource obeys.
    sourceLimit = std::max(0, static_cast<int>(mono));
    if (alIsExtensionPresent("AL_SOFT_deferred_updates")) {
      deferUpdates = reinterpret_cast<LPALDEFERUPDATESSOFT>(alGetProcAddress("alDeferUpdatesSOFT"));
      processUpdates = reinterpret_cast<LPALPROCESSUPDATESSOFT>(alGetProcAddress("alProcessUpdatesSOFT"));
    }
    if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) {
      pauseDevice = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, "alcDevicePauseSOFT"));
      resumeDevice = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device, "alcDeviceResumeSOFT"));
    }
    return true;
  }

  static std::unique_ptr<Device> OpenDefault(std::string& why) {
    auto d = std::make_unique<Device>();
    d->device = alcOpenDevice(nullptr);
    if (!d->device) {
      why = "no default sound device opened";
      return nullptr;
    }
    std::vector<ALCint> attributes;
    // A limiter on the device's output keeps a burst of loud voices from clipping.
    if (alcIsExtensionPresent(d->device, "ALC_SOFT_output_limiter")) {
      attributes.push_back(ALC_OUTPUT_LIMITER_SOFT);
      attributes.push_back(ALC_TRUE);
    }
    if (!d->MakeContext(attributes, why)) return nullptr;
    ALCint frequency = 0;
    alcGetIntegerv(d->device, ALC_FREQUENCY, 1, &frequency);
    d->frequency = frequency;
    return d;
  }

  static std::unique_ptr<Device> OpenLoopback(int frequency, std::string& why) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
      why = "OpenAL has no loopback device";
      return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported =
        reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !render) {
      why = "OpenAL's loopback functions are missing";
      return nullptr;
    }
    auto d = std::make_unique<Device>();
    d->loopback = true;
    d->render = render;
    // Kept within 8000 to 192000 Hz; an option of 0, for example, becomes 8000.
    d->frequency = std::clamp(frequency, 8000, 192000);
    d->device = open(nullptr);
    if (!d->device) {
      why = "the loopback device did not open";
      return nullptr;
    }
    if (!supported(d->device, d->frequency, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
      why = "the loopback device cannot mix stereo floats at " + std::to_string(d->frequency) + " Hz";
      return nullptr;
    }
    // No limiter here: the mix's true level is what the tests and playtests measure.
    std::vector<ALCint> attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY, d->frequency};
    // HRTF filtering would colour the mix and change its level, so it is turned off explicitly
    // instead of being left to the library's configuration.
    if (alcIsExtensionPresent(d->device, "ALC_SOFT_HRTF")) {
      attributes.push_back(ALC_HRTF_SOFT);
      attributes.push_back(ALC_FALSE);
    }
    if (alcIsExtensionPresent(d->device, "ALC_SOFT_output_limiter")) {
      attributes.push_back(ALC_OUTPUT_LIMITER_SOFT);
      attributes.push_back(ALC_FALSE);
    }
    if (!d->MakeContext(attributes, why)) return nullptr;
    return d;
  }
};

// ---- the module ----

SoundModule::SoundModule(Engine& engine, Options options) : _engine(engine), _options(std::move(options)) {
  _soundsFolder = _options.soundsFolder.empty() ? DefaultSoundsFolder() : _options.soundsFolder;
  Output want = _options.output;
  // Auto picks by host: loopback when headless, the default device otherwise. A choice that fails
  // to open falls back to silence, not to the other kind of device.
  if (want == Output::Auto) want = engine.GetHost().IsHeadless() ? Output::Loopback : Output::Device;
  std::string why;
  if (want == Output::Device) {
    _device = Device::OpenDefault(why);
  } else if (want == Output::Loopback) {
    _device = Device::OpenLoopback(_options.loopbackFrequency, why);
  } else {
    why = "silence was asked for";
  }
  if (_device) {
    _output = _device->loopback ? Output::Loopback : Output::Device;
  } else {
    _output = Output::Silent;
    Log::Info("Sound: " + why + "; the game plays silently");
  }
  // Picks up listeners that were enabled before this module existed.
  for (const Ref<AudioListener>& l : engine.FindAll<AudioListener>())
    if (l->IsActiveAndEnabled()) _listeners.push_back(l);
}

SoundModule::~SoundModule() {
  for (AudioSource* s : _voices) {
    // Sources may outlive the module, so each voice is detached and stopped here; its destructor
    // would otherwise call Release through a dangling _module. This must come before the device is
    // reset, because the AL calls need the context.
    if (s->_deviceSource && _device) {
      alSourceStop(s->_deviceSource);
      alSourcei(s->_deviceSource, AL_BUFFER, 0);
      _device->freeSources.push_back(s->_deviceSource);
    }
    s->_deviceSource = 0;
    s->_module = nullptr;
    s->_voiceClip.reset();
    s->_state = AudioSource::State::Stopped;
    s->_position = 0;
  }
  _voices.clear();
  _device.reset();
}

std::filesystem::path SoundModule::DefaultSoundsFolder() { return ExecutableFolder() / "sounds"; }

std::shared_ptr<AudioClip> SoundModule::LoadClipFrom(const std::filesystem::path& folder, std::string_view name) {
  if (!ValidClipName(name)) {
    Log::Warning("`" + std::string(name) + "` is not a clip name: a clip is named by its recipe in content/sounds, " +
                 "letters, digits, '_' and '-' only");
    return nullptr;
  }
  std::filesystem::path path = folder / (std::string(name) + ".wav");
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warning("No sound clip `" + std::string(name) + "`: " + path.string() +
                 " is missing (the build makes it from content/sounds/" + std::string(name) + ".yaml)");
    return nullptr;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string error;
  auto clip = AudioClip::FromWav(std::string(name), bytes.str(), error);
  if (!clip) Log::Warning("The sound clip " + path.string() + " cannot be read: " + error);
  return clip;
}

std::shared_ptr<AudioClip> SoundModule::LoadClip(std::string_view name) {
  auto it = _clips.find(name);
  // The cache holds clips weakly: sources playing the same name share one clip, and it is freed
  // when the last user drops it. A failed load is not remembered, so asking again tries the file
  // again.
  if (it != _clips.end())
    if (auto alive = it->second.lock()) return alive;
  auto clip = LoadClipFrom(_soundsFolder, name);
  if (clip) _clips[std::string(name)] = clip;
  return clip;
}

// Paused voices hold a place in _voices but do not count here; playing voices without a device
// source do.
int SoundModule::PlayingVoices() const {
  int n = 0;
  for (const AudioSource* s : _voices)
    if (s->_state == AudioSource::State::Playing) ++n;
  return n;
}

// ---- voices ----

uint32_t SoundModule::AcquireDeviceSource() {
  // Returning 0 means that no device source is to be had; the voice then runs by the clock in
  // Advance.
  if (!_device) return 0;
  if (!_device->freeSources.empty()) {
    ALuint id = _device->freeSources.back();
    _device->freeSources.pop_back();
    return id;
  }
  if (_device->sourcesMade >= _device->sourceLimit) return 0;
  // Clears any earlier error, so that the check below judges alGenSources alone.
  alGetError();
  ALuint id = 0;
  alGenSources(1, &id);
  if (alGetError() != AL_NO_ERROR || id == 0) {
    _device->sourceLimit = _device->sourcesMade;  // the device holds no more
    return 0;
  }
  ++_device->sourcesMade;
  // Positions are relative to the listener, so OpenAL's own listener is left alone and ComputeGain
  // supplies directions already in the listener's frame.
  alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
  // OpenAL's default maximum gain is 1, which would cut off any boost from the mixer groups.
  alSourcef(id, AL_MAX_GAIN, kMaxSourceGain);
  return id;
}

// Voices of the same clip share one buffer, found by the clip's instance id and filled on first
// use. Returns 0 when the device refuses the data.
uint32_t SoundModule::BufferFor(const std::shared_ptr<AudioClip>& clip) {
  auto it = _device->buffers.find(clip->InstanceId());
  if (it != _device->buffers.end() && !it->second.clip.expired()) return it->second.id;
  alGetError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  const auto& samples = clip->Samples();
  alBufferData(id, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->Frequency());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &id);
    Log::Warning("The sound device refused the clip `" + clip->Name() + "`; it plays unheard");
    return 0;
  }
  _device->buffers[clip->InstanceId()] = Device::Buffer{clip, id};
  return id;
}

void SoundModule::Start(AudioSource& source) {
  const std::shared_ptr<AudioClip>& clip = source.Clip();
  // The start time is used up here, so a later Play begins at 0 unless SetTime sets it again.
  double at = std::max(source._startAt, 0.0);
  source._startAt = -1;
  if (!clip || clip->SampleFrames() == 0) {
    if (source._module == this) Release(source, false);
    source._state = AudioSource::State::Stopped;
    source._position = 0;
    return;
  }
  // Playing a source that is already a voice restarts it in place: it keeps its entry in _voices
  // and its device source, and only gets a new serial.
  if (source._module != this) {
    _voices.push_back(&source);
    source._module = this;
    source.scheduledMask |= maskBit;
  }
  source._serial = ++_nextSerial;
  // Keeps the clip, and with it the buffer, alive while the voice lasts, even if the source's own
  // clip is changed.
  source._voiceClip = clip;
  source._state = AudioSource::State::Playing;
  source._position = std::min(at, static_cast<double>(clip->Length()));
  if (!_device) return;
  if (!source._deviceSource) source._deviceSource = AcquireDeviceSource();
  ALuint id = source._deviceSource;
  if (!id) return;  // every device source is busy: this voice plays on unheard
  // OpenAL accepts a new buffer only on a source that is not playing or paused, so a restarted
  // voice is stopped first.
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, 0);
  ALuint buffer = BufferFor(clip);
  if (!buffer) {
    _device->freeSources.push_back(id);
    source._deviceSource = 0;
    return;
  }
  alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer));
  // Comes before the play call, because a pooled source still carries the gain, pitch and
  // direction of its previous voice.
  Apply(source, CurrentListener());
  // An offset at or past the end is an error in OpenAL. A start at 1.0 s in a one-second clip of
  // 44100 Hz gives frame 44100, held at 44099.
  int64_t frame = std::clamp<int64_t>(static_cast<int64_t>(source._position * clip->Frequency()), 0, clip->SampleFrames() - 1);
  alSourcei(id, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
  alSourcePlay(id);
}

void SoundModule::Pause(AudioSource& source) {
  if (source._deviceSource) alSourcePause(source._deviceSource);
}

void SoundModule::Resume(AudioSource& source) {
  if (source._deviceSource) alSourcePlay(source._deviceSource);
}

// With `ended` the position stays at the clip's length, so Time shows that it played out;
// otherwise it returns to 0. This erases from _voices, so it must not be called while iterating
// over that list.
void SoundModule::Release(AudioSource& source, bool ended) {
  if (source._deviceSource && _device) {
    alSourceStop(source._deviceSource);
    // Detaching the buffer lets EndOfFrame delete it later, as OpenAL will not delete one in use.
    alSourcei(source._deviceSource, AL_BUFFER, 0);
    _device->freeSources.push_back(source._deviceSource);
  }
  source._deviceSource = 0;
  auto it = std::find(_voices.begin(), _voices.end(), &source);
  if (it != _voices.end()) _voices.erase(it);
  source._position = ended && source._voiceClip ? source._voiceClip->Length() : 0.0;
  source._state = AudioSource::State::Stopped;
  source._module = nullptr;
  source._voiceClip.reset();
  source._gain = 0;
}

double SoundModule::TimeOf(const AudioSource& source) const {
  const AudioClip* clip = source._voiceClip.get();
  if (!clip) return 0;
  // Without a device source the position is the one that Advance counts up.
  if (!source._deviceSource) return source._position;
  ALint state = 0, frame = 0;
  alGetSourcei(source._deviceSource, AL_SOURCE_STATE, &state);
  // A real device may finish a clip between two frames.
  if (state == AL_STOPPED) return clip->Length();
  alGetSourcei(source._deviceSource, AL_SAMPLE_OFFSET, &frame);
  // The offset counts sample frames: 22050 at 44100 Hz is 0.5 s, whatever the pitch.
  return static_cast<double>(frame) / clip->Frequency();
}

void SoundModule::Seek(AudioSource& source, double seconds) {
  const AudioClip* clip = source._voiceClip.get();
  if (!clip) return;
  // Recorded even when a device source plays, though TimeOf then asks the device.
  source._position = seconds;
  if (!source._deviceSource) return;
  int64_t frame = std::clamp<int64_t>(static_cast<int64_t>(seconds * clip->Frequency()), 0, clip->SampleFrames() - 1);
  alSourcei(source._deviceSource, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
}

// ---- listeners ----

void SoundModule::AddListener(AudioListener& listener) {
  // Removing it first avoids a duplicate and moves a listener that is added again to the end,
  // where CurrentListener looks first.
  RemoveListener(listener);
  _listeners.emplace_back(&listener);
}

void SoundModule::RemoveListener(AudioListener& listener) {
  std::erase_if(_listeners, [&](const Ref<AudioListener>& l) { return !l || l.Get() == &listener; });
}

SoundModule::Placement SoundModule::CurrentListener() const {
  // The listener added last wins, as long as it is active and enabled; when it is not, the one
  // before it takes over.
  for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
    AudioListener* l = it->Get();
    if (!l || !l->IsActiveAndEnabled()) continue;
    const Transform& t = l->GetTransform();
    return Placement{t.Position(), t.Rotation()};
  }
  return Placement{};
}

// ---- each frame ----

float SoundModule::ComputeGain(const AudioSource& source, const Placement& listener, float* direction) const {
  float gain = std::isnan(source.volume) ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f);
  if (source.output) gain *= source.output->LinearGain();
  // A zero direction puts the sound at the listener itself, so it plays without a side. It stays
  // so for flat sources and for the degenerate cases below.
  direction[0] = direction[1] = direction[2] = 0;
  float blend = std::isnan(source.spatialBlend) ? 0.0f : std::clamp(source.spatialBlend, 0.0f, 1.0f);
  if (blend <= 0) return gain;
  // Into the listener's frame: x right, y up, z forward.
  Vector3 relative = glm::inverse(listener.rotation) * (source.GetTransform().Position() - listener.position);
  float distance = glm::length(relative);
  // The flat share keeps full gain and the placed share fades. A blend of 0.5 with an attenuation
  // of 0.25 gives 0.5 + 0.125 = 0.625.
  gain *= (1 - blend) + blend * DistanceAttenuation(source.rolloffMode, source.minDistance, source.maxDistance, distance);
  if (distance > 1e-4f) {
    // Lean from straight ahead (flat) towards the source's direction by the blend.
    Vector3 lean = glm::mix(Vector3(0, 0, 1), relative / distance, blend);
    float length = glm::length(lean);
    // Half blended and straight behind, the two directions cancel to zero, and dividing by that
    // length would give NaN.
    if (length > 1e-4f) {
      lean /= length;
      // OpenAL's space is right-handed with forward along -z.
      direction[0] = lean.x;
      direction[1] = lean.y;
      direction[2] = -lean.z;
    }
  }
  return gain;
}

void SoundModule::Apply(AudioSource& source, const Placement& listener) {
  float direction[3];
  // Computed for unheard voices too, since AudibleGain reads _gain whether or not a device source
  // exists.
  source._gain = std::min(ComputeGain(source, listener, direction), kMaxSourceGain);
  ALuint id = source._deviceSource;
  if (!id) return;
  alSourcef(id, AL_GAIN, source._gain);
  alSourcef(id, AL_PITCH, ClampPitch(source.pitch));
  alSourcei(id, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
  alSource3f(id, AL_POSITION, direction[0], direction[1], direction[2]);
}

void SoundModule::ApplyAll() {
  if (_voices.empty()) return;
  // One batch: the device sees every voice's new state at once, and the updates cost less.
  const bool batch = _device && _device->deferUpdates && _device->processUpdates;
  if (batch) _device->deferUpdates();
  Placement listener = CurrentListener();
  for (AudioSource* s : _voices) Apply(*s, listener);
  const size_t cap = static_cast<size_t>(std::max(_options.maxAudibleVoices, 0));
  // A cheap test first: only when the voices exceed the cap are those that play on a device source
  // gathered and counted.
  if (_voices.size() > cap) {
    std::vector<AudioSource*> order;
    for (AudioSource* s : _voices)
      if (s->_deviceSource && s->_state == AudioSource::State::Playing) order.push_back(s);
    if (order.size() > cap) {
      std::sort(order.begin(), order.end(), [](const AudioSource* a, const AudioSource* b) {
        // The most important come first, then the louder, then the newer. With a cap of 2 and
        // priorities 10, 128 and 128, the first stays and the louder of the other two joins it.
        if (a->priority != b->priority) return a->priority < b->priority;
        if (a->_gain != b->_gain) return a->_gain > b->_gain;
        return a->_serial > b->_serial;
      });
      // Only the device's gain goes to 0: the voice keeps its place in the clip and its _gain, and
      // the next Apply makes it heard again if it then ranks within the cap.
      for (size_t i = cap; i < order.size(); ++i) alSourcef(order[i]->_deviceSource, AL_GAIN, 0);
    }
  }
  if (batch) _device->processUpdates();
}

// Needs a loopback device; BeginFrame calls it for no other output.
void SoundModule::Render(double seconds) {
  // The fraction of a frame is carried over so that the mix does not drift from the clock. At
  // 44100 Hz a step of 1/144 s is 306.25 frames: 306 are rendered and 0.25 waits for the next
  // call.
  _samplesDue += seconds * _device->frequency;
  auto frames = static_cast<int64_t>(_samplesDue);
  _samplesDue -= static_cast<double>(frames);
  if (_voices.empty()) return;  // nothing sounds: the mix would be silence
  while (frames > 0) {
    int n = static_cast<int>(std::min<int64_t>(frames, kRenderChunk));
    _device->mix.resize(static_cast<size_t>(n) * 2);
    _device->render(_device->device, _device->mix.data(), n);
    for (float v : _device->mix) _mixPeak = std::max(_mixPeak, std::fabs(v));
    frames -= n;
  }
}

void SoundModule::Advance(double seconds) {
  // Ended voices are gathered first and released after the loop, because Release erases from the
  // list being walked.
  std::vector<AudioSource*> ended;
  for (AudioSource* s : _voices) {
    if (s->_state != AudioSource::State::Playing) continue;
    if (s->_deviceSource) {
      ALint state = 0;
      alGetSourcei(s->_deviceSource, AL_SOURCE_STATE, &state);
      if (state == AL_STOPPED) ended.push_back(s);
      // The device moves these voices itself; only its verdict that one has stopped matters here.
      continue;
    }
    double length = s->_voiceClip ? s->_voiceClip->Length() : 0.0;
    // Voices without a device source follow the clock, scaled by pitch as on the device. A looping
    // clip of 2 s at 1.9 s, moved on by 0.2 s, wraps to 0.1 s.
    s->_position += seconds * ClampPitch(s->pitch);
    if (s->_position < length) continue;
    if (s->loop && length > 0) {
      s->_position = std::fmod(s->_position, length);
    } else {
      ended.push_back(s);
    }
  }
  for (AudioSource* s : ended) Release(*s, true);
}

void SoundModule::BeginFrame() {
  if (_paused) return;
  double seconds = _engine.GetTime().unscaledDeltaTime;
  // Rendering comes before Advance, so a clip that runs out in this step is released in the same
  // frame.
  if (_output == Output::Loopback && seconds > 0) Render(seconds);
  Advance(std::max(seconds, 0.0));
}

void SoundModule::EndOfFrame() {
  // Gains and directions are sent at the end of the frame; in loopback they are first heard in the
  // next frame's render.
  ApplyAll();
  if (!_device) return;
  for (auto it = _device->buffers.begin(); it != _device->buffers.end();) {
    // An expired clip has no voice left, since a voice holds its clip through _voiceClip, so no
    // device source of a voice still uses this buffer.
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.id);
      it = _device->buffers.erase(it);
    } else {
      ++it;
    }
  }
}

void SoundModule::ObjectDestroyed(Object& object) {
  // Drops the voice before the raw pointer in _voices can dangle.
  if (auto* source = dynamic_cast<AudioSource*>(&object); source && source->_module == this) Release(*source, false);
}

void SoundModule::ApplicationPause(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  if (!_device || _device->loopback) return;  // the loopback mix simply waits
  if (_device->pauseDevice && _device->resumeDevice) {
    if (paused) {
      _device->pauseDevice(_device->device);
    } else {
      _device->resumeDevice(_device->device);
    }
    return;
  }
  for (AudioSource* s : _voices) {
    // Without device-wide pausing, voices are paused one by one. Their _state stays Playing, which
    // is how the resume finds them; a voice paused by its source is skipped both times and remains
    // paused.
    if (!s->_deviceSource || s->_state != AudioSource::State::Playing) continue;
    if (paused) {
      alSourcePause(s->_deviceSource);
    } else {
      alSourcePlay(s->_deviceSource);
    }
  }
}

}  // namespace engine
