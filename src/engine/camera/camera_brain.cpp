/*
 * Each update advances the running blend, asks the rig for its live camera, starts a blend if that
 * changed, then evaluates the result and writes the pose. Blends form a chain through
 * `from.blend`: the newest owns the one it interrupted, and evaluation recurses to the oldest and
 * mixes outwards. `_shown` keeps the last written pose, the starting point when no source camera
 * can supply one.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera_rig_module.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

namespace {
// Blends begun inside blends that were begun inside blends: past this many the oldest picture is
// taken as it stands.
constexpr int kMaxNestedBlends = 4;

// A Cut with a `time` of 2 still lasts 0 seconds, so completion tests and divisions use this and
// not `time` itself.
float DurationOf(const CameraBlendDefinition& d) { return d.IsCut() ? 0.0f : d.time; }
}  // namespace

void CameraBrain::Describe(Fields<CameraBrain>& f) {
  f.Edit("defaultBlend", &CameraBrain::defaultBlend)
      .Edit("customBlends", &CameraBrain::customBlends)
      .Edit("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

CameraBrain::CameraBrain() = default;
CameraBrain::~CameraBrain() = default;

void CameraBrain::OnEnable() { CameraRigModule::Of(Engine::Current()).Add(*this); }

void CameraBrain::OnDisable() {
  // Looks the module up without adding it, unlike OnEnable, so that disabling a brain does not
  // create a rig.
  if (auto* rig = Engine::Current().Module<CameraRigModule>()) rig->Remove(*this);
}

std::optional<CameraBlend> CameraBrain::ActiveBlend() const {
  if (!_blend) return std::nullopt;
  CameraBlend b;
  b.from = _blend->from.blend ? _blend->from.blend->to : _blend->from.camera;
  b.to = _blend->to;
  b.elapsed = _blend->elapsed;
  b.duration = DurationOf(_blend->definition);
  b.style = _blend->definition.IsCut() ? CameraBlendStyle::Cut : _blend->definition.style;
  return b;
}

void CameraBrain::CompleteCurrentBlend() { _blend.reset(); }

CameraBlendDefinition CameraBrain::BlendBetween(const VirtualCamera* from, const VirtualCamera& to) const {
  if (customBlends) {
    std::string fromName = from ? from->Owner().Name() : std::string();
    if (auto found = customBlends->Find(fromName, to.Owner().Name())) return *found;
  }
  return defaultBlend;
}

int CameraBrain::Depth(const Blend& blend) { return 1 + (blend.from.blend ? Depth(*blend.from.blend) : 0); }

void CameraBrain::Advance(Blend& blend, float deltaTime) {
  blend.elapsed += deltaTime;
  if (!blend.from.blend) return;
  Blend& inner = *blend.from.blend;
  Advance(inner, deltaTime);
  if (inner.elapsed >= DurationOf(inner.definition)) {
    // The inner blend has arrived: this one goes on from the camera it was heading for.
    Source arrived;
    arrived.camera = inner.to;
    arrived.last = inner.lastTo;
    // `arrived` is filled first because this assignment destroys the blend that `inner` refers to.
    blend.from = std::move(arrived);
  }
}

CameraState CameraBrain::Evaluate(Source& source, float deltaTime, float aspect) {
  if (source.blend) {
    source.last = Evaluate(*source.blend, deltaTime, aspect);
  } else if (source.camera) {
    source.camera->UpdateState(deltaTime, aspect);
    source.last = source.camera->State();
  }
  return source.last;
}

CameraState CameraBrain::Evaluate(Blend& blend, float deltaTime, float aspect) {
  CameraState from = Evaluate(blend.from, deltaTime, aspect);
  if (blend.to) {
    blend.to->UpdateState(deltaTime, aspect);
    blend.lastTo = blend.to->State();
  }
  float duration = DurationOf(blend.definition);
  // A cut gets t = 1, so it shows its target in the same update that made it.
  float t = duration > 0 ? blend.elapsed / duration : 1.0f;
  return BlendStates(from, blend.lastTo, blend.definition.Ease(t));
}

void CameraBrain::UpdateCamera() {
  Ref<Camera> camera = GetComponent<Camera>();
  float deltaTime = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  float aspect = camera ? camera->Aspect() : 1.0f;
  CameraRigModule* rig = Engine::Current().Module<CameraRigModule>();
  Ref<VirtualCamera> live = rig ? rig->LiveCamera() : Ref<VirtualCamera>();

  // The running blend moves on; one whose time is up ends, a cut on the update after it was made.
  if (_blend) {
    // Advancing before a new blend can be made means that a new one is first drawn at elapsed 0.
    // With a time of 2 and frames of 0.5 seconds it is drawn at 0, 0.5, 1 and 1.5, then dropped at
    // 2 in favour of the live camera alone.
    Advance(*_blend, deltaTime);
    if (_blend->elapsed >= DurationOf(_blend->definition)) _blend.reset();
  }

  // The first camera to go live is shown without a blend, as there is no earlier picture to start
  // from.
  if (live != _live) {
    if (!live) {
      _blend.reset();  // nothing is live: the picture stays where it is
    } else if (_hasShown) {
      auto blend = std::make_unique<Blend>();
      blend->definition = BlendBetween(_live.Get(), *live);
      blend->to = live;
      // A chain of depth 3 can still be wrapped, making 4. At depth 4 the new blend gets neither a
      // source camera nor a source blend, so Evaluate keeps returning `last`, a fixed pose, and
      // the chain is back to depth 1.
      if (!_blend) {
        blend->from.camera = _live;
      } else if (Depth(*_blend) < kMaxNestedBlends) {
        blend->from.blend = std::move(_blend);
      }  // else the blend starts from the picture as it stands
      // Both sides start with the current picture, so that a side without a camera still has a
      // pose to give.
      blend->from.last = _shown;
      blend->lastTo = _shown;
      _blend = std::move(blend);
    }
    // This also stores "none", so a camera that goes live after a gap blends from `_shown`.
    _live = live;
  }
  if (!_live) return;

  CameraState state;
  if (_blend) {
    state = Evaluate(*_blend, deltaTime, aspect);
  } else {
    _live->UpdateState(deltaTime, aspect);
    state = _live->State();
  }
  GetTransform().SetPositionAndRotation(state.position, state.rotation);
  if (camera) camera->fieldOfView = state.fieldOfView;
  _shown = state;
  _hasShown = true;
}

}  // namespace engine
