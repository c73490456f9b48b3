#pragma once
// A demonstration scene's sound button: plays one of its clip names at random as a one-shot
// sound, ducking the music when asked. The game itself never uses it.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Lumo::Audio {
class SoundManager;
}

namespace Lumo::Examples {

class PlayRandomSound : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayRandomSound>& f);

  std::vector<std::string> clipNames;
  bool fadeMusic = false;

  void PlayRandom();

 protected:
  void OnCreate() override;

 private:
  engine::Ref<Lumo::Audio::SoundManager> _soundManager;
};

}  // namespace Lumo::Examples
