// Textures in memory: pixels from the bottom left, blocks that must lie inside, RGB24 kept opaque,
// sizes that must match, and changes that count once applied.

#include "engine/render/texture_2d.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture2D;

TEST(Texture2D, PixelsBlocksAndFormats) {
  Texture2D t(3, 2);
  EXPECT_EQ(t.GetPixels32(), std::vector<Color32>(6, Color32{0, 0, 0, 0}));
  t.SetPixel(2, 1, {1, 0.5f, 0, 1});
  EXPECT_TRUE(t.HasUnappliedChanges());
  t.Apply();
  EXPECT_FALSE(t.HasUnappliedChanges());
  EXPECT_EQ(t.GetPixels32()[5], (Color32{255, 128, 0, 255}));  // the top-right pixel is the last
  EXPECT_EQ(t.GetPixel(9, 9), t.GetPixel(2, 1));               // outside reads the nearest edge
  t.SetPixel(-1, 0, {1, 1, 1, 1});                             // outside writes nothing
  EXPECT_FALSE(t.HasUnappliedChanges());

  std::vector<Color> block{{9, 9, 9, 9}};
  EXPECT_FALSE(t.GetPixels(2, 0, 2, 1, block));  // leaves the texture
  EXPECT_EQ(block.size(), 1u);
  ASSERT_TRUE(t.GetPixels(1, 1, 2, 1, block));
  EXPECT_EQ(block.size(), 2u);
  EXPECT_FLOAT_EQ(block[1].r, 1);
  EXPECT_FALSE(t.SetPixels(std::vector<Color>(5)));  // one colour for every pixel, or nothing

  Texture2D rgb(1, 1, engine::TextureFormat::RGB24, false);
  EXPECT_EQ(rgb.GetPixels32()[0], (Color32{0, 0, 0, 255}));
  rgb.SetPixels32({{10, 20, 30, 40}});
  EXPECT_EQ(rgb.GetPixels32()[0], (Color32{10, 20, 30, 255}));  // no alpha to keep
  EXPECT_FALSE(rgb.MipChain());
  EXPECT_EQ(Texture2D(0, -3).Width(), 1);
}

}  // namespace
