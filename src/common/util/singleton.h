#pragma once
// The base of a service component that is found in the loaded scenes, or made on a new object kept
// across scene loads, on first use. Once the instance's object is destroyed the base refuses to
// make another.

#include <mutex>
#include <string>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace Lumo::Audio {

template <class T>
class Singleton : public engine::Component {
 public:
  static engine::Ref<T> Instance() {
    State& s = Slot();
    if (s.applicationIsQuitting) {
      engine::Log::Warning("[Singleton] Instance '" + std::string(engine::TypeName<T>()) +
                           "' already destroyed on application quit. Won't create again - returning null.");
      return {};
    }
    std::lock_guard<std::mutex> guard(s._lock);
    if (!s._instance) {
      engine::Engine& e = engine::Engine::Current();
      auto all = e.FindAll<T>(true);
      s._instance = all.empty() ? engine::Ref<T>() : all.front();
      if (all.size() > 1) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
            "scene might fix it.");
      } else if (!s._instance) {
        engine::SceneObject& o = e.CreateObject("(singleton) " + std::string(engine::TypeName<T>()));
        s._instance = o.AddComponent<T>();
        e.DontDestroyOnLoad(o);
        engine::Log::Info("[Singleton] An instance of " + std::string(engine::TypeName<T>()) +
                          " is needed in the scene, so '" + o.Name() + "' was created with DontDestroyOnLoad.");
      } else {
        engine::Log::Info("[Singleton] Using instance already created: " + s._instance->Owner().Name());
      }
    }
    return s._instance;
  }

  void OnDestroy() override {
    State& s = Slot();
    if (s._instance && &s._instance->Owner() == &Owner()) s.applicationIsQuitting = true;
  }

 private:
  struct State {
    engine::Ref<T> _instance;
    std::mutex _lock;
    bool applicationIsQuitting = false;
  };
  static State& Slot() { return engine::Engine::Current().Slot<State>(); }
};

}  // namespace Lumo::Audio
