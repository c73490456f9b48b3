#pragma once
// The controller of the widget-layer health bars: it creates their view under the UI root when the
// Menu adds it and forwards to it, converting world points to the UI root's space through the main
// camera captured when it was added. Showing it turns off the view's hiding of full bars for good.

#include <string>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "template_screens/hud/health_bar_view.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Korvane {

class Game;

class HealthBarController : public IController, public Zarnhold::Core::ISystem {
 public:
  static constexpr const char* kViewPath = "UI/HealthBarView/HealthBarView";
  static void Describe(engine::Fields<HealthBarController>& f);

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  /// Full bars show from now on, then the view fades in.
  void Show() override;
  void Hide() override;

  int RequestBar(HealthBarKind aKind);
  void ReleaseBar(int aIndex);
  void ReleaseAllBars();
  void SetVisible(int aIndex, bool aValue);
  void SetPositionWorld(int aBarIndex, engine::Vector3 aWorldPosition);
  void SetPosition(int aBarIndex, engine::Vector3 aPosition);
  void UpdateBarWorld(int aBarIndex, float aValue, engine::Vector3 aWorldPosition);
  void UpdateBar(int aBarIndex, float aValue, engine::Vector3 aPosition);
  HealthBarController& SetFlag(int aBarIndex, Flags aFlag);
  HealthBarController& SetPlayerName(int aBarIndex, const std::string& aName);
  HealthBarController& SetScale(int aBarIndex, float aValue);
  /// A world point in the UI root's space.
  engine::Vector3 ConvertToUICoordinates(engine::Vector3 aWorldPosition);

  const engine::Ref<HealthBarView>& View() const { return _view; }
  /// The bootstrapper (injected), whose UI root parents the view.
  const engine::Ref<Game>& GetGame() const { return _game; }
  void SetGame(engine::Ref<Game> aGame) { _game = std::move(aGame); }

 private:
  engine::Ref<HealthBarView> _view;
  engine::Ref<engine::Camera> _worldCamera;
  engine::Ref<Game> _game;
};

}  // namespace Korvane
