#pragma once
// Finding a screen controller from gameplay or a widget: a component may be created before the
// menu holds the controller (a level scene loads while the screens are still being made), so the
// controller is remembered once found and looked for again while it is not.

#include <memory>

#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"

namespace Korvane {

template <class T>
std::shared_ptr<T> FindInMenu(std::weak_ptr<T>& known) {
  if (auto alive = known.lock()) return alive;
  auto menu = Zarnhold::Core::ZarnEngine::Get<Menu>();
  auto found = menu ? menu->Get<T>() : nullptr;
  known = found;
  return found;
}

}  // namespace Korvane
