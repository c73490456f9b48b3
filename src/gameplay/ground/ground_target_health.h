#pragma once
// The hit points of a ground target: full when the target is initialised, lowered by every hit,
// and at zero the target is destroyed with a blast from here as far as its data's explosion radius.
// Hits on a target that is already destroyed change nothing more.

#include <cstdint>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Vantor {

class GroundTargetMaster;

class GroundTargetHealth : public engine::Component {
 public:
  void Initialize();
  void Damage(int32_t value);
  /// Set when the wreck smokes; read by nothing.
  void ActivateSmoke() { _smokeActive = true; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<GroundTargetMaster> _master;
  bool _smokeActive = false;
};

}  // namespace Vantor
