/*
 * Plays sound effects by clip name, asset reference or loaded clip, and carries the saved switches
 * and volumes to the mixer. A play by name or reference first registers an id in `sourceMedia`,
 * then asks a library for the clip; the library's callback goes through the loaded-clip overload,
 * which makes and starts the audio source. Stopping removes the registry entry first, so a late
 * callback finds nothing and gives up. Ended plays are not watched: the next effect to start
 * sweeps them out. Group levels reach the mixer in decibels, while each source carries its own
 * linear volume.
 */
#include "audio/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_library.h"
#include "audio/settings_changed_source.h"
#include "common/persistence/save_box.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_mixer.h"
#include "engine/sound/audio_source.h"

namespace Lumo::Audio {

namespace {

/// 20 * log10 of a linear level kept between MIN_VOLUME and 1, so that a broken saved volume or a
/// duck ratio of 0 still writes a level the mixer understands (-80 dB at the lowest).
float Decibels(float linear) {
  // The negated comparison also catches a value that is not a number, because any comparison with
  // it is false; `linear < MIN_VOLUME` would let it through to the logarithm. For example 0.5
  // gives about -6 dB, and both 0 and 0.0001 give -80 dB.
  if (!(linear >= SoundManager::MIN_VOLUME)) linear = SoundManager::MIN_VOLUME;
  return 20.0f * std::log10(std::min(linear, 1.0f));
}

// The separate test is needed because `std::clamp` hands a value that is not a number back
// unchanged.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void SoundManager::Describe(engine::Fields<SoundManager>& f) {
  f.Edit("audioMixer", &SoundManager::audioMixer)
      .Edit("soundMixerGroup", &SoundManager::soundMixerGroup)
      .Edit("musicMixerGroup", &SoundManager::musicMixerGroup)
      .Edit("fadeMusicDuration", &SoundManager::fadeMusicDuration)
      .Edit("fadedVolumeRatio", &SoundManager::fadedVolumeRatio)
      .Edit("audioLibraries", &SoundManager::audioLibraries)
      .Edit("dontDestroyOnLoad", &SoundManager::dontDestroyOnLoad);
}

void SoundManager::AudioPresenter::Describe(engine::Fields<AudioPresenter>& f) {
  f.Edit("AudioListener", &AudioPresenter::AudioListener);
}

// ---- start-up and settings ----

void SoundManager::OnCreate() {
  if (dontDestroyOnLoad) engine::Engine::Current().DontDestroyOnLoad(Owner());
  Initialization();
  OnSettingsChanged();
}

void SoundManager::Start() { AddSettingsListener(); }

void SoundManager::Initialization() {
  // The error is only reported and start-up goes on; the later mixer writes each check
  // `audioMixer` and are skipped without it.
  if (!audioMixer || !soundMixerGroup || !musicMixerGroup) {
    engine::Log::Error("SoundManager on `" + Owner().Path() +
                       "` needs `audioMixer`, `soundMixerGroup` and `musicMixerGroup`: without them the volume "
                       "settings do not reach the mix");
  }
  // The holders have to exist before a source is added; each loaded-clip play calls this again, so
  // an empty reference is filled then as well.
  EnsureHolders();
  engine::Engine::Current().Scenes().EventActiveSceneChanged.Add(this, &SoundManager::OnActiveSceneChanged);
  // A task rather than a routine: the component is not enabled yet, and no music start may cancel it.
  engine::StartTask(*this, UpdateMixerValues());
}

void SoundManager::EnsureHolders() {
  engine::Engine& e = engine::Engine::Current();
  if (!sounds) sounds = engine::Ref<engine::SceneObject>(&e.CreateObject("Sounds", &GetTransform()));
  if (!musics) musics = engine::Ref<engine::SceneObject>(&e.CreateObject("Musics", &GetTransform()));
}

void SoundManager::OnSettingsChanged() {
  // The player record is the master of the two switches.
  Korvane::SaveBox box = Korvane::SaveBoxLoader::Load();
  // Both setters return early when the record agrees with the stored switch, and then write
  // nothing to the mixer. The task started below writes both levels in that case too.
  SetSoundEnabled(box.enableSounds);
  SetMusicEnabled(box.enableMusic);
  engine::StartTask(*this, UpdateMixerValues());
}

void SoundManager::AddSettingsListener() {
  auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
  if (!menu) return;  // a run without screens: only the record read at creation applies
  // Controllers that do not implement `ISettingsChangedSource` give a null cast and are passed
  // over.
  for (const auto& controller : menu->Controllers())
    if (auto source = std::dynamic_pointer_cast<ISettingsChangedSource>(controller))
      source->SettingsChangedEvent().Add(this, &SoundManager::OnSettingsChanged);
}

engine::Task<> SoundManager::UpdateMixerValues() {
  // The switches and volumes are read after the wait, so changes made earlier in the same frame
  // are included. Several of these tasks in one frame are harmless, as they write the same current
  // values.
  co_await engine::EndOfFrame();
  WriteMixer(SOUND_VOLUME_EXPOSED_NAME, soundEnabled.Value() ? soundVolume.Value() : MIN_VOLUME);
  WriteMixer(MUSIC_VOLUME_EXPOSED_NAME, musicEnabled.Value() ? musicVolume.Value() : MIN_VOLUME);
}

void SoundManager::WriteMixer(const char* parameter, float linear) {
  if (audioMixer) audioMixer->SetFloat(parameter, Decibels(linear));
}

void SoundManager::SetSoundEnabled(bool enabled) {
  if (enabled == soundEnabled.Value()) return;
  // The stored volume is left alone when the switch goes off; only the mixer drops to MIN_VOLUME.
  // Switching on again therefore brings back the level the player had chosen.
  WriteMixer(SOUND_VOLUME_EXPOSED_NAME, enabled ? soundVolume.Value() : MIN_VOLUME);
  soundEnabled.SetValue(enabled);
}

void SoundManager::SetMusicEnabled(bool enabled) {
  if (enabled == musicEnabled.Value()) return;
  // Music sources are silenced by volume and not stopped, so a track keeps its place while
  // switched off. Switching on works the volume out afresh: a share of 0.5 at a music volume of
  // 0.85 gives 0.425. Entries still without a source are skipped.
  for (auto& [id, entry] : sourceMedia)
    if (entry.IsMusic && entry.Source) entry.Source->volume = enabled ? entry.RequestedVolume * musicVolume.Value() : 0;
  if (!enabled && fadeMusicRoutine) {
    // A duck ramps back to the full music level: it would make switched-off music audible.
    StopRoutine(fadeMusicRoutine);
    fadeMusicRoutine = {};
  }
  WriteMixer(MUSIC_VOLUME_EXPOSED_NAME, enabled ? musicVolume.Value() : MIN_VOLUME);
  musicEnabled.SetValue(enabled);
}

namespace {
/// Stores a volume clamped to [0, 1], then MIN_VOLUME when that is below it; a volume that is not a
/// number is refused (false), since it would reach the mixer as a level it cannot use.
bool StoreVolume(SavableValue<float>& saved, float volume, const char* kind) {
  if (std::isnan(volume)) {
    engine::Log::Warning(std::string("SoundManager: a ") + kind + " volume that is not a number is ignored");
    return false;
  }
  // A request of 1.7 is stored as 1, and one of 0 ends up as 0.0001, so a stored volume never
  // falls below the floor that stands for silence in the mixer.
  saved.SetValue(std::clamp(volume, 0.0f, 1.0f));
  if (saved.Value() < SoundManager::MIN_VOLUME) saved.SetValue(SoundManager::MIN_VOLUME);
  return true;
}
}  // namespace

void SoundManager::SetSoundVolume(float volume) {
  // The volume is stored even while the group is switched off, but the mixer is left at its silent
  // level; SetSoundEnabled writes the stored value when the group comes back on. A refused volume
  // changes neither.
  if (StoreVolume(soundVolume, volume, "sound") && soundEnabled.Value())
    WriteMixer(SOUND_VOLUME_EXPOSED_NAME, soundVolume.Value());
}

void SoundManager::SetMusicVolume(float volume) {
  if (StoreVolume(musicVolume, volume, "music") && musicEnabled.Value())
    WriteMixer(MUSIC_VOLUME_EXPOSED_NAME, musicVolume.Value());
}

// ---- finding clips ----

SoundManager::AudioSourceData* SoundManager::GetSourceData(int32_t audioId) {
  // The pointer leads into a `std::map`, so adding or erasing other entries leaves it valid;
  // erasing this id does not. Look the id up again after any call that may remove plays.
  auto it = sourceMedia.find(audioId);
  return it == sourceMedia.end() ? nullptr : &it->second;
}

AudioLibrary* SoundManager::GetAudioLibraryBySoundClip(const std::string& clipName) {
  // An empty name means no sound is wanted and returns without the warning. Otherwise the first
  // library in list order that holds the name wins, so the order of `audioLibraries` decides
  // between duplicates.
  if (clipName.empty()) return nullptr;
  for (const auto& library : audioLibraries)
    if (library && library->ContainSoundName(clipName)) return library.Get();
  engine::Log::Warning("Can't find clip " + clipName + " in audio libraries");
  return nullptr;
}

AudioLibrary* SoundManager::GetAudioLibraryByReference(const engine::AssetReference& clipReference) {
  if (!clipReference.RuntimeKeyIsValid() || clipReference.AssetGUID().empty()) return nullptr;
  for (const auto& library : audioLibraries)
    if (library && library->ContainSoundReference(clipReference)) return library.Get();
  engine::Log::Warning("Can't find clip " + clipReference.subObject + " in audio libraries");
  return nullptr;
}

AudioLibrary* SoundManager::GetAudioLibraryByMusicClip(const std::string& clipName) {
  // Empty names are not filtered out here as they are for sound effects: one that no library holds
  // ends in the warning.
  for (const auto& library : audioLibraries)
    if (library && library->ContainMusic(clipName)) return library.Get();
  engine::Log::Warning("Can't find clip " + clipName + " in audio libraries");
  return nullptr;
}

// ---- sound effects ----

int32_t SoundManager::PlayAudioClip(const std::string& clipName, float volumeProportion, bool fadeMusic, float pitch) {
  return PlayAudioClip(clipName, false, volumeProportion, fadeMusic, pitch);
}

int32_t SoundManager::PlayAudioClipLoop(const std::string& clipName, float volumeProportion, bool fadeMusic) {
  return PlayAudioClip(clipName, true, volumeProportion, fadeMusic, 1);
}

int32_t SoundManager::PlayAudioClip(const engine::AssetReference& clipReference, float volumeProportion,
                                    bool fadeMusic) {
  // A position of zero selects flat playback, for which the distances 3 and 10 are not applied.
  return PlayAudioClip(clipReference, false, volumeProportion, fadeMusic, engine::Vector3(0), 3, 10);
}

int32_t SoundManager::PlayAudioClip(const engine::AssetReference& clipReference, engine::Vector3 position,
                                    float minDistance, float maxDistance) {
  return PlayAudioClip(clipReference, false, 1, false, position, minDistance, maxDistance);
}

int32_t SoundManager::PlayAudioClipLoop(const engine::AssetReference& clipReference, float volumeProportion,
                                        bool fadeMusic) {
  return PlayAudioClip(clipReference, true, volumeProportion, fadeMusic, engine::Vector3(0), 3, 10);
}

int32_t SoundManager::PlayAudioClipLoop(const engine::AssetReference& clipReference, engine::Vector3 position,
                                        float volumeProportion, float minDistance, float maxDistance) {
  // Looped plays in the world never duck the music: `fadeMusic` is fixed to false.
  return PlayAudioClip(clipReference, true, volumeProportion, false, position, minDistance, maxDistance);
}

int32_t SoundManager::PlayAudioClip(const std::string& clipName, bool looped, float volumeProportion, bool fadeMusic,
                                    float pitch) {
  AudioLibrary* library = GetAudioLibraryBySoundClip(clipName);
  if (!library) return -1;
  // The counter is raised before use, so the first id is 1 and no id can be mistaken for the -1 of
  // a failed play. A name without a library uses up no id.
  const int32_t id = ++audioCodeIndex;
  // The entry must be in place before the clip is requested: the callback takes a missing entry to
  // mean that the play was stopped, and this holds even if it runs inside GetSoundClip.
  AudioSourceData& entry = sourceMedia[id];
  entry.AudioId = id;
  entry.RequestedVolume = volumeProportion;
  engine::Ref<SoundManager> self(this);
  library->GetSoundClip(clipName, [self, id, clipName, looped, volumeProportion, fadeMusic,
                                   pitch](const std::shared_ptr<engine::AudioClip>& clip) {
    if (!self || !self->GetSourceData(id)) return;  // stopped while the clip loaded
    self->PlayAudioClip(clip, looped, volumeProportion, fadeMusic, id, engine::Vector3(0), 3, 10, pitch);
    // The entry is looked up afresh because the call above changes the registry. The name is kept
    // for the clean-up, which tells the libraries by name which clips have ended.
    if (AudioSourceData* e = self->GetSourceData(id)) e->AudioClipName = clipName;
  });
  return id;
}

int32_t SoundManager::PlayAudioClip(const engine::AssetReference& clipReference, bool looped, float volumeProportion,
                                    bool fadeMusic, engine::Vector3 position, float minDistance, float maxDistance) {
  AudioLibrary* library = GetAudioLibraryByReference(clipReference);
  if (!library) return -1;
  const int32_t id = ++audioCodeIndex;
  AudioSourceData& entry = sourceMedia[id];
  entry.AudioId = id;
  entry.RequestedVolume = volumeProportion;
  engine::Ref<SoundManager> self(this);
  library->GetSoundClip(clipReference, [self, id, looped, volumeProportion, fadeMusic, position, minDistance,
                                        maxDistance](const std::shared_ptr<engine::AudioClip>& clip) {
    if (!self || !self->GetSourceData(id)) return;
    self->PlayAudioClip(clip, looped, volumeProportion, fadeMusic, id, position, minDistance, maxDistance, 1);
    // The caller gave a reference and not a name, so the name comes from the loaded clip; a null
    // clip leaves it empty.
    if (AudioSourceData* e = self->GetSourceData(id)) e->AudioClipName = clip ? clip->Name() : std::string();
  });
  return id;
}

int32_t SoundManager::PlayAudioClip(const std::shared_ptr<engine::AudioClip>& clip, bool looped, float volumeProportion,
                                    bool fadeMusic, int32_t aAudioCodeIndex, engine::Vector3 position,
                                    float minDistance, float maxDistance, float pitch) {
  volumeProportion = Clamp01(volumeProportion);
  // The sweep runs before this play gets its source. A reserved entry still has an empty `Source`
  // and is passed over, whereas one with a source that has not started would count as ended.
  ScanForEndedSources();
  // Clips no longer than one ramp do not duck the music: with the default 0.3 seconds, a 0.2
  // second click leaves it alone and a 2 second clip lowers it. A new duck replaces the running
  // one, so two routines never ramp the same parameter against each other.
  if (fadeMusic && clip && clip->Length() > fadeMusicDuration && musicEnabled.Value() && CanRunRoutines()) {
    // No duck while music is switched off: its ramp back would make the music audible.
    if (fadeMusicRoutine) StopRoutine(fadeMusicRoutine);
    fadeMusicRoutine = StartRoutine(FadeMusicOnSeconds(clip->Length()));
  }
  EnsureHolders();
  // The limit is on the squared length, so a position within 0.00001 units of the origin counts as
  // no position.
  const bool positional = engine::SqrMagnitude(position) >= 1e-10f;
  engine::SceneObject* host = sounds.Get();
  if (positional) {
    // A positional sound needs an object of its own, since moving the shared holder would move
    // every source on it. SmartDestroy relies on this split to decide what to remove.
    host = &engine::Engine::Current().CreateObject(clip ? clip->Name() : std::string("Sound"), &sounds->GetTransform());
    host->GetTransform().SetPosition(position);
  }
  engine::Ref<engine::AudioSource> source = host->AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->output = soundMixerGroup;
  source->loop = looped;
  source->spatialBlend = 0;
  source->minDistance = 0.06f;
  source->pitch = pitch;
  if (positional) {
    source->minDistance = minDistance;
    source->maxDistance = maxDistance;
    source->spatialBlend = 1;
    source->rolloffMode = engine::AudioRolloffMode::Linear;
  }
  int32_t id = aAudioCodeIndex;
  // Without a reserved id the entry is created here, complete with its source. With one, the
  // caller has already filled in the id and the requested volume, and only the source is missing.
  if (aAudioCodeIndex == -1) {
    id = ++audioCodeIndex;
    AudioSourceData& entry = sourceMedia[id];
    entry.AudioId = id;
    entry.Source = source;
    entry.RequestedVolume = volumeProportion;
  } else {
    AudioSourceData* entry = GetSourceData(aAudioCodeIndex);
    if (!entry) {
      // The reserved play no longer exists, so the source made above is removed before it starts,
      // along with its own object if it was positional.
      SmartDestroy(source);
      return -1;
    }
    entry->Source = source;
  }
  // The source's volume is fixed at this moment: a share of 0.5 at a sound volume of 0.8 gives
  // 0.4.
  source->volume = volumeProportion * soundVolume.Value();
  source->Play();
  return id;
}

// ---- pausing, stopping, queries ----

void SoundManager::PausePlayingClip(int32_t audioClipId) {
  AudioSourceData* entry = GetSourceData(audioClipId);
  if (!entry || !entry->Source) return;
  entry->Source->Pause();
  // The flag keeps ScanForEndedSources from taking the paused source for an ended play and
  // destroying it before it can be resumed.
  entry->OnPause = true;
}

void SoundManager::ResumeClipIfInPause(int32_t audioClipId) {
  AudioSourceData* entry = GetSourceData(audioClipId);
  if (!entry || !entry->Source) return;
  entry->Source->UnPause();
  entry->OnPause = false;
}

void SoundManager::StopPlayingClip(int32_t audioId, float fadeDuration) {
  // Music ids that are still pending are handled first, because an id found here needs only to be
  // forgotten and has no source to take down. If it is the queued one, its waiting routine is
  // stopped as well and the queue slot is freed.
  if (_pendingMusic.erase(audioId)) {
    // A music track whose clip is still loading, or that waits in the queue: it never starts.
    if (audioId == _queuedMusicId) {
      StopRoutine(nextMusicRoutine);
      nextMusicRoutine = {};
      _queuedMusicId = -1;
    }
    return;
  }
  auto it = sourceMedia.find(audioId);
  if (it == sourceMedia.end()) {
    engine::Log::WarningF("StopPlayingClip audioId {0} not found", audioId);
    return;
  }
  // The entry is copied because erasing it destroys the original. It leaves the registry before
  // any fade begins, so the id is unknown at once, even while the sound can still be heard fading.
  AudioSourceData entry = it->second;
  sourceMedia.erase(it);
  StopEntry(entry, fadeDuration);
}

void SoundManager::StopEntry(AudioSourceData entry, float fadeDuration) {
  engine::Ref<engine::AudioSource> source = entry.Source;
  if (!source) return;  // the clip is still loading: when it arrives it finds no entry
  // A duration that is zero, negative or not a number stops the source at once. So does a
  // component that is inactive or disabled, as the fade could not run there.
  if (!(fadeDuration > 0) || !CanRunRoutines()) {
    source->Stop();
    SmartDestroy(source);
    return;
  }
  // Not one of the track routines: a later music start must not leave this play running.
  StartRoutine(DoFade(source, fadeDuration, 0, [this, source] {
    // DoFade calls this even when its source vanished during the fade, so the reference has to be
    // tested again.
    if (!source) return;
    source->Stop();
    SmartDestroy(source);
  }));
}

void SoundManager::StopPlayingClip(const std::string& clipName, float fadeDuration) {
  // The ids are collected first because erasing entries inside the range loop would invalidate its
  // iterator. Music plays match too, since `IsMusic` is not consulted; plays still loading have no
  // source and are not matched.
  std::vector<int32_t> matches;
  for (auto& [id, entry] : sourceMedia)
    if (entry.Source && entry.Source->Clip() && entry.Source->Clip()->Name() == clipName) matches.push_back(id);
  for (int32_t id : matches) {
    auto it = sourceMedia.find(id);
    if (it == sourceMedia.end()) continue;
    AudioSourceData entry = it->second;
    sourceMedia.erase(it);
    StopEntry(entry, fadeDuration);
  }
}

void SoundManager::StopPlayingClip(const std::shared_ptr<engine::AudioClip>& clip, float fadeDuration) {
  std::vector<int32_t> matches;
  // Clips are compared by identity and not by name, so another clip object with the same name
  // plays on.
  for (auto& [id, entry] : sourceMedia)
    if (entry.Source && entry.Source->Clip() == clip) matches.push_back(id);
  for (int32_t id : matches) {
    auto it = sourceMedia.find(id);
    if (it == sourceMedia.end()) continue;
    AudioSourceData entry = it->second;
    sourceMedia.erase(it);
    StopEntry(entry, fadeDuration);
  }
}

void SoundManager::StopPlayAllSounds(float fadeDuration) {
  std::vector<int32_t> ids;
  // Effects whose clip is still loading are included: removing their entry makes the callback give
  // up when the clip arrives.
  for (auto& [id, entry] : sourceMedia)
    if (!entry.IsMusic) ids.push_back(id);
  for (int32_t id : ids) StopPlayingClip(id, fadeDuration);
}

bool SoundManager::IsAudioClipPlaying(int32_t audioId) {
  AudioSourceData* entry = GetSourceData(audioId);
  // An unknown id and a play still loading both answer false.
  return entry && entry->Source && entry->Source->IsPlaying();
}

bool SoundManager::IsAudioClipPlaying(const std::shared_ptr<engine::AudioClip>& clip) {
  for (auto& [id, entry] : sourceMedia)
    if (entry.Source && entry.Source->Clip() == clip && entry.Source->IsPlaying()) return true;
  return false;
}

engine::Ref<engine::AudioSource> SoundManager::AudioSourceByID(int32_t audioId) {
  AudioSourceData* entry = GetSourceData(audioId);
  if (!entry) {
    engine::Log::WarningF("Cant' from audio data with id {0}", audioId);
    return {};
  }
  return entry->Source;
}

// ---- clean-up ----

void SoundManager::ScanForEndedSources() {
  std::vector<int32_t> ended;
  // A silent source alone does not prove that a play has ended: paused plays and music waiting for
  // a delayed start are silent too, and their flags exempt them. Plays without a source are still
  // loading.
  for (auto& [id, entry] : sourceMedia)
    if (!entry.OnPause && !entry.WaitingToStart && entry.Source && !entry.Source->IsPlaying()) ended.push_back(id);
  if (ended.empty()) return;
  std::vector<std::string> names;
  for (int32_t id : ended) {
    auto it = sourceMedia.find(id);
    AudioSourceData entry = it->second;
    sourceMedia.erase(it);
    SmartDestroy(entry.Source);
    names.push_back(entry.AudioClipName);
  }
  // The libraries are told only after the sources are gone, and in one call each with all the
  // names. Each library gets the full list, as an entry does not record which one its clip came
  // from.
  for (const auto& library : audioLibraries)
    if (library) library->DestroyPoolItemsInList(AudioClipLifeTime::DestroyAfterPlay, names);
}

void SoundManager::SmartDestroy(const engine::Ref<engine::AudioSource>& source) {
  if (!source) return;
  engine::SceneObject& owner = source->Owner();
  // The two holders are shared by many sources, so only the component may go; destroying the
  // holder would cut off every other play on it.
  if (&owner == sounds.Get() || &owner == musics.Get()) {
    engine::Destroy(source.Get());
  } else {
    engine::Destroy(&owner);  // the own object of a positional sound
  }
}

void SoundManager::OnActiveSceneChanged(engine::Scene* previous, engine::Scene* next) {
  std::vector<std::string> playingMusic;
  // The names of playing music are handed over as exceptions, so that a track can carry on across
  // the scene change without its clip being released.
  for (auto& [id, entry] : sourceMedia)
    if (entry.IsMusic && entry.Source && entry.Source->IsPlaying()) playingMusic.push_back(entry.AudioClipName);
  for (const auto& library : audioLibraries)
    if (library) library->DestroyPoolItemsExceptList(AudioClipLifeTime::DestroyOnSceneChange, playingMusic);
}

// ---- routines ----

bool SoundManager::CanRunRoutines() const { return IsActiveAndEnabled(); }

engine::Task<> SoundManager::FadeMusicOnSeconds(float duration) {
  // The value set here stays in use when there is no mixer to ask. Otherwise the ramp begins at
  // the mixer's present level, so a duck that replaces another one continues from there without a
  // jump.
  float start = Decibels(musicVolume.Value());
  if (audioMixer) audioMixer->GetFloat(MUSIC_VOLUME_EXPOSED_NAME, start);
  // The ramps run between decibel levels: with a music volume of 0.85 and a ratio of 0.5 the music
  // goes from about -1.4 dB down to about -7.4 dB and back.
  const float faded = Decibels(musicVolume.Value() * fadedVolumeRatio);
  const float full = Decibels(musicVolume.Value());
  float t = 0;
  while (t < fadeMusicDuration) {
    // Time is added before the level is written, so the last step reaches or passes the full
    // duration and Clamp01 lands it exactly on the target. A duration of 0 skips the loop and with
    // it the division.
    t += engine::Time::DeltaTime();
    if (audioMixer)
      audioMixer->SetFloat(MUSIC_VOLUME_EXPOSED_NAME, start + Clamp01(t / fadeMusicDuration) * (faded - start));
    co_await engine::NextFrame();
  }
  // The hold lasts the whole clip length on top of both ramps: a 2 second clip with ramps of 0.3
  // seconds takes about 2.6 seconds in all.
  co_await engine::Seconds(duration);
  t = 0;
  while (t < fadeMusicDuration) {
    t += engine::Time::DeltaTime();
    if (audioMixer)
      audioMixer->SetFloat(MUSIC_VOLUME_EXPOSED_NAME, faded + Clamp01(t / fadeMusicDuration) * (full - faded));
    co_await engine::NextFrame();
  }
}

engine::Task<> SoundManager::DoFade(engine::Ref<engine::AudioSource> audioSource, float duration, float targetVolume,
                                    std::function<void()> callback) {
  if (duration > 0 && audioSource && !audioSource->IsPendingDestroy()) {
    const float start = audioSource->volume;
    float t = 0;
    while (t < duration) {
      t += engine::Time::DeltaTime();
      // The source can be destroyed between two frames, so it is tested after each resumption and
      // before its volume is touched.
      if (!audioSource || audioSource->IsPendingDestroy()) break;
      // A fade from 0.8 to 0 over 1 second stands at 0.6 after a quarter of a second.
      audioSource->volume = start + Clamp01(t / duration) * (targetVolume - start);
      co_await engine::NextFrame();
    }
  }
  // The callback runs on each way out of the code above: after a full fade, when the source was
  // lost, and when the duration was zero. StopEntry depends on it to remove the source.
  if (callback) callback();
}

}  // namespace Lumo::Audio
