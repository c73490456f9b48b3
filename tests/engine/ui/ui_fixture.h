#pragma once
// A headless world with one screen-overlay canvas scaled from 828 x 1792 on a 414 x 896 screen,
// helpers that build rectangles under it, and fingers that press, move and lift through the
// engine's input, one frame at a time.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_module.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "support/test_world.h"

namespace vantor::test {

class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(const std::filesystem::path& content = {}) : world(content) {}

  void SetUp() override {
    engine::SceneObject& o = world.Make("Canvas");
    o.SetActive(false);
    canvasRect = o.AddComponent<engine::RectTransform>().Get();
    scaler = o.AddComponent<engine::CanvasScaler>().Get();
    canvas = o.AddComponent<engine::Canvas>().Get();
    o.SetActive(true);
  }

  /// A rectangle under `parent` (the canvas when null).
  engine::RectTransform& Rect(const std::string& name, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                              engine::Vector2 anchored, engine::Vector2 sizeDelta, engine::RectTransform* parent = nullptr,
                              engine::Vector2 pivot = {0.5f, 0.5f}) {
    engine::SceneObject& o = world.Make(name, &(parent ? parent : canvasRect)->GetTransform());
    auto r = o.AddComponent<engine::RectTransform>();
    r->SetAnchorMin(anchorMin);
    r->SetAnchorMax(anchorMax);
    r->SetPivot(pivot);
    r->SetSizeDelta(sizeDelta);
    r->SetAnchoredPosition(anchored);
    return *r;
  }
  /// A rectangle of `size` centred at `centre` (canvas units from the canvas's lower left).
  engine::RectTransform& Box(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                             engine::RectTransform* parent = nullptr) {
    return Rect(name, {0, 0}, {0, 0}, centre, size, parent);
  }

  engine::Input& In() { return world.Engine().GetInput(); }
  /// Screen pixels of a canvas point (the canvas is half the screen's pixels here).
  static engine::Vector2 Px(engine::Vector2 canvasPoint) { return canvasPoint * 0.5f; }
  void Press(int finger, engine::Vector2 px) {
    In().PressTouch(finger, px);
    world.Step();
  }
  void MoveTo(int finger, engine::Vector2 px) {
    In().MoveTouch(finger, px);
    world.Step();
  }
  void Release(int finger, engine::Vector2 px) {
    In().ReleaseTouch(finger, px);
    world.Step();
  }
  void Tap(int finger, engine::Vector2 px) {
    Press(finger, px);
    Release(finger, px);
  }

  TestWorld world;
  engine::RectTransform* canvasRect = nullptr;
  engine::CanvasScaler* scaler = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace vantor::test
