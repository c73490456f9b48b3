/*
 * Plays one floating text from start to end on a tween sequence and then makes the label ready for
 * its next use. Show may move the label under a caller's container; Finish, run when the sequence
 * completes, brings it back to the parent noted in OnCreate and switches it off. The object's
 * active state is the only sign of being busy that FlyingLabelView reads, so a label must stay
 * active until Finish.
 */
#include "screens/medals/flying_label.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace Vantor {

void FlyingLabel::Describe(engine::Fields<FlyingLabel>& f) {
  f.Edit("labelText", &FlyingLabel::labelText)
      .Edit("moveDirection", &FlyingLabel::moveDirection)
      .Edit("lifeTime", &FlyingLabel::lifeTime)
      .Edit("moveSpeed", &FlyingLabel::moveSpeed)
      .Edit("moveEase", &FlyingLabel::moveEase)
      .Edit("canvasGroup", &FlyingLabel::canvasGroup)
      .Edit("showDuration", &FlyingLabel::showDuration)
      .Edit("hideDuration", &FlyingLabel::hideDuration)
      .Edit("showEase", &FlyingLabel::showEase)
      .Edit("hideEase", &FlyingLabel::hideEase);
}

// FlyingLabelView makes labels under its own transform, so the parent noted here is the view,
// before any container takes the label.
void FlyingLabel::OnCreate() {
  if (canvasGroup) _parent = engine::Ref<engine::Transform>(canvasGroup->GetTransform().Parent());
}

void FlyingLabel::Show(const engine::Vector3& position, const std::string& text, engine::Transform* container) {
  if (!canvasGroup) return;
  engine::Transform& moved = canvasGroup->GetTransform();
  // A label that has never been laid out would be put back to its anchors by its first layout.
  if (auto* rect = engine::RectTransform::Of(canvasGroup->Owner())) rect->Sync();
  canvasGroup->Owner().SetActive(true);
  if (labelText) labelText->text = text;
  if (container) {
    moved.SetParent(container, true);
    moved.SetLocalPosition(position);
  } else {
    moved.SetPosition(position);
  }
  canvasGroup->alpha = 0;

  // A speed of nothing would send the label to infinity; it stays where it is instead.
  engine::Vector3 drift = moveSpeed > 0 ? moveDirection * (lifeTime / moveSpeed) : engine::Vector3(0);
  engine::Ref<FlyingLabel> self(this);
  // Insert places the fade-out at a fixed time, while the appended move waits for the fade-in.
  // With the default values the move runs from 0.1 to 1.1 seconds and the fade-out from 0.7 to
  // 1.2, which is when OnComplete comes.
  engine::Tweens::Sequence()
      .Append(engine::UiTweens::Fade(*canvasGroup, 1, showDuration).SetEase(showEase))
      .Append(engine::Tweens::Move(moved, drift, lifeTime).SetRelative().SetEase(moveEase))
      .Insert(kHideAt, engine::UiTweens::Fade(*canvasGroup, 0, hideDuration).SetEase(hideEase))
      .OnComplete([self] {
        // The label can be destroyed along with its container before the sequence ends.
        if (self) self->Finish();
      });
}

void FlyingLabel::Finish() {
  if (!canvasGroup) return;
  if (_parent) canvasGroup->GetTransform().SetParent(_parent.Get(), true);
  canvasGroup->Owner().SetActive(false);
}

}  // namespace Vantor
