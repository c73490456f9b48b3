#pragma once
// Fades, locks or lets touches through a whole branch of the UI at once. Its alpha multiplies the
// alpha of every element below it; when it is not interactable no control below it reacts; when it
// does not block raycasts touches pass through its elements to what lies beneath. Groups stack down
// the tree (alphas multiply, flags combine) unless one ignores the groups above it. Only enabled
// groups on active objects count.

#include "engine/scene/component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
 public:
  static void Describe(Fields<CanvasGroup>& f);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  /// The product of the alphas of the groups over `object` (itself included), clamped to 0..1.
  static float AlphaOf(const SceneObject& object);
  /// False when a group over `object` is not interactable.
  static bool AllowsInteraction(const SceneObject& object);
  /// False when a group over `object` does not block raycasts.
  static bool AllowsRaycasts(const SceneObject& object);
};

}  // namespace engine
