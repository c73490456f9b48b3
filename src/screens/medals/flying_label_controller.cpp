/*
 * Owns the flying label view and forwards each request to it. The view exists from AddedToEngine
 * to RemovedFromEngine; outside that span both Show calls quietly do nothing.
 */
#include "screens/medals/flying_label_controller.h"

#include "core/app/game.h"
#include "core/app/object_factory.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "screens/medals/flying_label_view.h"
#include "screens/view/view_parent.h"

namespace Vantor {

void FlyingLabelController::Describe(engine::Fields<FlyingLabelController>& f) {
  f.Inject(&FlyingLabelController::_game);
}

// Injection comes first because ViewParent needs _game to find where the view is to hang.
void FlyingLabelController::AddedToEngine() {
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = Korvane::ObjectFactory::Create<FlyingLabelView>(kViewPath,
                                                          Korvane::UI::ViewParent(_game, "[FlyingLabelController]"));
}

// The reference is reset as well, so a second removal finds nothing to destroy.
void FlyingLabelController::RemovedFromEngine() {
  if (!_view) return;
  engine::Destroy(&_view->Owner());
  _view.Reset();
}

// The null container makes the view read the position as a world position. Returns the controller
// even when nothing was shown, so calls can be chained.
FlyingLabelController& FlyingLabelController::Show(const engine::Vector3& position, const std::string& text,
                                                   const std::string& labelKind) {
  if (_view) _view->ShowLabel(nullptr, position, text, labelKind);
  return *this;
}

FlyingLabelController& FlyingLabelController::Show(engine::Transform& parent, const engine::Vector3& offset,
                                                   const std::string& text, const std::string& labelKind) {
  if (_view) _view->ShowLabel(&parent, offset, text, labelKind);
  return *this;
}

}  // namespace Vantor
