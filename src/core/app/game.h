#pragma once
// The bootstrapper of the boot scene, which starts the application: it builds the injection
// container, registers the boot scene's services in a fixed order, configures the logger, adds the
// Menu scenario and creates the screen controllers in it, then waits for the publisher SDK to report
// that it is ready before the game starts. For the rest of the run it ticks the framework: each frame
// ZarnEngine::Execute, each physics step ZarnEngine::ExecuteFixed.

#include <memory>

#include "common/log/a_debug.h"
#include "core/framework/zarn_abstract_bootstrapper.h"
#include "engine/base/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget_event_camera.h"

namespace Vantor {
class GameManager;
}

namespace Korvane {

class Menu;
class LevelManager;
class RemoteConfig;
class RemoteConfigsLoader;

class Game : public Zarnhold::Inject::ZarnAbstractBootstrapper {
 public:
  static void Describe(engine::Fields<Game>& f);

  Verbosity verbosity = Verbosity::Verbose;
  bool stripHtmlTags = false;
  /// Parent of every canvas view.
  engine::Ref<engine::SceneObject> canvas;
  /// The container, read by the level scenes' injectors.
  Zarnhold::Inject::IInjectContainer* injectContainer = nullptr;

  /// The widget toolkit's UI root: the parent of every widget view.
  engine::Ref<engine::UIRoot> WidgetRoot() const { return _widgetRoot; }
  void SetWidgetRoot(engine::Ref<engine::UIRoot> aRoot) { _widgetRoot = std::move(aRoot); }
  /// The widget toolkit's event camera.
  engine::Ref<engine::WidgetEventCamera> WidgetCamera() const { return _widgetCamera; }
  void SetWidgetCamera(engine::Ref<engine::WidgetEventCamera> aCamera) { _widgetCamera = std::move(aCamera); }

  engine::Ref<Korvane::LevelManager> LevelManager() const { return _levelManager; }
  void SetLevelManager(engine::Ref<Korvane::LevelManager> aManager) { _levelManager = std::move(aManager); }

  /// The Menu scenario of the framework's engine.
  std::shared_ptr<Menu> menu() const;

  /// The SDK's init-finished callback; the result is ignored.
  void QuillonInitializedHandler(bool result);
  /// The remote-configuration table has been updated: applies the interstitial set-up once.
  void UpdateConfigHandler();

 protected:
  void Configure(Zarnhold::Inject::IInjectContainer& aContainer) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Initialize();
  void InitializeSystems();
  void InitializeUI();

  /// Registers the scene's first active T (also when none is found, as the container's lazy entry),
  /// logging an error when a service that the game needs is missing.
  template <class T>
  engine::Ref<T> RegisterFound(Zarnhold::Inject::IInjectContainer& aContainer, bool required);
  /// Registers the T on the bootstrapper's own object, logging an error when it has none.
  template <class T>
  engine::Ref<T> RegisterOwn(Zarnhold::Inject::IInjectContainer& aContainer);

  engine::Ref<engine::UIRoot> _widgetRoot;
  engine::Ref<engine::WidgetEventCamera> _widgetCamera;
  engine::Ref<Korvane::LevelManager> _levelManager;
  engine::Ref<Vantor::GameManager> _gameManager;
  engine::Ref<RemoteConfigsLoader> _remoteConfigsLoader;
  engine::Ref<RemoteConfig> _configTable;  ///< the table whose update event UpdateConfigHandler listens to
  bool _startedGame = false;
};

}  // namespace Korvane
