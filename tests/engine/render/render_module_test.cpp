// The drawing, read back from an offscreen target: property blocks colour one renderer and not its
// shared material, culling masks hide layers, static renderers merge into one draw call, the fog
// takes what is far, effects draw, each way of antialiasing smooths a mesh's edges and nothing
// else, the sea is whole from every side while only what is seen of it is drawn, and without a
// graphics context nothing is drawn at all.

#include "engine/render/render_module.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/host/offscreen_graphics.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sea_surface.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "support/test_world.h"

namespace {

using engine::Color;
using engine::Vector3;

// Draws small scenes into an offscreen target and judges them by the pixels read back and the
// counters of the last frame. Most tests share a fixture with one camera at the origin looking
// along positive z, a black background, no fog and a flat red material, so a pixel's colour says
// directly what was drawn there. A change to the scene shows only after the next world step, which
// draws the frame. The graphics object must be detached from the render module before it is
// destroyed. Where no offscreen context can be made, the tests that need one are skipped.
struct Pixel {
  int r, g, b;
};

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    graphics = engine::OffscreenGraphics::Create({48, 64}, error);
    // A skip here still runs TearDown, with render left null, which is why TearDown checks it.
    if (!graphics) GTEST_SKIP() << "no offscreen OpenGL ES here: " << error;
    render = &engine::RenderModule::Of(world.Engine());
    ASSERT_TRUE(render->AttachGraphics(graphics.get()));
    graphics->SetDrawEveryFrame(true);
    engine::SceneObject& o = world.Make("Camera");
    o.SetTag("MainCamera");
    camera = o.AddComponent<engine::Camera>().Get();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    // Fog would mix its own colour into the boxes and upset the colour thresholds; the fog test
    // switches it on for itself.
    engine::RenderSettings::Current().fog = false;
    unlit.shader = engine::MaterialShader::Unlit;
    unlit.color = {1, 0, 0, 1};
  }
  void TearDown() override {
    // Members are destroyed in reverse order, so graphics goes before the world does. Detaching
    // here keeps the module from holding a pointer to a destroyed object in between.
    if (render) render->AttachGraphics(nullptr);
  }

  // Places a cube with edge length size. Each call builds a separate mesh, even for equal sizes,
  // while the material is shared through the pointer; the draw call counts depend on both.
  engine::MeshRenderer& Box(const std::string& name, const Vector3& at, engine::Material* m, float size = 1,
                            bool isStatic = false) {
    engine::SceneObject& o = world.Make(name);
    o.GetTransform().SetPosition(at);
    engine::MeshBuilder b;
    b.AddBox({{0, 0, 0}, Vector3(size)});
    auto r = o.AddComponent<engine::MeshRenderer>();
    r->isStatic = isStatic;
    r->SetMesh(b.Build("test/" + name));
    r->SetSharedMaterial(m);
    return *r;
  }

  // Takes y from the bottom, like screen points, while the rows read back start at the top, hence
  // the flip. At(24, 32) reads row 64 - 1 - 32 = 31, so its bytes begin at (31 × 48 + 24) × 4 =
  // 6048. Each call reads the whole target again.
  Pixel At(int x, int y) {
    std::vector<uint8_t> rgba;
    engine::Vector2Int size;
    EXPECT_TRUE(graphics->ReadPixels(rgba, size));
    size_t i = (static_cast<size_t>(size.y - 1 - y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  Pixel Centre() { return At(24, 32); }

  vantor::test::TestWorld world{{}, 1};
  std::unique_ptr<engine::OffscreenGraphics> graphics;
  engine::RenderModule* render = nullptr;
  engine::Camera* camera = nullptr;
  engine::Material unlit;
};

TEST_F(DrawingTest, APropertyBlockColoursOneRendererAndNotItsSharedMaterial) {
  engine::MeshRenderer& left = Box("Left", {-0.8f, 0, 5}, &unlit);
  engine::MeshRenderer& right = Box("Right", {0.8f, 0, 5}, &unlit);
  // The first frame proves that both boxes are red at the sampled pixels before one of them is
  // overridden.
  world.Step();
  EXPECT_GT(At(14, 32).r, 200);
  EXPECT_GT(At(34, 32).r, 200);
  engine::MaterialPropertyBlock block;
  right.GetPropertyBlock(block);
  block.SetColor(engine::Shader::BaseColorId(), {0, 1, 0, 1});
  right.SetPropertyBlock(block);
  world.Step();
  Pixel l = At(14, 32), r = At(34, 32);
  // The left box stays red in the very frame in which the right one turns green, so the override
  // did not spill over between two draws with one material.
  EXPECT_GT(l.r, 200);
  EXPECT_LT(l.g, 40);
  EXPECT_GT(r.g, 200);
  EXPECT_LT(r.r, 40);
  EXPECT_EQ(unlit.color, Color(1, 0, 0, 1));
  (void)left;
}

TEST_F(DrawingTest, TheCullingMaskHidesLayers) {
  engine::MeshRenderer& box = Box("Player", {0, 0, 4}, &unlit);
  box.Owner().SetLayer(8);
  world.Step();
  EXPECT_GT(Centre().r, 200);
  // Clears bit 8, the box's layer, and nothing else, so the mask alone accounts for the box
  // disappearing.
  camera->cullingMask &= ~(1 << 8);
  world.Step();
  EXPECT_LT(Centre().r, 20);
}

TEST_F(DrawingTest, StaticRenderersOfOneMaterialMergeIntoOneDrawCall) {
  // The rocks stand at x = -2, -1, 0, 1 and 2 with sizes from 0.5 to 0.9. The third covers the
  // centre pixel, which shows that the merged draw really paints.
  for (int i = 0; i < 5; ++i) Box("Rock" + std::to_string(i), {-2.0f + i, 0, 8}, &unlit, 0.5f + 0.1f * i, true);
  world.Step();
  EXPECT_EQ(render->LastFrame().drawCalls, 1);
  EXPECT_GT(Centre().r, 200);
  // The same five moving ones: one call each, as their meshes differ.
  for (engine::Renderer* r : render->VisibleRenderers(*camera)) r->isStatic = false;
  // isStatic is a plain field, so changing it tells the module nothing. This call makes it give up
  // the merged geometry it built from the earlier set.
  render->StaticSetChanged();
  world.Step();
  EXPECT_EQ(render->LastFrame().drawCalls, 5);
  // The maximum is kept across frames, so it is at least the five calls of the frame just drawn.
  EXPECT_GE(render->MaxDrawCalls(), 5);
}

TEST_F(DrawingTest, TheFogTakesWhatIsFarAndTheSkyMeetsIt) {
  engine::RenderSettingsState& s = engine::RenderSettings::Current();
  s.fog = true;
  s.fogColor = {0, 0, 1, 1};
  // Fog begins at 10 and is complete at 50. The near box has its front at 4.5 and keeps its red;
  // the far one, 30 wide around z = 80, has its front at 65 and turns fully blue.
  s.fogStart = 10;
  s.fogEnd = 50;
  Box("Near", {-0.8f, 0, 5}, &unlit);
  Box("Far", {20, 0, 80}, &unlit, 30);
  world.Step();
  Pixel nearPixel = At(14, 32), farPixel = At(40, 32);
  EXPECT_GT(nearPixel.r, 200);
  EXPECT_LT(farPixel.r, 20);
  EXPECT_GT(farPixel.b, 200);
  // The sky at the horizon takes the fog's colour too, so that the far edge of the world melts.
  camera->clearFlags = engine::CameraClearFlags::Skybox;
  // Turns the camera away from both boxes, so that nothing but sky lies in view.
  camera->GetTransform().SetEulerAnglesWorld({0, 180, 0});
  world.Step();
  // Row 31 is just below the middle of the 64 rows, and a level camera has the horizon at the
  // middle.
  Pixel horizon = At(24, 31);
  EXPECT_GT(horizon.b, 200);
  EXPECT_LT(horizon.r, 60);
}

TEST_F(DrawingTest, ParticlesAndTrailsDrawAndATrailForgetsItsPointsOnClear) {
  engine::SceneObject& fx = world.Make("Fire");
  // Inactive while the component is added and set up, so that it does not start with default
  // values; it is activated and played once the fields are in place.
  fx.SetActive(false);
  fx.GetTransform().SetPosition({0, 0, 6});
  auto ps = fx.AddComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  ps->additive = true;
  ps->startSpeed = {0, 0};
  ps->startSize = {3, 3};
  ps->startColor = {0.45f, 0.25f, 0.05f, 1};
  ps->fadeIn = 0;
  ps->rateOverTime = 0;
  // The threshold depends on both particles: one gives a red of 0.45 × 255, about 115, two added
  // give about 230, and the check asks for more than 180.
  ps->bursts = {{0, 2}};  // two glowing discs on one another add up
  fx.SetActive(true);
  ps->Play();
  world.Step(2);
  Pixel fire = Centre();
  EXPECT_GT(fire.r, 180);
  EXPECT_GT(fire.r, fire.b);

  engine::SceneObject& bullet = world.Make("Bullet");
  auto trail = bullet.AddComponent<engine::TrailRenderer>();
  trail->time = 10;
  trail->minVertexDistance = 0.01f;
  // Each step moves the bullet by 0.5, far more than the minimum distance of 0.01, so each adds a
  // point, and the long lifetime keeps the first ones from expiring. The count of five also shows
  // that no point is recorded for the origin, where the object was made.
  for (int i = 0; i < 5; ++i) {
    bullet.GetTransform().SetPosition({-1.0f + 0.5f * i, -2.0f, 6});
    world.Step();
  }
  EXPECT_EQ(trail->PositionCount(), 5);
  trail->Clear();
  EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(DrawingTest, APictureIsWrittenAsPng) {
  Box("Box", {0, 0, 4}, &unlit);
  world.Step();
  vantor::test::TempDir dir;
  std::string error;
  auto path = (dir.Path() / "frame.png").string();
  ASSERT_TRUE(graphics->SavePng(path, error)) << error;
  std::ifstream in(path, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  // A PNG file opens with a byte that is not a letter, followed by the letters PNG, so the
  // comparison begins at the second byte.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(Antialiasing, EachRendererGetsWhatSuitsIt) {
  struct Case {
    const char* glRenderer;
    engine::Antialiasing expected;
  };
  // Software renderers get the edge blend and graphics hardware gets multisampling. The radeonsi
  // string also contains LLVM, so that word alone must not be taken as the sign of a software
  // renderer.
  for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", engine::Antialiasing::EdgeBlend},
                        Case{"softpipe", engine::Antialiasing::EdgeBlend},
                        Case{"Google SwiftShader", engine::Antialiasing::EdgeBlend},
                        Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", engine::Antialiasing::Multisample},
                        Case{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", engine::Antialiasing::Multisample},
                        Case{"", engine::Antialiasing::Multisample}})
    EXPECT_EQ(engine::PreferredAntialiasing(c.glRenderer), c.expected) << c.glRenderer;
}

TEST_F(DrawingTest, EachAntialiasingSmoothsAMeshsEdgesAndLeavesItsInsideAlone) {
  // A red square turned on black: along its edges pixels are part red only when they are smoothed.
  engine::MeshRenderer& box = Box("Box", {0, 0, 4}, &unlit, 1.6f);
  box.GetTransform().SetEulerAnglesWorld({0, 0, 20});
  struct Case {
    engine::Antialiasing mode;
    bool smooth;
  };
  for (const Case& c : {Case{engine::Antialiasing::None, false}, Case{engine::Antialiasing::Multisample, true},
                        Case{engine::Antialiasing::EdgeBlend, true}}) {
    // Set between frames on a live module, so switching from one mode to another is tested along
    // with each mode.
    render->SetAntialiasing(c.mode);
    world.Step();
    EXPECT_EQ(render->CurrentAntialiasing(), c.mode);
    int partial = 0;
    // Goes over all 3072 pixels. The square is pure red and the background black, so a red value
    // from 25 to 231 can come only from blending along an edge.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 48; ++x) {
        Pixel p = At(x, y);
        if (p.r > 24 && p.r < 232) ++partial;
      }
    if (c.smooth) EXPECT_GT(partial, 12) << static_cast<int>(c.mode);
    else EXPECT_EQ(partial, 0);
    Pixel inside = Centre(), outside = At(2, 2);
    // Much stricter than the other colour checks: a filter that blurred the whole picture would
    // still smooth the edges, but would also disturb these flat areas if it shifted their colour.
    EXPECT_GT(inside.r, 250) << static_cast<int>(c.mode);
    EXPECT_LT(outside.r, 3) << static_cast<int>(c.mode);
  }
}

TEST_F(DrawingTest, TheSeaIsWholeFromEverySideThoughOnlyWhatIsSeenIsDrawn) {
  engine::SceneObject& water = world.Make("Sea");
  auto sea = water.AddComponent<engine::SeaSurface>();
  camera->backgroundColor = {1, 0, 1, 1};  // wherever the sea is missing, magenta shows
  // The size of the whole grid, against which the triangles drawn in each frame are measured.
  int gridTriangles = sea->Grid()->TriangleCount();
  // Twelve directions, 30 degrees apart, so that sea wrongly left out on any side of the camera
  // comes into view at least once.
  for (float yaw = 0; yaw < 360; yaw += 30) {
    camera->GetTransform().SetPosition({37.5f, 12, -81.0f});
    camera->GetTransform().SetEulerAnglesWorld({35, yaw, 0});  // the top of the view 5 degrees below the horizon
    world.Step();
    for (int y = 0; y < 64; y += 2)
      for (int x = 0; x < 48; x += 3) {
        Pixel p = At(x, y);
        // Magenta means strong red and blue with little green. Stopping at the first hole keeps
        // one gap from being reported hundreds of times.
        ASSERT_FALSE(p.r > 200 && p.b > 200 && p.g < 60) << "no sea at " << x << ", " << y << " looking " << yaw;
      }
    // Less than half the grid is drawn although the picture is full, so the unseen parts really
    // are skipped; the next check rules out a frame without triangles.
    EXPECT_LT(render->LastFrame().triangles, gridTriangles / 2) << yaw;
    EXPECT_GT(render->LastFrame().triangles, 0) << yaw;
  }
}

TEST(SpriteDrawing, AnSvgSpriteDrawsTintedAndAMissingOneIsReported) {
  vantor::test::TempDir dir;
  // Written before the world is made over the folder. The upper half is white and the lower half
  // green, which makes an upside-down picture noticeable.
  dir.Write("sprites/marks/dot.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
            "<rect width='16' height='8' fill='#ffffff'/><rect y='8' width='16' height='8' fill='#00ff00'/></svg>");
  vantor::test::TestWorld world(dir.Path());
  std::string error;
  auto graphics = engine::OffscreenGraphics::Create({32, 32}, error);
  if (!graphics) GTEST_SKIP() << "no offscreen OpenGL ES here: " << error;
  engine::RenderModule& render = engine::RenderModule::Of(world.Engine());
  ASSERT_TRUE(render.AttachGraphics(graphics.get()));
  graphics->SetDrawEveryFrame(true);
  engine::SceneObject& cam = world.Make("Camera");
  cam.SetTag("MainCamera");
  auto camera = cam.AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::Black();
  engine::RenderSettings::Current().fog = false;
  engine::SceneObject& mark = world.Make("Mark");
  mark.GetTransform().SetPosition({0, 0, 2});
  auto sprite = mark.AddComponent<engine::SpriteRenderer>();
  sprite->sprite = "marks/dot";
  // Four units wide at a distance of 2, so the sprite covers the sampled pixels and its two halves
  // meet at the middle row.
  sprite->size = {4, 4};
  sprite->color = {1, 0, 1, 1};  // white becomes magenta, green becomes black
  world.Step();
  std::vector<uint8_t> rgba;
  engine::Vector2Int size;
  ASSERT_TRUE(graphics->ReadPixels(rgba, size));
  // Counts rows from the top, as they are read back, without the flip that the fixture's At()
  // makes. px(16, 8) begins at byte (8 × 32 + 16) × 4 = 1088.
  auto px = [&](int x, int yFromTop) { return &rgba[(static_cast<size_t>(yFromTop) * 32 + static_cast<size_t>(x)) * 4]; };
  EXPECT_GT(px(16, 8)[0], 200);  // the picture's top half, drawn at the top
  EXPECT_LT(px(16, 8)[1], 40);
  EXPECT_GT(px(16, 8)[2], 200);
  EXPECT_LT(px(16, 24)[0], 40);
  EXPECT_LT(px(16, 24)[1], 40);

  // Begun after the first frame, so it counts just what the change of name causes.
  engine::LogCapture capture;
  sprite->sprite = "marks/none";
  world.Step(2);
  // Two steps give one error: a sprite that failed to load is not reported again in each frame.
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "sprites/marks/none.svg does not exist"));
  // The graphics object is declared after the world and destroyed before it, so it has to be
  // detached first, as the fixture does in TearDown.
  render.AttachGraphics(nullptr);
}

TEST(DrawingWithoutContext, NothingIsDrawnAndCamerasStillWork) {
  vantor::test::TestWorld world;
  engine::SceneObject& o = world.Make("Camera");
  o.SetTag("MainCamera");
  o.AddComponent<engine::Camera>();
  engine::RenderModule& render = engine::RenderModule::Of(world.Engine());
  EXPECT_FALSE(render.CanDraw());
  // No graphics were attached, and stepping has to work all the same, with the counters staying at
  // zero.
  world.Step(3);
  EXPECT_EQ(render.FramesDrawn(), 0);
  EXPECT_EQ(render.MaxDrawCalls(), 0);
  // A point straight ahead lands in the middle of the screen, and 207 is half of a width of 414.
  // The width comes from the host, so cameras convert points without any drawing target.
  EXPECT_NEAR(engine::Camera::Main()->WorldToScreenPoint({0, 0, 10}).x, 207, 1e-3f);
}

}  // namespace
