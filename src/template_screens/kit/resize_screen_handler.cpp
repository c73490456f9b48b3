/*
 * Watches the screen's pixel size and publishes the matching size in UI units. The late update
 * measures through the UI root found at creation, stores the results, then raises the event, so
 * handlers that read the getters see the new values.
 */
#include "template_screens/kit/resize_screen_handler.h"

#include "common/log/a_debug.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/screen.h"
#include "engine/widgets/ui_root.h"
#include "template_screens/kit/ui_space.h"

namespace Korvane {

void ResizeScreenHandler::Describe(engine::Fields<ResizeScreenHandler>& f) {
  f.Edit("defaultScreenWidth", &ResizeScreenHandler::defaultScreenWidth)
      .Edit("defaultScreenHeight", &ResizeScreenHandler::defaultScreenHeight);
}

void ResizeScreenHandler::OnResizeEvent(ResizeScreenHandlerDelegate aCallback) { EventResized.Add(std::move(aCallback)); }

void ResizeScreenHandler::OnResizeEvent(const engine::Object* aOwner, ResizeScreenHandlerDelegate aCallback) {
  EventResized.Add(aOwner, std::move(aCallback));
}

void ResizeScreenHandler::OnCreate() {
  _root = engine::Engine::Current().FindFirst<engine::UIRoot>(true);
  ADebug::Assert(!_root, "No UI root was found in the scene: the screen has no size in UI units.",
                 "[ResizeScreenHandler]", this);
  _t = engine::Ref<engine::Transform>(&GetTransform());
  // No real width is -1, so the first late update cannot match and takes a measurement.
  _prevWidth = -1;
  _prevHeight = -1;
  _width = static_cast<float>(defaultScreenWidth);
  _height = static_cast<float>(defaultScreenHeight);
}

void ResizeScreenHandler::LateUpdate() {
  // Without a root (reported at creation) or a screen there is nothing to measure.
  if (!_root) return;
  int width = engine::Screen::Width(), height = engine::Screen::Height();
  if (width == _prevWidth && height == _prevHeight) return;
  // Returning before the previous size is stored means the measurement is tried again next frame.
  if (height <= 0) return;
  engine::Vector2 size = UISpace::ScreenSize(_root.Get());
  _width = size.x;
  _height = size.y;
  // With the default reference width 828, a width of 1242 units gives a scale of 1.5. The
  // reference must not be 0.
  _scale = _width / static_cast<float>(defaultScreenWidth);
  _prevWidth = width;
  _prevHeight = height;
  EventResized.Raise({_width, _height}, _scale);
}

}  // namespace Korvane
