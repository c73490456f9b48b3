// The music side of the sound manager: tracks started by name or by clip with a fade-out of the
// current track followed by a fade-in, or with a crossfade; a queued track that starts when the
// current one is about to end; the completion watch and its event.

#include <algorithm>
#include <cmath>

#include "audio/audio_library.h"
#include "audio/sound_manager.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_source.h"

namespace Lumo::Audio {

namespace {
float NonNegative(float seconds) { return seconds > 0 ? seconds : 0; }
}  // namespace

int32_t SoundManager::PlayMusicClip(const std::string& clipName, float fadeDuration, bool loop,
                                    float volumeProportion) {
  return PlayMusicByName(clipName, fadeDuration, loop, volumeProportion, MusicStart::Fade, false);
}

int32_t SoundManager::PlayMusicClip(const std::shared_ptr<engine::AudioClip>& clip, float fadeDuration, bool loop,
                                    float volumeProportion) {
  return StartMusic(clip, fadeDuration, loop, volumeProportion, MusicStart::Fade, -1, {});
}

int32_t SoundManager::PlayMusicClipWithMix(const std::string& clipName, float mixDuration, bool loop,
                                           float volumeProportion) {
  return PlayMusicByName(clipName, mixDuration, loop, volumeProportion, MusicStart::Mix, false);
}

int32_t SoundManager::PlayMusicClipWithMix(const std::shared_ptr<engine::AudioClip>& clip, float mixDuration, bool loop,
                                           float volumeProportion) {
  return StartMusic(clip, mixDuration, loop, volumeProportion, MusicStart::Mix, -1, {});
}

int32_t SoundManager::PlayMusicClipAfterCurrent(const std::string& clipName, float fadeDuration, bool loop,
                                                float volumeProportion) {
  return PlayMusicByName(clipName, fadeDuration, loop, volumeProportion, MusicStart::Fade, true);
}

void SoundManager::PlayMusicClipAfterCurrent(const std::shared_ptr<engine::AudioClip>& clip, float fadeDuration,
                                             bool loop, float volumeProportion) {
  QueueMusic(clip, fadeDuration, loop, volumeProportion, MusicStart::Fade, -1, {});
}

int32_t SoundManager::PlayMusicClipAfterCurrentWithMix(const std::string& clipName, float fadeDuration, bool loop,
                                                       float volumeProportion) {
  return PlayMusicByName(clipName, fadeDuration, loop, volumeProportion, MusicStart::Mix, true);
}

void SoundManager::PlayMusicClipAfterCurrentWithMix(const std::shared_ptr<engine::AudioClip>& clip, float mixDuration,
                                                    bool loop, float volumeProportion) {
  QueueMusic(clip, mixDuration, loop, volumeProportion, MusicStart::Mix, -1, {});
}

int32_t SoundManager::PlayMusicByName(const std::string& clipName, float fadeDuration, bool loop,
                                      float volumeProportion, MusicStart how, bool afterCurrent) {
  AudioLibrary* library = GetAudioLibraryByMusicClip(clipName);
  if (!library) return -1;
  // The id is taken now, so that a sound started while the clip loads cannot receive it too; the
  // track is registered under it when it starts.
  const int32_t id = ++audioCodeIndex;
  _pendingMusic.insert(id);
  engine::Ref<SoundManager> self(this);
  library->GetMusicClip(clipName, [self, id, clipName, fadeDuration, loop, volumeProportion, how,
                                   afterCurrent](const std::shared_ptr<engine::AudioClip>& clip) {
    if (!self || !self->_pendingMusic.count(id)) return;  // stopped while the clip loaded
    if (afterCurrent) {
      self->QueueMusic(clip, fadeDuration, loop, volumeProportion, how, id, clipName);
    } else {
      self->StartMusic(clip, fadeDuration, loop, volumeProportion, how, id, clipName);
    }
  });
  return id;
}

int32_t SoundManager::StartMusic(const std::shared_ptr<engine::AudioClip>& clip, float fadeDuration, bool loop,
                                 float volumeProportion, MusicStart how, int32_t reservedId,
                                 const std::string& clipName) {
  if (reservedId >= 0) _pendingMusic.erase(reservedId);
  volumeProportion = std::isnan(volumeProportion) ? 0.0f : std::clamp(volumeProportion, 0.0f, 1.0f);
  StopTrackRoutines();
  fadeDuration = NonNegative(fadeDuration);
  const bool hadCurrent = StopPlayMusic(fadeDuration);
  ScanForEndedSources();

  EnsureHolders();
  engine::Ref<engine::AudioSource> source = musics->AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->output = musicMixerGroup;
  source->loop = loop;
  source->priority = 0;
  source->spatialBlend = 0;
  source->minDistance = 0.06f;

  const int32_t id = reservedId >= 0 ? reservedId : ++audioCodeIndex;
  AudioSourceData& entry = sourceMedia[id];
  entry = AudioSourceData{};
  entry.AudioId = id;
  entry.AudioClipName = clipName;
  entry.Source = source;
  entry.IsMusic = true;
  entry.RequestedVolume = volumeProportion;

  const float full = volumeProportion * musicVolume.Value();
  if (how == MusicStart::Fade) {
    const float target = musicEnabled.Value() ? full : 0;
    if (fadeDuration == 0) {
      source->volume = target;
      source->Play();
      StartTrackRoutine(WaitForPlayFinished(source));
    } else {
      source->volume = 0;
      const float delay = hadCurrent ? fadeDuration : 0;
      entry.WaitingToStart = delay > 0;
      StartTrackRoutine(DoFadeAfterDelay(source, fadeDuration, target, delay));
    }
  } else {
    source->volume = fadeDuration == 0 ? full : 0;
    source->Play();
    if (fadeDuration > 0) StartTrackRoutine(DoFade(source, fadeDuration, full));
  }
  return id;
}

void SoundManager::QueueMusic(const std::shared_ptr<engine::AudioClip>& clip, float fadeDuration, bool loop,
                              float volumeProportion, MusicStart how, int32_t reservedId, const std::string& clipName) {
  AudioSourceData* current = GetPrevMusic();
  if (!current) {
    StartMusic(clip, fadeDuration, loop, volumeProportion, how, reservedId, clipName);
    return;
  }
  if (nextMusicRoutine) StopRoutine(nextMusicRoutine);
  nextMusicRoutine = {};
  // The replaced request never starts: its id is let go.
  if (_queuedMusicId >= 0 && _queuedMusicId != reservedId) _pendingMusic.erase(_queuedMusicId);
  _queuedMusicId = reservedId;
  nextMusicRoutine = StartRoutine(WaitForPlayFinished(
      current->Source, fadeDuration, [this, clip, fadeDuration, loop, volumeProportion, how, reservedId, clipName] {
        if (reservedId >= 0 && !_pendingMusic.count(reservedId)) return;  // stopped while it waited
        if (_queuedMusicId == reservedId) _queuedMusicId = -1;
        StartMusic(clip, fadeDuration, loop, volumeProportion, how, reservedId, clipName);
      }));
}

bool SoundManager::StopPlayMusic(float fadeDuration) {
  AudioSourceData* current = GetPrevMusic();
  if (!current) return false;
  const int32_t id = current->AudioId;
  engine::Ref<engine::AudioSource> source = current->Source;
  if (!(fadeDuration > 0) || !CanRunRoutines()) {
    sourceMedia.erase(id);
    if (source) source->Stop();
    SmartDestroy(source);
    return true;
  }
  // The entry stays registered while it fades; it is no longer the current track, and the fade is
  // not a track routine, so a later music start lets it finish instead of leaving it half-loud.
  current->Stopping = true;
  StartRoutine(DoFade(source, fadeDuration, 0, [this, id, source] {
    auto it = sourceMedia.find(id);
    if (it != sourceMedia.end() && it->second.Source == source) sourceMedia.erase(it);
    if (!source) return;
    source->Stop();
    SmartDestroy(source);
  }));
  return true;
}

SoundManager::AudioSourceData* SoundManager::GetPrevMusic() {
  for (auto& [id, entry] : sourceMedia)
    if (entry.IsMusic && !entry.Stopping) return &entry;
  return nullptr;
}

bool SoundManager::IsMusicClipPlaying(int32_t audioClipId) {
  AudioSourceData* entry = GetSourceData(audioClipId);
  return entry && entry->Source && entry->Source->IsPlaying();
}

bool SoundManager::IsMusicClipPlaying(const std::shared_ptr<engine::AudioClip>& audioClip) {
  for (auto& [id, entry] : sourceMedia)
    if (entry.Source && entry.Source->Clip() == audioClip && entry.Source->IsPlaying()) return true;
  return false;
}

bool SoundManager::IsMusicClipPlaying(const std::string& audioClipName) {
  for (auto& [id, entry] : sourceMedia)
    if (entry.Source && entry.AudioClipName == audioClipName && entry.Source->IsPlaying()) return true;
  return false;
}

engine::Task<> SoundManager::WaitForPlayFinished(engine::Ref<engine::AudioSource> source, float tillEnd,
                                                 std::function<void()> callback) {
  while (source && !source->IsPendingDestroy()) {
    const std::shared_ptr<engine::AudioClip>& clip = source->Clip();
    // A track whose clip failed to load (or holds no samples) never completes: a playlist that
    // hears of it would start the next track inside this check, and so on without end.
    if (!clip || clip->SampleFrames() == 0) co_return;
    if (clip->Length() - source->Time() <= tillEnd) break;
    co_await engine::Seconds(WAIT_FINISHED_CHECK_INTERVAL);
  }
  engine::Log::Info("WaitForPlayFinished");
  OnMusicPlayCompleted.Raise();
  if (callback) callback();
}

engine::Task<> SoundManager::DoFadeAfterDelay(engine::Ref<engine::AudioSource> audioSource, float duration,
                                              float targetVolume, float delay) {
  if (delay > 0) co_await engine::Seconds(delay);
  if (!audioSource || audioSource->IsPendingDestroy()) co_return;
  for (auto& [id, entry] : sourceMedia)
    if (entry.Source == audioSource) entry.WaitingToStart = false;
  audioSource->Play();
  StartTrackRoutine(WaitForPlayFinished(audioSource));
  StartTrackRoutine(DoFade(audioSource, duration, targetVolume));
}

void SoundManager::StartTrackRoutine(engine::Task<> routine) {
  engine::Scheduler& scheduler = engine::Engine::Current().GetScheduler();
  std::erase_if(_trackRoutines, [&](const engine::RoutineHandle& h) { return !scheduler.IsRunning(h.id); });
  engine::RoutineHandle handle = StartRoutine(std::move(routine));
  if (handle) _trackRoutines.push_back(handle);
}

void SoundManager::StopTrackRoutines() {
  // Watches, delayed starts, fade-ins and the queued start belong to the tracks that a new start
  // replaces. Fade-outs of stopped plays, the duck and the mixer update are not stopped here.
  std::vector<engine::RoutineHandle> routines = std::move(_trackRoutines);
  _trackRoutines.clear();
  for (const engine::RoutineHandle& h : routines) StopRoutine(h);
  if (nextMusicRoutine) StopRoutine(nextMusicRoutine);
  nextMusicRoutine = {};
}

}  // namespace Lumo::Audio
