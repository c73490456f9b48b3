#pragma once
// A scene's playlist: when the scene starts it plays one of its tracks through the sound manager,
// unless one of them already plays, and with `loopMusic` it starts another whenever the manager
// reports that a track finished. The next track is drawn at random, never the last one when the
// list holds more than one.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Lumo::Audio {

class SoundManager;

class SceneMusic : public engine::Component {
 public:
  static void Describe(engine::Fields<SceneMusic>& f);

  std::vector<std::string> musicNames;
  /// Seconds of the fades when the playlist starts.
  float mixDuration = 0;
  /// Play the tracks one after another; each then plays once instead of looping.
  bool loopMusic = false;
  bool shuffleTracks = false;

  /// Shuffles `musicNames` once, with the run's random source.
  void ShuffleTracks();
  /// The track last chosen or found playing.
  const std::string& LastClipName() const { return _lastClipName; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void StartPlayMusic();
  void PlayNextTrack(bool mixMusic);
  void PlayNextTrackAfterComplete();

  std::string _lastClipName;
  engine::Ref<SoundManager> _soundManager;
};

}  // namespace Lumo::Audio
