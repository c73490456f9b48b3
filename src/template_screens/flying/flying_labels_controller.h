#pragma once
// Floats short labels up from world points on the widget layer: the bonus pickups show their hints
// this way. A label goes to a pooled label of its kind; when one of that kind is still showing less
// than a world unit away, that one moves to the new point and starts its life again (a number may
// add up instead). A kind with no label left is reported and shows nothing. The labels are
// framework entities, advanced once a frame in game time.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "core/framework/zarn_node.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "template_screens/flying/flying_label.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace Korvane {

class Game;

class FlyingLabelsView;

class FlyingLabelsController : public IController, public Zarnhold::Core::ISystem, public Zarnhold::Core::IExecuteSystem {
 public:
  enum class ValueMode : int32_t { Add = 0, Replace = 1 };
  using LabelNode = Zarnhold::Core::ZarnNode<FlyingLabel>;
  static constexpr float FIND_NEAR_DISTANCE = 1.0f;
  static constexpr const char* kViewPath = "UI/FlyingLabelsView/FlyingLabelsView";
  static void Describe(engine::Fields<FlyingLabelsController>& f);

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Show() override {}
  void Hide() override {}
  void Execute() override { UpdateLabels(); }

  void SpawnLabel(const std::string& aText, engine::Vector3 aWorldPos, const std::string& aKind);
  /// With `aLockToTarget` the label follows the world point as it rises.
  void SpawnLabel(const std::string& aText, engine::Vector3 aWorldPos, bool aLockToTarget, const std::string& aKind);
  /// A number: in Add mode a label it merges into shows the sum.
  void SpawnLabel(int aValue, engine::Vector3 aWorldPos, const std::string& aKind, ValueMode aMode);
  /// The kind as its member name.
  template <class T>
    requires std::is_enum_v<T>
  void SpawnLabel(const std::string& aText, engine::Vector3 aWorldPos, T aKind) {
    SpawnLabel(aText, aWorldPos, engine::Enums::NameOf(aKind));
  }
  template <class T>
    requires std::is_enum_v<T>
  void SpawnLabel(int aValue, engine::Vector3 aWorldPos, T aKind, ValueMode aMode) {
    SpawnLabel(aValue, aWorldPos, engine::Enums::NameOf(aKind), aMode);
  }

  /// The first visible label of the kind whose world point lies closer than `aDistance` in x and y.
  engine::Ref<FlyingLabel> FindNear(std::string_view aKind, float aDistance, engine::Vector3 aWorldPos) const;
  /// The first free label of the kind that is not visible.
  engine::Ref<FlyingLabel> GetLabel(std::string_view aKind) const;
  /// A world point in the UI root's space, as the main camera captured at start-up sees it.
  engine::Vector3 ConvertToUICoordinates(engine::Vector3 aWorldPosition);

  const engine::Ref<FlyingLabelsView>& View() const { return _view; }
  const std::vector<engine::Ref<FlyingLabel>>& Pool() const { return _labelsPool; }

  /// The bootstrapper (injected), whose UI root parents the view.
  const engine::Ref<Game>& GetGame() const { return _game; }
  void SetGame(engine::Ref<Game> aGame) { _game = std::move(aGame); }

 private:
  /// Puts the label over the world point (following it with `aLockToTarget`) and shows it.
  void Place(FlyingLabel& aLabel, engine::Vector3 aWorldPos, bool aLockToTarget);
  void FillPool();
  void UpdateLabels();

  engine::Ref<FlyingLabelsView> _view;
  std::vector<engine::Ref<FlyingLabel>> _labelsPool;
  /// The framework's family of label entities, taken when the controller is added.
  Zarnhold::Core::ZarnNodeList<LabelNode>* _labelNodes = nullptr;
  engine::Ref<engine::Camera> _worldCamera;
  engine::Ref<Game> _game;
};

}  // namespace Korvane
