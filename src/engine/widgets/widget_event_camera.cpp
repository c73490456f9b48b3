/*
 * Adds the camera to the widget module's list while enabled and answers the static touch queries
 * from that module's dispatcher.
 */
#include "engine/widgets/widget_event_camera.h"

#include "engine/widgets/widget_dispatcher.h"
#include "engine/widgets/widget_module.h"

namespace engine {

void WidgetEventCamera::Describe(Fields<WidgetEventCamera>& f) { f.Edit("dragThreshold", &WidgetEventCamera::dragThreshold); }

// Can run when the engine is already gone, hence CurrentOrNull; unregistering a camera that is no
// longer listed does nothing.
WidgetEventCamera::~WidgetEventCamera() {
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* m = e->Module<WidgetModule>()) m->Unregister(this);
}

int WidgetEventCamera::CurrentTouchId() {
  auto* m = Engine::Current().Module<WidgetModule>();
  return m ? m->Dispatcher().CurrentTouchId() : -1;
}

Vector2 WidgetEventCamera::CurrentTouchPosition() {
  auto* m = Engine::Current().Module<WidgetModule>();
  return m ? m->Dispatcher().CurrentTouchPosition() : Vector2(0, 0);
}

void WidgetEventCamera::OnEnable() { WidgetModule::Of(Engine::Current()).Register(this); }

// Looks the module up without creating it, unlike OnEnable.
void WidgetEventCamera::OnDisable() {
  if (auto* m = Engine::Current().Module<WidgetModule>()) m->Unregister(this);
}

}  // namespace engine
