// The sounds that the build synthesises from content/sounds: each one the game plays is there at
// its length, loops meet themselves at the seam, nothing clips on its own or in the busiest fight,
// music sits under the effects, and every source in content names a clip that exists.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "sound_fixture.h"

namespace {

using engine::AudioClip;
using engine::SoundModule;

struct Expected {
  const char* name;
  bool loop;
  double seconds;
};

const Expected kSounds[] = {
    {"engine_drone", true, 2.0},       {"gun_light", true, 0.5},         {"gun_heavy", true, 0.5},
    {"gun_rapid", true, 0.5},          {"missile_launch", false, 1.5},   {"hit", false, 0.2},
    {"shield_ping", false, 0.9},       {"explosion_small", false, 1.3},  {"explosion_medium", false, 1.9},
    {"explosion_big", false, 3.0},     {"plane_falling", false, 3.0},    {"water_splash", false, 1.4},
    {"coin", false, 0.45},             {"pickup", false, 0.6},           {"button_click", false, 0.06},
    {"music_menu", true, 32 * 60 / 96.0}, {"music_battle", true, 32 * 60 / 140.0},
};

std::shared_ptr<AudioClip> Shipped(const std::string& name) {
  return SoundModule::LoadClipFrom(SoundModule::DefaultSoundsFolder(), name);
}

double Db(double linear) { return linear > 0 ? 20 * std::log10(linear) : -120; }

double Rms(const std::vector<int16_t>& s, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(count)) / 32767.0;
}

/// Why a loop's end does not run on into its start, or empty when it does. Nothing may happen at
/// the seam that does not happen inside the loop: the step across it must be no bigger than 99 in
/// 100 of the steps within, and the change of level from the 10 ms before it to the 10 ms after it
/// no bigger than the largest such change anywhere inside (where a rhythm's beats start).
std::string SeamFault(const std::vector<int16_t>& s, int rate) {
  const size_t n = s.size();
  std::vector<int> steps;
  for (size_t i = 1; i < n; ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  std::sort(steps.begin(), steps.end());
  const int typical = std::max(steps[steps.size() * 99 / 100], 33);  // 33: a thousandth of full scale
  const int seam = std::abs(s.front() - s.back());
  if (seam > typical) return "the seam steps " + std::to_string(seam) + " where 99% of steps are within " + std::to_string(typical);

  std::vector<double> energy(n + 1, 0);  // energy[i]: sum of squares of the first i samples
  for (size_t i = 0; i < n; ++i) energy[i + 1] = energy[i] + static_cast<double>(s[i]) * s[i];
  const size_t w = static_cast<size_t>(rate / 100);
  auto level = [&](size_t from) { return std::max(std::sqrt((energy[from + w] - energy[from]) / w) / 32767.0, 1e-4); };
  auto change = [](double a, double b) { return std::max(a, b) / std::min(a, b); };
  double inside = 1;
  for (size_t i = w; i + w <= n; ++i) inside = std::max(inside, change(level(i - w), level(i)));
  const double atSeam = change(level(n - w), level(0));
  if (atSeam > 2 * inside)
    return "the level changes " + std::to_string(Db(atSeam)) + " dB at the seam, at most " + std::to_string(Db(inside)) +
           " dB inside";
  return {};
}

TEST(GeneratedSoundsTest, EverySoundTheGamePlaysIsThereAtItsLength) {
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.name);
    auto clip = Shipped(e.name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 44100);
    EXPECT_NEAR(clip->Length(), e.seconds, 1.0 / 44100);
  }
  // And every recipe in content has its clip.
  for (const auto& entry : std::filesystem::directory_iterator(vantor::test::ShippedContent() / "sounds")) {
    if (entry.path().extension() != ".yaml") continue;
    EXPECT_TRUE(Shipped(entry.path().stem().string())) << entry.path();
  }
}

TEST(GeneratedSoundsTest, LoopsMeetThemselvesAtTheSeam) {
  // The check itself: whole periods pass; a loop cut off part-way through a period fails.
  auto whole = vantor::test::Tone("whole", 1.0f, 441);
  auto partial = vantor::test::Tone("partial", 1.0f, 440.25f);
  std::vector<int16_t> cosine(partial->Samples().size());
  for (size_t i = 0; i < cosine.size(); ++i) cosine[i] = static_cast<int16_t>(16000 * std::cos(2 * M_PI * 440.25 * i / 44100));
  EXPECT_EQ(SeamFault(whole->Samples(), 44100), "");
  EXPECT_NE(SeamFault(cosine, 44100), "");
  auto drone = Shipped("engine_drone");
  ASSERT_TRUE(drone);
  std::vector<int16_t> cut(drone->Samples().begin(), drone->Samples().end() - 331);
  EXPECT_NE(SeamFault(cut, 44100), "") << "a drone cut short clicks at its seam";
  std::vector<int16_t> faded = drone->Samples();
  for (size_t i = 0; i < 2205; ++i) {
    int16_t& v = faded[faded.size() - 1 - i];
    v = static_cast<int16_t>(v * (static_cast<double>(i) / 2205));
  }
  EXPECT_NE(SeamFault(faded, 44100), "") << "a drone that fades out at its end dips at its seam";

  for (const Expected& e : kSounds) {
    if (!e.loop) continue;
    SCOPED_TRACE(e.name);
    auto clip = Shipped(e.name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(SeamFault(clip->Samples(), clip->Frequency()), "");
  }
}

TEST(GeneratedSoundsTest, NothingClipsAndMusicSitsUnderTheEffects) {
  std::vector<double> effectRms;
  double loudestEffect = 0;
  std::vector<std::pair<std::string, std::pair<double, double>>> music;
  for (const Expected& e : kSounds) {
    auto clip = Shipped(e.name);
    ASSERT_TRUE(clip) << e.name;
    const auto& s = clip->Samples();
    double peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(v) / 32767.0);
    double rms = Rms(s, 0, s.size());
    EXPECT_LE(Db(peak), -3.0) << e.name << " leaves no headroom";
    EXPECT_GT(Db(peak), -30.0) << e.name << " is nearly silent";
    if (std::string(e.name).rfind("music_", 0) == 0) {
      music.push_back({e.name, {peak, rms}});
    } else {
      effectRms.push_back(rms);
      loudestEffect = std::max(loudestEffect, peak);
    }
  }
  std::sort(effectRms.begin(), effectRms.end());
  const double medianEffect = effectRms[effectRms.size() / 2];
  ASSERT_EQ(music.size(), 2u);
  for (auto& [name, level] : music) {
    SCOPED_TRACE(name);
    EXPECT_LE(Db(level.first), Db(loudestEffect) - 6);
    EXPECT_LE(Db(level.second), Db(medianEffect) - 3);
  }
}

TEST(GeneratedSoundsTest, TheBusiestFightDoesNotClip) {
  vantor::test::SoundWorld w(SoundModule::Output::Loopback, vantor::test::ShippedContent());
  engine::Content& content = w.world.Engine().GetContent();
  ASSERT_TRUE(content.Ok());
  auto mixer = content.AssetsOf<engine::AudioMixer>();
  ASSERT_EQ(mixer.size(), 1u);
  // The sound manager's defaults: sound at full volume, music at 0.85.
  mixer[0]->SetFloat("SoundVolume", 0);
  mixer[0]->SetFloat("MusicVolume", engine::AudioMixer::LinearToDecibels(0.85f));
  auto sound = mixer[0]->FindGroup("Sound"), musicGroup = mixer[0]->FindGroup("Music");

  int made = 0;
  auto play = [&](const char* name, float volume, bool loop, float startAt, engine::Ref<engine::AudioMixerGroup> group) {
    engine::AudioSource& s = w.Source(Shipped(name), name + std::to_string(made++));
    s.output = group;
    s.volume = volume;
    s.loop = loop;
    s.SetTime(startAt);
    s.Play();
  };
  play("music_battle", 1, true, 0, musicGroup);
  for (int i = 0; i < 6; ++i) play("engine_drone", 0.7f, true, 0.29f * i, sound);
  play("gun_heavy", 1, true, 0, sound);
  play("gun_rapid", 1, true, 0.1f, sound);
  // Every kill and hit of a frantic few seconds, all flat, so that none is softened by distance.
  struct Burst {
    int frame;
    const char* name;
  } bursts[] = {{0, "explosion_big"},   {3, "explosion_big"},   {5, "explosion_medium"}, {9, "explosion_small"},
                {0, "missile_launch"},  {2, "hit"},             {4, "hit"},              {6, "hit"},
                {8, "hit"},             {10, "shield_ping"},    {12, "hit"},             {14, "plane_falling"},
                {20, "water_splash"},   {24, "explosion_small"}, {30, "coin"},           {33, "pickup"},
                {40, "explosion_medium"}, {42, "hit"},          {44, "shield_ping"},     {46, "hit"}};
  w.sound->ResetMixPeak();
  int most = 0;
  for (int frame = 0; frame < 240; ++frame) {
    for (const Burst& b : bursts)
      if (b.frame == frame) play(b.name, 1, false, 0, sound);
    w.world.Step();
    most = std::max(most, w.sound->PlayingVoices());
  }
  EXPECT_GE(most, 20);
  EXPECT_LT(w.sound->MixPeak(), 0.89f) << "the mix clips, or comes within 1 dB of it";
  RecordProperty("peakDbfs", std::to_string(Db(w.sound->MixPeak())));
}

TEST(GeneratedSoundsTest, EverySourceInContentNamesAClipAndAMixerGroup) {
  vantor::test::TestWorld world(vantor::test::ShippedContent());
  engine::Content& content = world.Engine().GetContent();
  ASSERT_TRUE(content.Ok());
  int sources = 0;
  std::function<void(const engine::SceneObject&, const std::string&)> visit = [&](const engine::SceneObject& o,
                                                                                  const std::string& where) {
    for (const auto& c : o.RawComponents()) {
      auto* s = dynamic_cast<const engine::AudioSource*>(c.get());
      if (!s) continue;
      ++sources;
      SCOPED_TRACE(where + ": " + o.Name());
      engine::LogCapture capture;
      EXPECT_TRUE(Shipped(s->clipName)) << "clip `" << s->clipName << "`";
      EXPECT_TRUE(s->output) << "a source in content plays into a mixer group";
    }
    for (const auto& child : o.RawChildren()) visit(*child, where);
  };
  namespace fs = std::filesystem;
  const fs::path root = vantor::test::ShippedContent();
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (it->path().extension() != ".yaml") continue;
    std::string address = fs::relative(it->path(), root).replace_extension().generic_string();
    if (const engine::SceneObject* t = content.FindTemplate(address)) visit(*t, address);
  }
  for (const std::string& name : content.SceneNames())
    for (const auto& root : content.FindScene(name)->roots) visit(*root, "scene " + name);
  EXPECT_GE(sources, 1) << "the engine drone's template holds one";
}

}  // namespace
