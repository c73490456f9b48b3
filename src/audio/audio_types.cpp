// Registers the types of the audio: clip assets and libraries, the sound manager and the
// components that play through it.

#include "audio/audio_clip_asset.h"
#include "audio/audio_library.h"
#include "audio/examples/load_next_scene.h"
#include "audio/examples/play_music.h"
#include "audio/examples/play_random_sound.h"
#include "audio/music_control.h"
#include "audio/scene_music.h"
#include "audio/sound_control.h"
#include "audio/sound_manager.h"
#include "audio/sound_point.h"
#include "engine/base/types.h"

// Element types come before what holds them: the lifetime enum, then AudioClipItem with its
// `lifeTime` field, then AudioLibrary with its lists of items.
void RegisterAudioTypes() {
  using namespace Lumo::Audio;
  // The names are written out by hand, so a new enumerator of AudioClipLifeTime needs its own
  // entry here.
  engine::Enums::Register<AudioClipLifeTime>({{"DestroyOnSceneChange", AudioClipLifeTime::DestroyOnSceneChange},
                                              {"DestroyAfterPlay", AudioClipLifeTime::DestroyAfterPlay},
                                              {"DontDestroy", AudioClipLifeTime::DontDestroy}});
  engine::Types::Register<AudioClipItem>();
  engine::Types::Register<AudioClipAsset>();
  engine::Types::Register<AudioLibrary>();
  engine::Types::Register<SoundManager>();
  engine::Types::Register<SoundManager::AudioPresenter>();
  engine::Types::Register<SceneMusic>();
  engine::Types::Register<SoundPoint>();
  engine::Types::Register<MusicControl>();
  engine::Types::Register<SoundControl>();
  // The using directive above covers Lumo::Audio only, which is why the example components are
  // spelled with their full namespace.
  engine::Types::Register<Lumo::Examples::LoadNextScene>();
  engine::Types::Register<Lumo::Examples::PlayMusic>();
  engine::Types::Register<Lumo::Examples::PlayRandomSound>();
}
