#pragma once
// A demonstration scene's music buttons: start the next track of a list with a fade, with a
// crossfade or after the current one, stop it, and pause or resume it. The game itself never
// uses it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Lumo::Audio {
class SoundManager;
}

namespace Lumo::Examples {

class PlayMusic : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayMusic>& f);

  float fadeDuration = 2;
  float mixDuration = 5;
  std::vector<std::string> musics;
  int32_t lastClipId = -1;
  int32_t curIndex = 0;

  void PlayNextMusic();
  void PlayNextMusicWithMix();
  void PlayNextMusicAfterCurrent();
  void StopPlayLastMusic();
  void PauseResumeLastMusic();

 protected:
  void OnCreate() override;

 private:
  /// Steps to the next track, wrapping around; empty when the list is.
  const std::string* NextName();

  engine::Ref<Lumo::Audio::SoundManager> _soundManager;
};

}  // namespace Lumo::Examples
