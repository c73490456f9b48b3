#pragma once
// The view of the flying labels: which label templates to pool, of which kind and how many of
// each. The labels are parented to the view itself, which stays active over the UI root.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Korvane {

class FlyingLabelsView : public UIElement {
 public:
  /// One label template of the pool, the kind its labels get, and how many are made in advance.
  struct LabelItem {
    static void Describe(engine::Fields<LabelItem>& f);
    engine::Ref<engine::SceneObject> template_;
    std::string kind;
    int32_t quantity = 0;
  };
  static void Describe(engine::Fields<FlyingLabelsView>& f);

  std::vector<LabelItem> labels;
  /// Kept from the template; the labels are parented to the view.
  engine::Ref<engine::Transform> labelsContainerRef;
};

}  // namespace Korvane
