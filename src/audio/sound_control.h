#pragma once
// Binds a settings screen's sound-effect widgets to the sound manager: the toggle on its object
// switches the sound effects on and off and the slider sets their volume, each shown at the
// manager's current value when the control is created. The player record is not written here.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace Lumo::Audio {

class SoundManager;

class SoundControl : public engine::Component {
 public:
  static void Describe(engine::Fields<SoundControl>& f);

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Slider> slider;

  void ToggleSound(bool on);
  void ChangeSoundVolume(float volume);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<SoundManager> soundManager;
};

}  // namespace Lumo::Audio
