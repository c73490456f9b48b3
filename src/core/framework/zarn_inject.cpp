/*
 * Holds the current run's injector in an engine slot and hands it out as it is, cast to a
 * container or locator, or through Required, which throws when none is installed.
 */
#include "core/framework/zarn_inject.h"

#include "engine/scene/engine.h"

namespace Zarnhold::Inject {

namespace {
struct InjectState {
  std::shared_ptr<IInjector> injector;
};
InjectState& State() { return engine::Engine::Current().Slot<InjectState>(); }
}  // namespace

std::shared_ptr<IInjector> ZarnInject::Injector() { return State().injector; }
void ZarnInject::SetInjector(std::shared_ptr<IInjector> aInjector) { State().injector = std::move(aInjector); }
// Null also when the installed injector does not implement the container interface, so callers
// check the result.
IInjectContainer* ZarnInject::Container() { return dynamic_cast<IInjectContainer*>(State().injector.get()); }
IServiceLocator* ZarnInject::Locator() { return dynamic_cast<IServiceLocator*>(State().injector.get()); }

IInjector* ZarnInject::Required() {
  IInjector* i = State().injector.get();
  if (!i) {
    throw std::logic_error(
        "no injector is installed yet: the bootstrapper must be created before anything injects itself");
  }
  return i;
}

}  // namespace Zarnhold::Inject
