#pragma once
// The widget UI of a run: it knows the UI roots and the event cameras, keeps the roots over the
// screen and the anchored edges on their targets before input and before drawing (drawn or not),
// turns each frame's touches into widget messages through the dispatcher, and hands the render module the
// drawer of the widgets, which draws over the canvases. Headless, everything but the drawing works
// the same.

#include <memory>
#include <vector>

#include "engine/scene/engine.h"

namespace engine {

class UIRoot;
class Widget;
class WidgetDispatcher;
class WidgetDrawer;
class WidgetEventCamera;

/// One widget in drawing order, with the alpha of the widgets above it.
struct WidgetDrawItem {
  Widget* widget = nullptr;
  UIRoot* root = nullptr;
  /// The product of the alphas of the widgets above this one (its own is in its colour).
  float parentAlpha = 1;
};

class WidgetModule : public EngineModule {
 public:
  /// The overlay order of the widgets: over the canvas UI (100).
  static constexpr int kOverlayOrder = 150;

  /// The module of `engine`, added on first use.
  static WidgetModule& Of(Engine& engine);
  WidgetModule();
  ~WidgetModule() override;

  void Register(UIRoot* root);
  void Unregister(UIRoot* root);
  void Register(WidgetEventCamera* camera);
  void Unregister(WidgetEventCamera* camera);
  const std::vector<UIRoot*>& Roots() const { return _roots; }
  /// The event camera that dispatches touches: the first enabled one, or null.
  WidgetEventCamera* EventCamera() const;

  /// Every widget that draws, in drawing order (the last is on top): roots in the order they were
  /// enabled, then depth, then hierarchy order.
  std::vector<WidgetDrawItem> DrawItems() const;
  /// Places the roots over the screen and the anchored edges on their targets.
  void UpdateLayout();
  WidgetDispatcher& Dispatcher() { return *_dispatcher; }

  void BeginFrame() override;
  void BeforeDraw() override;

 private:
  std::vector<UIRoot*> _roots;
  std::vector<WidgetEventCamera*> _cameras;
  std::unique_ptr<WidgetDispatcher> _dispatcher;
  std::unique_ptr<WidgetDrawer> _drawer;
};

}  // namespace engine
