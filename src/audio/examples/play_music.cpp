/*
 * Each start button takes the next name from NextName and hands it to the injected sound manager.
 * The two immediate starts keep the returned clip id, which PauseResumeLastMusic later uses.
 */
#include "audio/examples/play_music.h"

#include "audio/sound_manager.h"
#include "core/framework/zarn_inject.h"

namespace Lumo::Examples {

void PlayMusic::Describe(engine::Fields<PlayMusic>& f) {
  f.Edit("fadeDuration", &PlayMusic::fadeDuration)
      .Edit("mixDuration", &PlayMusic::mixDuration)
      .Edit("musics", &PlayMusic::musics)
      .Inject(&PlayMusic::_soundManager);
}

void PlayMusic::OnCreate() { Zarnhold::Inject::ZarnInject::InjectMono(this); }

// Steps before reading: with three tracks and the initial index 0, successive calls return entries
// 1, 2 and 0. The pointer refers into `musics`.
const std::string* PlayMusic::NextName() {
  if (musics.empty()) return nullptr;
  curIndex = (curIndex + 1) % static_cast<int32_t>(musics.size());
  return &musics[curIndex];
}

void PlayMusic::PlayNextMusic() {
  if (const std::string* name = NextName()) lastClipId = _soundManager->PlayMusicClip(*name, fadeDuration, false, 1);
}

void PlayMusic::PlayNextMusicWithMix() {
  if (const std::string* name = NextName())
    lastClipId = _soundManager->PlayMusicClipWithMix(*name, mixDuration, false, 1);
}

void PlayMusic::PlayNextMusicAfterCurrent() {
  if (const std::string* name = NextName())
    _soundManager->PlayMusicClipAfterCurrentWithMix(*name, mixDuration, true, 1);
}

void PlayMusic::StopPlayLastMusic() { _soundManager->StopPlayMusic(fadeDuration); }

void PlayMusic::PauseResumeLastMusic() {
  // The manager's answer picks the branch, so no pause flag is kept here.
  if (_soundManager->IsMusicClipPlaying(lastClipId)) {
    _soundManager->PausePlayingClip(lastClipId);
  } else {
    _soundManager->ResumeClipIfInPause(lastClipId);
  }
}

}  // namespace Lumo::Examples
