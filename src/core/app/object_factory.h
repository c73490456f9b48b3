#pragma once
// Creates a view (or any object) from the object template stored under a resource path, optionally
// under a parent, and returns its T: on the new object itself, else the first among its active
// descendants.

#include <string_view>

#include "engine/base/ref.h"
#include "engine/scene/scene_object.h"

namespace Korvane {

class ObjectFactory {
 public:
  template <class T>
  static engine::Ref<T> Create(std::string_view aPath, engine::Transform* aParent = nullptr) {
    engine::SceneObject* made = Instantiate(aPath, aParent);
    if (!made) return {};
    if (auto own = made->GetComponent<T>()) return own;
    return made->GetComponentInChildren<T>(false);
  }

  /// The new object, or null (with an error naming the path) when no template is stored there.
  static engine::SceneObject* Instantiate(std::string_view aPath, engine::Transform* aParent = nullptr);
};

class TransformExtension {
 public:
  /// Activates every direct child of `aTransform` that is not active itself.
  static void ActivateAll(engine::Transform& aTransform);
};

}  // namespace Korvane
