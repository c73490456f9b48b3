#include "core/framework/zarn_entity.h"

#include "core/framework/zarn_engine.h"
#include "engine/scene/engine.h"

namespace Zarnhold::Core {

void ZarnEntity::DestroyComponent(engine::Component& aComponent) { engine::Destroy(&aComponent); }

engine::Component* ZarnEntity::Remove(engine::Component& aComponent) {
  DestroyComponent(aComponent);
  EventComponentRemoved.Raise(*this, typeid(aComponent));
  return &aComponent;
}

void ZarnEntity::OnDestroy() {
  // The families must not keep a node of an entity that is gone.
  if (_isAddedToEngine) ZarnEngine::RemoveEntity(*this);
}

}  // namespace Zarnhold::Core
