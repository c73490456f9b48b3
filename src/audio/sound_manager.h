#pragma once
// The one component that plays every sound effect and music track of the game, by clip name (or
// asset reference) from its clip libraries; it lives in the boot scene and is injected wherever
// sound is made. Every accepted play gets the next integer id at once, also while its clip is
// still loading, and keeps it until it is stopped or found ended; -1 means that no library holds
// the clip. Each play has an audio source of its own, and the saved switches and volumes drive the
// mixer's "SoundVolume" and "MusicVolume".

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/persistence/savable_value.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/content/asset_reference.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioListener;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class Scene;
class SceneObject;
}  // namespace engine

namespace Lumo::Audio {

class AudioLibrary;

class SoundManager : public engine::Component {
 public:
  static void Describe(engine::Fields<SoundManager>& f);

  static constexpr const char* MUSIC_VOLUME_EXPOSED_NAME = "MusicVolume";
  static constexpr const char* SOUND_VOLUME_EXPOSED_NAME = "SoundVolume";
  /// Seconds of game time between two checks of a watched music play.
  static constexpr float WAIT_FINISHED_CHECK_INTERVAL = 1.0f;
  /// The lowest stored volume, and the level of a switched-off group (-80 dB).
  static constexpr float MIN_VOLUME = 0.0001f;

  /// One play in the registry.
  struct AudioSourceData {
    int32_t AudioId = 0;
    /// Empty until the clip has arrived, and for music started by clip.
    std::string AudioClipName;
    /// Empty while the clip is still loading.
    engine::Ref<engine::AudioSource> Source;
    bool IsMusic = false;
    float RequestedVolume = 1;
    bool OnPause = false;
    /// A music track that fades out to be removed: no longer the current track.
    bool Stopping = false;
    /// A music track that waits, stopped and silent, for its delayed start: not an ended play.
    bool WaitingToStart = false;
  };

  /// Holds the listener of a demonstration scene; the game does not use it.
  class AudioPresenter : public engine::Component {
   public:
    static void Describe(engine::Fields<AudioPresenter>& f);
    engine::Ref<engine::AudioListener> AudioListener;
  };

  engine::Ref<engine::AudioMixer> audioMixer;
  engine::Ref<engine::AudioMixerGroup> soundMixerGroup;
  engine::Ref<engine::AudioMixerGroup> musicMixerGroup;
  /// Seconds of each ramp of a music duck.
  float fadeMusicDuration = 0.3f;
  /// Share of the music volume during a duck.
  float fadedVolumeRatio = 0.5f;
  std::vector<engine::Ref<AudioLibrary>> audioLibraries;
  bool dontDestroyOnLoad = false;

  SavableValue<bool> soundEnabled{"SoundManager.soundEnabled", true};
  SavableValue<bool> musicEnabled{"SoundManager.musicEnabled", true};
  SavableValue<float> soundVolume{"SoundManager.soundVolume", 1.0f};
  SavableValue<float> musicVolume{"SoundManager.musicVolume", 0.85f};

  /// Raised when a watched music play finishes.
  engine::Event<> OnMusicPlayCompleted;

  // ---- settings ----

  bool SoundEnabled() { return soundEnabled.Value(); }
  /// Writes the sound group's parameter and stores the switch; nothing when it is unchanged.
  void SetSoundEnabled(bool enabled);
  bool MusicEnabled() { return musicEnabled.Value(); }
  /// Sets the music sources to their share (on) or silence (off), writes the music parameter and
  /// stores the switch; nothing when it is unchanged.
  void SetMusicEnabled(bool enabled);
  float SoundVolume() { return soundVolume.Value(); }
  /// Stores the linear volume clamped to MIN_VOLUME..1; running sources keep their volume.
  void SetSoundVolume(float volume);
  float MusicVolume() { return musicVolume.Value(); }
  void SetMusicVolume(float volume);

  // ---- sound effects ----

  /// `volumeProportion` is the share of the sound volume; `fadeMusic` ducks the music while the
  /// clip lasts. Each returns the play's id, or -1 when no library holds the clip.
  int32_t PlayAudioClip(const std::string& clipName, float volumeProportion = 1, bool fadeMusic = false,
                        float pitch = 1);
  int32_t PlayAudioClipLoop(const std::string& clipName, float volumeProportion = 1, bool fadeMusic = false);
  int32_t PlayAudioClip(const engine::AssetReference& clipReference, float volumeProportion = 1,
                        bool fadeMusic = false);
  /// A one-shot sound placed in the world, fading linearly from minDistance to maxDistance.
  int32_t PlayAudioClip(const engine::AssetReference& clipReference, engine::Vector3 position, float minDistance = 3,
                        float maxDistance = 10);
  int32_t PlayAudioClipLoop(const engine::AssetReference& clipReference, float volumeProportion = 1,
                            bool fadeMusic = false);
  int32_t PlayAudioClipLoop(const engine::AssetReference& clipReference, engine::Vector3 position,
                            float volumeProportion = 1, float minDistance = 3, float maxDistance = 10);
  /// Starts a source for a clip that is already loaded. A position at the origin plays flat.
  /// `aAudioCodeIndex` is an id reserved earlier (-1: take a new one); returns the play's id, or
  /// -1 when the reserved play was stopped meanwhile.
  int32_t PlayAudioClip(const std::shared_ptr<engine::AudioClip>& clip, bool looped = false, float volumeProportion = 1,
                        bool fadeMusic = false, int32_t aAudioCodeIndex = -1,
                        engine::Vector3 position = engine::Vector3(0), float minDistance = 3, float maxDistance = 10,
                        float pitch = 1);

  void PausePlayingClip(int32_t audioClipId);
  void ResumeClipIfInPause(int32_t audioClipId);
  /// Stops one play at once or over `fadeDuration` seconds of game time, also while its clip loads.
  void StopPlayingClip(int32_t audioId, float fadeDuration = 0);
  /// Stops every play whose source's clip has that name.
  void StopPlayingClip(const std::string& clipName, float fadeDuration = 0);
  void StopPlayingClip(const std::shared_ptr<engine::AudioClip>& clip, float fadeDuration = 0);
  /// Stops every sound effect; music plays on.
  void StopPlayAllSounds(float fadeDuration = 0);
  bool IsAudioClipPlaying(int32_t audioId);
  bool IsAudioClipPlaying(const std::shared_ptr<engine::AudioClip>& clip);
  /// The play's source; empty while its clip loads, and (with a warning) for an unknown id.
  engine::Ref<engine::AudioSource> AudioSourceByID(int32_t audioId);

  // ---- music ----

  /// Starts a track: the current one fades out over `fadeDuration`, then the new one fades in.
  /// `volumeProportion` is the track's share of the music volume.
  int32_t PlayMusicClip(const std::string& clipName, float fadeDuration = 0, bool loop = true,
                        float volumeProportion = 1);
  int32_t PlayMusicClip(const std::shared_ptr<engine::AudioClip>& clip, float fadeDuration = 0, bool loop = true,
                        float volumeProportion = 1);
  /// Starts a track at once, crossfading it with the current one over `mixDuration`.
  int32_t PlayMusicClipWithMix(const std::string& clipName, float mixDuration = 0, bool loop = true,
                               float volumeProportion = 1);
  int32_t PlayMusicClipWithMix(const std::shared_ptr<engine::AudioClip>& clip, float mixDuration = 0, bool loop = true,
                               float volumeProportion = 1);
  /// Starts a track when the current one has `fadeDuration` seconds or less left (at once when
  /// none plays); a later request replaces an earlier one.
  int32_t PlayMusicClipAfterCurrent(const std::string& clipName, float fadeDuration = 0, bool loop = true,
                                    float volumeProportion = 1);
  void PlayMusicClipAfterCurrent(const std::shared_ptr<engine::AudioClip>& clip, float fadeDuration = 0,
                                 bool loop = false, float volumeProportion = 1);
  int32_t PlayMusicClipAfterCurrentWithMix(const std::string& clipName, float fadeDuration = 0, bool loop = true,
                                           float volumeProportion = 1);
  void PlayMusicClipAfterCurrentWithMix(const std::shared_ptr<engine::AudioClip>& clip, float mixDuration = 0,
                                        bool loop = false, float volumeProportion = 1);
  /// Stops the current track; false when none plays.
  bool StopPlayMusic(float fadeDuration);
  bool IsMusicClipPlaying(int32_t audioClipId);
  bool IsMusicClipPlaying(const std::shared_ptr<engine::AudioClip>& audioClip);
  /// Any play of that clip name, sound effects included.
  bool IsMusicClipPlaying(const std::string& audioClipName);

  /// The registry, by id (for the playtest and tests).
  const std::map<int32_t, AudioSourceData>& SourceMedia() const { return sourceMedia; }
  /// The last id handed out.
  int32_t AudioCodeIndex() const { return audioCodeIndex; }
  engine::SceneObject* SoundsObject() const { return sounds.Get(); }
  engine::SceneObject* MusicsObject() const { return musics.Get(); }

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  enum class MusicStart { Fade, Mix };

  void Initialization();
  /// Makes the "Sounds" and "Musics" holders when they are not there yet.
  void EnsureHolders();
  void OnSettingsChanged();
  void AddSettingsListener();
  engine::Task<> UpdateMixerValues();
  void WriteMixer(const char* parameter, float linear);
  AudioSourceData* GetSourceData(int32_t audioId);
  AudioLibrary* GetAudioLibraryBySoundClip(const std::string& clipName);
  AudioLibrary* GetAudioLibraryByReference(const engine::AssetReference& clipReference);
  AudioLibrary* GetAudioLibraryByMusicClip(const std::string& clipName);
  /// The common path of the plays by clip name: the id is taken at once, the clip may come later.
  int32_t PlayAudioClip(const std::string& clipName, bool looped, float volumeProportion, bool fadeMusic, float pitch);
  /// The common path of the plays by asset reference.
  int32_t PlayAudioClip(const engine::AssetReference& clipReference, bool looped, float volumeProportion,
                        bool fadeMusic, engine::Vector3 position, float minDistance, float maxDistance);
  void ScanForEndedSources();
  void SmartDestroy(const engine::Ref<engine::AudioSource>& source);
  /// Takes the entry's play down: at once, or through a fade that no later music start cancels.
  void StopEntry(AudioSourceData entry, float fadeDuration);
  engine::Task<> FadeMusicOnSeconds(float duration);
  void OnActiveSceneChanged(engine::Scene* previous, engine::Scene* next);
  engine::Task<> DoFade(engine::Ref<engine::AudioSource> audioSource, float duration, float targetVolume,
                        std::function<void()> callback = {});

  // music
  int32_t PlayMusicByName(const std::string& clipName, float fadeDuration, bool loop, float volumeProportion,
                          MusicStart how, bool afterCurrent);
  int32_t StartMusic(const std::shared_ptr<engine::AudioClip>& clip, float fadeDuration, bool loop,
                     float volumeProportion, MusicStart how, int32_t reservedId, const std::string& clipName);
  void QueueMusic(const std::shared_ptr<engine::AudioClip>& clip, float fadeDuration, bool loop, float volumeProportion,
                  MusicStart how, int32_t reservedId, const std::string& clipName);
  AudioSourceData* GetPrevMusic();
  engine::Task<> WaitForPlayFinished(engine::Ref<engine::AudioSource> source, float tillEnd = 0,
                                     std::function<void()> callback = {});
  engine::Task<> DoFadeAfterDelay(engine::Ref<engine::AudioSource> audioSource, float duration, float targetVolume,
                                  float delay);
  /// Starts a routine that belongs to the current track's playback, so the next music start ends it.
  void StartTrackRoutine(engine::Task<> routine);
  void StopTrackRoutines();
  bool CanRunRoutines() const;

  std::map<int32_t, AudioSourceData> sourceMedia;
  engine::RoutineHandle nextMusicRoutine;
  engine::RoutineHandle fadeMusicRoutine;
  int32_t audioCodeIndex = 0;
  engine::Ref<engine::SceneObject> sounds;
  engine::Ref<engine::SceneObject> musics;

  std::vector<engine::RoutineHandle> _trackRoutines;
  /// Ids handed out for music whose clip is still loading, or which waits in the queue.
  std::set<int32_t> _pendingMusic;
  int32_t _queuedMusicId = -1;
};

}  // namespace Lumo::Audio
