/*
 * Turns a feedback record and a channel mask into calls to the pool, the sound manager, the
 * haptics and a camera shaker. The methods that take a mask first make sure the services are
 * injected, then handle the particle effect themselves and leave the other channels to PlayRest.
 * The plain versions request the effect and go on at once. The awaiting ones hold back sound,
 * haptic and shake until the effect has spawned, then return a token for what was made.
 */
#include "gameplay/feedback/feedback_controller.h"

#include "audio/sound_manager.h"
#include "common/pool/async_pooler.h"
#include "common/util/common_extensions.h"
#include "core/framework/cameras/zarn_camera_shake.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/feedback/simple_haptic.h"

namespace Vantor {

void FeedbackController::Describe(engine::Fields<FeedbackController>& f) {
  f.Edit("useNoiseShaker", &FeedbackController::useNoiseShaker)
      .Inject(&FeedbackController::_asyncPooler)
      .Inject(&FeedbackController::_soundManager)
      .Inject(&FeedbackController::_cameraController);
}

namespace {

// Each missing link, from the spawn to the particle system, gives an empty reference, so a token's
// particle needs a test before use.
engine::Ref<engine::ParticleSystem> ParticleOf(const engine::Ref<IPoolObject>& spawned) {
  if (!spawned) return {};
  engine::Ref<engine::SceneObject> object = spawned->SceneObject();
  return object ? object->GetComponentInChildren<engine::ParticleSystem>(true) : engine::Ref<engine::ParticleSystem>();
}

}  // namespace

void FeedbackController::Initialize() {
  // Repeat calls return here, which lets the play methods call this without knowing whether Start
  // has run.
  if (_isInitialized) return;
  _isInitialized = true;
  Zarnhold::Inject::ZarnInject::InjectMono(this);
}

void FeedbackController::PlayAllFeedbacks(const Feedback& feedback, engine::Vector3 spawnPosition) {
  PlayFeedbacks(feedback, FeedbackTypes::All, spawnPosition);
}

void FeedbackController::PlayAllFeedbacks(const Feedback& feedback, engine::Ref<engine::Transform> container,
                                          engine::Vector3 offset) {
  PlayFeedbacks(feedback, FeedbackTypes::All, std::move(container), offset);
}

void FeedbackController::PlayFeedbacks(const Feedback& feedback, FeedbackTypes feedbackTypes,
                                       engine::Vector3 spawnPosition) {
  Initialize();
  // A channel needs both its mask bit and the record's switch. AllWithoutParticle is 14, and 14 &
  // 1 is 0, so nothing spawns even with `useParticle` set. At a position the record's offset is
  // added, unlike in the container version.
  if (HasFlag(feedbackTypes, FeedbackTypes::Particle) && feedback.useParticle)
    _asyncPooler->Spawn(feedback.effectName, spawnPosition + feedback.offset);
  // The pitch is drawn only when a sound will play; otherwise the 1 goes unused.
  float pitch = feedback.useSound && HasFlag(feedbackTypes, FeedbackTypes::Sound)
                    ? CommonExtensions::GetRandom(feedback.pitchRange)
                    : 1.0f;
  PlayRest(feedback, feedbackTypes, feedback.volumeProportion, pitch);
}

void FeedbackController::PlayFeedbacks(const Feedback& feedback, FeedbackTypes feedbackTypes,
                                       engine::Ref<engine::Transform> container, engine::Vector3 offset) {
  Initialize();
  if (HasFlag(feedbackTypes, FeedbackTypes::Particle) && feedback.useParticle) {
    // This form of Spawn takes an asset reference rather than a name, so the effect name is
    // resolved first.
    engine::AssetReference reference = _asyncPooler->GetReference(feedback.effectName);
    _asyncPooler->Spawn(std::move(reference), std::move(container), ContainerOffset(feedback, offset));
  }
  PlayRest(feedback, feedbackTypes, feedback.volumeProportion, 1);
}

// The record is taken by value because the coroutine still reads it after the wait, when a
// caller's reference might no longer be valid.
engine::Task<FeedbackToken> FeedbackController::PlayFeedbacksAsync(Feedback feedback, FeedbackTypes feedbackTypes,
                                                                   engine::Vector3 spawnPosition) {
  Initialize();
  // Taken before the wait, so that the code after it can tell whether the controller still exists.
  engine::Ref<FeedbackController> self(this);
  FeedbackToken token;
  if (HasFlag(feedbackTypes, FeedbackTypes::Particle) && feedback.useParticle) {
    engine::Ref<IPoolObject> spawned =
        co_await _asyncPooler->SpawnAsync(feedback.effectName, spawnPosition + feedback.offset);
    // With the controller gone its members must not be touched, so the token goes back empty and
    // the remaining channels are skipped.
    if (!self) co_return token;
    token.particle = ParticleOf(spawned);
  }
  // The record's own volume is not used here: one with a volumeProportion of 0.3 plays at 0.3
  // through the plain versions and at 1 through this one.
  token.audioId = PlayRest(feedback, feedbackTypes, 1, 1);
  co_return token;
}

engine::Task<FeedbackToken> FeedbackController::PlayFeedbacksAsync(Feedback feedback, FeedbackTypes feedbackTypes,
                                                                   engine::Ref<engine::Transform> container,
                                                                   engine::Vector3 offset) {
  Initialize();
  engine::Ref<FeedbackController> self(this);
  FeedbackToken token;
  if (HasFlag(feedbackTypes, FeedbackTypes::Particle) && feedback.useParticle) {
    engine::AssetReference reference = _asyncPooler->GetReference(feedback.effectName);
    // The offset is settled before the wait, so the later code needs only the record and the mask.
    engine::Ref<IPoolObject> spawned =
        co_await _asyncPooler->SpawnAsync(std::move(reference), container, ContainerOffset(feedback, offset));
    if (!self) co_return token;
    token.particle = ParticleOf(spawned);
  }
  token.audioId = PlayRest(feedback, feedbackTypes, 1, 1);
  co_return token;
}

engine::Task<FeedbackToken> FeedbackController::PlayAllFeedbacksAsync(Feedback feedback,
                                                                      engine::Vector3 spawnPosition) {
  // Passes on the inner task instead of awaiting it, so no second coroutine is needed; the record
  // is moved along.
  return PlayFeedbacksAsync(std::move(feedback), FeedbackTypes::All, spawnPosition);
}

void FeedbackController::PlaySoundFeedbacks(const Feedback& feedback, float volumeProportion) {
  Initialize();
  // The caller's volume replaces the record's and no mask applies, but a record without a sound
  // still stays silent.
  if (feedback.useSound) _soundManager->PlayAudioClip(feedback.soundName, volumeProportion, false, 1);
}

int32_t FeedbackController::PlayRest(const Feedback& feedback, FeedbackTypes types, float volume, float pitch) {
  // Stays -1 when the sound is masked out or unused, matching the token's default, so callers have
  // one value for no sound.
  int32_t audioId = -1;
  if (HasFlag(types, FeedbackTypes::Sound) && feedback.useSound)
    audioId = _soundManager->PlayAudioClip(feedback.soundName, volume, false, pitch);
  if (HasFlag(types, FeedbackTypes::Haptic) && feedback.useHaptic) SimpleHaptic::Vibrate(feedback.vibrateType);
  if (HasFlag(types, FeedbackTypes::Shake) && feedback.shakeCamera) ShakeCamera(feedback.shakePresetName);
  return audioId;
}

engine::Vector3 FeedbackController::ContainerOffset(const Feedback& feedback, engine::Vector3 offset) {
  // Compares the squared length, so 1e-10 means a length of 0.00001. An offset of (0, 0, 0) yields
  // the record's; (0, 2, 0) has a squared length of 4 and replaces it, with no adding. A caller
  // therefore cannot force zero when the record has an offset.
  return engine::SqrMagnitude(offset) < 1e-10f ? feedback.offset : offset;
}

void FeedbackController::ShakeCamera(std::string_view presetName) {
  Initialize();
  // This path never looks for a current shaker, so the warning below cannot arise from it.
  if (useNoiseShaker) {
    _cameraController->ShakeCamera(presetName);
    return;
  }
  // Asked for at each shake rather than stored, so a shaker that becomes current later is used
  // without setting this controller up again.
  engine::Ref<Zarnhold::Cameras::ZarnCameraShake> shaker = Zarnhold::Cameras::ZarnCameraShake::Current();
  if (!shaker) {
    // A scene without an enabled shaker: the shake is skipped, and said once.
    if (!_warnedNoShaker) {
      engine::Log::Warning("FeedbackController: no camera shaker is enabled, so the shake `" + std::string(presetName) +
                           "` and later ones are skipped");
      _warnedNoShaker = true;
    }
    return;
  }
  shaker->Shake(presetName);
}

}  // namespace Vantor
