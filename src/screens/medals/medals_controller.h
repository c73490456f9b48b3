#pragma once
// The HUD's stack of multi-kill medals: a new medal slides onto the main point, the ones before it
// move down a column of three more points, and the oldest leaves from the last point (or by itself
// after its lifetime). The template at index 0 is the double kill's; longer chains use the later
// ones, the last serving every chain beyond. Hiding the HUD clears the stack.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Korvane::UI {

class MedalAnimator;

class MedalsController : public engine::Component {
 public:
  static void Describe(engine::Fields<MedalsController>& f);

  /// The four places of the stack; each gives a local position and a scale.
  engine::Ref<engine::RectTransform> mainPoint;
  engine::Ref<engine::RectTransform> point2;
  engine::Ref<engine::RectTransform> point3;
  engine::Ref<engine::RectTransform> point4;
  /// Units a new medal slides down onto the main point (and an old one rises as it leaves).
  float yOffset = 10;
  std::vector<engine::Ref<engine::SceneObject>> medalTemplates;

  /// A medal for a chain of `kills` (2 or more; fewer count as 2).
  void AddMedal(int kills);
  /// Destroys every medal, those on their way out included.
  void Clear();

  /// The medals on the stack, oldest first.
  const std::vector<engine::Ref<MedalAnimator>>& Medals() const { return _medals; }

 protected:
  void OnDisable() override { Clear(); }

 private:
  void Forget(MedalAnimator& medal);
  void Advance(MedalAnimator& medal);

  std::vector<engine::Ref<MedalAnimator>> _medals;
  /// Medals off the stack that are still fading out.
  std::vector<engine::Ref<MedalAnimator>> _leaving;
};

}  // namespace Korvane::UI
