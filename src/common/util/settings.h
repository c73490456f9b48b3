#pragma once
// The registry of the data assets that the game looks up by type: a component of the boot scene
// whose editor list becomes the run's registry at its creation. A lookup wants the exact type: an
// asset of a derived class does not match, and empty slots of the list are skipped.

#include <vector>

#include "engine/base/ref.h"
#include "engine/content/data_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

class Settings : public engine::Component {
 public:
  static void Describe(engine::Fields<Settings>& f) { f.Edit("references", &Settings::_references); }

  /// The first registered asset whose own type is exactly T; none before a Settings exists.
  template <class T>
  static engine::Ref<T> GetReference() {
    const Registry& r = engine::Engine::Current().Slot<Registry>();
    if (!r.set) return {};
    for (const auto& asset : r.references) {
      if (asset && typeid(*asset.Get()) == typeid(T)) return engine::Ref<T>(static_cast<T*>(asset.Get()));
    }
    return {};
  }

  /// The run's registry (empty and unset until a Settings component is created).
  static const std::vector<engine::Ref<engine::DataAsset>>& References();

  void OnCreate() override;

 private:
  struct Registry {
    bool set = false;
    std::vector<engine::Ref<engine::DataAsset>> references;
  };
  std::vector<engine::Ref<engine::DataAsset>> _references;
};
