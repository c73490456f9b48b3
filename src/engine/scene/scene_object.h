#pragma once
// A scene object: a named node of the hierarchy with a layer, an active flag, a transform and
// components. Scenes own their root objects; objects own their children and components. Object
// templates in content are scene objects too, kept outside every scene and only ever cloned.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;
class Engine;

class SceneObject final : public Object {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  /// Activating runs OnCreate/OnEnable of the subtree's components as needed; deactivating runs
  /// OnDisable and stops their routines.
  void SetActive(bool active);

  Transform& GetTransform() const { return *_transform; }
  Scene* GetScene() const { return _scene; }
  /// True for the object templates that content keeps: never created, only cloned.
  bool IsTemplate() const { return _isTemplate; }

  SceneObject* Parent() const { return _parent; }
  const std::vector<std::unique_ptr<SceneObject>>& RawChildren() const { return _children; }
  const std::vector<std::unique_ptr<Component>>& RawComponents() const { return _components; }

  template <class T>
  Ref<T> GetComponent() const {
    for (auto& c : _components)
      if (!c->IsPendingDestroy())
        if (T* t = dynamic_cast<T*>(c.get())) return Ref<T>(t);
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> out;
    for (auto& c : _components)
      if (!c->IsPendingDestroy())
        if (T* t = dynamic_cast<T*>(c.get())) out.emplace_back(t);
    return out;
  }
  /// This object's T, else the first T among its descendants (depth first, in child order).
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy && !_isTemplate) return {};
    if (auto r = GetComponent<T>()) return r;
    for (auto& child : _children) {
      if (child->IsPendingDestroy()) continue;
      if (!includeInactive && !child->_activeSelf) continue;
      if (auto r = child->GetComponentInChildren<T>(includeInactive)) return r;
    }
    return {};
  }
  template <class T>
  void GetComponentsInChildren(std::vector<Ref<T>>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy && !_isTemplate) return;
    for (auto& r : GetComponents<T>()) out.push_back(r);
    for (auto& child : _children) {
      if (child->IsPendingDestroy()) continue;
      if (!includeInactive && !child->_activeSelf) continue;
      child->GetComponentsInChildren<T>(out, includeInactive);
    }
  }
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->_parent) {
      if (!includeInactive && !o->_activeInHierarchy && !o->_isTemplate) continue;
      if (auto r = o->GetComponent<T>()) return r;
    }
    return {};
  }

  /// Adds a component at run time; on an active object its OnCreate and OnEnable run inside the call.
  template <class T>
  Ref<T> AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(!std::is_same_v<T, Transform>, "every object already has a transform");
    Types::Register<T>();
    return Ref<T>(static_cast<T*>(AddComponentRaw(std::make_unique<T>())));
  }
  Component* AddComponentRaw(std::unique_ptr<Component> component);
  /// Adds an instance of a registered type; none when the type is not a component.
  Component* AddComponentOfType(const TypeInfo& type);

  // For the engine and the content builder: change structure without running the lifecycle.
  void SetActiveRaw(bool active) { _activeSelf = active; }
  void AttachChildRaw(std::unique_ptr<SceneObject> child);
  void AttachComponentRaw(std::unique_ptr<Component> component);

  /// "Root/Child/Object" through the scene hierarchy.
  std::string Path() const;
  std::string DebugName() const override { return Path(); }

 private:
  friend class Engine;
  friend class Transform;
  friend class Scene;
  friend class Lifecycle;
  friend class ContentReader;
  friend class SceneManager;

  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _isTemplate = false;
  Scene* _scene = nullptr;
  SceneObject* _parent = nullptr;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<SceneObject>> _children;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return _owner->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return _owner->GetComponentInParent<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return _owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> out;
  _owner->GetComponentsInChildren<T>(out, includeInactive);
  return out;
}

}  // namespace engine
