#pragma once
// The controller of the floating touch stick: it creates the stick's view under the UI root when
// the Menu adds it (not anchored; the view stays active, made invisible) and forwards to it. The
// game switches it on at every level as an invisible catcher of touches.

#include <memory>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "template_screens/touch_stick/touch_stick_view.h"

namespace engine {
class UIRoot;
}

namespace Korvane {

class TouchStickController : public IController, public Zarnhold::Core::ISystem {
 public:
  static constexpr const char* kViewPath = "UI/TouchStickView/TouchStickView";
  static void Describe(engine::Fields<TouchStickController>& f);

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Show() override;
  void Hide() override;

  TouchStickController& SetEnable(bool aEnable);
  TouchStickController& SetVisible(bool aVisible);
  TouchStickController& OnTouch(TouchStickView::TouchStickViewDelegate aCallback);
  TouchStickController& OnRelease(TouchStickView::TouchStickViewDelegate aCallback);
  TouchStickController& Reset();

  float StickOffset() const;
  void SetStickOffset(float aOffset);
  engine::Vector2 Direction() const;
  float Angle() const;
  float Force() const;
  bool IsTouched() const;

  const engine::Ref<TouchStickView>& View() const { return _view; }
  /// The UI root that parents the view, injected.
  const engine::Ref<engine::UIRoot>& WidgetRoot() const { return _widgetRoot; }
  void SetWidgetRoot(engine::Ref<engine::UIRoot> aRoot) { _widgetRoot = std::move(aRoot); }

 private:
  engine::Ref<TouchStickView> _view;
  // The handler flag of the template controllers; the stick has no view events to listen to, so
  // nothing ever sets it.
  [[maybe_unused]] bool _isHasHandlers = false;
  engine::Ref<engine::UIRoot> _widgetRoot;
};

}  // namespace Korvane
