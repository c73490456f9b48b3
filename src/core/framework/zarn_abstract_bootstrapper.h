#pragma once
// The component that starts the framework: at its creation it makes the injection container,
// installs it as the global injector and hands it to the derived bootstrapper's Configure. Its
// creation order puts it before every other component of its scene, so that components that inject
// themselves at creation find the injector in place.

#include <memory>

#include "core/framework/inject_interfaces.h"
#include "engine/scene/component.h"

namespace Zarnhold::Inject {

class ZarnInjectContainer;

class ZarnAbstractBootstrapper : public engine::Component {
 public:
  static constexpr int kCreationOrder = -1000000;

  void OnCreate() override;

 protected:
  virtual void Configure(IInjectContainer& aContainer) = 0;
  std::shared_ptr<ZarnInjectContainer> _container;
};

}  // namespace Zarnhold::Inject
