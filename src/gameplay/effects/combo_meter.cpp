/*
 * Counts hits and lets a draining bar decide when the count ends. Each Increase restarts both the
 * number's pulse and the drain, and only a drain that runs to its end calls Hide.
 */
#include "gameplay/effects/combo_meter.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Vantor {

void ComboMeter::Describe(engine::Fields<ComboMeter>& f) {
  f.Edit("progressImage", &ComboMeter::progressImage)
      .Edit("counterText", &ComboMeter::counterText)
      .Edit("counterTween", &ComboMeter::counterTween)
      .Edit("_cooldown", &ComboMeter::_cooldown)
      .Edit("value", &ComboMeter::value);
}

void ComboMeter::Increase() {
  Owner().SetActive(true);
  // Must come before the restart: an old drain left running could complete and hide the meter in
  // the middle of a new combo.
  KillTweens();
  ++value;
  if (counterText) {
    engine::Transform& t = counterText->GetTransform();
    engine::Tweens::KillTarget(&t);
    // A pulse cut short leaves the text partly scaled; resetting to 1 keeps repeated hits from
    // building on that size.
    t.SetLocalScale(engine::Vector3(1));
    counterText->SetText(std::to_string(value));
    // Two yoyo loops go up to the target scale and back, so a duration of 0.1 takes 0.2 seconds in
    // all, independent of time scale.
    _pulse = engine::Tweens::Scale(t, counterTween.value, counterTween.duration)
                 .SetEase(counterTween.ease)
                 .SetLoops(2, engine::LoopType::Yoyo)
                 .SetUnscaled();
  }
  // Without a bar no drain starts, and the meter stays visible until Hide is called from
  // elsewhere.
  if (progressImage) {
    progressImage->SetFillAmount(1);
    engine::Ref<engine::Image> bar = progressImage;
    engine::Ref<ComboMeter> self(this);
    _drain = engine::Tweens::To([bar] { return bar ? bar->FillAmount() : 0.0f; },
                                [bar](float v) {
                                  if (bar) bar->SetFillAmount(v);
                                },
                                0.0f, _cooldown)
                 .SetEase(engine::Ease::Linear)
                 .SetTarget(progressImage.Get())
                 .OnComplete([self] {
                   if (self) self->Hide();
                 });
  }
}

void ComboMeter::Hide() {
  value = 0;
  Owner().SetActive(false);
}

void ComboMeter::OnDisable() { KillTweens(); }

void ComboMeter::KillTweens() {
  _pulse.Kill();
  _drain.Kill();
}

}  // namespace Vantor
