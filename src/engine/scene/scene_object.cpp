/*
 * Builds and takes apart the object tree: an object owns its children and components, and they
 * point back to it. AddComponentRaw and SetActive pass to Lifecycle when the object is live,
 * whereas the Attach methods only link, so that a tree can be assembled without callbacks and
 * activated later as a whole.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace engine {

// The Transform is added directly, so each object has one from the start and it is first in the
// list.
SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
  auto t = std::make_unique<Transform>();
  t->_owner = this;
  _transform = t.get();
  _components.push_back(std::move(t));
}

SceneObject::~SceneObject() {
  // Children first, then components, each forgetting its life token as it goes.
  _children.clear();
  while (!_components.empty()) _components.pop_back();
  ForgetLife();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Warning("Layer " + std::to_string(layer) + " of `" + Path() + "` is outside 0..31; kept " +
                 std::to_string(_layer));
    return;
  }
  _layer = layer;
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  // The flag is kept even for a template or an unplaced object; activation reads it once the
  // object is placed.
  if (_isTemplate || !_scene) return;
  Lifecycle::Refresh(*this);
}

Component* SceneObject::AddComponentRaw(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->_owner = this;
  _components.push_back(std::move(component));
  // On an active object OnCreate and OnEnable run before this returns; otherwise they wait for the
  // activation that collects the component.
  if (!_isTemplate && _scene && _activeInHierarchy) {
    std::vector<Component*> batch{c};
    Lifecycle::RunBatch(batch);
  }
  return c;
}

Component* SceneObject::AddComponentOfType(const TypeInfo& type) {
  if (!type.isComponent || !type.create) return nullptr;
  // An object has a single Transform, so asking for another returns the existing one.
  if (type.type == typeid(Transform)) return _transform;
  std::unique_ptr<Object> o = type.create();
  auto* c = dynamic_cast<Component*>(o.get());
  if (!c) return nullptr;
  // Ownership is released only after the cast succeeds; on failure the unique_ptr still frees the
  // object.
  o.release();
  return AddComponentRaw(std::unique_ptr<Component>(c));
}

void SceneObject::AttachChildRaw(std::unique_ptr<SceneObject> child) {
  child->_parent = this;
  // Only the child itself takes the scene and template flag, not its descendants; Populate sets
  // the scene over the whole subtree afterwards.
  child->_scene = _scene;
  child->_isTemplate = _isTemplate;
  _children.push_back(std::move(child));
}

void SceneObject::AttachComponentRaw(std::unique_ptr<Component> component) {
  component->_owner = this;
  _components.push_back(std::move(component));
}

std::string SceneObject::Path() const {
  std::string path = _name;
  for (const SceneObject* p = _parent; p; p = p->_parent) path = p->_name + "/" + path;
  return path;
}

std::vector<SceneObject*> Scene::RootObjects() const {
  // The result is a separate list, so callers can destroy objects while looping over it.
  std::vector<SceneObject*> out;
  for (auto& r : _roots)
    if (!r->IsPendingDestroy()) out.push_back(r.get());
  return out;
}

}  // namespace engine
