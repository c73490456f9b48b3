/*
 * Steps the tweens once a frame and keeps the list that owns the top-level ones. AfterUpdate walks
 * the list and hands running tweens their time, while Kill and KillTarget work through Run. Both
 * paths raise _busy while callbacks may run, and Sweep, which takes single entries out of the
 * list, does nothing until the count is back at zero. Killed tweens are therefore skipped at first
 * and released later. An exception stops the tween it came from and lets the walk go on.
 */
#include "engine/tween/tween_module.h"

#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/tween/tween_core.h"

namespace engine {

namespace {

// Works down through nested sequences. One that has the target itself is dropped whole and not
// searched further.
void DropNestedOf(detail::TweenCore& sequence, const Object& target) {
  for (auto& e : sequence.entries) {
    if (!e.tween || e.tween->killed) continue;
    if (e.tween->targetLife && e.tween->targetLife->object == &target) {
      detail::Drop(*e.tween);
    } else if (e.tween->isSequence) {
      DropNestedOf(*e.tween, target);
    }
  }
}

bool Targets(const detail::TweenCore& c, const Object& target) {
  return c.targetLife && c.targetLife->object == &target;
}

}  // namespace

TweenModule::~TweenModule() {
  // What the closures do as they go must not find a half-destroyed list.
  ++_busy;
  auto dying = std::move(_tweens);
  _tweens.clear();
  dying.clear();
}

TweenModule& TweenModule::Of(Engine& engine) {
  if (auto* module = engine.Module<TweenModule>()) return *module;
  return engine.AddModule<TweenModule>(engine);
}

int64_t TweenModule::Frame() const { return _engine.GetTime().frameCount; }

std::shared_ptr<detail::TweenCore> TweenModule::Create(std::unique_ptr<detail::TweenDriver> driver, float duration) {
  auto core = std::make_shared<detail::TweenCore>();
  core->module = this;
  core->driver = std::move(driver);
  // NaN, infinite, zero and negative durations become 0.
  core->duration = std::isfinite(duration) && duration > 0 ? duration : 0;
  core->speed = core->duration;
  _tweens.push_back(core);
  return core;
}

std::shared_ptr<detail::TweenCore> TweenModule::CreateSequence() {
  auto core = std::make_shared<detail::TweenCore>();
  core->module = this;
  core->isSequence = true;
  core->ease = Ease::Linear;
  _tweens.push_back(core);
  return core;
}

void TweenModule::SetTarget(detail::TweenCore& core, Object* target) {
  if (!target) {
    core.targetLife.reset();
    return;
  }
  core.targetLife = target->Life();
  // The bit is not cleared from an earlier target. ObjectDestroyed compares the object itself, so
  // a leftover bit costs a search and drops nothing.
  target->scheduledMask |= maskBit;
}

void TweenModule::AfterUpdate() {
  const TimeState& time = _engine.GetTime();
  const double scaled = time.deltaTime;
  const double unscaled = time.unscaledDeltaTime;
  const int64_t frame = time.frameCount;
  ++_busy;
  _walking = true;
  // Tweens made during the walk join the list behind `n` and move from the next frame. Nothing
  // leaves the list while the walk runs, so the records stay where they are.
  const size_t n = _tweens.size();
  // An index, not an iterator: a callback that makes a tween may reallocate the vector, while the
  // core behind the pointer stays put.
  for (size_t i = 0; i < n; ++i) {
    detail::TweenCore* core = _tweens[i].get();
    if (core->killed || core->parent || core->finished || !core->playing) continue;
    if (core->holdFrame == frame) continue;
    double dt = core->unscaled ? unscaled : scaled;
    // Written as a negation so that NaN is skipped too. A scaled delta of zero holds normal tweens
    // while unscaled ones run on.
    if (!(dt > 0)) continue;  // its clock stands still
    try {
      detail::Advance(*core, dt);
    } catch (const std::exception& e) {
      Fail(*core, e.what());
    } catch (...) {
      Fail(*core, nullptr);
    }
  }
  _walking = false;
  --_busy;
  Sweep();
}

void TweenModule::ObjectDestroyed(Object& object) {
  for (auto& c : _tweens) {
    if (c->killed || c->parent) continue;
    if (Targets(*c, object)) {
      detail::Drop(*c);
    } else if (c->isSequence) {
      DropNestedOf(*c, object);
    }
  }
  // Inside a callback this returns at once, and the outer AfterUpdate or Run sweeps when it ends.
  Sweep();
}

size_t TweenModule::Count() const {
  size_t n = 0;
  for (auto& c : _tweens)
    if (!c->killed && !c->parent) ++n;
  return n;
}

int TweenModule::Kill(std::string_view id, bool complete) {
  if (id.empty()) return 0;
  // Matches are copied first: each Run may sweep the list and a completion may add to it, so the
  // loop cannot run over _tweens itself. The result counts the matches found here.
  std::vector<std::shared_ptr<detail::TweenCore>> hit;
  for (auto& c : _tweens)
    if (!c->killed && !c->parent && c->id == id) hit.push_back(c);
  for (auto& c : hit) Run(*c, [&] { detail::Kill(*c, complete); });
  return static_cast<int>(hit.size());
}

// Matches top-level tweens by their own target; unlike ObjectDestroyed it does not look inside
// sequences.
int TweenModule::KillTarget(const Object& target, bool complete) {
  std::vector<std::shared_ptr<detail::TweenCore>> hit;
  for (auto& c : _tweens)
    if (!c->killed && !c->parent && Targets(*c, target)) hit.push_back(c);
  for (auto& c : hit) Run(*c, [&] { detail::Kill(*c, complete); });
  return static_cast<int>(hit.size());
}

void TweenModule::Run(detail::TweenCore& core, const std::function<void()>& f) {
  ++_busy;
  try {
    f();
  } catch (const std::exception& e) {
    Fail(core, e.what());
  } catch (...) {
    Fail(core, nullptr);
  }
  --_busy;
  Sweep();
}

void TweenModule::Fail(detail::TweenCore& core, const char* what) {
  // The tween that failed is the top-level one whose step ran the callback.
  detail::TweenCore* root = &core;
  while (root->parent) root = root->parent;
  std::string where;
  if (root->targetLife && root->targetLife->object) {
    where = root->targetLife->object->DebugName();
  } else if (!root->id.empty()) {
    where = "id `" + root->id + "`";
  } else {
    where = "the engine";
  }
  Log::Error("A tween of " + where + " failed" + (what ? std::string(": ") + what : std::string()) +
             "; it is stopped");
  // Dropping the root stops the whole sequence when a nested tween fails.
  detail::Drop(*root);
}

void TweenModule::Sweep() {
  if (_busy > 0) return;
  bool any = _sweepNeeded;
  for (auto& c : _tweens)
    if (c->killed || c->parent) {
      any = true;
      break;
    }
  _sweepNeeded = false;
  if (!any) return;
  std::vector<std::shared_ptr<detail::TweenCore>> dead;
  size_t w = 0;
  // Moves the kept entries forward in order: of live, killed, live, the third goes to slot 1 and w
  // ends at 2. Whatever lies past w is empty by then, so the resize destroys no tween.
  for (size_t r = 0; r < _tweens.size(); ++r) {
    auto& c = _tweens[r];
    if (c->parent) {
      c.reset();  // its sequence holds it now
    } else if (c->killed) {
      dead.push_back(std::move(c));
    } else {
      if (w != r) _tweens[w] = std::move(c);
      ++w;
    }
  }
  _tweens.resize(w);
  // The closures go here; whatever their captures do as they die cannot reach a half-swept list.
  ++_busy;
  dead.clear();
  --_busy;
}

}  // namespace engine
