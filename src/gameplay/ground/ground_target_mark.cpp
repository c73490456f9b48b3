/*
 * Turns two events of the master into visuals: the show event switches the image and its endless
 * pulse on or off, and the colour event tints both the image and the target's screen pointer. The
 * level's end hides the mark through the same path as a show event with false. The image, the
 * pointer manager and the game manager may each be absent, and the rest keeps working.
 */
#include "gameplay/ground/ground_target_mark.h"

#include "core/framework/zarn_inject.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/ground/ground_target_master.h"
#include "gameplay/ground/optional_service.h"
#include "screens/pointers/screen_pointer_manager.h"

namespace Vantor {

void GroundTargetMark::Describe(engine::Fields<GroundTargetMark>& f) {
  f.Edit("targetMark", &GroundTargetMark::targetMark)
      .Edit("gradient", &GroundTargetMark::gradient)
      .Edit("scaleTween", &GroundTargetMark::scaleTween)
      .Inject(&GroundTargetMark::_gameManager);
}

void GroundTargetMark::OnCreate() {
  _master = GetComponentInParent<GroundTargetMaster>(true);
  if (targetMark) targetMark->Owner().SetActive(false);
  _screenPointerManager = ResolveOptional<Korvane::UI::ScreenPointerManager>();
  // Fills _gameManager, so it has to be done by the time OnEnable tests that reference for the
  // level-complete subscription.
  Zarnhold::Inject::ZarnInject::InjectMono(this);
}

void GroundTargetMark::OnEnable() {
  if (_master) {
    _master->EventShowMark.Add(this, &GroundTargetMark::ShowMark);
    _master->EventChangeMarkColor.Add(this, &GroundTargetMark::ChangeMarkColor);
  }
  if (_gameManager) _gameManager->EventLevelComplete.Add(this, &GroundTargetMark::HideMark);
}

void GroundTargetMark::OnDisable() {
  if (_master) {
    _master->EventShowMark.Remove(this, &GroundTargetMark::ShowMark);
    _master->EventChangeMarkColor.Remove(this, &GroundTargetMark::ChangeMarkColor);
  }
  if (_gameManager) _gameManager->EventLevelComplete.Remove(this, &GroundTargetMark::HideMark);
  // The pulse has no end of its own, so it is killed here or it would go on scaling the image of a
  // disabled mark.
  if (targetMark) engine::Tweens::KillTarget(&targetMark->GetTransform());
}

void GroundTargetMark::ShowMark(bool value) {
  if (!targetMark) return;
  engine::Transform& mark = targetMark->GetTransform();
  // A second show starts the pulse afresh instead of stacking a second one on it.
  engine::Tweens::KillTarget(&mark);
  targetMark->Owner().SetActive(value);
  // The kill comes before this return, so hiding ends the pulse as well as switching the image
  // off.
  if (!value) return;
  engine::Tweens::Scale(mark, scaleTween.value, scaleTween.duration)
      .SetEase(scaleTween.ease)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void GroundTargetMark::ChangeMarkColor(float time) {
  engine::Color color = gradient.Evaluate(time);
  if (targetMark) targetMark->color = color;
  // Kept outside the image's check, so a target without a mark image still colours its pointer.
  if (_screenPointerManager && _master && _master->pointerTarget)
    _screenPointerManager->UpdatePointerColor(*_master->pointerTarget, color);
}

// The flag tells a win from a loss; the mark goes in either case.
void GroundTargetMark::HideMark(bool) { ShowMark(false); }

}  // namespace Vantor
