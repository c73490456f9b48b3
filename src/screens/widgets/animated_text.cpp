/*
 * Runs up to three separate looping effects over the letters of one text, each writing its own
 * field of the letters' looks. A start waits out startDelay, then sends each enabled channel round
 * a cycle: wait, build a sequence of one tween per letter, play it, and wait again with that
 * channel's pause. Each channel holds a cancellation source for its wait and a sequence for its
 * playing, so stopping or restarting one has to deal with both.
 */
#include "screens/widgets/animated_text.h"

#include "common/util/async_task_ex.h"
#include "engine/async/scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace Korvane::UI {

void AnimatedText::Describe(engine::Fields<AnimatedText>& f) {
  f.Edit("autoStart", &AnimatedText::autoStart)
      .Edit("startDelay", &AnimatedText::startDelay)
      .Edit("colorAnimation", &AnimatedText::colorAnimation)
      .Edit("colorLoopDelay", &AnimatedText::colorLoopDelay)
      .Edit("color", &AnimatedText::color)
      .Edit("colorDuration", &AnimatedText::colorDuration)
      .Edit("colorCharDelay", &AnimatedText::colorCharDelay)
      .Edit("colorEase", &AnimatedText::colorEase)
      .Edit("scaleAnimation", &AnimatedText::scaleAnimation)
      .Edit("scaleLoopDelay", &AnimatedText::scaleLoopDelay)
      .Edit("scaleValue", &AnimatedText::scaleValue)
      .Edit("scaleDuration", &AnimatedText::scaleDuration)
      .Edit("scaleCharDelay", &AnimatedText::scaleCharDelay)
      .Edit("scaleEase", &AnimatedText::scaleEase)
      .Edit("offsetAnimation", &AnimatedText::offsetAnimation)
      .Edit("offsetLoopDelay", &AnimatedText::offsetLoopDelay)
      .Edit("offsetValue", &AnimatedText::offsetValue)
      .Edit("offsetDuration", &AnimatedText::offsetDuration)
      .Edit("offsetCharDelay", &AnimatedText::offsetCharDelay)
      .Edit("offsetEase", &AnimatedText::offsetEase);
}

// Looked up on first need and then kept, so the other methods do not depend on Start having run.
// While there is no text it returns null and looks again on the next call.
engine::Text* AnimatedText::FindText() {
  if (!_text) _text = GetComponent<engine::Text>();
  return _text.Get();
}

void AnimatedText::Start() { FindText(); }

void AnimatedText::OnEnable() {
  if (autoStart) StartAnimations();
}

// Mirrors OnEnable: without autoStart, both starting and stopping are left to whoever calls
// StartAnimations and StopAnimate.
void AnimatedText::OnDisable() {
  if (autoStart) StopAnimate();
}

void AnimatedText::StartAnimations() {
  // Dropping the earlier wait means two calls within startDelay still lead to one start. The new
  // source gives this wait a token that the cancel does not touch.
  _start.Cancel();
  _start = engine::CancellationTokenSource();
  engine::StartTask(*this, StartFlow(_start.Token()));
}

engine::Task<> AnimatedText::StartFlow(engine::CancellationToken token) {
  try {
    co_await AsyncTaskEx::Delay(startDelay, token);
  } catch (const engine::OperationCanceled&) {
    // Stopped during the start delay: no channel has been started by this flow, so there is
    // nothing to undo.
    co_return;
  }
  if (colorAnimation) StartChannel(Channel::Color, 0);
  if (scaleAnimation) StartChannel(Channel::Scale, 0);
  if (offsetAnimation) StartChannel(Channel::Offset, 0);
}

void AnimatedText::StartChannel(Channel channel, float delay) {
  ChannelState& state = State(channel);
  // A channel has one pending wait at most; without this cancel an older wait would also end in
  // BuildChannel and cut the newer sequence short.
  state.source.Cancel();
  state.source = engine::CancellationTokenSource();
  engine::StartTask(*this, ChannelFlow(channel, delay, state.source.Token()));
}

engine::Task<> AnimatedText::ChannelFlow(Channel channel, float delay, engine::CancellationToken token) {
  try {
    co_await AsyncTaskEx::Delay(delay, token);
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  BuildChannel(channel);
}

void AnimatedText::BuildChannel(Channel channel) {
  engine::Text* text = FindText();
  // Without a text the channel ends here, as the completion callback that would start the next
  // round is never set.
  if (!text) return;
  ChannelState& state = State(channel);
  state.sequence.Kill();
  state.sequence = engine::Tweens::Sequence();
  state.sequence.SetTarget(text);

  struct Timing {
    float duration, charDelay, loopDelay;
    engine::Ease ease;
  };
  const Timing timing = channel == Channel::Color   ? Timing{colorDuration, colorCharDelay, colorLoopDelay, colorEase}
                        : channel == Channel::Scale ? Timing{scaleDuration, scaleCharDelay, scaleLoopDelay, scaleEase}
                                                    : Timing{offsetDuration, offsetCharDelay, offsetLoopDelay, offsetEase};
  const float duration = timing.duration;

  engine::Ref<engine::Text> ref(text);
  int count = text->CharacterCount();
  for (int i = 0; i < count; ++i) {
    engine::Tween t;
    switch (channel) {
      case Channel::Color: {
        // A letter without a colour of its own starts from the text's colour as it is now; once
        // the setter has marked it overridden, its own colour is read instead.
        engine::Color base = text->color;
        t = engine::Tweens::To(
            [ref, i, base] {
              engine::CharacterLook look = ref->GetCharacterLook(i);
              return look.overrideColor ? look.color : base;
            },
            [ref, i](engine::Color c) {
              // The whole look is read, changed in one field and written back, because the
              // channels run at the same time on the same letters: writing a fresh look would wipe
              // the scale and offset set by the others.
              engine::CharacterLook look = ref->GetCharacterLook(i);
              look.overrideColor = true;
              look.color = c;
              ref->SetCharacterLook(i, look);
            },
            color, duration * 0.5f);
        break;
      }
      case Channel::Scale:
        t = engine::Tweens::To([ref, i] { return ref->GetCharacterLook(i).scale; },
                               [ref, i](float s) {
                                 engine::CharacterLook look = ref->GetCharacterLook(i);
                                 look.scale = s;
                                 ref->SetCharacterLook(i, look);
                               },
                               scaleValue, duration * 0.5f);
        break;
      case Channel::Offset:
        t = engine::Tweens::To([ref, i] { return ref->GetCharacterLook(i).offset.y; },
                               [ref, i](float y) {
                                 engine::CharacterLook look = ref->GetCharacterLook(i);
                                 look.offset.y = y;
                                 ref->SetCharacterLook(i, look);
                               },
                               offsetValue, duration * 0.5f);
        break;
    }
    // Two yoyo loops of half the duration make one trip out and back. With the default scale
    // settings the letter at index 3 waits 3 * 0.2 = 0.6 s, grows for 0.25 s and shrinks for 0.25
    // s, ending at 1.1 s.
    t.SetTarget(text)
        .SetDelay(timing.charDelay * static_cast<float>(i))
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetEase(timing.ease);
    // Every tween goes in at time 0; the ripple comes from the per-letter delay alone, so
    // neighbouring letters may overlap.
    state.sequence.Insert(0, t);
  }
  // The last letter ends last: then the channel starts over after its pause.
  engine::Ref<AnimatedText> self(this);
  state.sequence.OnComplete([self, channel, loopDelay = timing.loopDelay] {
    if (self && self->IsActiveAndEnabled()) self->StartChannel(channel, loopDelay);
  });
}

// Sequences are killed before the looks are reset, since a tween still running would write its
// letter's look again afterwards. Cancelling the waits keeps a channel in its pause from building
// a new sequence.
void AnimatedText::StopAnimate() {
  _start.Cancel();
  for (ChannelState& state : _channels) {
    state.source.Cancel();
    state.sequence.Kill();
  }
  if (engine::Text* text = FindText()) text->ResetCharacterLooks();
}

}  // namespace Korvane::UI
