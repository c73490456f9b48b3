// What an image hands the drawing, checked without GL: fills cut bars and pies by the fill amount
// from their origin, nine-slices keep the sprite's borders at their size (shrinking them in a
// rectangle too small for them), preserved aspect fits the sprite, and a missing sprite is one error
// that names it and its user, after which nothing is drawn.

#include "engine/ui/image.h"

#include "engine/base/log.h"
#include "ui_fixture.h"

namespace {

using engine::Image;
using engine::UiMesh;
using engine::Vector2;

struct SpriteContent {
  SpriteContent() {
    dir.Write("sprites/t/panel.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" data-border="10 12 14 16"><rect width="64" height="64" fill="#fff"/></svg>)");
    dir.Write("sprites/t/wide.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100"><rect width="200" height="100"/></svg>)");
    dir.Write("sprites/t/broken.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" data-border="1 2"></svg>)");
  }
  vantor::test::TempDir dir;
};

class ImageTest : public SpriteContent, public vantor::test::UiTest {
 protected:
  ImageTest() : UiTest(dir.Path()) {}
  Image& Make(Vector2 size, const std::string& sprite = {}) {
    engine::RectTransform& r = Box("Image", {414, 896}, size);
    auto img = r.Owner().AddComponent<Image>();
    img->sprite = sprite;
    return *img;
  }
  static float Area(const UiMesh& m) {
    float a = 0;
    for (const auto& q : m.quads) {
      // Two triangles (0,1,2) and (0,2,3); a triangle repeats its last corner.
      auto tri = [](Vector2 p, Vector2 r, Vector2 s) { return std::abs((r.x - p.x) * (s.y - p.y) - (s.x - p.x) * (r.y - p.y)) * 0.5f; };
      a += tri(q.v[0].position, q.v[1].position, q.v[2].position) + tri(q.v[0].position, q.v[2].position, q.v[3].position);
    }
    return a;
  }
  static Vector2 Centroid(const UiMesh& m) {
    Vector2 c{0, 0};
    int n = 0;
    for (const auto& q : m.quads)
      for (const auto& v : q.v) c += v.position, ++n;
    return n ? c / static_cast<float>(n) : c;
  }
};

TEST_F(ImageTest, BarFillsCutFromTheirOrigin) {
  Image& img = Make({200, 100});
  img.type = engine::ImageType::Filled;
  img.SetFillAmount(0.3f);
  struct Case {
    engine::FillMethod method;
    engine::FillOrigin origin;
    Vector2 min, max;
    engine::Vector4 uv;
  };
  const Case cases[] = {
      {engine::FillMethod::Horizontal, engine::FillOrigin::Left, {-100, -50}, {-40, 50}, {0, 0, 0.3f, 1}},
      {engine::FillMethod::Horizontal, engine::FillOrigin::Right, {40, -50}, {100, 50}, {0.7f, 0, 0.3f, 1}},
      {engine::FillMethod::Vertical, engine::FillOrigin::Bottom, {-100, -50}, {100, -20}, {0, 0, 1, 0.3f}},
      {engine::FillMethod::Vertical, engine::FillOrigin::Top, {-100, 20}, {100, 50}, {0, 0.7f, 1, 0.3f}},
  };
  for (const Case& c : cases) {
    img.fillMethod = c.method;
    img.fillOrigin = c.origin;
    UiMesh m;
    img.Populate(m, {});
    ASSERT_EQ(m.quads.size(), 1u);
    EXPECT_NEAR(m.quads[0].v[0].position.x, c.min.x, 1e-3f);
    EXPECT_NEAR(m.quads[0].v[0].position.y, c.min.y, 1e-3f);
    EXPECT_NEAR(m.quads[0].v[2].position.x, c.max.x, 1e-3f);
    EXPECT_NEAR(m.quads[0].v[2].position.y, c.max.y, 1e-3f);
    EXPECT_NEAR(m.quads[0].v[0].uv.x, c.uv.x, 1e-4f);
    EXPECT_NEAR(m.quads[0].v[0].uv.y, c.uv.y, 1e-4f);
    EXPECT_NEAR(m.quads[0].v[2].uv.x, c.uv.x + c.uv.z, 1e-4f);
    EXPECT_NEAR(m.quads[0].v[2].uv.y, c.uv.y + c.uv.w, 1e-4f);
  }
  // The amount stays within 0..1; nothing at 0, the whole picture at 1.
  img.SetFillAmount(-3);
  EXPECT_FLOAT_EQ(img.FillAmount(), 0);
  UiMesh none;
  img.Populate(none, {});
  EXPECT_TRUE(none.quads.empty());
  img.SetFillAmount(7);
  UiMesh whole;
  img.Populate(whole, {});
  EXPECT_NEAR(Area(whole), 200 * 100, 1e-2f);
}

TEST_F(ImageTest, RadialFillsSweepTheirShareOfATurn) {
  Image& img = Make({100, 100});
  img.type = engine::ImageType::Filled;
  img.fillMethod = engine::FillMethod::Radial360;
  img.fillOrigin = engine::FillOrigin::Bottom;
  // On a square, eighths of a turn from the middle of a side cover eighths of its area.
  for (float f : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f}) {
    SCOPED_TRACE(f);
    img.SetFillAmount(f);
    UiMesh m;
    img.Populate(m, {});
    EXPECT_NEAR(Area(m), f * 100 * 100, 0.5f);
  }
  // A quarter clockwise from the bottom is the lower-left quarter; counter-clockwise the lower right.
  img.SetFillAmount(0.25f);
  UiMesh cw;
  img.Populate(cw, {});
  EXPECT_LT(Centroid(cw).x, 0);
  EXPECT_LT(Centroid(cw).y, 0);
  img.fillClockwise = false;
  UiMesh ccw;
  img.Populate(ccw, {});
  EXPECT_GT(Centroid(ccw).x, 0);
  EXPECT_LT(Centroid(ccw).y, 0);
  // From the top, a half covers one side.
  img.fillOrigin = engine::FillOrigin::Top;
  img.SetFillAmount(0.5f);
  UiMesh half;
  img.Populate(half, {});
  EXPECT_NEAR(Area(half), 5000, 0.5f);
  EXPECT_LT(Centroid(half).x, 0);  // counter-clockwise from the top: the left side
}

TEST_F(ImageTest, SlicedImagesKeepTheirBorders) {
  Image& img = Make({300, 200}, "t/panel");
  img.type = engine::ImageType::Sliced;
  UiMesh m;
  img.Populate(m, {0.5f});
  ASSERT_EQ(m.quads.size(), 9u);
  // Lower-left corner piece: the left and bottom borders, 10 by 12 units; upper right 14 by 16.
  EXPECT_EQ(m.quads[0].v[0].position, Vector2(-150, -100));
  EXPECT_EQ(m.quads[0].v[2].position, Vector2(-140, -88));
  EXPECT_EQ(m.quads[8].v[0].position, Vector2(136, 84));
  EXPECT_NEAR(m.quads[0].v[2].uv.x, 10.0f / 64, 1e-5f);
  EXPECT_NEAR(m.quads[8].v[0].uv.y, 1 - 16.0f / 64, 1e-5f);
  EXPECT_NEAR(Area(m), 300 * 200, 1e-1f);
  // Rasterised at its own size on the screen: 64 units at half a pixel each, in a step of 8.
  EXPECT_EQ(m.quads[0].source.pixels, 32);
  // Twice the units per sprite unit; and a rectangle narrower than the borders shrinks them.
  img.pixelsPerUnitMultiplier = 2;
  img.GetComponent<engine::RectTransform>()->SetSizeDelta({24, 200});
  UiMesh small;
  img.Populate(small, {0.5f});
  EXPECT_NEAR(small.quads[0].v[2].position.x - small.quads[0].v[0].position.x, 10, 1e-3f);  // 20 of 48 -> 24
  EXPECT_NEAR(small.quads[0].v[2].position.y - small.quads[0].v[0].position.y, 24, 1e-3f);
}

TEST_F(ImageTest, PreservedAspectFitsTheSprite) {
  Image& img = Make({100, 100}, "t/wide");
  EXPECT_EQ(img.NativeSize(), Vector2(200, 100));
  img.preserveAspect = true;
  UiMesh m;
  img.Populate(m, {});
  ASSERT_EQ(m.quads.size(), 1u);
  EXPECT_EQ(m.quads[0].v[0].position, Vector2(-50, -25));
  EXPECT_EQ(m.quads[0].v[2].position, Vector2(50, 25));
  img.SetNativeSize();
  EXPECT_EQ(img.GetComponent<engine::RectTransform>()->Size(), Vector2(200, 100));
}

TEST_F(ImageTest, AMissingOrBrokenSpriteIsOneErrorAndDrawsNothing) {
  for (const char* sprite : {"t/none", "t/broken"}) {
    SCOPED_TRACE(sprite);
    engine::LogCapture log;
    Image& img = Make({100, 100}, sprite);
    img.Owner().SetName("Badge");
    UiMesh m;
    img.Populate(m, {});
    img.Populate(m, {});
    EXPECT_TRUE(m.quads.empty());
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("content/sprites/") + sprite + ".svg"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Badge"));
  }
}

}  // namespace
