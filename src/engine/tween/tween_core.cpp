/*
 * Moves tween records through time. Advance spends the delay, calls Start once, turns the position
 * into a loop number and a progress with LoopAt, and hands both to Seek. Seek writes a plain
 * tween's value through its driver; for a sequence it moves the play head, which renders the
 * nested tweens, themselves possibly sequences, by the same route. Callbacks run in the middle of
 * this and may jump or kill the tween, so functions that can fire one return false when the step
 * is void, and callers then leave without touching the record again. Complete, Restart and Goto
 * bump the version to void a step under way.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/tween_module.h"

namespace engine::detail {

namespace {

// A step stops as soon as a callback jumped or killed the tween it belongs to.
struct Step {
  // The top-level tween, also while nested ones render, so a child's callback that restarts the
  // sequence stops the whole walk.
  TweenCore* root;
  uint32_t version;
  // False for quiet moves, which change values but run no callbacks.
  bool fire;
  bool Aborted() const { return root->killed || root->version != version; }
};

// Loop crossings one step may walk through (a sequence renders each crossed loop).
constexpr int kMaxCyclesPerStep = 10000;

// Returns whether the step may go on, not whether a callback ran: with nothing to call it is still
// true unless the step is void.
bool Fire(TweenCore& c, const Callback& callback, const Step& s) {
  if (!s.fire || !callback || c.TargetGone()) return !s.Aborted();
  Callback keep = callback;  // the callback may replace itself
  (*keep)();
  return !s.Aborted();
}

float Eased(const TweenCore& c, double linear) {
  auto t = static_cast<float>(linear);
  // Only the input is clamped; an ease may return values outside 0 to 1 and overshoot.
  if (c.customEase) return c.customEase(std::clamp(t, 0.0f, 1.0f));
  return EaseValue(c.ease, t);
}

// Splits position e into loop k and progress u within it. With three loops of 2 seconds, 3 gives
// loop 1 at 0.5, 4 gives loop 2 at 0, and 6 gives loop 2 at 1. An inner boundary belongs to the
// next loop; only the final end yields 1.
void LoopAt(TweenCore& c, double e, int& k, double& u) {
  double d = LoopDuration(c);
  int loops = EffectiveLoops(c);
  if (d <= 0) {
    k = loops > 0 ? loops - 1 : 0;
    u = 1;
    return;
  }
  if (loops >= 0 && e >= d * loops) {
    k = loops - 1;
    u = 1;
    return;
  }
  if (e <= 0) {
    k = 0;
    u = 0;
    return;
  }
  double whole = std::floor(e / d);
  // Stays one below the largest int, so that the increment below cannot overflow.
  k = whole >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() - 1 : static_cast<int>(whole);
  u = (e - whole * d) / d;
  // Rounding in the division can reach 1 just before a boundary; that counts as the next loop's
  // start.
  if (u >= 1) {
    ++k;
    u = 0;
  }
  if (u < 0) u = 0;
}

// Whole runs of `c` that add to the value when the sequence holding it loops incrementally.
int NetCycles(TweenCore& c) {
  int loops = EffectiveLoops(c);
  switch (c.loopType) {
    case LoopType::Incremental: return loops;
    // An even number of yoyo loops ends where it began and adds nothing; an odd number adds one
    // change.
    case LoopType::Yoyo: return loops % 2;
    case LoopType::Restart: break;
  }
  return 1;
}

// Nested tweens die without their kill callbacks, at every depth, so that their handles read as
// inactive.
void MarkChildrenKilled(TweenCore& c) {
  for (auto& e : c.entries) {
    if (!e.tween || e.tween->killed) continue;
    e.tween->killed = true;
    ++e.tween->version;
    MarkChildrenKilled(*e.tween);
  }
}

void ApplyAt(TweenCore& c, int k, double u, int increments) {
  if (c.TargetGone() || !c.driver) return;
  // Odd yoyo loops run backwards: u of 0.25 in loop 1 is eased at 0.75.
  bool backward = c.loopType == LoopType::Yoyo && (k % 2) == 1;
  float t = Eased(c, backward ? 1 - u : u);
  int inc = (c.loopType == LoopType::Incremental ? k : 0) + increments;
  c.driver->Apply(inc, t, c.blendable);
}

double TimelinePos(TweenCore& c, int k, double u) {
  bool backward = c.loopType == LoopType::Yoyo && (k % 2) == 1;
  double linear = backward ? 1 - u : u;
  // A linear timeline (the usual one) keeps double precision, so that entries land on their times.
  bool plain = !c.customEase && c.ease == Ease::Linear;
  double p = c.length * (plain ? linear : static_cast<double>(Eased(c, linear)));
  // An ease that overshoots may not carry the play head off the timeline.
  return std::clamp(p, 0.0, c.length);
}

bool Seek(TweenCore& c, int k, double u, int increments, const Step& s);
bool RenderNested(TweenCore& n, double local, int increments, const Step& s);
void Rewind(TweenCore& n, int increments);

bool Start(TweenCore& c, const Step& s) {
  if (c.TargetGone()) {
    Drop(c);
    return false;
  }
  c.started = true;
  if (c.isSequence) {
    // Layout returns at once when laidOut is set, so the flag has to follow it.
    Layout(c);
    c.laidOut = true;
    c.cycle = 0;
    c.pos = 0;
    c.atCycleStart = true;
  } else if (c.driver) {
    c.driver->Capture(c.relative, c.blendable);
    if (c.speedBased) {
      // The distance is known only after Capture has read the start value.
      float distance = c.driver->Distance();
      c.duration = c.speed > 0 ? distance / c.speed : 0;
    }
  }
  return Fire(c, c.onStart, s);
}

int ChildIncrements(TweenCore& seq, TweenCore& child) {
  // In cycle 2 of an incremental sequence, a child with three incremental loops is already 6
  // changes further on.
  return seq.loopType == LoopType::Incremental ? seq.cycle * NetCycles(child) : 0;
}

// Moves the play head of a sequence's current cycle to `to`, rendering what it passes in time
// order (backwards on a yoyo's way back).
bool RenderTimeline(TweenCore& c, double to, const Step& s) {
  double from = c.pos;
  bool includeFrom = c.atCycleStart;
  // The play head is updated before anything renders, so a callback that rewinds the sequence is
  // not overwritten afterwards.
  c.atCycleStart = false;
  c.pos = to;
  size_t n = c.order.size();
  if (to >= from) {
    for (size_t i = 0; i < n; ++i) {
      SequenceEntry& e = c.entries[c.order[i]];
      if (e.tween) {
        if (!RenderNested(*e.tween, to - e.at, ChildIncrements(c, *e.tween), s)) return false;
      } else if (e.callback) {
        // Moving from 1 to 2 runs a callback at 2 but not one at 1, which ran when the head
        // arrived there. At a cycle's start the lower bound counts too, or a callback at 0 would
        // never run.
        bool passed = (includeFrom ? e.at >= from : e.at > from) && e.at <= to;
        if (passed && !Fire(c, e.callback, s)) return false;
      }
    }
  } else {
    for (size_t i = n; i-- > 0;) {
      SequenceEntry& e = c.entries[c.order[i]];
      if (e.tween) {
        if (!RenderNested(*e.tween, to - e.at, ChildIncrements(c, *e.tween), s)) return false;
      } else if (e.callback) {
        // The turning point is left out, since its callback ran on the way forward.
        bool passed = e.at >= to && e.at < from;
        if (passed && !Fire(c, e.callback, s)) return false;
      }
    }
  }
  return true;
}

// Puts every started entry of a sequence back at its start, last first, running no callbacks.
void RewindPass(TweenCore& c) {
  // Where two tweens move one property, the earlier one writes last and its start value stands.
  for (size_t i = c.order.size(); i-- > 0;) {
    SequenceEntry& e = c.entries[c.order[i]];
    if (e.tween) Rewind(*e.tween, ChildIncrements(c, *e.tween));
  }
}

void RewindSequence(TweenCore& c) {
  // Has to come before the pass, because ChildIncrements reads the cycle.
  c.cycle = 0;
  RewindPass(c);
  c.pos = 0;
  c.atCycleStart = true;
  c.elapsed = 0;
  c.loopsDone = 0;
}

void Rewind(TweenCore& n, int increments) {
  if (n.killed || !n.started) return;
  if (n.isSequence) {
    if (n.cycle != 0 || n.pos != 0 || n.elapsed != 0) RewindSequence(n);
  } else if (!n.rendered || n.lastLocal != 0 || n.lastIncrements != increments) {
    ApplyAt(n, 0, 0, increments);
    n.elapsed = 0;
    n.loopsDone = 0;
  }
  n.rendered = true;
  n.lastLocal = 0;
  n.lastIncrements = increments;
  n.reachedEnd = false;
  n.finished = false;
}

bool SeekTween(TweenCore& c, int k, double u, int increments, const Step& s) {
  double d = c.duration;
  c.elapsed = d > 0 ? (k + u) * d : 0;
  ApplyAt(c, k, u, increments);
  int done = u >= 1 ? k + 1 : k;
  // Negative when moving back, in which case no step callbacks run.
  int steps = done - c.loopsDone;
  c.loopsDone = done;
  if (!Fire(c, c.onUpdate, s)) return false;
  for (int i = 0; i < steps; ++i)
    if (!Fire(c, c.onStep, s)) return false;
  return true;
}

bool SeekSequence(TweenCore& c, int k, double u, const Step& step) {
  Step s = step;
  if (k < c.cycle) {
    // Back over whole loops (a looping sequence inside a yoyo): replay from the start, quietly.
    RewindSequence(c);
    s.fire = false;
  }
  // From cycle 0 to 20000, for example, only loop 19999 is rendered before the target loop.
  if (k - c.cycle > kMaxCyclesPerStep) {
    // A jump over more loops than any frame could show: go straight to the last of them.
    c.cycle = k - 1;
    c.loopsDone = k - 1;
  }
  while (c.cycle < k) {
    if (!RenderTimeline(c, TimelinePos(c, c.cycle, 1), s)) return false;
    c.loopsDone = c.cycle + 1;
    if (!Fire(c, c.onStep, s)) return false;
    ++c.cycle;
    if (c.loopType != LoopType::Yoyo) {
      // The cycle has already been raised, so incremental children return to their shifted start.
      // A yoyo skips this and turns round where the head stands.
      RewindPass(c);
      c.pos = 0;
      c.atCycleStart = true;
    }
  }
  if (!RenderTimeline(c, TimelinePos(c, k, u), s)) return false;
  c.elapsed = (k + u) * c.length;
  // The second test keeps a loop already counted from running its step callback again.
  if (u >= 1 && c.loopsDone <= k) {
    c.loopsDone = k + 1;
    if (!Fire(c, c.onUpdate, s)) return false;
    return Fire(c, c.onStep, s);
  }
  return Fire(c, c.onUpdate, s);
}

bool Seek(TweenCore& c, int k, double u, int increments, const Step& s) {
  return c.isSequence ? SeekSequence(c, k, u, s) : SeekTween(c, k, u, increments, s);
}

bool RenderNested(TweenCore& n, double local, int increments, const Step& s) {
  if (n.killed) return true;
  if (n.TargetGone()) {
    Drop(n);  // inert from now on; the sequence plays on
    return true;
  }
  double c = local - n.delay;
  if (c < 0) {
    Rewind(n, increments);
    return true;
  }
  // A child whose target is gone fails to start, yet the sequence goes on; only a void step stops
  // it.
  if (!n.started && !Start(n, s)) return !s.Aborted();
  double span = TotalDuration(n);
  if (c > span) c = span;
  // Without this, a tween past its end would run its update callback each frame.
  if (n.rendered && c == n.lastLocal && increments == n.lastIncrements) return true;
  n.rendered = true;
  n.lastLocal = c;
  n.lastIncrements = increments;
  int k;
  double u;
  LoopAt(n, c, k, u);
  if (!Seek(n, k, u, increments, s)) return false;
  if (c >= span) {
    // Completion runs once per arrival; moving back before the end clears the flag, so it can run
    // again.
    if (!n.reachedEnd) {
      n.reachedEnd = true;
      n.finished = true;
      if (!Fire(n, n.onComplete, s)) return false;
    }
  } else {
    n.reachedEnd = false;
    n.finished = false;
  }
  return true;
}

void KillNow(TweenCore& c, bool runKillCallback) {
  if (c.killed) return;
  // Set before the callback, so a Kill from inside it returns at once.
  c.killed = true;
  c.playing = false;
  ++c.version;
  MarkChildrenKilled(c);
  if (runKillCallback && c.onKill && !c.TargetGone()) {
    Callback keep = c.onKill;
    (*keep)();
  }
}

void Finish(TweenCore& c, const Step& s) {
  c.finished = true;
  // Completion fires even if the step was quiet, but keeps the step's version to notice a restart.
  Step completion{s.root, s.version, true};
  if (!Fire(c, c.onComplete, completion)) return;  // killed or restarted by its completion
  KillNow(c, true);
}

}  // namespace

double LoopDuration(TweenCore& c) {
  if (c.isSequence) {
    if (!c.laidOut) Layout(c);
    return c.length;
  }
  return c.duration;
}

int EffectiveLoops(TweenCore& c) {
  // Endless loops of zero length would never reach an end, so they count as one.
  if (LoopDuration(c) <= 0) return 1;
  if (c.loops < 0) return c.parent ? 1 : -1;
  return std::max(1, c.loops);
}

double TotalDuration(TweenCore& c) {
  int loops = EffectiveLoops(c);
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return LoopDuration(c) * loops;
}

// Appended entries begin at the latest end so far, inserted ones only push it out. A 1 second
// tween, then a 2 second one inserted at 0.5, gives 2.5, where the next appended entry begins. The
// stable sort keeps entries of equal time in the order of adding.
void Layout(TweenCore& c) {
  if (c.laidOut) return;
  double end = 0;
  for (auto& e : c.entries) {
    switch (e.kind) {
      case SequenceEntry::Kind::AppendTween:
        e.at = end;
        end = e.at + e.tween->delay + TotalDuration(*e.tween);
        break;
      case SequenceEntry::Kind::InsertTween:
        end = std::max(end, e.at + e.tween->delay + TotalDuration(*e.tween));
        break;
      case SequenceEntry::Kind::AppendCallback: e.at = end; break;
      case SequenceEntry::Kind::InsertCallback: end = std::max(end, e.at); break;
      case SequenceEntry::Kind::Interval: end += e.seconds; break;
    }
  }
  c.length = end;
  c.order.resize(c.entries.size());
  for (size_t i = 0; i < c.order.size(); ++i) c.order[i] = i;
  std::stable_sort(c.order.begin(), c.order.end(),
                   [&](size_t a, size_t b) { return c.entries[a].at < c.entries[b].at; });
}

void Advance(TweenCore& c, double dt) {
  if (c.killed || c.finished || !c.playing) return;
  Step s{&c, c.version, true};
  if (c.TargetGone()) {
    Drop(c);
    return;
  }
  if (!c.started) {
    c.delayElapsed += dt;
    if (c.delayElapsed < c.delay) return;
    // Time beyond the delay is played at once: delay 1, 0.9 waited and a frame of 0.3 leave 0.2 to
    // play.
    dt = c.delayElapsed - c.delay;
    c.delayElapsed = c.delay;
    // OnStart may have paused the tween.
    if (!Start(c, s) || !c.playing) return;
  }
  double total = TotalDuration(c);
  double e = std::min(c.elapsed + dt, total);
  int k;
  double u;
  LoopAt(c, e, k, u);
  if (!Seek(c, k, u, 0, s)) return;
  c.elapsed = e;
  if (e >= total) Finish(c, s);
}

void Complete(TweenCore& c) {
  if (c.killed || c.finished) return;
  if (c.TargetGone()) {
    Drop(c);
    return;
  }
  ++c.version;
  Step s{&c, c.version, true};
  if (!c.started) {
    c.delayElapsed = c.delay;
    if (!Start(c, s)) return;
  }
  int k;
  double u;
  if (EffectiveLoops(c) < 0) {
    LoopAt(c, c.elapsed, k, u);
    // An endless tween has no last loop, so the one under way is carried to its end.
    u = 1;
  } else {
    k = EffectiveLoops(c) - 1;
    u = 1;
  }
  if (!Seek(c, k, u, 0, s)) return;
  Finish(c, s);
}

void Kill(TweenCore& c, bool complete) {
  if (c.killed) return;
  if (complete && !c.finished) {
    Complete(c);  // kills after the completion, unless the completion restarted it
    return;
  }
  KillNow(c, true);
}

void Drop(TweenCore& c) { KillNow(c, false); }

void Restart(TweenCore& c) {
  if (c.killed) return;
  ++c.version;
  c.finished = false;
  c.delayElapsed = 0;
  if (c.started) {
    if (c.isSequence) {
      RewindSequence(c);
    } else {
      ApplyAt(c, 0, 0, 0);
      c.elapsed = 0;
      c.loopsDone = 0;
    }
  }
  c.playing = true;
  if (c.module->Walking()) c.holdFrame = c.module->Frame();
}

void Goto(TweenCore& c, double seconds, bool andPlay) {
  if (c.killed) return;
  ++c.version;
  if (!c.started) {
    c.delayElapsed = c.delay;
    Step s{&c, c.version, true};
    if (!Start(c, s)) return;
  }
  if (seconds >= TotalDuration(c)) {
    // Complete ignores a finished tween, so the flag is cleared first.
    c.finished = false;
    Complete(c);
    return;
  }
  c.finished = false;
  Step quiet{&c, c.version, false};
  int k;
  double u;
  LoopAt(c, std::max(0.0, seconds), k, u);
  // Seeking from the start renders all earlier entries in order, whichever way the jump goes.
  if (c.isSequence) RewindSequence(c);
  if (!Seek(c, k, u, 0, quiet)) return;
  c.playing = andPlay;
  if (andPlay && c.module->Walking()) c.holdFrame = c.module->Frame();
}

}  // namespace engine::detail
