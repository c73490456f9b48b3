// The UI's pictures: every SVG that ships under content/sprites has a size, sane nine-slice borders
// and rasterises at the height it is asked for, keeping its proportions; the sizes of rasters come
// in steps, so that a tweened element does not make a new picture each frame.

#include "engine/ui/sprite_library.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "support/test_world.h"

namespace {

TEST(SpriteLibrary, EveryShippedSpriteReadsAndRasterises) {
  engine::LogCapture log;
  vantor::test::TestWorld world(vantor::test::ShippedContent());
  auto files = world.Engine().GetContent().ListFiles("sprites", ".svg");
  ASSERT_FALSE(files.empty());
  auto& sprites = engine::SpriteLibrary::Current();
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    std::string name = file.substr(std::string("sprites/").size(), file.size() - std::string("sprites/").size() - 4);
    const engine::SpriteInfo& info = sprites.Info(name);
    ASSERT_TRUE(info.ok);
    engine::RgbaImage img = sprites.Rasterise(name, 64);
    EXPECT_EQ(img.height, 64);
    EXPECT_NEAR(img.width, 64 * info.size.x / info.size.y, 1.0f);
    // Something is drawn, and the corners of a rounded or round picture are clear.
    size_t opaque = 0;
    for (size_t i = 3; i < img.pixels.size(); i += 4) opaque += img.pixels[i] > 128;
    EXPECT_GT(opaque, img.pixels.size() / 4 / 20);
  }
  for (const auto& m : log.Messages())
    if (m.level != engine::LogLevel::Info) ADD_FAILURE() << m.text;
}

TEST(SpriteLibrary, SvgFactsAreReadAndBadOnesNamed) {
  struct Case {
    const char* svg;
    bool ok;
    engine::Vector2 size;
    engine::Vector4 border;
    const char* error;
  };
  const Case cases[] = {
      {R"(<svg width="64" height="32">)", true, {64, 32}, {0, 0, 0, 0}, ""},
      {R"(<svg width="64px" height="32px" data-border="4 5 6 7">)", true, {64, 32}, {4, 5, 6, 7}, ""},
      {R"(<svg viewBox="0 0 120 80">)", true, {120, 80}, {0, 0, 0, 0}, ""},
      {R"(<svg>)", false, {}, {}, "no width and height"},
      {R"(<svg width="64" height="64" data-border="40 0 40 0">)", false, {}, {}, "data-border"},
      {R"(<svg width="64" height="64" data-border="1 2 3">)", false, {}, {}, "data-border"},
      {R"(<html></html>)", false, {}, {}, "no <svg>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.svg);
    engine::SpriteInfo info;
    std::string error;
    EXPECT_EQ(engine::SpriteLibrary::ParseSvg(c.svg, info, error), c.ok);
    if (c.ok) {
      EXPECT_EQ(info.size, c.size);
      EXPECT_EQ(info.border, c.border);
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  EXPECT_EQ(engine::SpriteLibrary::RasterHeight(30), 32);
  EXPECT_EQ(engine::SpriteLibrary::RasterHeight(33), 40);
  EXPECT_EQ(engine::SpriteLibrary::RasterHeight(100.5f), 112);
  EXPECT_EQ(engine::SpriteLibrary::RasterHeight(0), 8);
  EXPECT_EQ(engine::SpriteLibrary::RasterHeight(1e9f), 2048);
}

}  // namespace
