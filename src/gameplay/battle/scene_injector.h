#pragma once
// Makes a level scene's hub components (the battle hub above all) available for injection while
// the scene is loaded: created first of the scene's components, it registers each listed component
// in the bootstrapper's container as the singleton of its own run-time type, and unregisters them
// when the scene goes. A listed object (content names its transform) stands for all its components
// but the transform. When another scene still holds a type, the newest scene's component takes it
// over, and the older scene leaves it alone when it goes. Components created later in the scene
// inject themselves at their creation.

#include <typeindex>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Korvane {
class Game;
}

namespace Zarnhold::Inject {
class IInjectContainer;
}

namespace Vantor {

class SceneInjector : public engine::Component {
 public:
  static constexpr int kCreationOrder = -100000;
  static void Describe(engine::Fields<SceneInjector>& f);

  std::vector<engine::Ref<engine::Component>> objectsToInject;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Ref<Korvane::Game> _game;
  void Register(Zarnhold::Inject::IInjectContainer& container, engine::Component& component);

  /// The types this injector registered, to unregister with the scene.
  std::vector<std::type_index> _registered;
};

}  // namespace Vantor
