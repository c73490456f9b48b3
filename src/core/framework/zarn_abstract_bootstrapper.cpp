/*
 * Installs the new container as the injector before Configure runs, so code that Configure calls
 * already finds it there.
 */
#include "core/framework/zarn_abstract_bootstrapper.h"

#include "core/framework/zarn_inject.h"
#include "core/framework/zarn_inject_container.h"

namespace Zarnhold::Inject {

void ZarnAbstractBootstrapper::OnCreate() {
  _container = std::make_shared<ZarnInjectContainer>();
  ZarnInject::SetInjector(_container);
  Configure(*_container);
}

}  // namespace Zarnhold::Inject
