#pragma once
// The crash sense of one part of an aircraft's model: it turns the part collider's contacts into
// crashes. Two enemies that touch both go down (neither as a kill), and an aircraft that meets an
// obstacle or the sea blows up in full; the sea also splashes and swallows the model. It stays
// deaf until a second after each initialisation, so that aircraft spawned close together live.

#include <vector>

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

class AsyncPooler;

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace Vantor {

class CharacterMaster;

class CharacterPartCollider : public engine::Component {
 public:
  static void Describe(engine::Fields<CharacterPartCollider>& f);

  /// Seconds of game time after an initialisation before contacts count.
  static constexpr float kArmDelay = 1.0f;

  bool IsActive() const { return _isActive; }

  /// Another enemy's part touched this one: this part breaks off, both aircraft go down.
  void TryDestroyAnotherEnemy(const engine::Collision& collision);
  /// An obstacle: a full explosion and a spin.
  void DestroySelf();
  /// The sea: a full explosion, a splash, and the model sinks.
  void DestroySelfInWater();
  /// Whether `other` is not one of this aircraft's own parts.
  bool IsAnotherEnemy(const engine::SceneObject& other) const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void Arm();
  engine::Task<> ArmAfterDelay();
  /// A living aircraft that crashes leaves the battle like any other destroyed one (no kill).
  void DestroyIfAlive();

  engine::Ref<AsyncPooler> _asyncPooler;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<CharacterMaster> _characterMaster;
  std::vector<engine::Ref<engine::SceneObject>> _bodyParts;
  bool _isActive = false;
};

}  // namespace Vantor
