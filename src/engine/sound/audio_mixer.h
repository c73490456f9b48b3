#pragma once
// The mixer: a tree of groups that every audio source outputs into (Master above Sound and Music),
// each with a volume in decibels, and named parameters that it exposes so that code can turn a
// group up or down. A source is as loud as its own volume times the linear gain of its group and of
// every group above it. Parameters are written and read in decibels; -80 dB is silence. The values
// set at run time last for the run and start again from the content's on the next one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/content/data_asset.h"

namespace engine {

/// One group of the mixer tree, a data asset of its own so that sources and settings can name it.
class AudioMixerGroup final : public DataAsset {
 public:
  static void Describe(Fields<AudioMixerGroup>& f) {
    f.Edit("parent", &AudioMixerGroup::parent).Edit("volume", &AudioMixerGroup::volume);
  }

  /// The group this one mixes into; none for the master group.
  Ref<AudioMixerGroup> parent;
  /// Decibels, as authored.
  float volume = 0;

  /// Decibels now: the authored volume, or what an exposed parameter set.
  float VolumeDecibels() const { return _override ? *_override : volume; }
  /// Linear gain of this group and every group above it (0 when any is at -80 dB).
  float LinearGain() const;

 private:
  friend class AudioMixer;
  std::optional<float> _override;
};

class AudioMixer final : public DataAsset {
 public:
  /// A name under which code reads and writes the volume of one group.
  struct ExposedParameter {
    static void Describe(Fields<ExposedParameter>& f) {
      f.Edit("name", &ExposedParameter::name).Edit("group", &ExposedParameter::group);
    }
    std::string name;
    Ref<AudioMixerGroup> group;
  };

  static void Describe(Fields<AudioMixer>& f) {
    f.Edit("groups", &AudioMixer::groups).Edit("exposed", &AudioMixer::exposed);
  }

  std::vector<Ref<AudioMixerGroup>> groups;
  std::vector<ExposedParameter> exposed;

  static constexpr float kSilenceDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;

  /// Sets the exposed parameter to `decibels`, clamped to -80..20. False, with a warning that lists
  /// the exposed names, when the mixer exposes no such parameter or the value is not a number.
  bool SetFloat(std::string_view name, float decibels);
  /// The parameter's value in decibels; false (and `decibels` untouched) when it is not exposed.
  bool GetFloat(std::string_view name, float& decibels) const;
  /// Returns the parameter to the group's authored volume; false when it is not exposed.
  bool ClearFloat(std::string_view name);

  /// A group of this mixer by its asset name.
  Ref<AudioMixerGroup> FindGroup(std::string_view name) const;

  /// 20 * log10(linear), and -80 dB for 0.0001 or less (silence).
  static float LinearToDecibels(float linear);
  /// 10^(dB / 20), and 0 for -80 dB or less.
  static float DecibelsToLinear(float decibels);

  void OnLoaded() override;

 private:
  const ExposedParameter* Find(std::string_view name) const;
};

}  // namespace engine
