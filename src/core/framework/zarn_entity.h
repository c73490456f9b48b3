#pragma once
// An entity is a scene object that the framework's engine watches: the ZarnEntity component marks
// it, and its other components are what node lists gather. Adding a component through the entity
// tells the families at once; removing one destroys it at the end of the frame. An entity that is
// destroyed leaves the engine by itself.

#include <typeindex>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/scene_object.h"

namespace Zarnhold::Core {

class ZarnEntity : public engine::Component {
 public:
  engine::Event<ZarnEntity&, std::type_index> EventComponentAdded;
  engine::Event<ZarnEntity&, std::type_index> EventComponentRemoved;
  engine::Event<ZarnEntity&> EventEntityAddedToEngine;
  engine::Event<ZarnEntity&> EventEntityRemovedFromEngine;

  bool IsAddedToEngine() const { return _isAddedToEngine; }
  void SetAddedToEngine(bool added) { _isAddedToEngine = added; }

  template <class T>
  bool Has() const {
    return static_cast<bool>(Owner().GetComponent<T>());
  }
  template <class T>
  engine::Ref<T> Get() const {
    return Owner().GetComponent<T>();
  }
  /// Adds a T to the object and tells the families.
  template <class T>
  engine::Ref<T> Add() {
    auto c = Owner().AddComponent<T>();
    EventComponentAdded.Raise(*this, typeid(T));
    return c;
  }
  /// Destroys the component (at the end of the frame) and tells the families at once.
  engine::Component* Remove(engine::Component& aComponent);
  template <class T>
  engine::Ref<T> Remove() {
    auto c = Get<T>();
    if (c) Remove(*c);
    return c;
  }
  virtual void DestroyComponent(engine::Component& aComponent);

  engine::Transform& EntityTransform() const { return GetTransform(); }
  engine::Vector3 Position() const { return GetTransform().Position(); }
  void SetPosition(const engine::Vector3& p) { GetTransform().SetPosition(p); }
  engine::Quaternion Rotation() const { return GetTransform().Rotation(); }
  void SetRotation(const engine::Quaternion& q) { GetTransform().SetRotation(q); }

 protected:
  void OnDestroy() override;

 private:
  bool _isAddedToEngine = false;
};

}  // namespace Zarnhold::Core
