#pragma once
// A saved counter that floats its gains: whenever the value grows from a positive value, a "coin"
// label "+" and the compact gain rises from the component's place. The first refresh and every
// decrease show nothing.

#include <cstdint>
#include <memory>

#include "common/ui/int_variable_ui.h"
#include "engine/base/math.h"

namespace Korvane {
class Game;
}

namespace Vantor {
class FlyingLabelController;
}

class IntVariableUISpawnLabel : public IntVariableUI {
 public:
  static void Describe(engine::Fields<IntVariableUISpawnLabel>& f);

  static constexpr const char* kLabelKind = "coin";

  /// Added to the component's world position.
  engine::Vector3 labelOffset{0, 0, 0};

  void UpdateUI() override;

 protected:
  void OnCreate() override;

 private:
  std::shared_ptr<Vantor::FlyingLabelController> LabelController();

  int64_t _oldValue = 0;
  engine::Ref<Korvane::Game> _game;
  std::weak_ptr<Vantor::FlyingLabelController> _flyingLabelController;
};
