// Widget atlases and the sprite widgets that name their pictures: names are the last part of the
// paths, the first atlas in content serves sprites that name none, and what is wrong (a missing
// picture, a name given twice, a sprite that no atlas holds) is said once, naming the entry.

#include "engine/widgets/widget_atlas.h"

#include "engine/content/content.h"
#include "engine/widgets/sprite_widget.h"
#include "widget_fixture.h"

namespace {

using vantor::test::TempDir;

struct AtlasContent {
  AtlasContent() {
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";
    dir.Write("sprites/a/coin.svg", svg);
    dir.Write("sprites/b/star.svg", svg);
    dir.Write("widgets/atlas.yaml", R"(assets:
  - {type: engine::WidgetAtlas, name: First, sprites: [a/coin, b/star]}
  - {type: engine::WidgetAtlas, name: Broken, sprites: [a/gone, b/star, a/star]}
)");
  }
  TempDir dir;
};

class WidgetAtlasTest : public AtlasContent, public vantor::test::WidgetTest {
 protected:
  WidgetAtlasTest() : WidgetTest(dir.Path()) {}
};

TEST_F(WidgetAtlasTest, SpritesAreFoundByNameAndProblemsAreSaidOnce) {
  auto& content = world.Engine().GetContent();
  auto first = content.Asset<engine::WidgetAtlas>("First");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->PathOf("coin"), "a/coin");
  EXPECT_EQ(first->PathOf("star"), "b/star");
  EXPECT_EQ(first->PathOf("none"), "");
  EXPECT_EQ(engine::WidgetAtlas::FirstInContent(), first.Get());

  engine::LogCapture log;
  content.Asset<engine::WidgetAtlas>("Broken")->OnLoaded();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "`Broken`, sprite 0 (`a/gone`): content/sprites/a/gone.svg does not exist"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "`Broken`, sprite 2 (`a/star`): another sprite of the atlas has the name `star`"));
  log.Clear();
  first->OnLoaded();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

  // A sprite widget without an atlas looks in the first one.
  auto& sprite = Make<engine::SpriteWidget>("Sprite", {40, 40});
  sprite.SetSpriteName("star");
  EXPECT_EQ(sprite.SpritePath(), "b/star");
  engine::UiMesh mesh;
  sprite.Populate(mesh, {});
  ASSERT_EQ(mesh.quads.size(), 1u);
  EXPECT_EQ(mesh.quads[0].source.sprite, "b/star");
  // A name the atlas lacks draws nothing and is reported once.
  sprite.SetSpriteName("moon");
  mesh.Clear();
  sprite.Populate(mesh, {});
  sprite.Populate(mesh, {});
  EXPECT_TRUE(mesh.quads.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "shows the sprite `moon`, but its atlas `First` has no sprite of that name"));
  // No name: a flat rectangle of the colour, filled as far as the fill amount says.
  sprite.SetSpriteName("");
  sprite.type = engine::ImageType::Filled;
  sprite.SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(sprite.FillAmount(), 1);
  sprite.SetFillAmount(0.25f);
  mesh.Clear();
  sprite.Populate(mesh, {});
  ASSERT_EQ(mesh.quads.size(), 1u);
  EXPECT_EQ(mesh.quads[0].source.kind, engine::UiSource::Kind::Solid);
  EXPECT_FLOAT_EQ(mesh.quads[0].v[1].position.x - mesh.quads[0].v[0].position.x, 10);
}

}  // namespace
