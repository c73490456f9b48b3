#pragma once
// The template screens' world (template_screens_fixture.h) with what the popups and the lobby
// reach: taps on a widget wherever it is drawn, the toast in the Menu, and the player record read
// back. A widget's world position is where it is drawn, in screen pixels, so a tap goes there.

#include <string>

#include "common/persistence/save_box.h"
#include "core/app/level_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/label_widget.h"
#include "template_screens/popups/popup_notify_controller.h"
#include "template_screens/template_screens_fixture.h"

namespace vantor::test {

class TemplatePopupsWorld : public TemplateScreensWorld {
 public:
  using TemplateScreensWorld::TemplateScreensWorld;

  /// A finger down and up over the component's object, one frame each.
  void Tap(const engine::Component& aTarget, int aFinger = 0) {
    engine::Vector3 p = aTarget.GetTransform().Position();
    In().PressTouch(aFinger, {p.x, p.y});
    world.Step();
    In().ReleaseTouch(aFinger, {p.x, p.y});
    world.Step();
  }
  /// The toast, made on first use.
  std::shared_ptr<Korvane::PopupNotifyController> Toast() {
    if (auto t = menu->Get<Korvane::PopupNotifyController>()) return t;
    return menu->Create<Korvane::PopupNotifyController>();
  }
  /// The toast's text when its view is up, else "".
  std::string ToastText() {
    auto t = menu->Get<Korvane::PopupNotifyController>();
    if (!t || !t->View() || !t->View()->Owner().IsActiveSelf() || !t->View()->description) return {};
    return t->View()->description->Text();
  }
  static Korvane::SaveBox Record() { return Korvane::SaveBoxLoader::Load(); }
  /// The popups that load levels ask for a level manager: one that is never started.
  void RegisterIdleLevelManager() {
    engine::SceneObject& o = world.Make("LevelManager");
    o.SetActive(false);
    container->RegisterSingleton<Korvane::LevelManager>(o.AddComponent<Korvane::LevelManager>().Get());
  }
};

class TemplatePopupsTest : public ::testing::Test, public TemplatePopupsWorld {
 protected:
  void SetUp() override {}
};

}  // namespace vantor::test
