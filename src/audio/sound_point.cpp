#include "audio/sound_point.h"

#include "audio/sound_manager.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/transform.h"

namespace Lumo::Audio {

void SoundPoint::Describe(engine::Fields<SoundPoint>& f) {
  f.Edit("sound", &SoundPoint::sound)
      .Edit("minDistance", &SoundPoint::minDistance)
      .Edit("maxDistance", &SoundPoint::maxDistance)
      .Edit("volume", &SoundPoint::volume)
      .Inject(&SoundPoint::_soundManager);
}

void SoundPoint::OnCreate() { Zarnhold::Inject::ZarnInject::InjectMono(this); }

void SoundPoint::OnEnable() {
  if (!_soundManager) return;
  audioId = _soundManager->PlayAudioClipLoop(sound, GetTransform().Position(), volume, minDistance, maxDistance);
}

void SoundPoint::OnDisable() {
  // At the end of the run the manager may have gone first. A loop that was never accepted (-1)
  // is reported by the manager as not found.
  if (_soundManager) _soundManager->StopPlayingClip(audioId, 0);
}

}  // namespace Lumo::Audio
