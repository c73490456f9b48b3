/*
 * Connects optional widgets on its own object to the injected sound manager, after which changes
 * flow from widget to handler to manager.
 */
#include "audio/music_control.h"

#include "audio/sound_manager.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace Lumo::Audio {

void MusicControl::Describe(engine::Fields<MusicControl>& f) { f.Inject(&MusicControl::soundManager); }

void MusicControl::OnCreate() {
  // Must come first, as the manager's values are read below.
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  toggle = GetComponent<engine::Toggle>();
  slider = GetComponent<engine::Slider>();
  if (toggle) {
    toggle->onValueChanged.Add(this, &MusicControl::ToggleMusic);
    // Setting the value without notifying keeps ToggleMusic from writing it straight back.
    toggle->SetIsOnWithoutNotify(soundManager->MusicEnabled());
  }
  if (slider) {
    slider->onValueChanged.Add(this, &MusicControl::ChangeMusicVolume);
    slider->SetValueWithoutNotify(soundManager->MusicVolume());
  }
}

void MusicControl::ToggleMusic(bool on) { soundManager->SetMusicEnabled(on); }

void MusicControl::ChangeMusicVolume(float volume) { soundManager->SetMusicVolume(volume); }

}  // namespace Lumo::Audio
