/*
 * Turns a request for a clip, by name or by asset reference, into a callback that receives the
 * loaded clip. The Get methods funnel into FindOrLoad, which answers from the pool, starts a load
 * or reports null. When a load ends, Complete stores the clip in its item, pools the slot and
 * answers the callbacks gathered meanwhile. DestroyPoolItems undoes this by dropping the clip, the
 * pool entry and one use of the handle, so that the next request loads anew.
 */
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

// Only `a`, the item's side, is checked for an address; both callers check the requested reference
// before they get here.
bool SameAsset(const engine::AssetReference& a, const engine::AssetReference& b) {
  return a.RuntimeKeyIsValid() && a.AssetGUID() == b.AssetGUID();
}

}  // namespace

// Reports the first problem only, so an item lacking both name and reference yields the message
// about the name. An empty string means that none was found.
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

// In a list of 3 items, index 2 gives the last one and index 3 gives null. The pointer dies when
// the list reallocates, so keep the slot rather than the result.
AudioClipItem* AudioLibrary::Item(const AudioClipSlot& slot) {
  std::vector<AudioClipItem>& items = slot.music ? music : sounds;
  return slot.index < items.size() ? &items[slot.index] : nullptr;
}

const AudioClipItem* AudioLibrary::Item(const AudioClipSlot& slot) const {
  return const_cast<AudioLibrary*>(this)->Item(slot);
}

template <class Match>
void AudioLibrary::FindOrLoad(std::vector<AudioClipItem>& items, Match matches, AudioClipCallback onComplete) {
  // The pool is searched before `items` is looked at and mixes both lists, so a sound request is
  // also answered by a pooled music item of the same name.
  for (const AudioClipSlot& slot : audioPool) {
    const AudioClipItem* pooled = Item(slot);
    if (pooled && matches(*pooled)) {
      onComplete(pooled->audioClip);
      // The loop must end here: the callback may have changed `audioPool`, which would invalidate
      // its iterator.
      return;
    }
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (matches(items[i])) {
      // The address of `items` tells which list it is, so callers must pass this library's own
      // `sounds` or `music`, not a copy.
      Load({&items == &music, i}, std::move(onComplete));
      return;
    }
  }
  onComplete(nullptr);
}

void AudioLibrary::GetAudioClip(const std::string& clipName, std::vector<AudioClipItem>& items,
                                AudioClipCallback onComplete) {
  // Capturing by reference works because FindOrLoad uses the predicate only before it returns and
  // never stores it.
  FindOrLoad(items, [&](const AudioClipItem& i) { return i.audioClipName == clipName; }, std::move(onComplete));
}

void AudioLibrary::GetAudioClip(const engine::AssetReference& clipReference, std::vector<AudioClipItem>& items,
                                AudioClipCallback onComplete) {
  if (!clipReference.RuntimeKeyIsValid()) {
    onComplete(nullptr);
    return;
  }
  FindOrLoad(
      items, [&](const AudioClipItem& i) { return SameAsset(i.audioClipReference, clipReference); },
      std::move(onComplete));
}

void AudioLibrary::Load(AudioClipSlot slot, AudioClipCallback onComplete) {
  // The slot has to be in range, as the result is used unchecked; FindOrLoad has just found the
  // item there.
  AudioClipItem& item = *Item(slot);
  // Queued before the check below, so first and later requests are answered alike: three requests
  // during one load give one load and three callbacks.
  item.waiting.push_back(std::move(onComplete));
  // A second load of an item already loading would replace its handle, so that one load was never
  // released and the other twice; such requests wait for the load under way.
  if (item.loading) return;
  item.loading = true;
  engine::Ref<AudioLibrary> self(this);
  item.asyncOperationHandle =
      AddressLoadHelper::LoadAssetAsyncIfValid(item.audioClipReference, [self, slot](const engine::AsyncHandle& h) {
        if (self) self->Complete(slot, h);
      });
}

void AudioLibrary::Complete(AudioClipSlot slot, const engine::AsyncHandle& handle) {
  AudioClipItem* item = Item(slot);
  if (!item) {
    // The item left the library while it loaded: nobody is waiting, and the use goes back.
    engine::AsyncHandle use = handle;
    engine::Addressables::Release(use);
    return;
  }
  engine::Ref<AudioClipAsset> asset = handle.ResultAs<AudioClipAsset>();
  // Without an asset or a clip the item is pooled all the same, with null, so later requests get
  // null at once until it is released.
  item->audioClip = asset ? asset->LoadClip() : nullptr;
  item->loading = false;
  audioPool.push_back(slot);
  // The clip is kept here: a waiting play may release the item again before the others hear of it.
  std::shared_ptr<engine::AudioClip> clip = item->audioClip;
  // Moved out before the calls, because a callback may request this item again and push onto
  // `waiting` while the loop runs.
  std::vector<AudioClipCallback> waiting = std::move(item->waiting);
  item->waiting.clear();
  for (AudioClipCallback& callback : waiting) callback(clip);
}

void AudioLibrary::DestroyPoolItemsExceptList(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames) {
  // With the default empty list no name is listed, so every pooled item of the lifetime goes.
  DestroyPoolItems(lifeTime, clipNames, false);
}

void AudioLibrary::DestroyPoolItemsInList(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames) {
  DestroyPoolItems(lifeTime, clipNames, true);
}

void AudioLibrary::DestroyPoolItems(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames,
                                    bool inList) {
  // Slots are chosen first and released afterwards, because erasing from `audioPool` would break a
  // loop over it.
  std::vector<AudioClipSlot> selected;
  for (const AudioClipSlot& slot : audioPool) {
    const AudioClipItem* item = Item(slot);
    if (!item || item->lifeTime != lifeTime) continue;
    bool listed = std::find(clipNames.begin(), clipNames.end(), item->audioClipName) != clipNames.end();
    // With "a" and "b" pooled and only "a" in `clipNames`, `inList` true selects "a" and false
    // selects "b".
    if (listed == inList) selected.push_back(slot);
  }
  for (const AudioClipSlot& slot : selected) {
    AudioClipItem* item = Item(slot);
    // Drops only the library's share; whoever else holds the pointer keeps the clip alive.
    item->audioClip.reset();
    if (auto it = std::find(audioPool.begin(), audioPool.end(), slot); it != audioPool.end()) audioPool.erase(it);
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
      // The cast also gives null for a null pointer, so an absent asset and one of another type
      // end in the same message.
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
