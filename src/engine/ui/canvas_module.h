#pragma once
// The canvas UI of a run: it knows every canvas, places root overlay canvases on the screen,
// brings rectangles and layout groups up to date before input and before drawing (on every frame,
// drawn or not, so that a run with a screen and one without lay out alike), runs the event
// system on the frame's touches, and hands the render module its overlay drawer. Headless, without
// a graphics context, everything but the drawing works the same.

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/engine.h"

namespace engine {

class Canvas;
class Graphic;
class EventSystem;
class CanvasDrawer;
class RectTransform;

/// One graphic in drawing order, with what its canvases and groups make of it.
struct UiDrawItem {
  Graphic* graphic = nullptr;
  /// The graphic's rectangle (none: it draws nothing).
  RectTransform* rect = nullptr;
  /// The root canvas above it (its render mode places it).
  Canvas* root = nullptr;
  /// The canvas groups' alpha over it.
  float alpha = 1;
  /// False when a canvas group over it lets touches through.
  bool blocksRaycasts = true;
};

class CanvasModule : public EngineModule {
 public:
  /// The module of `engine`, added on first use.
  static CanvasModule& Of(Engine& engine);
  CanvasModule();
  ~CanvasModule() override;

  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  const std::vector<Canvas*>& Canvases() const { return _canvases; }

  /// The canvases that draw on their own (roots and overriding ones), lowest sorting order first,
  /// then world-space before overlay, then in the order they were made.
  std::vector<Canvas*> SortedCanvases() const;
  /// Every graphic that draws this frame, in drawing order (the last is on top).
  std::vector<UiDrawItem> DrawItems() const;

  /// Places root canvases on the screen and lays out every rectangle and layout group.
  void UpdateLayout();
  EventSystem& Events() { return *_events; }

  void BeginFrame() override;
  void BeforeDraw() override;

 private:
  std::vector<Canvas*> _canvases;
  std::unique_ptr<EventSystem> _events;
  std::unique_ptr<CanvasDrawer> _drawer;
};

}  // namespace engine
