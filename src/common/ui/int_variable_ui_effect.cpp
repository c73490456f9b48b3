/*
 * Shows a counter as text and lets a gain count up on screen before it reaches the counter.
 * AddValue keeps the amount in _pending while a tween drives the text alone. The tween's end, a
 * new AddValue, a disable or a destroy then settles it through Apply, and _hasPending makes sure
 * this happens once.
 */
#include "common/ui/int_variable_ui_effect.h"

#include <memory>
#include <string>

#include "audio/sound_manager.h"
#include "common/persistence/int_variable.h"
#include "core/framework/zarn_inject.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void IntVariableUIEffect::Describe(engine::Fields<IntVariableUIEffect>& f) {
  f.Edit("countText", &IntVariableUIEffect::countText)
      .Edit("icon", &IntVariableUIEffect::icon)
      .Edit("effect", &IntVariableUIEffect::effect)
      .Edit("soundName", &IntVariableUIEffect::soundName)
      .Edit("scaleValue", &IntVariableUIEffect::scaleValue)
      .Edit("scaleDuration", &IntVariableUIEffect::scaleDuration)
      .Edit("scaleEase", &IntVariableUIEffect::scaleEase)
      .Inject(&IntVariableUIEffect::_soundManager);
}

void IntVariableUIEffect::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  if (effect) effect->Stop();
}

void IntVariableUIEffect::Start() {
  // An effect below this object is created after it and may have started on its own.
  if (effect && !_animated) effect->Stop();
}

void IntVariableUIEffect::UpdateUI() {
  if (intVariable && countText) countText->text = std::to_string(intVariable->Value());
}

void IntVariableUIEffect::Animate() {
  if (icon) {
    engine::Transform& t = icon->GetTransform();
    // A bounce cut off midway would leave its scale as the next one's starting point, so it is
    // killed and the scale reset to 1.
    engine::Tweens::KillTarget(&t);
    t.SetLocalScale(engine::Vector3(1));
    // Two yoyo loops go out and back: with the defaults from 1 to 1.1 and down again, 0.2 seconds
    // each way.
    engine::Tweens::Scale(t, scaleValue, scaleDuration).SetEase(scaleEase).SetLoops(2, engine::LoopType::Yoyo);
  }
  _animated = true;
  if (effect) effect->Play();
  if (_soundManager) _soundManager->PlayAudioClip(soundName, kSoundVolume, false, 1);
}

void IntVariableUIEffect::AddValue(int64_t value, float tweenDuration) {
  if (!intVariable) return;
  // An unfinished count settles first, so the new one starts from the full value: at 100 with 50
  // pending, adding 30 counts from 150 to 180.
  ApplyPending();
  if (tweenDuration == 0) {
    Apply(value);
    return;
  }
  _pending = value;
  _hasPending = true;
  auto counter = std::make_shared<int64_t>(intVariable->Value());
  engine::Ref<engine::Text> text = countText;
  engine::Ref<IntVariableUIEffect> self(this);
  _countTween = engine::Tweens::To([counter] { return *counter; },
                                   [counter, text](int64_t v) {
                                     *counter = v;
                                     if (text) text->text = std::to_string(v);
                                   },
                                   SaturatingAdd(*counter, value), kCountSeconds)
                    .SetTarget(this)
                    .OnComplete([self] {
                      if (!self || !self->_hasPending) return;
                      self->_hasPending = false;
                      self->Apply(self->_pending);
                    });
}

// Adds to the value as it is now, not to the one the count began with, so a change made meanwhile
// is kept.
void IntVariableUIEffect::Apply(int64_t value) {
  // SetValue raises the counter's change event and saves it.
  if (intVariable) intVariable->SetValue(SaturatingAdd(intVariable->Value(), value));
}

void IntVariableUIEffect::ApplyPending() {
  if (!_hasPending) return;
  _hasPending = false;
  _countTween.Kill();
  Apply(_pending);
}

void IntVariableUIEffect::OnDisable() {
  // Settled while the base still listens, so the text takes the final value.
  ApplyPending();
  IntVariableUI::OnDisable();
}

void IntVariableUIEffect::OnDestroy() { ApplyPending(); }
