#pragma once
// Plays the feedback records of hits, shots, explosions and pickups: a pooled particle effect, a
// sound, a haptic pulse and a camera shake, in that order, each only when the record uses it and
// the caller's channel mask lets it through. A record plays at a position, or inside a container
// that the effect is attached to. It keeps no state per play and never changes a record. A boot
// scene component, injected wherever feedback is played.

#include <cstdint>
#include <string_view>

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "gameplay/feedback/feedback.h"

class AsyncPooler;

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Lumo::Audio {
class SoundManager;
}

namespace Vantor {

class CameraController;

/// What an awaited play made: the effect's particle system and the sound's play id (-1: none).
struct FeedbackToken {
  engine::Ref<engine::ParticleSystem> particle;
  int32_t audioId = -1;
};

class FeedbackController : public engine::Component {
 public:
  static void Describe(engine::Fields<FeedbackController>& f);

  /// Shake through the camera controller's noise presets instead of the framework's camera shake.
  bool useNoiseShaker = false;

  /// The sound plays at a pitch drawn in the record's range.
  void PlayFeedbacks(const Feedback& feedback, FeedbackTypes feedbackTypes, engine::Vector3 spawnPosition);
  void PlayAllFeedbacks(const Feedback& feedback, engine::Vector3 spawnPosition);
  /// The effect is attached to `container` at `offset`, or at the record's offset when `offset` is
  /// (near) zero; the sound plays at pitch 1.
  void PlayFeedbacks(const Feedback& feedback, FeedbackTypes feedbackTypes, engine::Ref<engine::Transform> container,
                     engine::Vector3 offset);
  void PlayAllFeedbacks(const Feedback& feedback, engine::Ref<engine::Transform> container, engine::Vector3 offset);
  /// Unknown presets are the shaker's to report.
  void ShakeCamera(std::string_view presetName);
  /// Injects the controller once; it runs when the component starts, and before the first play.
  void Initialize();

  /// The same channels, awaiting the effect; the sound plays at volume 1 and pitch 1.
  engine::Task<FeedbackToken> PlayFeedbacksAsync(Feedback feedback, FeedbackTypes feedbackTypes,
                                                 engine::Vector3 spawnPosition);
  engine::Task<FeedbackToken> PlayFeedbacksAsync(Feedback feedback, FeedbackTypes feedbackTypes,
                                                 engine::Ref<engine::Transform> container, engine::Vector3 offset);
  engine::Task<FeedbackToken> PlayAllFeedbacksAsync(Feedback feedback, engine::Vector3 spawnPosition);
  /// Only the sound, at `volumeProportion` and pitch 1.
  void PlaySoundFeedbacks(const Feedback& feedback, float volumeProportion);

 protected:
  void Start() override { Initialize(); }

 private:
  /// Sound, haptic and shake of a play, as far as `types` lets them through; the sound's play id.
  int32_t PlayRest(const Feedback& feedback, FeedbackTypes types, float volume, float pitch);
  static engine::Vector3 ContainerOffset(const Feedback& feedback, engine::Vector3 offset);

  engine::Ref<AsyncPooler> _asyncPooler;
  engine::Ref<Lumo::Audio::SoundManager> _soundManager;
  engine::Ref<CameraController> _cameraController;
  bool _isInitialized = false;
  bool _warnedNoShaker = false;
};

}  // namespace Vantor
