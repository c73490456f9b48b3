#pragma once
// The global injector that components and controllers call first thing to receive their
// dependencies. The bootstrapper installs it at start-up; it belongs to the current run.

#include <memory>
#include <stdexcept>

#include "core/framework/inject_interfaces.h"

namespace Zarnhold::Inject {

class ZarnInject {
 public:
  static std::shared_ptr<IInjector> Injector();
  static void SetInjector(std::shared_ptr<IInjector> aInjector);
  /// The injector as a container; null when no injector is set.
  static IInjectContainer* Container();
  static IServiceLocator* Locator();

  template <class T>
  static T* Inject(T* aObject) {
    return Required()->Inject<T>(aObject);
  }
  /// The form that engine components use.
  template <class T>
  static T* InjectMono(T* aObject) {
    return Required()->Inject<T>(aObject);
  }

 private:
  static IInjector* Required();
};

}  // namespace Zarnhold::Inject
