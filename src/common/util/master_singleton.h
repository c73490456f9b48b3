#pragma once
// The base of a scene object that is the one instance of its class while it lives: it registers
// itself at creation (and again when enabled while none is registered); a second one warns and
// removes itself, its whole object when that object carries nothing else. Creation order -999, so
// that it is in place before ordinary components look for it.

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

template <class T>
class MasterSingleton : public engine::Component {
 public:
  static constexpr int kCreationOrder = -999;

  static engine::Ref<T> Instance() { return Slot()._instance; }
  static bool HasInstance() { return static_cast<bool>(Slot()._instance); }

  void OnCreate() override { Register(); }
  void OnEnable() override {
    if (!Slot()._instance) Register();
  }
  void OnApplicationQuit() override { Slot()._instance.Reset(); }

 private:
  struct State {
    engine::Ref<T> _instance;
  };
  static State& Slot() { return engine::Engine::Current().Slot<State>(); }

  void Register() {
    State& s = Slot();
    if (s._instance && s._instance.Get() != static_cast<T*>(this)) {
      engine::Log::Warning("More than one singleton object of type " + std::string(engine::ShortTypeName<T>()) +
                           " exists.");
      if (Owner().RawComponents().size() == 2) {
        engine::Destroy(&Owner());
      } else {
        engine::Destroy(this);
      }
      return;
    }
    s._instance = engine::Ref<T>(static_cast<T*>(this));
  }
};
