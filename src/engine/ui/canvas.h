#pragma once
// A canvas draws the UI elements below it. A root canvas on the screen overlay covers the whole
// screen, drawn over the 3D world after every camera; its rectangle is the screen in canvas units
// (the screen's pixels divided by its scaler's factor) and its world is the screen in pixels. A
// world-space canvas is a rectangle placed in the world like any object and drawn by the cameras'
// view. A canvas below another draws inline with it, unless it overrides the sorting; root canvases
// (and overriding ones) draw in increasing sorting order. A disabled canvas hides its elements.

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

class Canvas : public Component {
 public:
  static void Describe(Fields<Canvas>& f);
  ~Canvas() override;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  /// Order among root canvases (and canvases below others that override the sorting).
  int32_t sortingOrder = 0;
  /// A canvas below another sorts on its own by sortingOrder instead of drawing inline.
  bool overrideSorting = false;
  /// The camera that draws and hit-tests a world-space canvas (none: the main camera).
  Ref<Camera> worldCamera;

  /// True when no canvas is above this one.
  bool IsRootCanvas() const;
  /// The topmost canvas above this one (itself when it is a root).
  Canvas* RootCanvas() const;
  /// Screen pixels per canvas unit of a root overlay canvas (its scaler's factor); 1 otherwise.
  float ScaleFactor() const;
  /// The rectangle of a root overlay canvas in canvas units: the screen over the scale factor.
  Vector2 RootSize() const;
  RectTransform* Rect() const;
  /// The sorting order that places this canvas: its own when it sorts on its own, else its root's.
  int SortingOrderInEffect() const;
  /// True when this canvas draws on its own: a root, or one that overrides the sorting.
  bool SortsOnItsOwn() const { return IsRootCanvas() || overrideSorting; }

  /// Sizes and places a root overlay canvas from the screen (the canvas module calls it each frame).
  void PlaceOnScreen();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class RectTransform;
  void Release();
  RectTransform* _driven = nullptr;
  bool _registered = false;
};

}  // namespace engine
