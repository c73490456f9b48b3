/*
 * Connects an optional toggle and slider on its own object to the sound manager's effect switch
 * and volume.
 */
#include "audio/sound_control.h"

#include "audio/sound_manager.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace Lumo::Audio {

void SoundControl::Describe(engine::Fields<SoundControl>& f) { f.Inject(&SoundControl::soundManager); }

void SoundControl::OnCreate() {
  // The manager has to be injected before its current values are shown.
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  toggle = GetComponent<engine::Toggle>();
  slider = GetComponent<engine::Slider>();
  if (toggle) {
    // Listening starts before the value is set, which the quiet setter allows: ToggleSound is not
    // called for it.
    toggle->onValueChanged.Add(this, &SoundControl::ToggleSound);
    toggle->SetIsOnWithoutNotify(soundManager->SoundEnabled());
  }
  if (slider) {
    slider->onValueChanged.Add(this, &SoundControl::ChangeSoundVolume);
    slider->SetValueWithoutNotify(soundManager->SoundVolume());
  }
}

void SoundControl::ToggleSound(bool on) { soundManager->SetSoundEnabled(on); }

void SoundControl::ChangeSoundVolume(float volume) { soundManager->SetSoundVolume(volume); }

}  // namespace Lumo::Audio
