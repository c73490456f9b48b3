/*
 * Keeps a playlist going through the sound manager. Start either adopts a track that already plays
 * or draws one with a fade. While enabled with `loopMusic`, the component listens for the end of a
 * track and draws the next without a fade.
 */
#include "audio/scene_music.h"

#include <utility>

#include "audio/sound_manager.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace Lumo::Audio {

void SceneMusic::Describe(engine::Fields<SceneMusic>& f) {
  f.Edit("musicNames", &SceneMusic::musicNames)
      .Edit("mixDuration", &SceneMusic::mixDuration)
      .Edit("loopMusic", &SceneMusic::loopMusic)
      .Edit("shuffleTracks", &SceneMusic::shuffleTracks)
      .Inject(&SceneMusic::_soundManager);
}

void SceneMusic::OnCreate() { Zarnhold::Inject::ZarnInject::InjectMono(this); }

void SceneMusic::OnEnable() {
  if (loopMusic && _soundManager)
    _soundManager->OnMusicPlayCompleted.Add(this, &SceneMusic::PlayNextTrackAfterComplete);
}

void SceneMusic::OnDisable() {
  if (loopMusic && _soundManager)
    _soundManager->OnMusicPlayCompleted.Remove(this, &SceneMusic::PlayNextTrackAfterComplete);
}

void SceneMusic::Start() { StartPlayMusic(); }

void SceneMusic::StartPlayMusic() {
  if (!IsEnabled() || !_soundManager) return;
  if (shuffleTracks) ShuffleTracks();
  // Forgetting the last track lets a restarted playlist draw any of its entries.
  _lastClipName.clear();
  for (const std::string& name : musicNames) {
    if (_soundManager->IsMusicClipPlaying(name)) {
      _lastClipName = name;
      return;  // a track of this playlist already plays: keep it
    }
  }
  PlayNextTrack(true);
}

void SceneMusic::ShuffleTracks() {
  std::vector<std::string> tracks = musicNames;
  engine::Random& random = engine::Engine::Current().GetRandom();
  const int count = static_cast<int>(tracks.size());
  // Each position swaps with itself or a later one; the last has no partner left, so the loop
  // stops before it.
  for (int i = 0; i < count - 1; ++i) std::swap(tracks[i], tracks[random.Range(i, count)]);
  musicNames = std::move(tracks);
}

void SceneMusic::PlayNextTrack(bool mixMusic) {
  std::vector<std::string> candidates;
  for (const std::string& name : musicNames)
    if (musicNames.size() <= 1 || name != _lastClipName) candidates.push_back(name);
  // With "a", "b", "c" and last "b", the draw is between "a" and "c". An empty list, or one that
  // only repeats the last name, leaves nothing.
  if (candidates.empty()) {
    engine::Log::Warning("SceneMusic: Next music track not found");
    return;
  }
  const int pick = engine::Engine::Current().GetRandom().Range(0, static_cast<int>(candidates.size()));
  _lastClipName = candidates[pick];
  // A looping track never finishes, so a playlist that moves on plays each track once.
  _soundManager->PlayMusicClip(_lastClipName, mixMusic ? mixDuration : 0, !loopMusic, 1);
}

void SceneMusic::PlayNextTrackAfterComplete() { PlayNextTrack(false); }

}  // namespace Lumo::Audio
