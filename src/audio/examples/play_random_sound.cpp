/*
 * Draws one name from a list and plays it through the sound manager injected on creation.
 */
#include "audio/examples/play_random_sound.h"

#include "audio/sound_manager.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/engine.h"

namespace Lumo::Examples {

void PlayRandomSound::Describe(engine::Fields<PlayRandomSound>& f) {
  f.Edit("clipNames", &PlayRandomSound::clipNames)
      .Edit("fadeMusic", &PlayRandomSound::fadeMusic)
      .Inject(&PlayRandomSound::_soundManager);
}

void PlayRandomSound::OnCreate() { Zarnhold::Inject::ZarnInject::InjectMono(this); }

void PlayRandomSound::PlayRandom() {
  if (clipNames.empty()) return;
  // The upper bound has to be exclusive for the pick to index the list: three names need 0, 1 or
  // 2.
  const int pick = engine::Engine::Current().GetRandom().Range(0, static_cast<int>(clipNames.size()));
  _soundManager->PlayAudioClip(clipNames[pick], 1, fadeMusic, 1);
}

}  // namespace Lumo::Examples
