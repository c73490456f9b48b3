/*
 * Runs camera shakes as one coroutine per camera and shake, and keeps them in a per-camera entry
 * that holds the running states, their count and the pose to return to. Each frame a routine
 * computes its own offset, blends it with the other states of that camera and stores the result as
 * pending; the camera rig's notice then applies it, after the rig has moved the camera. Ending,
 * cancelling and disabling all clear the entry and give the camera its own view back. The enabled
 * shakers are listed in a registry held by the current engine, which the static methods go
 * through.
 */
#include "core/framework/cameras/zarn_camera_shake.h"

#include <algorithm>
#include <cmath>

#include "common/log/a_debug.h"
#include "engine/async/waits.h"
#include "engine/camera/camera_rig_module.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Zarnhold::Cameras {

using engine::Quaternion;
using engine::Vector3;

namespace {

// The run's shakers: the current one and every enabled one, in the order they were enabled.
struct ShakerRegistry {
  engine::Ref<ZarnCameraShake> current;
  std::vector<engine::Ref<ZarnCameraShake>> enabled;
};
// The registry lives in a slot of the current engine rather than in a global, so each engine has
// its own list.
ShakerRegistry& Registry() { return engine::Engine::Current().Slot<ShakerRegistry>(); }

constexpr float kTwoPi = 6.2831855f;
// A view matrix looks along the negative z axis while the transform looks along the positive one;
// this scale turns between the two.
const Vector3 kFlip{1, 1, -1};

float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// The constructor takes w first, so (1, 0, 0, 0) is the identity, which also stands in for a
// quaternion of zero length.
Quaternion Normalise(const Quaternion& q) {
  float length = std::sqrt(Dot(q, q));
  return length > 0 ? Quaternion(q.w / length, q.x / length, q.y / length, q.z / length) : Quaternion(1, 0, 0, 0);
}

}  // namespace

void ZarnCameraShake::Describe(engine::Fields<ZarnCameraShake>& f) {
  f.Edit("cameras", &ZarnCameraShake::cameras)
      .Edit("presets", &ZarnCameraShake::presets)
      .Edit("shakeType", &ZarnCameraShake::shakeType)
      .Edit("numShakes", &ZarnCameraShake::numShakes)
      .Edit("shakeAmount", &ZarnCameraShake::shakeAmount)
      .Edit("rotationAmount", &ZarnCameraShake::rotationAmount)
      .Edit("distance", &ZarnCameraShake::distance)
      .Edit("speed", &ZarnCameraShake::speed)
      .Edit("decay", &ZarnCameraShake::decay)
      .Edit("multiplyByTimeScale", &ZarnCameraShake::multiplyByTimeScale);
}

// ---- the run's shakers ----

engine::Ref<ZarnCameraShake> ZarnCameraShake::Current() { return Registry().current; }

// Returns a copy without the destroyed shakers. The callers loop over that copy, so a listener
// that enables or disables a shaker changes the registry but not the list being walked.
std::vector<engine::Ref<ZarnCameraShake>> ZarnCameraShake::GetComponents() {
  std::vector<engine::Ref<ZarnCameraShake>> out;
  for (auto& s : Registry().enabled)
    if (s) out.push_back(s);
  return out;
}

void ZarnCameraShake::ShakeAll() {
  for (auto& s : GetComponents()) s->Shake();
}

void ZarnCameraShake::ShakeAll(const ShakeCallback& callback) {
  for (auto& s : GetComponents()) {
    // Added before the shake starts, so that even a shake of zero cycles, which ends in its first
    // step, is reported. A shaker without cameras starts no shake and so reports none.
    s->EventEndShaking.Add(callback);
    s->Shake();
  }
}

void ZarnCameraShake::ShakeAll(ShakeType aShakeType, int32_t aNumShakes, Vector3 aShakeAmount, Vector3 aRotationAmount,
                               float aDistance, float aSpeed, float aDecay, bool aMultiplyByTimeScale) {
  for (auto& s : GetComponents())
    s->Shake(aShakeType, aNumShakes, aShakeAmount, aRotationAmount, aDistance, aSpeed, aDecay, aMultiplyByTimeScale);
}

void ZarnCameraShake::ShakeAll(ShakeType aShakeType, int32_t aNumShakes, Vector3 aShakeAmount, Vector3 aRotationAmount,
                               float aDistance, float aSpeed, float aDecay, bool aMultiplyByTimeScale,
                               const ShakeCallback& callback) {
  for (auto& s : GetComponents()) {
    s->EventEndShaking.Add(callback);
    s->Shake(aShakeType, aNumShakes, aShakeAmount, aRotationAmount, aDistance, aSpeed, aDecay, aMultiplyByTimeScale);
  }
}

void ZarnCameraShake::CancelAllShakes() {
  for (auto& s : GetComponents()) s->CancelShake();
}

void ZarnCameraShake::CancelAllShakes(float aTime) {
  for (auto& s : GetComponents()) s->CancelShake(aTime);
}

// ---- enabling ----

void ZarnCameraShake::OnEnable() {
  ShakerRegistry& registry = Registry();
  registry.current = engine::Ref<ZarnCameraShake>(this);
  // Cameras are looked for only when the list is empty: the one on this object first, then the
  // main one. The find stays in the list, so a later enabling does not search again.
  if (cameras.empty()) {
    if (auto own = GetComponent<engine::Camera>()) {
      cameras.push_back(own);
    } else if (auto main = engine::Camera::Main()) {
      cameras.push_back(main);
    }
    if (cameras.empty()) ADebug::Editor::Warning("Can't find the Cameras!", Owner().Name(), this);
  }
  registry.enabled.emplace_back(this);
  engine::CameraRigModule::Of(engine::Engine::Current())
      .EventCameraUpdated.Add(this, &ZarnCameraShake::ApplyPendingOffsets);
}

void ZarnCameraShake::OnDisable() {
  if (auto* rig = engine::Engine::Current().Module<engine::CameraRigModule>())
    rig->EventCameraUpdated.Remove(this, &ZarnCameraShake::ApplyPendingOffsets);
  ShakerRegistry& registry = Registry();
  // Also drops the references whose shakers are already destroyed.
  std::erase_if(registry.enabled, [&](const engine::Ref<ZarnCameraShake>& s) { return !s || s.Get() == this; });
  // `current` stays as it is: the shaker enabled last remains current until another is enabled
  // (and none once it is destroyed).
  // The engine has stopped the shake routines, which will not end their shakes: end them here, so
  // that no camera keeps a bent view.
  for (auto& [id, entry] : _entries) {
    entry.count = 0;
    ResetEntry(entry);
  }
  // Both flags are cleared by hand because the routines that would clear them have been stopped; a
  // `_cancelling` left true would make CancelShake return at once from then on.
  _shaking = false;
  _cancelling = false;
}

// ---- shaking ----

void ZarnCameraShake::Shake(std::string_view aPresetName) {
  for (const auto& preset : presets) {
    if (preset && preset->Name() == aPresetName) {
      Shake(*preset);
      return;
    }
  }
  ADebug::Warning("Can't find `" + std::string(aPresetName) + "` preset!", Owner().Name(), this);
}

void ZarnCameraShake::Shake(const ZarnCameraShakePreset& aPreset) {
  shakeType = aPreset.shakeType;
  numShakes = aPreset.numShakes;
  shakeAmount = aPreset.shakeAmount;
  rotationAmount = aPreset.rotationAmount;
  distance = aPreset.distance;
  speed = aPreset.speed;
  decay = aPreset.decay;
  // The preset holds the opposite flag, hence the negation.
  multiplyByTimeScale = !aPreset.ignoreTimeScale;
  // Raised before the shake and independent of it, so the rumble is heard even when there is no
  // camera to shake.
  if (aPreset.rumble) EventRumble.Raise(aPreset.motorId, aPreset.motorForce, aPreset.motorDuration);
  Shake();
}

void ZarnCameraShake::Shake() {
  // The values fill Parameters by position, so their order must match the order of its fields.
  ShakeWith({shakeType, numShakes, shakeAmount, rotationAmount, distance, speed, decay, multiplyByTimeScale});
}

void ZarnCameraShake::Shake(ShakeType aShakeType, int32_t aNumShakes, Vector3 aShakeAmount, Vector3 aRotationAmount,
                            float aDistance, float aSpeed, float aDecay, bool aMultiplyByTimeScale) {
  ShakeWith({aShakeType, aNumShakes, aShakeAmount, aRotationAmount, aDistance, aSpeed, aDecay, aMultiplyByTimeScale});
}

void ZarnCameraShake::ShakeWith(const Parameters& p) {
  // A disabled shaker (still current until another is enabled) runs no shake routines.
  if (cameras.empty() || !IsActiveAndEnabled()) return;
  // One seed for every camera of this shake, so that they move alike.
  Vector3 seed = engine::Engine::Current().GetRandom().InsideUnitSphere();
  // A copy, so that a listener changing `cameras` while the routines start does not disturb this
  // loop. Shakes already running are left alone; each call adds one more to every camera.
  std::vector<engine::Ref<engine::Camera>> targets = cameras;
  for (const auto& camera : targets)
    if (camera) StartRoutine(ShakeRoutine(camera, seed, p));
}

int32_t ZarnCameraShake::ShakeCount(const engine::Camera& camera) const {
  auto it = _entries.find(camera.InstanceId());
  return it == _entries.end() ? 0 : it->second.count;
}

// Creates the entry on first use. A std::map does not move its elements when others are added, so
// a routine may hold the reference across its waits.
ZarnCameraShake::CameraEntry& ZarnCameraShake::EntryFor(engine::Camera& camera) {
  CameraEntry& entry = _entries[camera.InstanceId()];
  if (!entry.camera) entry.camera = engine::Ref<engine::Camera>(&camera);
  return entry;
}

ZarnCameraShake::CameraEntry* ZarnCameraShake::FindEntry(const engine::Camera& camera) {
  auto it = _entries.find(camera.InstanceId());
  return it == _entries.end() ? nullptr : &it->second;
}

engine::Task<> ZarnCameraShake::ShakeRoutine(engine::Ref<engine::Camera> camera, Vector3 seed, Parameters p) {
  if (_cancelling) co_await engine::NextFrame();
  // The camera may have been destroyed during the frame waited above.
  if (!camera) co_return;

  // The seed gives only a direction to each axis: (0.7, 0.2, -0.3) yields 1, -1, -1.
  const float m1 = seed.x > 0.5f ? 1.0f : -1.0f;
  const float m2 = seed.y > 0.5f ? 1.0f : -1.0f;
  const float m3 = seed.z > 0.5f ? 1.0f : -1.0f;

  // The flag is shared by all cameras, so a shake of several cameras raises the start event once,
  // from the first routine to get here.
  if (!_shaking) {
    _shaking = true;
    EventStartShaking.Raise(*this);
  }
  CameraEntry& entry = EntryFor(*camera);  // entries live as long as the shaker
  entry.count += 1;
  EventPreShake.Raise(*this);

  int32_t remaining = p.numShakes;
  float d = p.distance;
  float r = 1;
  float cycleStart = engine::Time::GameTime();
  // Read once, at the start: a time scale of 0.5 halves the strength of the whole shake, even if
  // the scale changes later.
  const float s = p.multiplyByTimeScale ? engine::Time::TimeScale() : 1.0f;
  const Vector3 baseOffset{0, 0, 0};
  const Quaternion baseRotation{1, 0, 0, 0};

  auto state = std::make_shared<ShakeState>();
  state->_shakeType = p.type;
  if (camera) {
    const engine::Transform& t = camera->GetTransform();
    state->_startPosition = state->_shakePosition = t.Position();
    state->_startRotation = state->_shakeRotation = t.Rotation();
    // Only the first transform shake records the rest pose. A later one would find the camera
    // already displaced and would make that its resting place.
    if (p.type == ShakeType::LocalPosition && !entry.rest) entry.rest = Pose{t.LocalPosition(), t.LocalRotation()};
  }
  entry.states.push_back(state);

  // These compare squared lengths, so an amount counts as present above a length of about 0.003.
  const bool moves = engine::SqrMagnitude(p.shakeAmount) > 1e-5f;
  const bool turns = engine::SqrMagnitude(p.rotationAmount) > 1e-5f;
  while (camera) {
    if (remaining <= 0) break;
    // Ends a turning shake early once its rotation has faded out. With a decay of 1 this happens
    // after the first cycle, whatever number of cycles was asked for.
    if (turns && r <= MIN_ROTATION_VALUE) break;
    if (moves && p.distance <= MIN_SHAKE_VALUE && std::abs(p.distance) > 1e-5f) break;

    // The phase within the current cycle. At speed 50 a cycle takes about 0.126 seconds; at a
    // speed of zero or less it never completes, and the shake lasts until it is cancelled, the
    // shaker is disabled or the camera is destroyed.
    float t = (engine::Time::GameTime() - cycleStart) * p.speed;
    // Sine on x and z with cosine on y makes the camera circle rather than swing along a line. At
    // phase 0 with amounts of 1, distance 0.1 and scale 1, the offset is 0.1 along y, signed by
    // the seed, and 0 on the other axes.
    state->_shakePosition =
        baseOffset + Vector3(m1 * std::sin(t) * p.shakeAmount.x, m2 * std::cos(t) * p.shakeAmount.y,
                             m3 * std::sin(t) * p.shakeAmount.z) * d * s;
    // The rotation uses sine and cosine the other way round, so it is strongest on an axis when
    // the movement on that axis is zero.
    state->_shakeRotation =
        baseRotation * engine::Euler(Vector3(m1 * std::cos(t) * p.rotationAmount.x, m2 * std::sin(t) * p.rotationAmount.y,
                                             m3 * std::cos(t) * p.rotationAmount.z) * r * s);

    Vector3 position;
    Quaternion rotation;
    // Blends all states of this camera, not just this one. When several routines write the same
    // pending slot in a frame, the last leaves the blend with everyone's newest step.
    Blend(entry, position, rotation);
    rotation = Normalise(rotation);
    // Noted before the listeners hear of it, so that a listener who cancels also cancels this step.
    if (p.type == ShakeType::CameraMatrix) {
      entry.pendingMatrix = Pose{position, rotation};
    } else if (entry.rest) {
      // Built from the rest pose and not from the present one, so that steps do not pile up: a
      // rest y of 2 with a blended offset of -0.1 gives 1.9 however often it is computed.
      entry.pendingLocal = Pose{entry.rest->position + position, entry.rest->rotation * rotation};
    }
    EventShakeOffset.Raise(position, rotation);

    // A full turn ends the cycle. The new one starts at the present time, so a long frame spanning
    // several turns still counts as one cycle.
    if (t > kTwoPi) {
      cycleStart = engine::Time::GameTime();
      // The decay is held between 0 and 1. At 0.2, a distance of 0.1 becomes 0.08 and then 0.064;
      // at 0 the strength stays the same.
      float k = p.decay < 0 ? 0.0f : std::min(p.decay, 1.0f);
      d *= 1 - k;
      r *= 1 - k;
      remaining -= 1;
    }
    co_await engine::NextFrame();
  }

  // Reached also when the camera was destroyed, so that the count stays true.
  entry.count -= 1;
  EventPostShake.Raise(*this);
  // The last shake of this camera resets it and raises the end event, so a shake of several
  // cameras raises that event once for each. Any other only withdraws its own state, and the rest
  // keep blending.
  if (entry.count <= 0) {
    entry.count = 0;
    _shaking = false;
    ResetEntry(entry);
    EventEndShaking.Raise(*this);
  } else {
    std::erase(entry.states, state);
  }
}

void ZarnCameraShake::Blend(const CameraEntry& entry, Vector3& position, Quaternion& rotation) const {
  Vector3 sum{0, 0, 0};
  // The offsets are negated because they move the view, which goes against the camera, and then
  // averaged: 0.1 and 0.05 along x give -0.075.
  for (const auto& st : entry.states) sum += -st->_shakePosition;
  position = entry.states.empty() ? sum : sum / static_cast<float>(entry.states.size());

  Quaternion acc(0, 0, 0, 0);
  for (const auto& st : entry.states) {
    const Quaternion& q = st->_shakeRotation;
    // A quaternion and its negative are the same turn, so each is added with the sign that agrees
    // with the sum; otherwise two equal turns could cancel out. The first meets a zero sum and is
    // subtracted, which only flips the sign of the whole.
    if (Dot(acc, q) > 0) {
      acc = Quaternion(acc.w + q.w, acc.x + q.x, acc.y + q.y, acc.z + q.z);
    } else {
      acc = Quaternion(acc.w - q.w, acc.x - q.x, acc.y - q.y, acc.z - q.z);
    }
  }
  float length = std::sqrt(Dot(acc, acc));
  // Too short a sum has no usable direction, so the first state's turn is taken, or no turn when
  // there are no states.
  if (length > 1e-4f) {
    rotation = Quaternion(acc.w / length, acc.x / length, acc.y / length, acc.z / length);
  } else {
    rotation = entry.states.empty() ? Quaternion(1, 0, 0, 0) : entry.states.front()->_shakeRotation;
  }
}

void ZarnCameraShake::ApplyPendingOffsets() {
  for (auto& [id, entry] : _entries) {
    engine::Camera* camera = entry.camera.Get();
    if (!camera) {
      entry.pendingMatrix.reset();
      entry.pendingLocal.reset();
      continue;
    }
    engine::Transform& t = camera->GetTransform();
    // The local pose goes first, because the matrix below is built from the transform and must see
    // it already moved.
    if (entry.pendingLocal) {
      t.SetLocalPosition(entry.pendingLocal->position);
      t.SetLocalRotation(entry.pendingLocal->rotation);
      entry.pendingLocal.reset();
    }
    if (entry.pendingMatrix) {
      // Without an offset this is the transform's own view, the flip times world-to-local; the
      // pose is put on top of it, in view space.
      camera->SetWorldToCameraMatrix(engine::TRS(entry.pendingMatrix->position, entry.pendingMatrix->rotation, kFlip) *
                                     t.WorldToLocalMatrix());
      // Each pending pose is used once; the next step must write a new one.
      entry.pendingMatrix.reset();
    }
  }
}

// ---- ending ----

void ZarnCameraShake::ResetCamera(engine::Camera* camera) {
  if (!camera) return;
  if (CameraEntry* entry = FindEntry(*camera)) {
    ResetEntry(*entry);
  } else {
    // A camera this shaker has never shaken has no rest pose or states to clear, only its matrix.
    camera->ResetWorldToCameraMatrix();
  }
}

// Leaves `count` alone: the callers set it to zero first.
void ZarnCameraShake::ResetEntry(CameraEntry& entry) {
  entry.states.clear();
  // Pending poses are dropped so that the rig's next notice does not bend the camera again after
  // the reset.
  entry.pendingMatrix.reset();
  entry.pendingLocal.reset();
  engine::Camera* camera = entry.camera.Get();
  if (camera) {
    camera->ResetWorldToCameraMatrix();
    if (entry.rest) {
      camera->GetTransform().SetLocalPosition(entry.rest->position);
      camera->GetTransform().SetLocalRotation(entry.rest->rotation);
    }
  }
  // Forgotten once restored, so that the next transform shake records the pose the camera has by
  // then.
  entry.rest.reset();
}

void ZarnCameraShake::CancelShake() {
  // While a blend-out runs, further cancels are ignored and it goes on to its end.
  if (!_shaking || _cancelling) return;
  _shaking = false;
  // The stopped routines never reach their own ending, so the counts and cameras are reset here,
  // and EventEndShaking is not raised.
  StopAllRoutines();
  std::vector<engine::Ref<engine::Camera>> targets = cameras;
  for (const auto& camera : targets) {
    if (!camera) continue;
    if (CameraEntry* entry = FindEntry(*camera)) entry->count = 0;
    ResetCamera(camera.Get());
  }
}

void ZarnCameraShake::CancelShake(float aTime) {
  if (!_shaking || _cancelling) return;
  StopAllRoutines();
  StartRoutine(BlendOutRoutine(aTime));
}

engine::Task<> ZarnCameraShake::BlendOutRoutine(float time) {
  _matrixOffsetCache.clear();
  _matrixRotationCache.clear();
  _offsetCache.clear();
  _rotationCache.clear();
  _ignoreMatrixCache.clear();
  _ignorePositionCache.clear();
  const engine::Matrix4 flip = engine::TRS(Vector3(0, 0, 0), Quaternion(1, 0, 0, 0), kFlip);
  std::vector<engine::Ref<engine::Camera>> targets = cameras;
  for (const auto& ref : targets) {
    engine::Camera* camera = ref.Get();
    if (!camera) {
      // A missing camera still gets a row in every cache, since the loops below use one index for
      // the targets and all caches.
      _matrixOffsetCache.emplace_back(0, 0, 0);
      _matrixRotationCache.emplace_back(1, 0, 0, 0);
      _offsetCache.emplace_back(0, 0, 0);
      _rotationCache.emplace_back(1, 0, 0, 0);
      _ignoreMatrixCache.push_back(1);
      _ignorePositionCache.push_back(1);
      continue;
    }
    const engine::Transform& t = camera->GetTransform();
    // The bend of the view on top of the transform's: a translation P and a rotation Q.
    engine::Matrix4 bend = camera->WorldToCameraMatrix() * t.LocalToWorldMatrix();
    // World-to-camera times local-to-world cancels the transform and leaves offset, turn and flip.
    // The last column is the offset.
    _matrixOffsetCache.emplace_back(bend[3]);
    // A second flip undoes the first and leaves the pure turn, whose forward and up columns give
    // back the quaternion.
    engine::Matrix4 turn = bend * flip;
    _matrixRotationCache.push_back(engine::LookRotation(Vector3(turn[2]), Vector3(turn[1])));
    _offsetCache.push_back(t.LocalPosition());
    _rotationCache.push_back(t.LocalRotation());
    bool hasMatrix = false, hasPosition = false;
    if (CameraEntry* entry = FindEntry(*camera)) {
      entry->count = 0;
      for (const auto& st : entry->states) {
        // Notes which kinds of shake were running, so that only what they changed is eased back:
        // the view, the local pose or both.
        hasMatrix |= st->_shakeType == ShakeType::CameraMatrix;
        hasPosition |= st->_shakeType == ShakeType::LocalPosition;
      }
      // The states go but the rest pose stays, because it is the target of the easing.
      entry->states.clear();
    }
    _ignoreMatrixCache.push_back(hasMatrix ? 0 : 1);
    _ignorePositionCache.push_back(hasPosition ? 0 : 1);
  }

  float elapsed = 0;
  _cancelling = true;
  // A time of zero skips the loop, and the cameras snap back below.
  while (elapsed < time) {
    // With a time of 0.5 and 0.25 elapsed, f is 0.5 and half of the captured bend remains. The
    // first step has f at 0 and so shows the captured pose unchanged.
    float f = engine::Clamp01(elapsed / time);
    for (size_t i = 0; i < targets.size(); ++i) {
      engine::Camera* camera = targets[i].Get();
      if (!camera) continue;
      CameraEntry& entry = EntryFor(*camera);
      if (!_ignoreMatrixCache[i]) {
        // From the bent view back to the transform's own: no offset, no turn.
        entry.pendingMatrix = Pose{engine::Lerp(_matrixOffsetCache[i], Vector3(0, 0, 0), f),
                                   engine::Slerp(_matrixRotationCache[i], Quaternion(1, 0, 0, 0), f)};
      }
      if (!_ignorePositionCache[i]) {
        Pose rest = entry.rest.value_or(Pose{Vector3(0, 0, 0), Quaternion(1, 0, 0, 0)});
        entry.pendingLocal = Pose{engine::Lerp(_offsetCache[i], rest.position, f),
                                  engine::Slerp(_rotationCache[i], rest.rotation, f)};
      }
    }
    elapsed += engine::Time::DeltaTime();
    co_await engine::NextFrame();
  }

  // The loop ends before f reaches 1, so the exact resting view and pose are set directly here
  // rather than left pending for the rig.
  for (size_t i = 0; i < targets.size(); ++i) {
    engine::Camera* camera = targets[i].Get();
    if (!camera) continue;
    CameraEntry& entry = EntryFor(*camera);
    if (!_ignoreMatrixCache[i]) {
      entry.pendingMatrix.reset();
      camera->ResetWorldToCameraMatrix();
    }
    if (!_ignorePositionCache[i]) {
      entry.pendingLocal.reset();
      Pose rest = entry.rest.value_or(Pose{Vector3(0, 0, 0), Quaternion(1, 0, 0, 0)});
      camera->GetTransform().SetLocalPosition(rest.position);
      camera->GetTransform().SetLocalRotation(rest.rotation);
      entry.rest.reset();
    }
  }
  _shaking = false;
  _cancelling = false;
}

}  // namespace Zarnhold::Cameras
