/*
 * Implements the handles that game code holds. A setter or control first asks Live for the record;
 * if there is none, it does nothing. Setters write straight into the record, and those that shape
 * timing are refused once the tween, or a sequence around it, has started. Controls are refused on
 * a nested tween, and the jumps and kills go through the module's Run to the functions in
 * tween_core.cpp. Queries read the record, and those about length may lay out a sequence that has
 * not started.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <limits>

#include "engine/base/curve.h"
#include "engine/base/log.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_module.h"

namespace engine {

namespace {

using detail::TweenCore;

// An empty function becomes null, which Fire tests. Sharing the function lets a running callback
// replace itself without destroying the code under way.
detail::Callback Wrap(std::function<void()> f) {
  if (!f) return nullptr;
  return std::make_shared<const std::function<void()>>(std::move(f));
}

// Timing may change until the tween starts, or until the sequence that holds it starts.
bool TimingLocked(const TweenCore& c, const char* setting) {
  // Begins at the parent: a nested tween is locked by the sequences around it, not by its own
  // start.
  for (const TweenCore* p = c.parent; p; p = p->parent) {
    if (p->laidOut) {
      Log::Warning(std::string(setting) +
                   " of a tween inside a sequence that has started has no effect; set it before the sequence plays");
      return true;
    }
  }
  if (!c.parent && c.started) {
    Log::Warning(std::string(setting) +
                 " of a tween that has started has no effect; set it when the tween is made");
    return true;
  }
  return false;
}

bool RefusedInsideSequence(const TweenCore& c, const char* control) {
  if (!c.parent) return false;
  Log::Warning(std::string(control) +
               " on a tween inside a sequence does nothing: the sequence drives it; call it on the sequence");
  return true;
}

// Negative, infinite and NaN delays count as 0.
double Seconds(float s) { return std::isfinite(s) && s > 0 ? s : 0; }

}  // namespace

// The returned pointer keeps the record alive for the length of the call. Finished records still
// pass here, because a nested tween that has finished may play again; IsActive tests that flag
// itself.
template <class Self>
std::shared_ptr<TweenCore> TweenControls<Self>::Live() const {
  auto c = _core.lock();
  if (!c || c->killed) return nullptr;
  return c;
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
  if (auto c = Live()) {
    c->ease = ease == Ease::Unset ? kDefaultEase : ease;
    // Eased prefers a custom ease whenever one is set, so it has to be cleared for the named ease
    // to show.
    c->customEase = nullptr;
  }
  return This();
}

template <class Self>
Self& TweenControls<Self>::SetEase(EaseFunction ease) {
  if (auto c = Live()) {
    c->customEase = std::move(ease);
    // A sequence falls back to linear, so that its entries keep their times.
    if (!c->customEase) c->ease = c->isSequence ? Ease::Linear : kDefaultEase;
  }
  return This();
}

template <class Self>
Self& TweenControls<Self>::SetEase(const AnimationCurve& curve) {
  return SetEase(EaseFunction([curve](float t) { return curve.Evaluate(t); }));
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
  if (auto c = Live(); c && !TimingLocked(*c, "SetLoops")) {
    // Any negative count is stored as -1 and 0 as 1, so -5 means endless.
    c->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    c->loopType = type;
  }
  return This();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
  if (auto c = Live(); c && !TimingLocked(*c, "SetDelay")) c->delay = Seconds(seconds);
  return This();
}

template <class Self>
Self& TweenControls<Self>::SetId(std::string id) {
  if (auto c = Live()) c->id = std::move(id);
  return This();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(Object* target) {
  if (auto c = Live()) c->module->SetTarget(*c, target);
  return This();
}

template <class Self>
Self& TweenControls<Self>::SetUnscaled(bool unscaled) {
  if (auto c = Live()) c->unscaled = unscaled;
  return This();
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
  if (auto c = Live()) c->onStart = Wrap(std::move(callback));
  return This();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
  if (auto c = Live()) c->onUpdate = Wrap(std::move(callback));
  return This();
}

template <class Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> callback) {
  if (auto c = Live()) c->onStep = Wrap(std::move(callback));
  return This();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
  if (auto c = Live()) c->onComplete = Wrap(std::move(callback));
  return This();
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
  if (auto c = Live()) c->onKill = Wrap(std::move(callback));
  return This();
}

template <class Self>
void TweenControls<Self>::Play() {
  auto c = Live();
  if (!c || RefusedInsideSequence(*c, "Play") || c->playing) return;
  c->playing = true;
  // When a callback resumes the tween while the module walks its tweens, the tween waits for the
  // next frame.
  if (c->module->Walking()) c->holdFrame = c->module->Frame();
}

template <class Self>
void TweenControls<Self>::Pause() {
  auto c = Live();
  if (!c || RefusedInsideSequence(*c, "Pause")) return;
  c->playing = false;
}

template <class Self>
void TweenControls<Self>::Restart() {
  auto c = Live();
  if (!c || RefusedInsideSequence(*c, "Restart")) return;
  c->module->Run(*c, [&] { detail::Restart(*c); });
}

template <class Self>
void TweenControls<Self>::Complete() {
  auto c = Live();
  if (!c || RefusedInsideSequence(*c, "Complete")) return;
  c->module->Run(*c, [&] { detail::Complete(*c); });
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
  auto c = Live();
  if (!c || RefusedInsideSequence(*c, "Kill")) return;
  c->module->Run(*c, [&] { detail::Kill(*c, complete); });
}

template <class Self>
void TweenControls<Self>::Goto(float seconds, bool andPlay) {
  auto c = Live();
  if (!c || RefusedInsideSequence(*c, "Goto")) return;
  // NaN and infinity count as 0 and so jump to the start, not to the end.
  double to = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0;
  c->module->Run(*c, [&] { detail::Goto(*c, to, andPlay); });
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
  auto c = Live();
  // A nested tween stays active after its end until it is killed, since the sequence may move back
  // over it.
  return c && (c->parent || !c->finished);
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
  auto c = Live();
  if (!c) return false;
  // Add sets a nested tween's own playing flag to true and Pause is refused on it, so only the
  // outermost sequence knows whether time runs.
  const TweenCore* root = c.get();
  while (root->parent) root = root->parent;
  return root->playing && !root->finished;
}

template <class Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
  auto c = Live();
  if (!c) return 0;
  if (includeLoops) return static_cast<float>(c->elapsed);
  double d = detail::LoopDuration(*c);
  if (d <= 0) return 0;
  // With three loops of 2 seconds, 5 seconds played gives 1, but the end at 6 gives 2, not 0.
  if (c->elapsed >= detail::TotalDuration(*c)) return static_cast<float>(d);
  return static_cast<float>(c->elapsed - std::floor(c->elapsed / d) * d);
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
  auto c = Live();
  if (!c) return 0;
  return static_cast<float>(includeLoops ? detail::TotalDuration(*c) : detail::LoopDuration(*c));
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
  auto c = Live();
  return c ? c->loopsDone : 0;
}

// The method bodies live in this file only, so each handle type needs its instantiation here; the
// headers declare them extern.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Tween& Tween::SetRelative(bool relative) {
  if (auto c = Live(); c && !TimingLocked(*c, "SetRelative")) c->relative = relative;
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  auto c = Live();
  // The equality test matters: SetSpeedBased(false) on an ordinary tween would otherwise replace
  // its duration with the unused speed of 0.
  if (!c || TimingLocked(*c, "SetSpeedBased") || c->speedBased == speedBased) return *this;
  if (c->isSequence || c->parent) {
    Log::Warning("SetSpeedBased works on a tween that runs on its own, not on a sequence or a tween inside one");
    return *this;
  }
  c->speedBased = speedBased;
  if (speedBased) {
    // The number given as duration is now the speed. Start then computes the real duration: a
    // distance of 10 at speed 5 lasts 2 seconds.
    c->speed = c->duration;
  } else {
    c->duration = c->speed;
  }
  return *this;
}

Tween& Tween::SetBlendable(bool blendable) {
  auto c = Live();
  if (!c || TimingLocked(*c, "SetBlendable")) return *this;
  // Sequences have no driver and are refused by the null test; a driver can refuse through
  // CanBlend.
  if (blendable && (!c->driver || !c->driver->CanBlend())) {
    Log::Warning("SetBlendable works on value, move, scale and rotation tweens, not on punches, shakes or sequences");
    return *this;
  }
  c->blendable = blendable;
  return *this;
}

}  // namespace engine
