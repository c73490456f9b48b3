// The base of the widget views: the cached widget, the visibility flag that switches the object,
// and anchoring to another object, with offsets rounded half to even.

#include "template_screens/kit/ui_element.h"

#include "engine/widgets/widget.h"
#include "template_screens/template_screens_fixture.h"

namespace {

using engine::Vector2;
using vantor::test::TemplateScreensTest;

// Anchors fresh views to the fixture's root and checks the resulting size and local position. A
// view's edges are given as offsets from the target's edges, positive to the right and upwards, so
// the size comes from the difference of opposite offsets and the position from their mean. The
// expected sizes follow from a root of 828 by 1792 units.
class UIElementTest : public TemplateScreensTest {
 protected:
  Korvane::UIElement& View(Vector2 size = {100, 60}) {
    engine::SceneObject& o = world.Make("View", &root->GetTransform());
    auto w = o.AddComponent<engine::Widget>();
    w->SetWidth(static_cast<int>(size.x));
    w->SetHeight(static_cast<int>(size.y));
    return *o.AddComponent<Korvane::UIElement>();
  }
};

TEST_F(UIElementTest, TheViewOverhangsTheRootByTenUnitsOnEverySide) {
  Korvane::UIElement& view = View();
  view.SetAnchor(root->Owner(), -10, 10, 10, -10);
  // 828 + 10 + 10 = 848 across and 1792 + 10 + 10 = 1812 up; equal overhangs keep the centre at 0.
  EXPECT_EQ(view.Widget()->Width(), 848);
  EXPECT_EQ(view.Widget()->Height(), 1812);
  EXPECT_NEAR(view.GetTransform().LocalPosition().x, 0, 1e-4);
  EXPECT_NEAR(view.GetTransform().LocalPosition().y, 0, 1e-4);
}

TEST_F(UIElementTest, OffsetsRoundHalfToEven) {
  struct Case {
    float left, top, right, bottom;
    int width, height;
    float x, y;
  };
  // 10.5 anchors at 10, -10.5 at -10, 11.5 at 12, -11.5 at -12.
  const Case cases[] = {
      {-10.5f, 10.5f, 10.5f, -10.5f, 848, 1812, 0, 0},
      {-11.5f, 11.5f, 11.5f, -11.5f, 852, 1816, 0, 0},
      {-10.5f, 11.5f, 11.5f, -10.5f, 850, 1814, 1, 1},
  };
  // In the last case left and bottom round to -10, top and right to 12: the width is 828 + 22 =
  // 850, the height 1792 + 22 = 1814, and the centre moves by (12 - 10) / 2 = 1 on both axes.
  for (const Case& c : cases) {
    // A new view for each case, so no size or position carries over from the case before.
    Korvane::UIElement& view = View();
    view.SetAnchor(root->Owner(), c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(view.Widget()->Width(), c.width) << c.left << " " << c.right;
    EXPECT_EQ(view.Widget()->Height(), c.height) << c.top << " " << c.bottom;
    EXPECT_NEAR(view.GetTransform().LocalPosition().x, c.x, 1e-4);
    EXPECT_NEAR(view.GetTransform().LocalPosition().y, c.y, 1e-4);
  }
}

TEST_F(UIElementTest, AnchoringAroundAPointKeepsTheWidgetsSize) {
  Korvane::UIElement& view = View({100, 60});
  // All four edges held to the root's centre, the widget's size around (50, 20).
  view.SetAnchor(root->Owner(), {50, 20}, 0.5f, 0.5f, 0.5f, 0.5f);
  // Measured from the root's centre, the edges lie at 50 - 50 = 0 and 50 + 50 = 100 across, and at
  // 20 - 30 = -10 and 20 + 30 = 50 up.
  EXPECT_EQ(view.Widget()->Width(), 100);
  EXPECT_EQ(view.Widget()->Height(), 60);
  EXPECT_NEAR(view.GetTransform().LocalPosition().x, 50, 1e-4);
  EXPECT_NEAR(view.GetTransform().LocalPosition().y, 20, 1e-4);
}

TEST_F(UIElementTest, ActiveSwitchesTheObjectAndAlphaIsTheWidgets) {
  Korvane::UIElement& view = View();
  EXPECT_TRUE(view.Active());
  view.SetActive(false);
  EXPECT_FALSE(view.Active());
  EXPECT_FALSE(view.Owner().IsActiveSelf());
  // Set while the object is inactive: the alpha must reach the widget all the same.
  view.SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(view.Widget()->Alpha(), 0.25f);
  EXPECT_FLOAT_EQ(view.Alpha(), 0.25f);
  view.SetActive(true);
  EXPECT_TRUE(view.Owner().IsActiveSelf());
}

}  // namespace
