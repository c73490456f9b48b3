// Textures in memory: blending one over another, tints in whole bytes, sprites cut from an atlas,
// sprites over a whole texture, readable copies, and an image's sprite swapped by name.

#include "common/util/texture_extensions.h"

#include <gtest/gtest.h>

#include "common/util/common_extensions.h"
#include "engine/ui/image.h"
#include "support/test_world.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture2D;

// Textures are built in memory with known colours, passed through the blending, tinting, cutting
// and copying helpers, and read back pixel by pixel. Filled supplies single-colour inputs with
// their changes already applied, and Near compares float colours that have been through whole
// bytes. Where rounding itself is the subject, the bytes are compared exactly. Only the image test
// needs a world, because it works on a component.
std::shared_ptr<Texture2D> Filled(int w, int h, Color c, engine::TextureFormat f = engine::TextureFormat::RGBA32) {
  auto t = std::make_shared<Texture2D>(w, h, f);
  t->SetPixels(std::vector<Color>(static_cast<size_t>(w * h), c));
  t->Apply();
  return t;
}

// The tolerance is wider than one byte step (1 / 255 = 0.0039), so storing a colour in bytes
// cannot fail the comparison.
bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
         std::abs(a.a - b.a) < 0.01f;
}

TEST(CommonExtensions, AlphaBlendDrawsTheTopOverTheBottom) {
  struct Case {
    const char* name;
    Color bottom, top, expected;
  };
  // The two halves, worked through: alpha is 0.5 + 0.5 x (1 - 0.5) = 0.75, red is 0.5 x 0.5 / 0.75
  // = 1/3 and blue is 0.5 / 0.75 = 2/3. The division by the resulting alpha is why two clear
  // inputs need a case of their own.
  const Case cases[] = {
      {"an opaque top hides the bottom", {1, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}},
      {"half a top over an opaque bottom", {1, 0, 0, 1}, {0, 0, 1, 0.5f}, {0.5f, 0, 0.5f, 1}},
      {"a clear top shows the bottom", {0, 1, 0, 0.4f}, {1, 1, 1, 0}, {0, 1, 0, 0.4f}},
      {"two halves", {1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}, {1 / 3.0f, 0, 2 / 3.0f, 0.75f}},
      {"nothing over nothing is clear, not a division by zero", {1, 1, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Width and height differ so that swapping them would show; pixel (1, 2) is the last one of
    // the 2 x 3 texture.
    auto out = CommonExtensions::AlphaBlend(*Filled(2, 3, c.bottom), *Filled(2, 3, c.top));
    EXPECT_EQ(out->Width(), 2);
    EXPECT_EQ(out->Height(), 3);
    EXPECT_FALSE(out->HasUnappliedChanges());
    EXPECT_TRUE(Near(out->GetPixel(1, 2), c.expected)) << c.name;
  }
  try {
    // Both have six pixels, so comparing pixel counts alone would not refuse them.
    CommonExtensions::AlphaBlend(*Filled(2, 3, {}), *Filled(3, 2, {}));
    FAIL() << "unequal sizes are refused";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "AlphaBlend only works with two equal sized images");
  }
}

TEST(CommonExtensions, ApplyTintMultipliesWholeBytesAndKeepsAlphaAndFormat) {
  // The source has a mip chain so that its absence from the result means something.
  auto source = std::make_shared<Texture2D>(1, 1, engine::TextureFormat::RGB24, true);
  source->SetPixels32({{200, 255, 10, 255}});
  auto tinted = CommonExtensions::ApplyTint(*source, Color(128 / 255.0f, 1, 0.5f, 0.2f));
  // The blue tint 0.5 has to become byte 128: 128 x 10 / 255 = 5.02 gives 5, while 127 would give
  // 4.98 and be cut to 4.
  EXPECT_EQ(tinted->GetPixels32()[0], (Color32{100, 255, 5, 255}));  // 128 x 200 / 255 = 100.4, down to 100
  EXPECT_EQ(tinted->Format(), engine::TextureFormat::RGB24);
  EXPECT_FALSE(tinted->MipChain());
  auto seeThrough = Filled(1, 1, {1, 1, 1, 0.5f});
  // The source's alpha byte 128 survives a tint whose alpha is 1, so the tint's alpha is not used.
  EXPECT_EQ(CommonExtensions::ApplyTint(*seeThrough, {0, 0, 0, 1})->GetPixels32()[0], (Color32{0, 0, 0, 128}));
}

TEST(CommonExtensions, ConvertToTextureCutsTheSpritesRectangle) {
  // Each pixel's red and green encode its column and row in steps of 0.25, so a colour tells which
  // atlas pixel was read.
  auto atlas = std::make_shared<Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) atlas->SetPixel(x, y, {x / 4.0f, y / 4.0f, 0, 1});
  atlas->Apply();

  engine::Sprite whole = CommonExtensions::ConvertToSprite(atlas);
  EXPECT_EQ(whole.rect, (engine::TextureRect{0, 0, 4, 4}));
  EXPECT_EQ(whole.pivot, engine::Vector2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(whole.pixelsPerUnit, 100);
  EXPECT_EQ(CommonExtensions::ConvertToTexture(whole), atlas);  // the texture itself

  // Matching the atlas in width alone must not count as covering it. Row 0 of the cut is row 2 of
  // the atlas.
  engine::Sprite row{atlas, {0, 2, 4, 2}};  // as wide as the atlas but only its top half
  auto cut = CommonExtensions::ConvertToTexture(row);
  ASSERT_NE(cut, atlas);
  EXPECT_EQ(cut->Height(), 2);
  EXPECT_TRUE(Near(cut->GetPixel(3, 0), atlas->GetPixel(3, 2)));

  engine::Sprite fractional{atlas, {0.5f, 0.2f, 1.2f, 1}};  // rounded up: x 1, y 1, 2 x 1
  auto small = CommonExtensions::ConvertToTexture(fractional);
  EXPECT_EQ(small->Width(), 2);
  EXPECT_EQ(small->Height(), 1);
  EXPECT_TRUE(Near(small->GetPixel(0, 0), atlas->GetPixel(1, 1)));

  // The rectangle would end at 3 + 2 = 5 in a texture 4 wide and high.
  engine::Sprite outside{atlas, {3, 3, 2, 2}};
  EXPECT_EQ(CommonExtensions::ConvertToTexture(outside), atlas);  // a failure gives the sprite's texture
}

TEST(TextureExtensions, DeCompressMakesAReadableCopyOfTheSamePixels) {
  // An RGB24 source makes the change to RGBA32 visible, and its opaque colour lets the bytes of
  // both be compared directly.
  auto source = Filled(3, 2, {0.2f, 0.4f, 0.6f, 1}, engine::TextureFormat::RGB24);
  auto copy = TextureExtensions::DeCompress(*source);
  EXPECT_NE(copy, source);
  EXPECT_EQ(copy->Format(), engine::TextureFormat::RGBA32);
  EXPECT_EQ(copy->GetPixels32(), source->GetPixels32());
  EXPECT_FALSE(copy->HasUnappliedChanges());
}

TEST(CommonExtensions, SetSpriteSwapsTheImagesSpriteByName) {
  vantor::test::TestWorld world;
  auto image = world.Make("icon").AddComponent<engine::Image>();
  image->sprite = "ui/coin";
  CommonExtensions::SetSprite(*image, "ui/gem");
  EXPECT_EQ(image->sprite, "ui/gem");
  CommonExtensions::SetSprite(*image, "");
  EXPECT_EQ(image->sprite, "");  // another sprite is cleared even when there is no new one
}

}  // namespace
