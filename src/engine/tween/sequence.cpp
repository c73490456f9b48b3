/*
 * Collects the entries of a sequence's timeline before it plays. The public methods turn their
 * arguments into a kind, a time and an optional tween or callback, and Add makes the checks. Add
 * either puts one entry at the end of the record's list or leaves the list as it was. Appended
 * entries get their times later, when Layout walks the list in the order of adding.
 */
#include "engine/tween/sequence.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_module.h"

namespace engine {

namespace {

using detail::TweenCore;

// NaN, infinity and negative times become 0, so no entry lands before the start.
double Seconds(float s) { return std::isfinite(s) && s > 0 ? s : 0; }

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  return Add(static_cast<int>(detail::SequenceEntry::Kind::AppendTween), 0, &tween, {});
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  return Add(static_cast<int>(detail::SequenceEntry::Kind::InsertTween), Seconds(seconds), &tween, {});
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return Add(static_cast<int>(detail::SequenceEntry::Kind::AppendCallback), 0, nullptr, std::move(callback));
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  return Add(static_cast<int>(detail::SequenceEntry::Kind::InsertCallback), Seconds(seconds), nullptr,
             std::move(callback));
}

Sequence& Sequence::AppendInterval(float seconds) {
  return Add(static_cast<int>(detail::SequenceEntry::Kind::Interval), Seconds(seconds), nullptr, {});
}

Sequence& Sequence::Add(int kind, double seconds, const Tween* tween, std::function<void()> callback) {
  using Kind = detail::SequenceEntry::Kind;
  auto s = Live();
  if (!s) return *this;
  bool started = false;
  // The length of an outer sequence was computed from this one, so a started ancestor locks it
  // too.
  for (const TweenCore* p = s.get(); p; p = p->parent) started = started || p->laidOut;
  if (started) {
    Log::Warning("A sequence that has started takes nothing more; add its tweens and callbacks before it plays");
    return *this;
  }
  detail::SequenceEntry e{static_cast<Kind>(kind)};
  e.at = seconds;
  e.seconds = seconds;
  if (tween) {
    auto t = detail::TweenAccess::Core(*tween);
    if (!t) {
      Log::Warning("A tween that is no longer alive cannot join a sequence");
      return *this;
    }
    bool ancestor = false;
    // The walk begins at this sequence itself, which also refuses adding it to itself; a loop of
    // parents would never end.
    for (const TweenCore* p = s.get(); p; p = p->parent) ancestor = ancestor || p == t.get();
    if (ancestor || t->parent) {
      Log::Warning("A tween can be in one sequence only, and a sequence not inside itself");
      return *this;
    }
    if (t->started || t->delayElapsed > 0 || t->elapsed > 0) {
      Log::Warning("A tween that has already played cannot join a sequence; add it in the frame it is made");
      return *this;
    }
    if (t->speedBased) {
      Log::Warning("A speed-based tween inside a sequence takes its duration as seconds");
      t->speedBased = false;
      // SetSpeedBased had moved the given number into speed, so a speed of 3 now plays for 3
      // seconds.
      t->duration = t->speed;
    }
    // A plain pointer up; the entry shares ownership of the tween downwards.
    t->parent = s.get();
    t->playing = true;
    s->module->NoteNested();
    if (!s->targetLife && t->targetLife) s->targetLife = t->targetLife;
    e.tween = std::move(t);
  } else if (e.kind == Kind::AppendCallback || e.kind == Kind::InsertCallback) {
    if (!callback) return *this;
    e.callback = std::make_shared<const std::function<void()>>(std::move(callback));
  }
  s->entries.push_back(std::move(e));
  return *this;
}

}  // namespace engine
