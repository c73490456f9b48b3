/*
 * Loads the clip through the engine under the asset's own name.
 */
#include "audio/audio_clip_asset.h"

#include "engine/sound/audio_clip.h"

namespace Lumo::Audio {

std::shared_ptr<engine::AudioClip> AudioClipAsset::LoadClip() const { return engine::AudioClip::Load(Name()); }

}  // namespace Lumo::Audio
