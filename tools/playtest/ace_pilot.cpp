#include "ace_pilot.h"

#include "ace_pickups.h"

#include <algorithm>
#include <cmath>

#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "gameplay/aircraft/aircraft_layers.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/aircraft/i_can_damage.h"
#include "gameplay/aircraft/i_target.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/enemy/enemy_bullet.h"
#include "screens/hud/in_game_controller.h"
#include "screens/hud/in_game_view.h"
#include "screens/hud/tap_handler.h"
#include "template_screens/lobby/lobby_controller.h"
#include "template_screens/lobby/lobby_view.h"
#include "screens/pointers/screen_pointer.h"
#include "screens/pointers/screen_pointer_manager.h"

namespace vantor::playtest {

namespace {

/// Finger speed per pixel of the target's distance from the sight, per second: the finger closes
/// most of the gap in a third of a second and slows as the sight arrives.
constexpr float kGain = 1.5f;
/// A target held so far gives way only to one this much nearer the sight.
constexpr float kStickiness = 0.6f;
/// Seconds between two looks at which part of the target to aim at.
constexpr double kAimLook = 0.1;
/// An incoming missile counts as this much nearer the sight than it is, as it must go first.
constexpr float kMissileUrgency = 0.5f;
/// A missile flies when the target is this near the sight, in screen widths.
constexpr float kMissileCone = 0.12f;
/// Seconds between missile presses, so that one press is seen to take before the next.
constexpr double kMissilePause = 1.0;
/// The menu is looked at this long before the first purchase, as a person reads it.
constexpr double kMenuLook = 0.5;
/// A video button that still shows this long after its press answered nothing (no video was
/// ready): the other way on is taken, as a person gives up on it.
constexpr double kVideoAnswer = 1.5;

/// The middle of a part as the eye sees it: the centre of its box, or its place without one.
engine::Vector3 PartCentre(const engine::Transform& part) {
  engine::Ref<engine::BoxCollider> box = part.Owner().GetComponent<engine::BoxCollider>();
  return box ? part.TransformPoint(box->Center()) : part.Position();
}

/// What solid part of an aircraft (a shield, armour, a wing) the eye meets first on its way
/// through `point`; none when the line passes clear.
const engine::SceneObject* FirstMet(engine::Vector3 point, engine::Vector3 eye) {
  engine::Vector3 along = point - eye;
  float length = engine::Magnitude(along);
  if (length < 1e-3f) return nullptr;
  // The solid shapes, not the wide trigger box about each aircraft.
  bool triggers = engine::Physics::QueriesHitTriggers();
  engine::Physics::SetQueriesHitTriggers(false);
  engine::RaycastHit hit;
  bool met = engine::Physics::Raycast(eye, along / length, length + 20, 1 << Vantor::AircraftLayers::kEnemy, hit);
  engine::Physics::SetQueriesHitTriggers(triggers);
  return met && hit.collider ? &hit.collider->Owner() : nullptr;
}

/// Whether the eye sees the part's middle: nothing solid stands in front of it.
bool Seen(const engine::Transform& part, engine::Vector3 point, engine::Vector3 eye) {
  return FirstMet(point, eye) == &part.Owner();
}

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
    if (!PressVideo(ClaimButton())) Press(NoThanksButton());
  } else if (FailScreenUp()) {
    Lift();
    if (!PressVideo(ReviveButton())) Press(FailMenuButton());
  } else if (menuUp) {
    Lift();
    if (now - _menuAt < kMenuLook) return;
    if (!ShopOnce()) Press(PlayButton());
  } else if (Playing()) {
    if (!AnswerTapHint()) Aim();
  } else {
    Lift();
    _target = {};
    _seen.clear();
  }
  if (!WinScreenUp() && !FailScreenUp()) _videoPressedAt = -1;
  _lastFrame = now;
}

bool AcePilot::AnswerTapHint() {
  std::shared_ptr<Korvane::Menu> menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
  auto lobby = menu ? menu->Get<Korvane::LobbyController>() : nullptr;
  bool asked = lobby && lobby->View() && lobby->isVisible() && lobby->View()->tutorialTap &&
               lobby->View()->tutorialTap->IsActiveSelf() && lobby->View()->Alpha() > 0.9f;
  if (!asked) {
    _tapHintSince = -1;
    return false;
  }
  double now = Now();
  if (_tapHintSince < 0) _tapHintSince = now;
  if (now - _tapHintSince < kReaction) return false;
  Lift();
  Tap(ScreenSize() * 0.5f);
  return true;
}

bool AcePilot::PressVideo(const engine::Ref<engine::Button>& button) {
  if (!Pressable(button)) return false;
  double now = Now();
  if (_videoPressedAt < 0) {
    if (Press(button)) _videoPressedAt = now;
    return true;
  }
  return now - _videoPressedAt < kVideoAnswer;  // waits for the video, then gives up on it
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
  std::vector<engine::Ref<Vantor::CharacterMaster>> owners;
  for (const auto& spawned : battle->enemies)
    if (spawned.enemy && !spawned.enemy->isDestroyed()) {
      // The model, not the root: an enemy's model jinks about its root, and the eye follows what it sees.
      candidates.push_back(spawned.enemy->model ? spawned.enemy->model : engine::Ref<engine::Transform>(&spawned.enemy->Owner().GetTransform()));
      owners.push_back(spawned.enemy);
    }
  for (const auto& target : battle->groundTargets)
    if (target && !target->isDestroyed() && target->transform()) candidates.push_back(GroundAimPoint(*target));
  // The missiles on their way, each marked on the screen: shot down first, as they would hit.
  size_t firstMissile = candidates.size();
  if (!_pointers) _pointers = _engine.FindFirst<Korvane::UI::ScreenPointerManager>();
  if (_pointers)
    for (const auto& pointer : _pointers->Pointers())
      if (pointer && pointer->target) {
        engine::Ref<Vantor::EnemyBullet> missile = pointer->target->Owner().GetComponent<Vantor::EnemyBullet>();
        if (missile && missile->IsFired()) candidates.push_back(pointer->target);
      }
  // A pickup is gone in seconds: while one is on screen, it comes first.
  std::vector<engine::Ref<engine::Transform>> pickups = VisiblePickups(_engine, *camera, ScreenSize());
  if (!pickups.empty()) {
    candidates = std::move(pickups);
    owners.clear();
    firstMissile = candidates.size();
  }

  engine::Ref<engine::Transform> best;
  float bestDistance = 0;
  engine::Vector2 bestOffset{};
  float heldDistance = -1;
  engine::Vector2 heldOffset{};
  for (size_t i = 0; i < candidates.size(); ++i) {
    const engine::Ref<engine::Transform>& t = candidates[i];
    engine::Vector3 p = camera->WorldToScreenPoint(t->Position());
    if (p.z <= 0) continue;  // behind the sight: not seen yet
    engine::Vector2 o{p.x - centre.x, p.y - centre.y};
    float d = std::hypot(o.x, o.y) * (i >= firstMissile ? kMissileUrgency : 1.0f);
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
    best = _target;
    offset = heldOffset;
  } else {
    offset = bestOffset;
  }
  // On an aircraft, the sight goes to a part that rounds can hurt and that the eye sees.
  for (size_t i = 0; i < owners.size(); ++i)
    if (candidates[i] == best) {
      if (std::optional<engine::Vector3> aim = AimPoint(*owners[i], *camera, best != _target)) {
        engine::Vector3 p = camera->WorldToScreenPoint(*aim);
        if (p.z > 0) offset = engine::Vector2{p.x - centre.x, p.y - centre.y};
      }
      break;
    }
  return best;
}

std::optional<engine::Vector3> AcePilot::AimPoint(const Vantor::CharacterMaster& enemy, const engine::Camera& camera,
                                                  bool fresh) {
  engine::Vector3 eye = camera.GetTransform().Position();
  if (fresh) _aimPart = {};
  // The eye looks again a few times a second, not every frame: between looks the sight stays
  // on what it chose.
  double now = Now();
  if (!fresh && now - _aimLookedAt < kAimLook) {
    if (_aimPart && !_aimPart->isDestroyed() && _aimPart->transform()) return PartCentre(*_aimPart->transform());
    if (!_aimPart) return std::nullopt;
  }
  _aimLookedAt = now;
  // The middle of the aircraft while a round there would hurt it (or would fly clear), as most
  // aircraft are hit there; past a shield or armour in the way, another part.
  if (!_aimPart && enemy.model) {
    const engine::SceneObject* met = FirstMet(enemy.model->Position(), eye);
    bool hurts = !met || std::any_of(enemy.bulletTargets.begin(), enemy.bulletTargets.end(), [met](const auto& part) {
      return part && !part->isDestroyed() && part->transform() && &part->transform()->Owner() == met;
    });
    if (hurts) return std::nullopt;
  }
  // The part aimed at so far, while it lasts and stays in view.
  if (_aimPart && !_aimPart->isDestroyed() && _aimPart->transform()) {
    engine::Vector3 point = PartCentre(*_aimPart->transform());
    if (Seen(*_aimPart->transform(), point, eye)) return point;
  }
  _aimPart = {};
  engine::Vector2 centre = ScreenSize() * 0.5f;
  std::optional<engine::Vector3> bestPoint;
  float bestDistance = 0;
  for (const auto& part : enemy.bulletTargets) {
    if (!part || part->isDestroyed() || !part->transform()) continue;
    engine::Vector3 point = PartCentre(*part->transform());
    engine::Vector3 p = camera.WorldToScreenPoint(point);
    if (p.z <= 0 || !Seen(*part->transform(), point, eye)) continue;
    float d = std::hypot(p.x - centre.x, p.y - centre.y);
    if (!bestPoint || d < bestDistance) {
      bestPoint = point;
      bestDistance = d;
      _aimPart = part;
    }
  }
  return bestPoint;  // none in view: the sight stays on the model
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
