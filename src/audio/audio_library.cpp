#include "audio/audio_library.h"

#include <algorithm>

#include "audio/audio_clip_asset.h"
#include "common/util/address_load_helper.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/sound/audio_clip.h"

namespace Lumo::Audio {

namespace {

bool SameAsset(const engine::AssetReference& a, const engine::AssetReference& b) {
  return a.RuntimeKeyIsValid() && a.AssetGUID() == b.AssetGUID();
}

}  // namespace

std::string AudioClipItem::ContentProblem() const {
  if (audioClipName.empty()) return "a library item needs an `audioClipName`";
  if (!audioClipReference.RuntimeKeyIsValid())
    return "the item `" + audioClipName + "` needs an `audioClipReference` to a clip asset";
  return {};
}

bool AudioLibrary::ContainSoundName(const std::string& soundName) const {
  return std::any_of(sounds.begin(), sounds.end(),
                     [&](const AudioClipItem& i) { return i.audioClipName == soundName; });
}

bool AudioLibrary::ContainSoundReference(const engine::AssetReference& clipReference) const {
  if (!clipReference.RuntimeKeyIsValid()) return false;
  return std::any_of(sounds.begin(), sounds.end(),
                     [&](const AudioClipItem& i) { return SameAsset(i.audioClipReference, clipReference); });
}

bool AudioLibrary::ContainMusic(const std::string& musicName) const {
  return std::any_of(music.begin(), music.end(), [&](const AudioClipItem& i) { return i.audioClipName == musicName; });
}

void AudioLibrary::GetSoundClip(const std::string& soundName, AudioClipCallback callback) {
  GetAudioClip(soundName, sounds, std::move(callback));
}

void AudioLibrary::GetSoundClip(const engine::AssetReference& clipReference, AudioClipCallback callback) {
  GetAudioClip(clipReference, sounds, std::move(callback));
}

void AudioLibrary::GetMusicClip(const std::string& musicName, AudioClipCallback callback) {
  GetAudioClip(musicName, music, std::move(callback));
}

void AudioLibrary::GetAudioClip(const std::string& clipName, std::vector<AudioClipItem>& items,
                                AudioClipCallback onComplete) {
  for (AudioClipItem* pooled : audioPool) {
    if (pooled->audioClipName == clipName) {
      onComplete(pooled->audioClip);
      return;
    }
  }
  for (AudioClipItem& item : items) {
    if (item.audioClipName == clipName) {
      Load(item, std::move(onComplete));
      return;
    }
  }
  onComplete(nullptr);
}

void AudioLibrary::GetAudioClip(const engine::AssetReference& clipReference, std::vector<AudioClipItem>& items,
                                AudioClipCallback onComplete) {
  if (!clipReference.RuntimeKeyIsValid()) {
    onComplete(nullptr);
    return;
  }
  for (AudioClipItem* pooled : audioPool) {
    if (SameAsset(pooled->audioClipReference, clipReference)) {
      onComplete(pooled->audioClip);
      return;
    }
  }
  for (AudioClipItem& item : items) {
    if (SameAsset(item.audioClipReference, clipReference)) {
      Load(item, std::move(onComplete));
      return;
    }
  }
  onComplete(nullptr);
}

void AudioLibrary::Load(AudioClipItem& item, AudioClipCallback onComplete) {
  item.waiting.push_back(std::move(onComplete));
  // A second load of an item already loading would replace its handle, so that one load was never
  // released and the other twice; such requests wait for the load under way.
  if (item.loading) return;
  item.loading = true;
  engine::Ref<AudioLibrary> self(this);
  AudioClipItem* target = &item;
  item.asyncOperationHandle =
      AddressLoadHelper::LoadAssetAsyncIfValid(item.audioClipReference, [self, target](const engine::AsyncHandle& h) {
        if (self) self->Complete(*target, h);
      });
}

void AudioLibrary::Complete(AudioClipItem& item, const engine::AsyncHandle& handle) {
  engine::Ref<AudioClipAsset> asset = handle.ResultAs<AudioClipAsset>();
  item.audioClip = asset ? asset->LoadClip() : nullptr;
  item.loading = false;
  audioPool.push_back(&item);
  // The clip is kept here: a waiting play may release the item again before the others hear of it.
  std::shared_ptr<engine::AudioClip> clip = item.audioClip;
  std::vector<AudioClipCallback> waiting = std::move(item.waiting);
  item.waiting.clear();
  for (AudioClipCallback& callback : waiting) callback(clip);
}

void AudioLibrary::DestroyPoolItemsExceptList(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames) {
  DestroyPoolItems(lifeTime, clipNames, false);
}

void AudioLibrary::DestroyPoolItemsInList(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames) {
  DestroyPoolItems(lifeTime, clipNames, true);
}

void AudioLibrary::DestroyPoolItems(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames,
                                    bool inList) {
  std::vector<AudioClipItem*> selected;
  for (AudioClipItem* item : audioPool) {
    if (item->lifeTime != lifeTime) continue;
    bool listed = std::find(clipNames.begin(), clipNames.end(), item->audioClipName) != clipNames.end();
    if (listed == inList) selected.push_back(item);
  }
  for (AudioClipItem* item : selected) {
    item->audioClip.reset();
    if (auto it = std::find(audioPool.begin(), audioPool.end(), item); it != audioPool.end()) audioPool.erase(it);
    // The item keeps its handle; the loader only counts the use as given back.
    engine::AsyncHandle use = item->asyncOperationHandle;
    engine::Addressables::Release(use);
  }
}

void AudioLibrary::OnLoaded() {
  engine::Content& content = engine::Engine::Current().GetContent();
  auto check = [&](const std::vector<AudioClipItem>& items, const char* list) {
    for (size_t i = 0; i < items.size(); ++i) {
      const engine::AssetReference& r = items[i].audioClipReference;
      if (!r.RuntimeKeyIsValid()) continue;  // reported while the content was read
      if (!dynamic_cast<AudioClipAsset*>(content.FindAssetAt(r.address, r.subObject))) {
        engine::Log::Error("Audio library `" + Name() + "`: `" + list + "[" + std::to_string(i) +
                           "].audioClipReference` (`" + items[i].audioClipName + "`) points at `" + r.AssetGUID() +
                           "`, which is not a Lumo::Audio::AudioClipAsset: the item will play nothing");
      }
    }
  };
  check(sounds, "sounds");
  check(music, "music");
}

}  // namespace Lumo::Audio
