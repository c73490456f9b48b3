#pragma once
// The framework's helpers on scene objects and components: waking an object's components without
// leaving it active, searches by tag and by component type up and down the hierarchy, and copying a
// component's described fields onto another object.

#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace Zarnhold::Extensions {

class SceneObjectExtension {
 public:
  /// Activates the object (its components are created) and deactivates it again.
  static void AwakeAndDeactivate(engine::SceneObject& aObject) {
    aObject.SetActive(true);
    aObject.SetActive(false);
  }
  /// Whether a parent, grandparent and so on (not the object itself) carries the tag.
  static bool IsChildOfTag(const engine::SceneObject& aObject, std::string_view aTag) {
    for (const engine::SceneObject* o = aObject.Parent(); o; o = o->Parent())
      if (o->Tag() == aTag) return true;
    return false;
  }
  static bool HasOrIsChildOfTag(const engine::SceneObject& aObject, std::string_view aTag) {
    return aObject.Tag() == aTag || IsChildOfTag(aObject, aTag);
  }
  /// The object's T, else the nearest parent's, inactive objects included.
  template <class T>
  static engine::Ref<T> GetComponentInParentExtended(const engine::SceneObject& aObject) {
    return aObject.GetComponentInParent<T>(true);
  }
  /// The first T below the object (depth first, in child order), not the object's own.
  template <class T>
  static engine::Ref<T> GetOnlyComponentInChildren(const engine::SceneObject& aObject, bool aIncludeInactive = false) {
    for (auto& child : aObject.RawChildren()) {
      if (child->IsPendingDestroy() || (!aIncludeInactive && !child->IsActiveSelf())) continue;
      if (auto found = child->GetComponentInChildren<T>(aIncludeInactive)) return found;
    }
    return {};
  }
  /// Every T below the object, not the object's own.
  template <class T>
  static std::vector<engine::Ref<T>> GetOnlyComponentsInChildren(const engine::SceneObject& aObject,
                                                                 bool aIncludeInactive = false) {
    std::vector<engine::Ref<T>> out;
    for (auto& child : aObject.RawChildren()) {
      if (child->IsPendingDestroy() || (!aIncludeInactive && !child->IsActiveSelf())) continue;
      child->GetComponentsInChildren<T>(out, aIncludeInactive);
    }
    return out;
  }
  /// Whether the object or one above it carries a T.
  template <class T>
  static bool HasOrIsChildOfComponent(const engine::SceneObject& aObject) {
    return aObject.GetComponent<T>() || IsChildOfComponent<T>(aObject);
  }
  /// Whether an object above this one (not this one) carries a T.
  template <class T>
  static bool IsChildOfComponent(const engine::SceneObject& aObject) {
    for (const engine::SceneObject* o = aObject.Parent(); o; o = o->Parent())
      if (o->GetComponent<T>()) return true;
    return false;
  }
};

class ComponentExtension {
 public:
  /// Copies the described fields of `aComponent` into a T on `aTarget`: the T it already has when
  /// aAddOnlyIfMissing (a new one otherwise), then removes the source when aRemoveSource.
  template <class T>
  static engine::Ref<T> CopyTo(T& aComponent, engine::SceneObject& aTarget, bool aAddOnlyIfMissing = true,
                               bool aRemoveSource = false) {
    const engine::TypeInfo& type = engine::Types::Register<T>();
    engine::Ref<T> copy = aAddOnlyIfMissing ? aTarget.GetComponent<T>() : engine::Ref<T>();
    if (!copy) copy = aTarget.AddComponent<T>();
    engine::CopyFields(type, copy.Get(), &aComponent);
    if (aRemoveSource) engine::Destroy(&aComponent);
    return copy;
  }
};

}  // namespace Zarnhold::Extensions
