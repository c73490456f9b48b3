/*
 * Builds number-counting label tweens and a stepped shake. The typed text functions share one
 * template, which keeps the running number outside the label and writes its text on every update.
 * The shake is a chain: each step starts a scale and a rotation tween, and the rotation's
 * completion starts the next step. Its state sits in a shared record that the pending completion
 * keeps alive.
 */
#include "common/util/tween_extensions.h"

#include <memory>

#include "engine/base/number_text.h"
#include "engine/base/ref.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

template <class V>
engine::Tween TweenExtensions::DOText(engine::Text& label, V initialValue, V finalValue, float duration,
                                      std::function<std::string(V)> convertor) {
  // Filled in before the setter captures it, since calling an empty std::function throws.
  if (!convertor) convertor = [](V v) { return engine::NumberText::Format(v); };
  // The getter and setter run after this function has returned, so they share the number on the
  // heap; the label's text is never parsed back.
  auto value = std::make_shared<V>(initialValue);
  engine::Text* text = &label;
  return engine::Tweens::To([value] { return *value; },
                            [value, text, convertor](V v) {
                              *value = v;
                              text->SetText(convertor(v));
                            },
                            finalValue, duration)
      .SetTarget(&label);
}

engine::Tween TweenExtensions::DOTextInt(engine::Text& label, int32_t initialValue, int32_t finalValue, float duration,
                                         std::function<std::string(int32_t)> convertor) {
  return DOText<int32_t>(label, initialValue, finalValue, duration, std::move(convertor));
}
engine::Tween TweenExtensions::DOTextFloat(engine::Text& label, float initialValue, float finalValue, float duration,
                                           std::function<std::string(float)> convertor) {
  return DOText<float>(label, initialValue, finalValue, duration, std::move(convertor));
}
engine::Tween TweenExtensions::DOTextLong(engine::Text& label, int64_t initialValue, int64_t finalValue, float duration,
                                          std::function<std::string(int64_t)> convertor) {
  return DOText<int64_t>(label, initialValue, finalValue, duration, std::move(convertor));
}
engine::Tween TweenExtensions::DOTextDouble(engine::Text& label, double initialValue, double finalValue, float duration,
                                            std::function<std::string(double)> convertor) {
  return DOText<double>(label, initialValue, finalValue, duration, std::move(convertor));
}

namespace {

// State of one shake, handed from step to step; the step number travels separately as an argument.
struct ShakeChain {
  engine::Ref<engine::Transform> transform;
  float stepDuration = 0;
  float strength = 1;
  int steps = 0;
  std::function<void()> callback;
};

// Steps count from 1. With steps at 0 or below, the first call already ends the chain, so the
// callback runs before ShakeSteps returns.
void ShakeStep(const std::shared_ptr<ShakeChain>& chain, int k) {
  if (k > chain->steps || !chain->transform) {
    if (auto done = std::move(chain->callback)) done();
    return;
  }
  engine::Transform& t = *chain->transform;
  // Two yoyo loops, out and back, take half a step each. A duration of 1 with 20 steps gives 0.05
  // per step and 0.025 per half.
  float half = chain->stepDuration / 2;
  // At strength 1 the scale offset grows from 0.02 on step 1 to 0.4 on step 20.
  float grow = chain->strength * 0.02f * static_cast<float>(k);
  engine::Tweens::Scale(t, engine::Vector3(grow), half)
      .SetBlendable()
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutBounce);
  engine::Random& random = engine::Engine::Current().GetRandom();
  engine::Vector3 turn(random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f));
  // The scale tween has the same length and loops, so one completion handler is enough; a second
  // on the scale tween would start every following step twice. At strength 1, step 20 turns by up
  // to 40 degrees per axis.
  engine::Tweens::LocalRotate(t, turn * (chain->strength * static_cast<float>(k)), half,
                              engine::RotateMode::LocalAxesAdd)
      .SetBlendable()
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutBounce)
      .OnComplete([chain, k] { ShakeStep(chain, k + 1); });
}

}  // namespace

void TweenExtensions::ShakeSteps(engine::Transform& transform, float duration, float strength, int steps,
                                 std::function<void()> callback) {
  auto chain = std::make_shared<ShakeChain>();
  chain->transform = engine::Ref<engine::Transform>(&transform);
  chain->steps = steps;
  // Guards the division; with no steps the value is not used.
  chain->stepDuration = steps > 0 ? duration / static_cast<float>(steps) : 0;
  chain->strength = strength;
  chain->callback = std::move(callback);
  ShakeStep(chain, 1);
}

engine::Tween TweenExtensions::DOShake(engine::Transform& transform, float duration, float strength, int steps) {
  ShakeSteps(transform, duration, strength, steps, {});
  // The steps are separate tweens, so the caller gets this stand-alone one to wait on. Its number
  // is read by nothing but the tween itself.
  auto dummy = std::make_shared<float>(0.0f);
  return engine::Tweens::To([dummy] { return *dummy; }, [dummy](float v) { *dummy = v; }, 666.0f, duration)
      .SetTarget(&transform);
}

void TweenExtensions::DOShake(engine::Transform& transform, float duration, std::function<void()> callback,
                              float strength, int steps) {
  ShakeSteps(transform, duration, strength, steps, std::move(callback));
}
