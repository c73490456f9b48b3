#pragma once
// The rules of when components hear what: the creation batch (OnCreate then OnEnable, by creation
// order, then hierarchy order), enabling and disabling, activation of subtrees. Internal to the
// scene module.

#include <vector>

namespace engine {

class Component;
class SceneObject;
class Engine;

class Lifecycle {
 public:
  /// Sets the cached active-in-hierarchy flags below `root` from its parent's state, then runs the
  /// creation batch or the disable walk for the objects whose state changed.
  static void Refresh(SceneObject& root);
  /// Sets the flags of freshly placed root objects and runs one creation batch over all of them,
  /// so that creation order holds across a whole scene.
  static void ActivateRoots(const std::vector<SceneObject*>& roots);
  /// OnCreate (once) and OnEnable for each component, creation order first, then the given order.
  static void RunBatch(std::vector<Component*>& components);
  static void Enable(Component& c);
  static void Disable(Component& c);
  /// Preorder list of an object and its descendants.
  static void Collect(SceneObject& root, std::vector<SceneObject*>& out);
  static int CreationOrderOf(const Component& c);
};

}  // namespace engine
