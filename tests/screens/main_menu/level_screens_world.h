#pragma once
// What the tests of the screens around a level share: the screens' world over the shipped content
// (the game's canvas, a Game pointing at it, the sound manager, the Menu) with the rest of the boot
// scene that these screens reach: the framework ticked each frame (delayed calls, task queues), the
// widget UI root for the flying coins, the ads facade over the publisher's stand-in, the data-asset
// registry with the player's aircraft and the medals, the game hub with the saved money, the remote
// ad policy and the camera rig. Every publisher call is recorded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/persistence/int_variable.h"
#include "common/persistence/save_box.h"
#include "common/util/settings.h"
#include "core/app/level_manager.h"
#include "engine/content/content.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget_event_camera.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/data/achievement_library.h"
#include "gameplay/data/character_data.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_manager_companions.h"
#include "screens/screens_world.h"
#include "services/ads/ad_wrapper.h"
#include "services/publisher/publisher_sdk.h"
#include "services/remote/remote_configs_loader.h"
#include "template_screens/template_screens_fixture.h"

namespace vantor::test {

class LevelScreensWorld {
 public:
  LevelScreensWorld() : screens(ShippedContent()) {
    engine::Types::Register<FrameworkTicker>();
    engine::Engine& e = screens.world.Engine();
    auto& c = *screens.container;

    engine::SceneObject& r = screens.world.Make("UI Root");
    root = r.AddComponent<engine::UIRoot>();
    screens.world.Make("UI Camera", &r.GetTransform()).AddComponent<engine::WidgetEventCamera>();
    c.RegisterSingleton<engine::UIRoot>(root.Get());
    screens.game->SetWidgetRoot(root);

    screens.world.Make("Services").AddComponent<Korvane::AdWrapper>();

    engine::SceneObject& s = screens.world.Make("Settings");
    s.SetActive(false);
    auto settings = s.AddComponent<Settings>();
    auto* refs = static_cast<std::vector<engine::Ref<engine::DataAsset>>*>(
        engine::Types::Of<Settings>()->FindField("references")->address(settings.Get()));
    for (const char* name : {"Player", "AchievementLibrary"})
      refs->push_back(engine::Ref<engine::DataAsset>(e.GetContent().FindAsset(name)));
    s.SetActive(true);

    engine::SceneObject& g = screens.world.Make("GameManager");
    g.SetActive(false);
    gameManager = g.AddComponent<Vantor::GameManager>();
    gameManager->money = e.GetContent().Asset<IntVariable>("Money");
    c.RegisterSingleton<Vantor::GameManager>(gameManager.Get());
    g.AddComponent<Vantor::GameManagerMoney>();
    g.SetActive(true);

    // The fail screen asks for the level loader, which it does not use: one that never starts.
    engine::SceneObject& loader = screens.world.Make("LevelManager");
    loader.SetActive(false);
    c.RegisterSingleton<Korvane::LevelManager>(loader.AddComponent<Korvane::LevelManager>().Get());
    remote = screens.world.Make("Remote").AddComponent<Korvane::RemoteConfigsLoader>();
    c.RegisterSingleton<Korvane::RemoteConfigsLoader>(remote.Get());

    if (engine::SceneObject* rig = e.GetContent().FindTemplate("templates/camera/camera_rig")) {
      cameraController = e.Instantiate(*rig).GetComponent<Vantor::CameraController>();
      c.RegisterSingleton<Vantor::CameraController>(cameraController.Get());
    }

    screens.world.Make("Ticker").AddComponent<FrameworkTicker>();
    _calls = PublisherSdk::EventCall().Add([this](const PublisherSdkCall& call) { calls.push_back(call); });
    screens.Step();
  }
  ~LevelScreensWorld() { PublisherSdk::EventCall().Remove(_calls); }

  void Step(int frames = 1) { screens.Step(frames); }
  void StepSeconds(double seconds) { screens.StepSeconds(seconds); }
  /// Until the publisher's stand-in has started and its first rewarded video has loaded.
  void WaitForVideo() {
    for (int i = 0; i < 600 && !(Korvane::AdWrapper::Rewarded() && Korvane::AdWrapper::Rewarded()->IsReady()); ++i)
      Step();
    ASSERT_TRUE(Korvane::AdWrapper::Rewarded()->IsReady());
  }
  /// Taps the middle of a control (a button, a switch).
  template <class T>
  void Press(const engine::Ref<T>& control) {
    ASSERT_TRUE(control);
    screens.TapOn(*engine::RectTransform::Of(control->Owner()));
  }

  int64_t Money() const { return gameManager->money->Value(); }
  void SetMoney(int64_t value) { gameManager->money->SetValue(value); }
  void SetDisplayLevel(int level) {
    Korvane::SaveBox box = Korvane::SaveBoxLoader::Load();
    box.displayLevelIndex = level;
    Korvane::SaveBoxLoader::Write(box);
  }
  /// The custom events sent to the publisher, as (name, properties).
  std::vector<PublisherSdkCall> Calls(const std::string& call) const {
    std::vector<PublisherSdkCall> out;
    for (const auto& c : calls)
      if (c.call == call) out.push_back(c);
    return out;
  }
  std::vector<PublisherSdkCall> CustomEvents(const std::string& name) const {
    std::vector<PublisherSdkCall> out;
    for (const auto& c : Calls("TrackCustomEvent"))
      if (!c.args.empty() && c.args.front().second == name) out.push_back(c);
    return out;
  }

  ScreensWorld screens;
  engine::Ref<engine::UIRoot> root;
  engine::Ref<Vantor::GameManager> gameManager;
  engine::Ref<Korvane::RemoteConfigsLoader> remote;
  engine::Ref<Vantor::CameraController> cameraController;
  std::vector<PublisherSdkCall> calls;

 private:
  engine::EventToken _calls;
};

/// Fails the test on every warning and error logged while it lives, but those it was told to expect.
class QuietLog {
 public:
  ~QuietLog() {
    for (const auto& m : capture.Messages()) {
      if (m.level == engine::LogLevel::Info) continue;
      bool expected = false;
      for (const auto& e : _expected) expected |= m.text.find(e) != std::string::npos;
      if (!expected) ADD_FAILURE() << m.text;
    }
  }
  void Expect(std::string fragment) { _expected.push_back(std::move(fragment)); }

  engine::LogCapture capture;

 private:
  std::vector<std::string> _expected;
};

}  // namespace vantor::test
