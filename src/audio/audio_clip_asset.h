#pragma once
// One of the game's generated sounds made addressable: the asset stands in content for the clip
// that the build synthesises from content/sounds/<name>.yaml, and is named after it. Libraries
// point at these assets by address, so that a clip loads through the counted asset loader and its
// samples are read from the sounds folder only when the load completes.

#include <memory>

#include "engine/content/data_asset.h"

namespace engine {
class AudioClip;
}

namespace Lumo::Audio {

class AudioClipAsset final : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<AudioClipAsset>& f) {}

  /// The generated clip named like this asset; null (with the engine's warning) when its WAV file
  /// is missing or unreadable.
  std::shared_ptr<engine::AudioClip> LoadClip() const;
};

}  // namespace Lumo::Audio
