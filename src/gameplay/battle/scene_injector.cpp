#include "gameplay/battle/scene_injector.h"

#include <map>

#include "core/app/game.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Vantor {

namespace {

/// Which scene injector holds each type it registered, for the run.
struct SceneRegistrations {
  std::map<std::type_index, uint64_t> owners;  ///< the injector's instance id
};

SceneRegistrations& Registrations() { return engine::Engine::Current().Slot<SceneRegistrations>(); }

}  // namespace

void SceneInjector::Describe(engine::Fields<SceneInjector>& f) {
  f.Edit("objectsToInject", &SceneInjector::objectsToInject).Inject(&SceneInjector::_game);
}

void SceneInjector::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  Zarnhold::Inject::IInjectContainer* container = _game ? _game->injectContainer : nullptr;
  if (!container) {
    engine::Log::Error("SceneInjector on `" + Owner().Path() + "` finds no injection container of the bootstrapper");
    return;
  }
  for (const auto& entry : objectsToInject) {
    if (!entry) continue;
    // A plain object reference in content names the object's transform: it stands for the
    // object's own components, but for the injector itself, which has injected itself already
    // and serves nobody.
    std::vector<engine::Ref<engine::Component>> components;
    if (dynamic_cast<engine::Transform*>(entry.Get())) {
      for (const auto& c : entry->Owner().RawComponents())
        if (!dynamic_cast<engine::Transform*>(c.get()) && c.get() != this) components.emplace_back(c.get());
    } else {
      components.push_back(entry);
    }
    for (const auto& component : components) Register(*container, *component);
  }
}

void SceneInjector::Register(Zarnhold::Inject::IInjectContainer& container, engine::Component& component) {
  std::type_index type(typeid(component));
  auto& owners = Registrations().owners;
  auto held = owners.find(type);
  if (held != owners.end() && held->second != InstanceId()) {
    // Another scene's hub still holds the type (its scene is on its way out, or loaded beside
    // this one): the newest scene's hub is the one injected from now on.
    engine::Log::Info("SceneInjector on `" + Owner().Path() + "` takes over the registration of " +
                      engine::TypeNameOf(type) + " from another scene");
    container.UnRegister(type);
    owners.erase(held);
  }
  try {
    container.RegisterSingleton(&component, type);
    _registered.push_back(type);
    owners[type] = InstanceId();
  } catch (const Zarnhold::Inject::InjectError& e) {
    // One bad entry (two components of one type in the list, say) leaves the others registered.
    engine::Log::Error("SceneInjector on `" + Owner().Path() + "` could not register " + engine::TypeNameOf(type) +
                       ": " + e.what() + " (" + e.Cause() + ")");
  }
}

void SceneInjector::OnDestroy() {
  Zarnhold::Inject::IInjectContainer* container = _game ? _game->injectContainer : nullptr;
  auto& owners = Registrations().owners;
  for (std::type_index type : _registered) {
    auto held = owners.find(type);
    // Only what is still this scene's: a newer scene may have taken a type over.
    if (held == owners.end() || held->second != InstanceId()) continue;
    owners.erase(held);
    if (container) container->UnRegister(type);
  }
  _registered.clear();
}

}  // namespace Vantor
