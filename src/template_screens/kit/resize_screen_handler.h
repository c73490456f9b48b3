#pragma once
// The service that knows the screen's size in UI units: each frame after all updates it compares
// the screen's pixels with those of the last frame and, when they changed (and on the first frame),
// works out the size in UI units from the UI root's active height, the scale against the reference
// width, and raises EventResized. Views subscribe their own UpdateVisual to it at creation.

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
class UIRoot;
}  // namespace engine

namespace Korvane {

class ResizeScreenHandler : public engine::Component {
 public:
  using ResizeScreenHandlerDelegate = engine::Event<engine::Vector2, float>::Handler;
  static void Describe(engine::Fields<ResizeScreenHandler>& f);

  /// The screen size in UI units and the scale, raised when the screen's pixel size changes.
  engine::Event<engine::Vector2, float> EventResized;
  int32_t defaultScreenWidth = 828;
  int32_t defaultScreenHeight = 1792;

  float Width() const { return _width; }
  float Height() const { return _height; }
  /// Width over the reference width; 0 until the first frame.
  float Scale() const { return _scale; }
  /// Subscribes `aCallback` (it is not called now).
  void OnResizeEvent(ResizeScreenHandlerDelegate aCallback);
  /// Subscribes `aCallback` for as long as `aOwner` lives.
  void OnResizeEvent(const engine::Object* aOwner, ResizeScreenHandlerDelegate aCallback);

 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Transform> _t;
  engine::Ref<engine::UIRoot> _root;
  int32_t _prevWidth = -1;
  int32_t _prevHeight = -1;
  float _width = 828;
  float _height = 1792;
  float _scale = 0;
};

}  // namespace Korvane
