/*
 * Turns the bytes of a WAV file into the interleaved 16-bit samples that a clip holds. FromWav
 * checks the header, walks the chunks until it meets the sample data, validates the format it
 * found on the way and converts sample by sample. Load leaves finding the file to the sound
 * module, through the running instance when there is one.
 */
#include "engine/sound/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/scene/engine.h"
#include "engine/sound/sound_module.h"

namespace engine {

namespace {

// Builds the number byte by byte, so neither alignment nor the machine's byte order matters: 44 AC
// 00 00 in hex gives 44100. The top byte is cast first because shifting it as a signed int could
// reach the sign bit.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

int16_t FromFloat(float v) {
  // Tested first because the clamp lets NaN through, and rounding it to an integer has no defined
  // result.
  if (!(v == v)) return 0;  // NaN
  v = std::clamp(v, -1.0f, 1.0f);
  return static_cast<int16_t>(std::lrint(v * 32767.0f));
}

}  // namespace

// Channels and frequency are forced into range because frame counts and lengths divide by them.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples)
    : _name(std::move(name)),
      _channels(std::clamp(channels, 1, 2)),
      _frequency(std::max(frequency, 1)),
      _samples(std::move(samples)) {
  // Drops an incomplete last frame: five stereo samples become four.
  _samples.resize(_samples.size() - _samples.size() % static_cast<size_t>(_channels));
}

std::string AudioClip::DebugName() const { return "audio clip `" + _name + "`"; }

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes, std::string& error) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t size = bytes.size();
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
    error = "not a RIFF WAVE file";
    return nullptr;
  }
  uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
  uint32_t frequency = 0;
  bool haveFormat = false;
  const unsigned char* samples = nullptr;
  size_t sampleBytes = 0;
  size_t at = 12;
  // Each turn needs a whole 8-byte chunk header, which also keeps `available` from wrapping below
  // zero.
  while (at + 8 <= size) {
    const unsigned char* chunk = data + at;
    // Held in 64 bits so that adding a size near 4 GB to the offset cannot overflow.
    uint64_t chunkSize = U32(chunk + 4);
    const unsigned char* body = chunk + 8;
    size_t available = size - at - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (chunkSize < 16 || chunkSize > available) {
        error = "its format chunk is cut short";
        return nullptr;
      }
      format = U16(body);
      channels = U16(body + 2);
      frequency = U32(body + 4);
      blockAlign = U16(body + 12);
      bits = U16(body + 14);
      if (format == kFormatExtensible) {
        if (chunkSize < 40) {
          error = "its extensible format chunk is cut short";
          return nullptr;
        }
        format = U16(body + 24);  // the first two bytes of the sub-format GUID
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) {
        error = "its data comes before its format chunk";
        return nullptr;
      }
      // A writer that streamed may leave the size open; take what is there.
      sampleBytes = static_cast<size_t>(std::min<uint64_t>(chunkSize, available));
      samples = body;
      break;
    }
    // Chunks are padded to an even length: a body of 5 bytes takes 8 + 5 + 1 = 14. A chunk that
    // runs past the end stops the walk, and the checks below name what was not found.
    uint64_t next = at + 8 + chunkSize + (chunkSize & 1);
    if (next > size) break;
    at = static_cast<size_t>(next);
  }
  if (!haveFormat) {
    error = "it has no format chunk";
    return nullptr;
  }
  if (!samples) {
    error = "it has no data chunk";
    return nullptr;
  }
  if (channels < 1 || channels > 2) {
    error = "it has " + std::to_string(channels) + " channels; clips are mono or stereo";
    return nullptr;
  }
  if (frequency < 1000 || frequency > 384000) {
    error = "its sample rate " + std::to_string(frequency) + " Hz is out of range";
    return nullptr;
  }
  const bool isFloat = format == kFormatFloat;
  if (!(format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !(isFloat && bits == 32)) {
    error = "its encoding (format " + std::to_string(format) + ", " + std::to_string(bits) +
            " bits) is not PCM of 8, 16, 24 or 32 bits or 32-bit float";
    return nullptr;
  }
  const size_t bytesPerSample = bits / 8u;
  // Samples must be tightly packed, as the loop below steps by bytesPerSample: 16-bit stereo needs
  // a block of 4 bytes.
  if (blockAlign != bytesPerSample * channels) {
    error = "its block size " + std::to_string(blockAlign) + " does not match " + std::to_string(channels) +
            " channels of " + std::to_string(bits) + " bits";
    return nullptr;
  }
  // Whole frames only: 10 bytes of 16-bit stereo hold 5 samples, of which 4 are kept.
  const size_t count = sampleBytes / bytesPerSample / channels * channels;
  std::vector<int16_t> out(count);
  for (size_t i = 0; i < count; ++i) {
    const unsigned char* p = samples + i * bytesPerSample;
    if (isFloat) {
      uint32_t u = U32(p);
      float f;
      std::memcpy(&f, &u, 4);
      out[i] = FromFloat(f);
    } else if (bits == 8) {
      // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768, 128 becomes 0 and
      // 255 becomes 32512.
      out[i] = static_cast<int16_t>((static_cast<int>(p[0]) - 128) * 256);
    } else {
      // Signed little-endian: keep the top 16 bits.
      out[i] = static_cast<int16_t>(U16(p + bytesPerSample - 2));
    }
  }
  return std::make_shared<AudioClip>(std::move(name), channels, static_cast<int>(frequency), std::move(out));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
  if (Engine* engine = Engine::CurrentOrNull())
    if (SoundModule* sound = engine->Module<SoundModule>()) return sound->LoadClip(name);
  return SoundModule::LoadClipFrom(SoundModule::DefaultSoundsFolder(), name);
}

}  // namespace engine
