#pragma once
// Layout overrides by screen shape: a list of layouts, each for one aspect ratio (width over
// height), of which the one nearest the screen's is applied to the widget: a canvas match, or the
// rectangle's size, position, scale and corner, a text's font size, a grid's cells or a column's
// spacing. On a view it runs again whenever the view starts and finishes showing.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/types.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace Korvane::UI {

class AdaptiveElement : public engine::Component {
 public:
  struct Layout {
    static void Describe(engine::Fields<Layout>& f);
    std::string name;
    float aspectRatio = 0;  ///< width / height
    bool changedCanvas = false;
    float matchWidthOrHeight = 0;
    bool changedPosition = false;
    engine::Vector2 localPosition{0, 0};
    bool changedAnchored = false;
    engine::Vector2 anchoredPosition{0, 0};
    bool changedSize = false;
    engine::Vector2 size{0, 0};
    bool changedScale = false;
    engine::Vector3 localScale{1, 1, 1};
    bool chRectOffsetMax = false;
    engine::Vector2 offsetMax{0, 0};
    bool changedFont = false;
    int32_t fontSize = 0;
    bool chGridLayoutGroup = false;
    engine::Vector2 gridCellSize{0, 0};
    engine::Vector2 gridSpacing{0, 0};
    bool chVerticalLayoutGroup = false;
    int32_t verticalGroupBottom = 0;
    float verticalGroupSpacing = 0;
  };

  static void Describe(engine::Fields<AdaptiveElement>& f);

  std::vector<Layout> layouts;

  /// Applies the layout nearest the screen's aspect ratio (the first of equals); none: nothing.
  void UpdateLayout();
  /// The same for another object.
  void UpdateLayout(engine::SceneObject& target);
  /// The layout that UpdateLayout picks for a screen of that ratio, or null.
  const Layout* Nearest(float screenAspect) const;

 protected:
  void OnCreate() override;

 private:
  static void Apply(const Layout& layout, engine::SceneObject& target);
};

}  // namespace Korvane::UI
