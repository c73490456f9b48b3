#pragma once
// The screen controller of the flying labels, made at start-up with its view, which stays up for
// the run: the money counter floats its gains here ("coin") and the main menu its notices
// ("over_all"). It has nothing to show or hide of its own.

#include <string>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace engine {
class Transform;
}

namespace Korvane {
class Game;
}

namespace Vantor {

class FlyingLabelView;

class FlyingLabelController : public Korvane::IController, public Zarnhold::Core::ISystem {
 public:
  static void Describe(engine::Fields<FlyingLabelController>& f);
  static constexpr const char* kViewPath = "UI/FlyingLabelView/FlyingLabelView";

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Show() override {}
  void Hide() override {}

  /// A label of `labelKind` at a world position (on the HUD canvas: screen pixels).
  FlyingLabelController& Show(const engine::Vector3& position, const std::string& text, const std::string& labelKind);
  /// A label under `parent`, `offset` from it.
  FlyingLabelController& Show(engine::Transform& parent, const engine::Vector3& offset, const std::string& text,
                              const std::string& labelKind);

  engine::Ref<FlyingLabelView> View() const { return _view; }

 private:
  engine::Ref<FlyingLabelView> _view;
  engine::Ref<Korvane::Game> _game;
};

}  // namespace Vantor
