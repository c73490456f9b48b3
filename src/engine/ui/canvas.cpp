/*
 * Fits a root overlay canvas to the screen and answers where a canvas stands among the canvases
 * above it. OnCreate registers the canvas with the current engine's canvas module and places it at
 * once; Release undoes both. A driven rectangle and its canvas point at each other through _driver
 * and _driven, so whoever drops one link has to drop the other. Questions about the root walk the
 * parents on each call, as nothing is cached.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_module.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace engine {

void Canvas::Describe(Fields<Canvas>& f) {
  f.Edit("renderMode", &Canvas::renderMode)
      .Edit("sortingOrder", &Canvas::sortingOrder)
      .Edit("overrideSorting", &Canvas::overrideSorting)
      .Edit("worldCamera", &Canvas::worldCamera);
}

Canvas::~Canvas() { Release(); }

void Canvas::OnCreate() {
  if (Engine* e = Engine::CurrentOrNull()) {
    CanvasModule::Of(*e).Register(this);
    _registered = true;
  }
  PlaceOnScreen();
}

void Canvas::OnDestroy() { Release(); }

// Runs from both OnDestroy and the destructor. Clearing _driven and _registered makes the second
// run do nothing.
void Canvas::Release() {
  if (_driven) {
    _driven->_driver = nullptr;
    _driven->_bound = false;
    _driven = nullptr;
  }
  if (_registered) {
    _registered = false;
    if (Engine* e = Engine::CurrentOrNull())
      if (auto* m = e->Module<CanvasModule>()) m->Unregister(this);
  }
}

bool Canvas::IsRootCanvas() const {
  for (const SceneObject* o = Owner().Parent(); o; o = o->Parent())
    if (FindComponent<Canvas>(*o)) return false;
  return true;
}

// Walks to the very top and keeps the last canvas met: with A above B above C, C gets A, not B.
Canvas* Canvas::RootCanvas() const {
  const Canvas* root = this;
  for (const SceneObject* o = Owner().Parent(); o; o = o->Parent())
    if (Canvas* c = FindComponent<Canvas>(*o)) root = c;
  return const_cast<Canvas*>(root);
}

float Canvas::ScaleFactor() const {
  const Canvas* root = RootCanvas();
  if (root->renderMode != RenderMode::ScreenSpaceOverlay) return 1;
  CanvasScaler* scaler = FindComponent<CanvasScaler>(root->Owner());
  return scaler ? scaler->ScaleFactorFor(Screen::Size()) : 1.0f;
}

// A 1080x1920 screen at factor 2 gives 540x960 units.
Vector2 Canvas::RootSize() const { return Screen::Size() / ScaleFactor(); }

RectTransform* Canvas::Rect() const { return RectTransform::Of(Owner()); }

int Canvas::SortingOrderInEffect() const {
  if (overrideSorting || IsRootCanvas()) return sortingOrder;
  return RootCanvas()->sortingOrder;
}

void Canvas::PlaceOnScreen() {
  RectTransform* rect = Rect();
  bool drive = rect && renderMode == RenderMode::ScreenSpaceOverlay && IsRootCanvas() && !Owner().IsTemplate();
  if (!drive) {
    if (_driven) {
      _driven->_driver = nullptr;
      _driven->_bound = false;
      _driven = nullptr;
    }
    return;
  }
  if (_driven != rect) {
    if (_driven) _driven->_driver = nullptr;
    _driven = rect;
    rect->_driver = this;
  }
  // The overlay's world is the screen in pixels; one canvas unit is the scale factor's pixels.
  Transform& t = GetTransform();
  Vector2 screen = Screen::Size();
  float k = ScaleFactor();
  Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0);
  // Position, rotation and scale are written only when they differ, so a settled canvas is not
  // touched each frame.
  if (Distance(t.Position(), centre) > 1e-4f) t.SetPosition(centre);
  if (t.Rotation() != IdentityRotation()) t.SetRotation(IdentityRotation());
  // Divides the parent's scale out so that the world scale comes to k: factor 2 under a parent
  // scaled by 4 needs a local 0.5. A zero axis counts as 1 to avoid dividing by zero.
  Vector3 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vector3(1);
  Vector3 scale(k / (parentScale.x != 0 ? parentScale.x : 1), k / (parentScale.y != 0 ? parentScale.y : 1),
                k / (parentScale.z != 0 ? parentScale.z : 1));
  if (t.LocalScale() != scale) t.SetLocalScale(scale);
}

}  // namespace engine
