// Clips read from WAV bytes of every encoding the reader accepts; anything else is refused with a
// reason, and a clip that is missing from the sounds folder is a warning and no clip.

#include "engine/sound/audio_clip.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/log.h"
#include "sound_fixture.h"

namespace {

// Appends the lowest `bytes` bytes of v, least significant first, as WAV files store numbers.
// 22050 is 0x5622, so with 4 bytes it becomes 22 56 00 00. At most 4 bytes make sense, since v has
// 32 bits.
void Put(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

/// A WAV file: a format chunk (optionally the extensible kind), then the sample bytes.
std::string Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data,
                bool extensible = false) {
  std::string fmt;
  // The extensible kind puts a fixed tag here and carries the real format further down, in its
  // extension.
  Put(fmt, extensible ? 0xFFFE : format, 2);
  Put(fmt, channels, 2);
  Put(fmt, rate, 4);
  // Bytes per second, then bytes per sample frame: 16-bit mono at 22050 Hz gives 44100 and 2.
  Put(fmt, rate * channels * bits / 8, 4);
  Put(fmt, channels * bits / 8, 2);
  Put(fmt, bits, 2);
  if (extensible) {
    // The size of the extension that follows: 2 + 4 + 2 + 14 bytes make 22.
    Put(fmt, 22, 2);
    Put(fmt, bits, 2);
    Put(fmt, 0, 4);
    Put(fmt, format, 2);
    // The length is given because the bytes contain zeros, and a plain literal would end at the
    // first one.
    fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  std::string body = "WAVE";
  body += "fmt ";
  Put(body, static_cast<uint32_t>(fmt.size()), 4);
  body += fmt;
  body += "LIST";  // a chunk the reader must step over
  // The size says 3, but 4 bytes follow, because chunks are padded to an even length. A reader
  // that skips only 3 lands on the padding and misses the data chunk.
  Put(body, 3, 4);
  body += std::string("abc\0", 4);
  body += "data";
  Put(body, static_cast<uint32_t>(data.size()), 4);
  body += data;
  std::string file = "RIFF";
  // Counts everything after this field, including the "WAVE" tag.
  Put(file, static_cast<uint32_t>(body.size()), 4);
  return file + body;
}

// Goes through uint16_t so that negative samples keep their two's complement bits: -1000 becomes
// 0xFC18, stored as 18 FC.
std::string Pcm16(std::initializer_list<int16_t> samples) {
  std::string s;
  for (int16_t v : samples) Put(s, static_cast<uint16_t>(v), 2);
  return s;
}

TEST(AudioClipTest, ReadsEveryAcceptedEncodingToSixteenBits) {
  // Floats are expected scaled by 32767 and rounded: 0.5 gives 16383.5 and so 16384, while -1
  // gives -32767, not -32768. Copying their raw bytes relies on a little-endian host.
  float half = 0.5f, minusOne = -1.0f;
  std::string floats(8, '\0');
  std::memcpy(floats.data(), &half, 4);
  std::memcpy(floats.data() + 4, &minusOne, 4);
  // 8-bit samples are unsigned around 128, so 0x80 is silence and 0xFF becomes 127 * 256. 24-bit
  // samples keep their upper two bytes: 00 34 12 reads as 0x1234, and 00 00 80 as -32768.
  struct Case {
    const char* what;
    std::string bytes;
    int channels;
    std::vector<int16_t> samples;
  } cases[] = {
      {"16-bit mono", Wav(1, 1, 22050, 16, Pcm16({0, 1000, -1000, 32767})), 1, {0, 1000, -1000, 32767}},
      {"16-bit stereo", Wav(1, 2, 22050, 16, Pcm16({1, 2, 3, 4})), 2, {1, 2, 3, 4}},
      {"8-bit", Wav(1, 1, 22050, 8, std::string("\x80\xFF\x00", 3)), 1, {0, 127 * 256, -128 * 256}},
      {"24-bit", Wav(1, 1, 22050, 24, std::string("\x00\x34\x12\x00\x00\x80", 6)), 1, {0x1234, -32768}},
      {"32-bit float", Wav(3, 1, 22050, 32, floats), 1, {16384, -32767}},
      {"extensible 16-bit", Wav(1, 1, 22050, 16, Pcm16({5, -5}), true), 1, {5, -5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto clip = engine::AudioClip::FromWav("tone", c.bytes, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_EQ(clip->Samples(), c.samples);
    // Length counts sample frames, not samples: the four stereo samples are two frames.
    EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(c.samples.size() / c.channels) / 22050);
  }
}

TEST(AudioClipTest, RefusesWhatIsNotAClipAndSaysWhy) {
  std::string good = Wav(1, 1, 22050, 16, Pcm16({1, 2}));
  // Ends just before the "data" tag, so the chunks ahead of it stay whole.
  std::string noData = good.substr(0, good.find("data"));
  // Thirty bytes are the 12-byte file header, the 8-byte chunk header and only 10 of the 16 format
  // bytes.
  std::string shortFormat = good.substr(0, 30);
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "not a RIFF WAVE"},
      {"text", "hello, this is not a sound file", "not a RIFF WAVE"},
      {"no data chunk", noData, "no data chunk"},
      {"format chunk cut short", shortFormat, "format chunk is cut short"},
      {"three channels", Wav(1, 3, 22050, 16, Pcm16({1, 2, 3})), "3 channels"},
      {"12-bit", Wav(1, 1, 22050, 12, Pcm16({1})), "not PCM"},
      {"a-law", Wav(6, 1, 22050, 8, "ab"), "not PCM"},
      {"absurd rate", Wav(1, 1, 7, 16, Pcm16({1})), "sample rate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(engine::AudioClip::FromWav("bad", c.bytes, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // A size field that promises more than the file holds yields what is there, never a read past it.
  std::string cut = good.substr(0, good.size() - 2);
  std::string error;
  auto clip = engine::AudioClip::FromWav("cut", cut, error);
  ASSERT_TRUE(clip) << error;
  // The data chunk promises 4 bytes but only 2 remain, which is one mono 16-bit sample.
  EXPECT_EQ(clip->SampleFrames(), 1);
}

TEST(AudioClipTest, AMissingOrBadlyNamedClipIsAWarningAndNoClip) {
  vantor::test::TempDir dir;
  // Starts with the right tag but has other text where "WAVE" belongs, so the file is found and
  // then refused for its content.
  dir.Write("broken.wav", "RIFF....not really");
  struct Case {
    const char* name;
    const char* warning;
  } cases[] = {
      {"no_such_sound", "content/sounds/no_such_sound.yaml"},
      {"broken", "cannot be read: not a RIFF WAVE"},
      {"../etc/passwd", "is not a clip name"},
      {"a/b", "is not a clip name"},
      {"", "is not a clip name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture capture;
    EXPECT_FALSE(engine::SoundModule::LoadClipFrom(dir.Path(), c.name));
    // Asserted rather than expected, because the failure message below reads the first warning.
    ASSERT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, c.warning)) << capture.Texts(engine::LogLevel::Warning)[0];
  }
}

TEST(AudioClipTest, TheModuleHandsOutOneClipWhileItIsHeld) {
  vantor::test::SoundWorld w(engine::SoundModule::Output::Silent);
  auto first = w.sound->LoadClip("coin");
  ASSERT_TRUE(first) << "the build writes sounds/coin.wav beside the tests";
  // Compares pointers: the second load must return the very same clip, not an equal one.
  EXPECT_EQ(w.sound->LoadClip("coin"), first);
  // Watches the clip without holding it, so once `first` is reset only a reference kept by the
  // module could prevent expiry.
  std::weak_ptr<engine::AudioClip> old = first;
  first.reset();
  EXPECT_TRUE(old.expired()) << "the module keeps no clip alive by itself";
  // An expired entry must not block a fresh load.
  EXPECT_TRUE(w.sound->LoadClip("coin"));
}

}  // namespace
