#pragma once
// The scenario that creates, holds and finds the screen controllers. It joins the framework's root
// scenario at start-up with priority 0 and stays for the run; a controller added here gets its
// AddedToEngine inside Create, where it injects its dependencies and creates its view.

#include <concepts>
#include <memory>
#include <vector>

#include "core/app/i_controller.h"
#include "core/framework/zarn_base_scenario.h"

namespace Korvane {

template <class T>
concept Controller = std::derived_from<T, IController> && std::derived_from<T, Zarnhold::Core::ISystem> &&
                     std::default_initializable<T>;

class Menu : public Zarnhold::Core::ZarnScenario {
 public:
  Menu() : ZarnScenario("Menu") {}

  template <Controller T>
  std::shared_ptr<T> Create() {
    auto controller = std::make_shared<T>();
    _controllers.push_back(controller);
    Add(std::static_pointer_cast<Zarnhold::Core::ISystem>(controller), 0);
    return controller;
  }

  template <class T>
  std::shared_ptr<T> GetController() const {
    for (auto& c : _controllers)
      if (auto t = std::dynamic_pointer_cast<T>(c)) return t;
    return nullptr;
  }

  template <class T>
  bool ContainsController() const {
    return GetController<T>() != nullptr;
  }

  /// Removes the first T from the scenario (its RemovedFromEngine destroys its view), then forgets it.
  template <class T>
  void DestroyController() {
    for (size_t i = 0; i < _controllers.size(); ++i) {
      if (auto t = std::dynamic_pointer_cast<T>(_controllers[i])) {
        Remove(std::dynamic_pointer_cast<Zarnhold::Core::ISystem>(_controllers[i]));
        _controllers.erase(_controllers.begin() + static_cast<long>(i));
        return;
      }
    }
  }

  const std::vector<std::shared_ptr<IController>>& Controllers() const { return _controllers; }

 private:
  std::vector<std::shared_ptr<IController>> _controllers;
};

}  // namespace Korvane
