/*
 * Loads an asset's saved fields on creation and subscribes it to a reload event shared by the
 * whole engine, whose handler reads the fields again and reports the change. The type record found
 * by Type drives both loading and saving.
 */
#include "common/persistence/saveable_scriptable.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace {
struct ReloadSlot {
  engine::Event<> event;
};
}  // namespace

SaveableScriptable::SaveableScriptable() : _gameSaver(std::make_unique<AttributeSaver>()) {}

engine::Event<>& SaveableScriptable::EventReload() { return engine::Engine::Current().Slot<ReloadSlot>().event; }

const engine::TypeInfo& SaveableScriptable::Type() const {
  // typeid on the object gives its most derived class, so fields described by a subclass are
  // found.
  const engine::TypeInfo* t = engine::Types::Find(typeid(*this));
  if (!t) throw std::logic_error(engine::DynamicTypeName(*this) + " is not registered with the engine's types");
  return *t;
}

void SaveableScriptable::OnCreated() {
  // A second call would read the fields over newer values and subscribe ReloadHandler again.
  if (_loaded) return;
  const engine::TypeInfo& t = Type();
  _keyPrefix = Name();
  _gameSaver.Load(t, t.fromObject(this), _keyPrefix);
  EventReload().Add(this, &SaveableScriptable::ReloadHandler);
  _loaded = true;
}

void SaveableScriptable::Save() {
  const engine::TypeInfo& t = Type();
  _gameSaver.Save(t, t.fromObject(this), Name());
}

void SaveableScriptable::ReloadHandler() {
  engine::Log::Info("Reload " + Name() + " EventDataChanged == null " + (EventDataChanged.Empty() ? "True" : "False"));
  const engine::TypeInfo& t = Type();
  _gameSaver.Load(t, t.fromObject(this), _keyPrefix);
  EventDataChanged.Raise();
}
