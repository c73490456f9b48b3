#include "ace_pilot.h"

#include <algorithm>
#include <cmath>

#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/aircraft/i_target.h"
#include "gameplay/battle/battle_master.h"
#include "screens/hud/in_game_controller.h"
#include "screens/hud/in_game_view.h"
#include "screens/hud/tap_handler.h"

namespace vantor::playtest {

namespace {

/// Finger speed per pixel of the target's distance from the sight, per second: the finger closes
/// most of the gap in a third of a second and slows as the sight arrives.
constexpr float kGain = 1.5f;
/// A target held so far gives way only to one this much nearer the sight.
constexpr float kStickiness = 0.6f;
/// A missile flies when the target is this near the sight, in screen widths.
constexpr float kMissileCone = 0.12f;
/// Seconds between missile presses, so that one press is seen to take before the next.
constexpr double kMissilePause = 1.0;
/// The menu is looked at this long before the first purchase, as a person reads it.
constexpr double kMenuLook = 0.5;

std::shared_ptr<Vantor::InGameController> Hud() {
  std::shared_ptr<Korvane::Menu> menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
  return menu ? menu->Get<Vantor::InGameController>() : nullptr;
}

}  // namespace

void AcePilot::Decide() {
  double now = Now();
  bool menuUp = MainMenuUp();
  if (menuUp && !_menuSeen) _menuAt = now;
  _menuSeen = menuUp;

  if (WinScreenUp()) {
    Lift();
    if (!Press(ClaimButton())) Press(NoThanksButton());
  } else if (FailScreenUp()) {
    Lift();
    if (!Press(ReviveButton())) Press(FailMenuButton());
  } else if (menuUp) {
    Lift();
    if (now - _menuAt < kMenuLook) return;
    if (!ShopOnce()) Press(PlayButton());
  } else if (Playing()) {
    Aim();
  } else {
    Lift();
    _target = {};
    _seen.clear();
  }
  _lastFrame = now;
}

bool AcePilot::ShopOnce() {
  if (!_shop) return false;
  for (const auto& button : UpgradeButtons())
    if (Pressable(button)) return Press(button) || true;  // waits out the pause between taps
  return false;
}

engine::Ref<engine::Transform> AcePilot::PickTarget(engine::Vector2& offset) {
  // Looked up again only when a new level scene has replaced the last one's hub.
  if (!_battle) _battle = _engine.FindFirst<Vantor::BattleMaster>();
  engine::Ref<Vantor::BattleMaster> battle = _battle;
  engine::Ref<engine::Camera> camera = engine::Camera::Main();
  if (!battle || !camera) return {};
  engine::Vector2 centre = ScreenSize() * 0.5f;
  std::vector<engine::Ref<engine::Transform>> candidates;
  for (const auto& spawned : battle->enemies)
    if (spawned.enemy && !spawned.enemy->isDestroyed())
      // The model, not the root: an enemy's model jinks about its root, and the eye follows what it sees.
      candidates.push_back(spawned.enemy->model ? spawned.enemy->model : engine::Ref<engine::Transform>(&spawned.enemy->Owner().GetTransform()));
  for (const auto& target : battle->groundTargets)
    if (target && !target->isDestroyed() && target->transform()) candidates.push_back(target->transform());

  engine::Ref<engine::Transform> best;
  float bestDistance = 0;
  engine::Vector2 bestOffset{};
  float heldDistance = -1;
  engine::Vector2 heldOffset{};
  for (const auto& t : candidates) {
    engine::Vector3 p = camera->WorldToScreenPoint(t->Position());
    if (p.z <= 0) continue;  // behind the sight: not seen yet
    engine::Vector2 o{p.x - centre.x, p.y - centre.y};
    float d = std::hypot(o.x, o.y);
    if (t == _target) {
      heldDistance = d;
      heldOffset = o;
    }
    if (!best || d < bestDistance) {
      best = t;
      bestDistance = d;
      bestOffset = o;
    }
  }
  if (heldDistance >= 0 && bestDistance > heldDistance * kStickiness) {
    offset = heldOffset;
    return _target;
  }
  offset = bestOffset;
  return best;
}

std::optional<engine::Vector2> AcePilot::DragStart() const {
  auto hud = Hud();
  if (!hud || !hud->View() || !hud->View()->tapHandler) return std::nullopt;
  const engine::SceneObject& surface = hud->View()->tapHandler->Owner();
  engine::Vector2 size = ScreenSize();
  for (engine::Vector2 at : {engine::Vector2{0.5f, 0.4f}, engine::Vector2{0.5f, 0.6f}, engine::Vector2{0.3f, 0.5f},
                             engine::Vector2{0.7f, 0.5f}}) {
    engine::Vector2 px{at.x * size.x, at.y * size.y};
    if (OnTop(surface, px)) return px;
  }
  return std::nullopt;
}

void AcePilot::Aim() {
  double now = Now();
  double dt = _lastFrame < 0 ? 0 : std::min(now - _lastFrame, 0.1);
  engine::Vector2 offset{};
  engine::Ref<engine::Transform> target = PickTarget(offset);
  if (target != _target) {
    _target = target;
    _seen.clear();  // a new target is seen afresh: the reaction starts over
  }
  if (!target) {
    Lift();
    return;
  }
  _seen.push_back({now, offset});
  // Act on what was seen a reaction ago.
  while (_seen.size() > 1 && now - _seen[1].at >= kReaction) _seen.pop_front();
  if (now - _seen.front().at < kReaction) return;
  engine::Vector2 seen = _seen.front().offset;

  engine::Vector2 size = ScreenSize();
  if (!Dragging()) {
    if (std::optional<engine::Vector2> start = DragStart()) DragTo(*start);
    return;
  }
  engine::Vector2 step = seen * (kGain * static_cast<float>(dt));
  float most = kFingerSpeed * size.x * static_cast<float>(dt);
  float length = std::hypot(step.x, step.y);
  if (length > most && length > 0) step = step * (most / length);
  engine::Vector2 next = FingerAt() + step;
  // Near an edge the finger lifts and comes down again in the middle, as a thumb regrips.
  if (next.x < size.x * 0.08f || next.x > size.x * 0.92f || next.y < size.y * 0.12f || next.y > size.y * 0.88f) {
    Lift();
    return;
  }
  DragTo(next);

  auto hud = Hud();
  float near = std::hypot(seen.x, seen.y);
  if (hud && hud->View() && near < kMissileCone * size.x && now - _lastMissile > kMissilePause) {
    if (std::optional<engine::Vector2> at = Pressable(hud->View()->weaponButton)) {
      TapSecond(*at);
      _lastMissile = now;
    }
  }
}

}  // namespace vantor::playtest
