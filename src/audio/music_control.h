#pragma once
// Binds a settings screen's music widgets to the sound manager: the toggle on its object switches
// the music on and off and the slider sets the music volume, each shown at the manager's current
// value when the control is created. The player record is not written here.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace Lumo::Audio {

class SoundManager;

class MusicControl : public engine::Component {
 public:
  static void Describe(engine::Fields<MusicControl>& f);

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Slider> slider;

  void ToggleMusic(bool on);
  void ChangeMusicVolume(float volume);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<SoundManager> soundManager;
};

}  // namespace Lumo::Audio
