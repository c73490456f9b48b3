/*
 * Computes how loud a mixer group plays and lets game code change group volumes through exposed
 * parameter names. SetFloat puts an override on the parameter's group and ClearFloat takes it off
 * again, while OnLoaded reports content that is wired up wrongly.
 */
#include "engine/sound/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {

namespace {
// Deeper than any real mixer; a parent chain this long is a loop in the content.
constexpr int kMaxGroupDepth = 32;
}  // namespace

// Gains multiply up the parent chain, so 0.5 under 0.5 gives 0.25. The depth limit ends the walk
// when the parents form a loop.
float AudioMixerGroup::LinearGain() const {
  float gain = 1;
  int depth = 0;
  for (const AudioMixerGroup* g = this; g && depth < kMaxGroupDepth; g = g->parent.Get(), ++depth)
    gain *= AudioMixer::DecibelsToLinear(g->VolumeDecibels());
  return gain;
}

float AudioMixer::LinearToDecibels(float linear) {
  // Written as a negated test so that NaN is caught along with zero and negative values, which
  // have no finite logarithm.
  if (!(linear > 0.0001f)) return kSilenceDecibels;
  return std::max(kSilenceDecibels, 20.0f * std::log10(linear));
}

float AudioMixer::DecibelsToLinear(float decibels) {
  // Anything at or below the silence level becomes exactly 0, not merely a tiny gain.
  if (!(decibels > kSilenceDecibels)) return 0;
  return std::pow(10.0f, decibels / 20.0f);
}

const AudioMixer::ExposedParameter* AudioMixer::Find(std::string_view name) const {
  // Entries without a group are passed over, so callers may use `group` on any result unchecked.
  for (const ExposedParameter& p : exposed)
    if (p.name == name && p.group) return &p;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  const ExposedParameter* p = Find(name);
  if (!p) {
    std::string names;
    for (const ExposedParameter& e : exposed) names += (names.empty() ? "" : ", ") + e.name;
    Log::Warning("The mixer `" + Name() + "` exposes no parameter `" + std::string(name) + "`" +
                 (names.empty() ? "" : " (it exposes " + names + ")"));
    return false;
  }
  // Checked separately because the clamp below would let NaN through.
  if (std::isnan(decibels)) {
    Log::Warning("The mixer `" + Name() + "` was given no number for `" + std::string(name) + "`; it stays at " +
                 std::to_string(p->group->VolumeDecibels()) + " dB");
    return false;
  }
  p->group->_override = std::clamp(decibels, kSilenceDecibels, kMaxDecibels);
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  const ExposedParameter* p = Find(name);
  // On an unknown name the caller's value is left untouched.
  if (!p) return false;
  decibels = p->group->VolumeDecibels();
  return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  const ExposedParameter* p = Find(name);
  if (!p) return false;
  p->group->_override.reset();
  return true;
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  for (const Ref<AudioMixerGroup>& g : groups)
    if (g && g->Name() == name) return g;
  return {};
}

void AudioMixer::OnLoaded() {
  for (const ExposedParameter& p : exposed)
    if (!p.group) Log::Error("The mixer `" + Name() + "` exposes `" + p.name + "` without naming its `group`");
  for (const Ref<AudioMixerGroup>& g : groups) {
    if (!g) continue;
    int depth = 0;
    for (const AudioMixerGroup* a = g.Get(); a; a = a->parent.Get()) {
      // A chain of 32 groups passes; the 33rd step is reported, and the break is what ends a loop.
      if (++depth > kMaxGroupDepth) {
        Log::Error("The mixer group `" + g->Name() + "` of `" + Name() + "` is its own ancestor: give the tree one root");
        break;
      }
    }
  }
}

}  // namespace engine
