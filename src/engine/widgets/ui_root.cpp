/*
 * Fits a transform to the screen so that the widgets below can work in UI units while their world
 * positions come out in pixels. Enabling registers the root with the widget module and disabling
 * or destroying it unregisters it, so the module is not left with a pointer to a dead root.
 */
#include "engine/widgets/ui_root.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/screen.h"
#include "engine/widgets/widget_module.h"

namespace engine {

void UIRoot::Describe(Fields<UIRoot>& f) { f.Edit("activeHeight", &UIRoot::activeHeight); }

UIRoot::~UIRoot() {
  // The engine may already be gone when the root is destroyed, hence the lookup that can give
  // null.
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* m = e->Module<WidgetModule>()) m->Unregister(this);
}

float UIRoot::PixelsPerUnit() const {
  float h = static_cast<float>(Screen::Height());
  // A screen 896 pixels tall with an active height of 1792 gives 0.5.
  return activeHeight > 0 && h > 0 ? h / static_cast<float>(activeHeight) : 0.0f;
}

Vector2 UIRoot::Size() const {
  Vector2 screen = Screen::Size();
  if (screen.y <= 0 || activeHeight <= 0) return {0, 0};
  // The inverse of PixelsPerUnit: a 1024 by 896 screen at active height 1792 has k = 2 and
  // measures 2048 by 1792 units.
  float k = static_cast<float>(activeHeight) / screen.y;
  return {screen.x * k, static_cast<float>(activeHeight)};
}

void UIRoot::PlaceOnScreen() {
  if (Owner().IsTemplate()) return;
  float k = PixelsPerUnit();
  // With no usable screen or height the old transform stays, rather than collapsing to scale 0.
  if (k <= 0) return;
  Transform& t = GetTransform();
  Vector2 screen = Screen::Size();
  Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0);
  // Each part is written only when it is off, so a root already in place makes no transform
  // writes.
  if (Distance(t.Position(), centre) > 1e-4f) t.SetPosition(centre);
  if (t.Rotation() != IdentityRotation()) t.SetRotation(IdentityRotation());
  Vector3 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vector3(1);
  // Divides out the parent's scale so that the world scale comes to k: k = 0.5 under a parent
  // scaled by 2 gives a local 0.25. An axis the parent scales to 0 is divided by 1 instead.
  auto part = [k](float p) { return k / (p != 0 ? p : 1.0f); };
  Vector3 scale(part(parentScale.x), part(parentScale.y), part(parentScale.z));
  if (Distance(t.LocalScale(), scale) > 1e-6f) t.SetLocalScale(scale);
}

void UIRoot::OnEnable() {
  WidgetModule::Of(Engine::Current()).Register(this);
  PlaceOnScreen();
}

void UIRoot::OnDisable() {
  if (auto* m = Engine::Current().Module<WidgetModule>()) m->Unregister(this);
}

}  // namespace engine
