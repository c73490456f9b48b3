#pragma once
// What the screen tests share: the shipped view templates, sprites, animation presets and audio
// copied into a content folder of their own (to which a test may add files), and a headless world
// over it with the game's canvas (828 x 1792 units on a 414 x 896 screen), an injector holding a
// Game that points at that canvas and the sound manager, and the Menu in the framework.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "audio/sound_manager.h"
#include "core/app/game.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "core/framework/zarn_inject_container.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/sound/sound_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "support/test_world.h"

namespace vantor::test {

class ScreensContent {
 public:
  ScreensContent() {
    namespace fs = std::filesystem;
    for (const char* folder : {"resources/UI/TransitionView", "resources/UI/PreloaderView", "resources/UI/DialogView",
                               "resources/UI/LockScreenView", "resources/UI/TutorialView", "resources/UIAnimations",
                               "resources/Publisher", "ui", "sprites/ui", "audio", "templates/audio"})
      if (fs::exists(ShippedContent() / folder)) {
        fs::create_directories(dir.Path() / folder);
        fs::copy(ShippedContent() / folder, dir.Path() / folder, fs::copy_options::recursive);
      }
  }
  void Write(const std::string& relative, const std::string& text) const { dir.Write(relative, text); }
  const std::filesystem::path& Path() const { return dir.Path(); }

  TempDir dir;
};

class ScreensWorld {
 public:
  explicit ScreensWorld(const std::filesystem::path& content) : world(content) {
    engine::Engine& e = world.Engine();
    engine::SoundModule::Options o;
    o.output = engine::SoundModule::Output::Loopback;
    e.AddModule<engine::SoundModule>(e, o);
    e.GetContent().ActivateAssets();
    container = std::make_shared<Zarnhold::Inject::ZarnInjectContainer>();
    Zarnhold::Inject::ZarnInject::SetInjector(container);

    engine::SceneObject& c = world.Make("Canvas");
    c.SetActive(false);
    canvasRect = c.AddComponent<engine::RectTransform>().Get();
    c.AddComponent<engine::CanvasScaler>();
    canvas = c.AddComponent<engine::Canvas>().Get();
    c.SetActive(true);

    // The bootstrapper stays uncreated: it only carries the canvas for the controllers.
    engine::SceneObject& g = world.Make("Game");
    g.SetActive(false);
    game = g.AddComponent<Korvane::Game>();
    game->canvas = engine::Ref<engine::SceneObject>(&c);
    container->RegisterSingleton<Korvane::Game>(game.Get());

    if (engine::SceneObject* sm = e.GetContent().FindTemplate("templates/audio/sound_manager")) {
      soundManager = e.Instantiate(*sm).GetComponent<Lumo::Audio::SoundManager>();
      container->RegisterSingleton<Lumo::Audio::SoundManager>(soundManager.Get());
    }
    menu = Zarnhold::Core::ZarnEngine::Add<Korvane::Menu>(0);
    world.Step();
  }

  void Step(int frames = 1) { world.Step(frames); }
  void StepSeconds(double seconds) { world.StepSeconds(seconds); }
  double Now() const { return engine::Time::RealtimeSinceStartup(); }
  engine::Input& In() { return world.Engine().GetInput(); }
  /// Screen pixels of a canvas point (the canvas is twice the screen's pixels).
  static engine::Vector2 Px(engine::Vector2 canvasPoint) { return canvasPoint * 0.5f; }
  void Tap(engine::Vector2 px) {
    In().PressTouch(0, px);
    Step();
    In().ReleaseTouch(0, px);
    Step();
  }
  /// Taps the middle of an element.
  void TapOn(const engine::RectTransform& rect) {
    rect.Sync();
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
  }

  TestWorld world;
  std::shared_ptr<Zarnhold::Inject::ZarnInjectContainer> container;
  engine::RectTransform* canvasRect = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::Ref<Korvane::Game> game;
  engine::Ref<Lumo::Audio::SoundManager> soundManager;
  std::shared_ptr<Korvane::Menu> menu;
};

}  // namespace vantor::test
