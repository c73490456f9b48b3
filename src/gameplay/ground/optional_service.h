#pragma once
// Some services are registered for injection only when the boot scene holds them (the screen
// pointers among them). A component that can do its work without one asks for it here and gets
// none when it is missing, instead of failing the whole injection of its other fields.

#include "core/framework/inject_interfaces.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/ref.h"

namespace Vantor {

template <class T>
engine::Ref<T> ResolveOptional() {
  Zarnhold::Inject::IServiceLocator* locator = Zarnhold::Inject::ZarnInject::Locator();
  if (!locator) return {};
  try {
    return locator->Resolve<T>();
  } catch (const Zarnhold::Inject::InjectError&) {
    return {};
  }
}

}  // namespace Vantor
