#pragma once
// A place in the world that sounds: while it is enabled, its clip loops there through the sound
// manager, fading linearly from `minDistance` to `maxDistance` around the point where the object
// stood when the loop began; disabling or destroying the object stops the loop.

#include <cstdint>

#include "engine/base/ref.h"
#include "engine/content/asset_reference.h"
#include "engine/scene/component.h"

namespace Lumo::Audio {

class SoundManager;

class SoundPoint : public engine::Component {
 public:
  static void Describe(engine::Fields<SoundPoint>& f);

  /// The clip's asset, as a library holds it.
  engine::AssetReference sound;
  float minDistance = 2;
  float maxDistance = 6;
  /// Share of the sound volume.
  float volume = 0.2f;

  /// The id of its last loop; -1 when no library holds its clip.
  int32_t AudioId() const { return audioId; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<SoundManager> _soundManager;
  int32_t audioId = -1;
};

}  // namespace Lumo::Audio
