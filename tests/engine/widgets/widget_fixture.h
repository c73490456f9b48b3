#pragma once
// A headless world with one UI root 1792 units tall on a 414 x 896 screen (so a UI unit is half a
// pixel and the screen is 828 x 1792 units), an event camera, helpers that make widgets under the
// root, and fingers that press, move and lift through the engine's input, one frame at a time.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_event_camera.h"
#include "support/test_world.h"

namespace vantor::test {

class WidgetTest : public ::testing::Test {
 protected:
  explicit WidgetTest(const std::filesystem::path& content = {}) : world(content) {}

  void SetUp() override {
    engine::SceneObject& r = world.Make("UI Root");
    root = r.AddComponent<engine::UIRoot>().Get();
    engine::SceneObject& c = world.Make("Camera", &r.GetTransform());
    eventCamera = c.AddComponent<engine::WidgetEventCamera>().Get();
  }

  /// A widget of type T (a plain widget by default) of `size` at `position` (UI units from the
  /// centre of its parent), under `parent` (the root when null).
  template <class T = engine::Widget>
  T& Make(const std::string& name, engine::Vector2 size, engine::Vector2 position = {0, 0},
          engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = world.Make(name, &(parent ? *parent : root->Owner()).GetTransform());
    o.GetTransform().SetLocalPosition({position.x, position.y, 0});
    auto w = o.AddComponent<T>();
    w->SetWidth(static_cast<int>(size.x));
    w->SetHeight(static_cast<int>(size.y));
    return *w;
  }

  /// A screen-overlay canvas with one image of `color` over the whole screen.
  engine::Image& CanvasImage(engine::Color color) {
    engine::SceneObject& canvasObject = world.Make("Canvas");
    canvasObject.SetActive(false);
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::CanvasScaler>();
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.SetActive(true);
    engine::SceneObject& o = world.Make("Image", &canvasObject.GetTransform());
    auto rect = o.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto image = o.AddComponent<engine::Image>();
    image->color = color;
    return *image;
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
  void Tap(int finger, engine::Vector2 ui) {
    Press(finger, ui);
    Release(finger, ui);
  }

  TestWorld world;
  engine::UIRoot* root = nullptr;
  engine::WidgetEventCamera* eventCamera = nullptr;
};

}  // namespace vantor::test
