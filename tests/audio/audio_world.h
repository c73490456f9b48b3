#pragma once
// What the audio tests share: the shipped audio content (mixer, clip assets, the game's library
// and the sound manager's template) copied into a content folder of its own, to which a test may
// add files, and a headless world over it that mixes on the loopback device, with an injector
// holding the sound manager made from the template.

#include <filesystem>
#include <memory>
#include <string>

#include "audio/audio_library.h"
#include "audio/sound_manager.h"
#include "core/framework/zarn_inject.h"
#include "core/framework/zarn_inject_container.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/sound/audio_mixer.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound_module.h"
#include "support/test_world.h"

namespace vantor::test {

class AudioContent {
 public:
  AudioContent() {
    namespace fs = std::filesystem;
    for (const char* folder : {"audio", "templates/audio"}) {
      fs::create_directories(dir.Path() / folder);
      for (const auto& file : fs::directory_iterator(ShippedContent() / folder))
        fs::copy_file(file.path(), dir.Path() / folder / file.path().filename());
    }
  }
  void Write(const std::string& relative, const std::string& text) const { dir.Write(relative, text); }
  const std::filesystem::path& Path() const { return dir.Path(); }

  TempDir dir;
};

class AudioWorld {
 public:
  explicit AudioWorld(const std::filesystem::path& content, const std::filesystem::path& save = {})
      : world(content, 1, save) {
    engine::Engine& e = world.Engine();
    engine::SoundModule::Options o;
    o.output = engine::SoundModule::Output::Loopback;
    sound = &e.AddModule<engine::SoundModule>(e, o);
    e.GetContent().ActivateAssets();
    container = std::make_shared<Zarnhold::Inject::ZarnInjectContainer>();
    Zarnhold::Inject::ZarnInject::SetInjector(container);
    engine::SceneObject& made = e.Instantiate(*e.GetContent().FindTemplate("templates/audio/sound_manager"));
    manager = made.GetComponent<Lumo::Audio::SoundManager>();
    container->RegisterSingleton<Lumo::Audio::SoundManager>(manager.Get());
  }

  Lumo::Audio::SoundManager& Manager() { return *manager; }
  Lumo::Audio::AudioLibrary& Library() {
    return *world.Engine().GetContent().Asset<Lumo::Audio::AudioLibrary>("GameAudioLibrary");
  }
  engine::AudioMixer& Mixer() { return *world.Engine().GetContent().Asset<engine::AudioMixer>("AudioMixer"); }
  float Decibels(const char* parameter) {
    float db = 1000;
    Mixer().GetFloat(parameter, db);
    return db;
  }
  /// The play's source (none while its clip loads or once it is gone).
  engine::AudioSource* Source(int32_t id) {
    auto it = manager->SourceMedia().find(id);
    return it == manager->SourceMedia().end() ? nullptr : it->second.Source.Get();
  }
  void Step(int frames = 1) { world.Step(frames); }
  void StepSeconds(double seconds) { world.StepSeconds(seconds); }

  TestWorld world;
  engine::SoundModule* sound;
  std::shared_ptr<Zarnhold::Inject::ZarnInjectContainer> container;
  engine::Ref<Lumo::Audio::SoundManager> manager;
};

/// A reference as content writes it ("audio/clips#coin").
inline engine::AssetReference Reference(const std::string& text) {
  engine::AssetReference r;
  engine::AssetReference::FromText(text, r);
  return r;
}

}  // namespace vantor::test
