#pragma once
// A headless world over the shipped content set up as the boot scene sets up the template screens:
// a UI root 1792 units tall (on a 414 x 896 screen a unit is half a pixel) with its event camera,
// the screen-size service, an uncreated bootstrapper that holds the root, a main camera at the
// origin looking along +z, an injector that knows the bootstrapper, the root and the service, and
// the Menu scenario ticked each frame. Fingers press, move and lift
// through the engine's input, one frame at a time, at points of the root's space.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/game.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "core/framework/zarn_inject_container.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget_event_camera.h"
#include "support/test_world.h"
#include "template_screens/kit/resize_screen_handler.h"

namespace vantor::test {

/// Runs the framework's phases each frame, as the bootstrapper does.
class FrameworkTicker : public engine::Component {
 public:
  void Update() override { Zarnhold::Core::ZarnEngine::Execute(); }
};

/// The world itself, for a test that needs more than one in turn (a restart over the same save).
class TemplateScreensWorld {
 public:
  explicit TemplateScreensWorld(const std::filesystem::path& content = ShippedContent(),
                                const std::filesystem::path& save = {})
      : world(content, 1, save) {
    engine::Types::Register<FrameworkTicker>();
    engine::SceneObject& r = world.Make("UI Root");
    root = r.AddComponent<engine::UIRoot>().Get();
    world.Make("Camera", &r.GetTransform()).AddComponent<engine::WidgetEventCamera>();
    engine::SceneObject& game = world.Make("Game");
    resize = game.AddComponent<Korvane::ResizeScreenHandler>().Get();
    game.AddComponent<FrameworkTicker>();
    engine::SceneObject& cam = world.Make("Main Camera");
    cam.SetTag("MainCamera");
    camera = cam.AddComponent<engine::Camera>().Get();
    container = std::make_shared<Zarnhold::Inject::ZarnInjectContainer>();
    Zarnhold::Inject::ZarnInject::SetInjector(container);
    container->RegisterSingleton<engine::UIRoot>(root);
    // The bootstrapper stays uncreated: it only carries the UI root for the controllers.
    engine::SceneObject& boot = world.Make("Bootstrapper");
    boot.SetActive(false);
    bootstrapper = boot.AddComponent<Korvane::Game>();
    bootstrapper->SetWidgetRoot(engine::Ref<engine::UIRoot>(root));
    container->RegisterSingleton<Korvane::Game>(bootstrapper.Get());
    container->RegisterSingleton<Korvane::ResizeScreenHandler>(resize);
    menu = Zarnhold::Core::ZarnEngine::Add<Korvane::Menu>(0);
  }

  engine::Input& In() { return world.Engine().GetInput(); }
  /// Screen pixels of a point of the root's space.
  static engine::Vector2 Px(engine::Vector2 ui) { return ui * 0.5f + engine::Vector2(207, 448); }
  void Press(int finger, engine::Vector2 ui) {
    In().PressTouch(finger, Px(ui));
    world.Step();
  }
  void MoveTo(int finger, engine::Vector2 ui) {
    In().MoveTouch(finger, Px(ui));
    world.Step();
  }
  void Release(int finger, engine::Vector2 ui) {
    In().ReleaseTouch(finger, Px(ui));
    world.Step();
  }

  TestWorld world;
  engine::UIRoot* root = nullptr;
  engine::Ref<Korvane::Game> bootstrapper;
  Korvane::ResizeScreenHandler* resize = nullptr;
  engine::Camera* camera = nullptr;
  std::shared_ptr<Zarnhold::Inject::ZarnInjectContainer> container;
  std::shared_ptr<Korvane::Menu> menu;
};

class TemplateScreensTest : public ::testing::Test, public TemplateScreensWorld {
 protected:
  explicit TemplateScreensTest(const std::filesystem::path& content = ShippedContent())
      : TemplateScreensWorld(content) {}
  void SetUp() override {}
};

}  // namespace vantor::test
