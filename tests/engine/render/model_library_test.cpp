// Model recipes build flat-shaded meshes whose faces look outwards, mirror shapes across x = 0,
// and report every mistake with file, line and field; the shipped recipes build without one.

#include "engine/render/model_library.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/render/mesh_builder.h"
#include "support/test_world.h"

namespace {

/// Every face's normal points away from the given inside point.
void ExpectOutward(const engine::Mesh& m, const engine::Vector3& inside, const std::string& what) {
  // Without this an empty mesh would pass, as the loop below would have nothing to check. A failed
  // ASSERT leaves only this helper, so the calling test goes on to its next shape.
  ASSERT_GT(m.TriangleCount(), 0) << what;
  for (int t = 0; t < m.TriangleCount(); ++t) {
    engine::Vector3 a = m.vertices[m.triangles[t * 3]], b = m.vertices[m.triangles[t * 3 + 1]],
                    c = m.vertices[m.triangles[t * 3 + 2]];
    // The normal follows from the order of the corners: swapping two of them turns it round. It is
    // left unnormalised, since the next check needs just its sign.
    engine::Vector3 n = glm::cross(b - a, c - a);
    // Compares the normal with the direction from the inside point to the triangle's middle. This
    // works only if the inside point lies behind the plane of every face. A triangle without area
    // has a zero normal and fails too, because 0 is not greater than 0.
    EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - inside), 0) << what << ", triangle " << t;
    // Flat shading means that the stored vertex normal equals the face's own normal, so the dot
    // product of the two unit vectors is 1. The triangle's first corner stands for all three.
    EXPECT_NEAR(glm::dot(m.normals[m.triangles[t * 3]], glm::normalize(n)), 1, 1e-4f) << what;
  }
}

TEST(MeshBuilder, ShapesFaceOutwardsAndMirrorAcrossX) {
  struct Case {
    const char* what;
    std::function<void(engine::MeshBuilder&)> add;
    engine::Vector3 inside;
  };
  // Each inside point must lie within its shape, off the surface. The cone narrows to radius 0 at
  // y = 3, where a ring of corners falls together, so its builder must not leave triangles without
  // area at the tip.
  const Case cases[] = {
      {"box", [](auto& b) { b.AddBox({{1, 2, 3}, {2, 1, 4}}); }, {1, 2, 3}},
      {"cylinder", [](auto& b) { b.AddCylinder({{0, 0, 0}, {0, 0, 3}, 0.5f}); }, {0, 0, 1.5f}},
      {"cone", [](auto& b) { b.AddCylinder({{0, 0, 0}, {0, 3, 0}, 1, 0}); }, {0, 0.5f, 0}},
      {"ellipsoid", [](auto& b) { b.AddEllipsoid({{0, 1, 0}, {3, 1, 2}}); }, {0, 1, 0}},
      {"loft", [](auto& b) {
         engine::LoftShape l;
         l.sections = {{-2, 0, 0, 0.4f, 0.4f}, {0, 0, 0, 1, 1.2f}, {2, 0, 0, 0.2f, 0.2f}};
         b.AddLoft(l);
       }, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    engine::MeshBuilder b;
    c.add(b);
    auto m = b.Build(c.what);
    ExpectOutward(*m, c.inside, c.what);
  }

  engine::WingShape wing;
  wing.root = {0.5f, 0, 1};
  engine::MeshBuilder single, both;
  single.AddWing(wing);
  both.AddWing(wing, {.mirror = true});
  auto one = single.Build("wing"), two = both.Build("wings");
  // Mirroring adds a complete second wing. The reflected half shares no triangles with the first,
  // even close to x = 0.
  EXPECT_EQ(two->TriangleCount(), 2 * one->TriangleCount());
  EXPECT_NEAR(two->GetBounds().center.x, 0, 1e-5f);
  EXPECT_NEAR(two->GetBounds().Max().x, one->GetBounds().Max().x, 1e-5f);
  // The mirrored pair reaches as far to the left as the single wing reaches to the right.
  EXPECT_NEAR(two->GetBounds().Min().x, -one->GetBounds().Max().x, 1e-5f);
  // A placed and mirrored shape lands at its place and at the mirror image of it, once each.
  engine::MeshBuilder placed;
  // The box covers x from 2.9 to 3.1, and its image -3.1 to -2.9. Mirroring has to come after
  // placing: a centred box mirrored first would look unchanged, and both copies would land at x =
  // 3.
  placed.AddBox({{0, 0, 0}, {0.2f, 0.2f, 0.2f}}, {.position = {3, 0, 0}, .mirror = true});
  auto boxes = placed.Build("boxes");
  EXPECT_NEAR(boxes->GetBounds().Max().x, 3.1f, 1e-5f);
  EXPECT_NEAR(boxes->GetBounds().Min().x, -3.1f, 1e-5f);
}

class RecipeTest : public ::testing::Test {
 protected:
  // The fixture holds just the folder. Recipes must be written before a TestWorld is made over it,
  // so each test makes its own world afterwards.
  vantor::test::TempDir dir;
};

TEST_F(RecipeTest, MistakesNameFileLineAndFieldAndTheRestStillBuilds) {
  struct Case {
    const char* text;
    int line;
    const char* field;
    const char* message;
  };
  const Case cases[] = {
      {"meshes:\n  body:\n    - box: {size: [1, 2]}\n", 3, "body[0].box.size", "3 numbers"},
      {"meshes:\n  body:\n    - box: {center: [0, 0, 0]}\n    - wing: {span: -2}\n", 4, "body[1].wing",
       "span"},
      {"meshes:\n  body:\n    - sphere: {radius: 1}\n", 3, "body[0].sphere", "unknown shape"},
      {"meshes:\n  body:\n    - loft:\n        sides: 8\n        sections: [[0, 0, 1, 1]]\n", 4,
       "body[0].loft.sections", "two sections"},
      {"palette:\n  blue: \"#2040FF\"\nmeshes:\n  body:\n    - box: {color: bleu}\n", 5, "body[0].box.color",
       "palette"},
      {"meshes:\n  body:\n    - cylinder: {sides: 2}\n", 3, "body[0].cylinder.sides", "from 3 to 64"},
      {"meshes:\n  body:\n    - box: {centre: [0, 0, 0]}\n", 3, "body[0].box.centre", "known: center"},
      {"meshes:\n  body: [{box: {}}]\nshapes: []\n", 3, "shapes", "known: palette, meshes"},
      {"meshes:\n  body:\n    - box: {size: [1, nan, 1]}\n", 3, "body[0].box.size", "number"},
      {"meshes:\n  body:\n    - cylinder: {radius: inf}\n", 3, "body[0].cylinder.radius", "number"},
      {"meshes:\n  body:\n    - box: {[center]: [0, 0, 0]}\n", 3, "body[0].box.", "unknown key"},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same file, and the new world made below reads it afresh.
    dir.Write("models/bad.yaml", c.text);
    // Set up before the world, so that it is already in place while the recipes are loaded and
    // their mistakes logged.
    engine::LogCapture capture;
    vantor::test::TestWorld world(dir.Path());
    engine::ModelLibrary& lib = engine::ModelLibrary::Current();
    const auto& errors = world.Engine().GetContent().Errors();
    // Exactly one error: a mistake must not set off further ones. The ASSERT also guards the
    // errors[0] reads that follow.
    ASSERT_EQ(errors.size(), 1u) << c.text;
    // Files are named from the content folder's own name downwards, not by their full path.
    EXPECT_EQ(errors[0].file, dir.Path().filename().string() + "/models/bad.yaml");
    EXPECT_EQ(errors[0].line, c.line) << c.text;
    EXPECT_EQ(errors[0].field, c.field) << c.text;
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].Text();
    // This holds even where the single shape given is the wrong one, as with the sphere. A mesh
    // returned by Get() is therefore no promise that it has triangles.
    EXPECT_TRUE(lib.Get("bad/body")) << "the mesh is still made of the shapes that were right";
  }
}

// Separates two degrees of failure. In a and b a key that is not text costs just its own entry,
// and the body beside it is built. In c and d a repeated key or an alias makes the whole file
// refused, including the body that came before the fault.
TEST_F(RecipeTest, AKeyThatIsNotTextOrARefusedFileLeavesTheOtherRecipesRead) {
  // Read in file order: a, b, c, d.
  dir.Write("models/a.yaml", "meshes:\n  ? [odd]\n  : [{box: {}}]\n  body: [{box: {}}]\n");
  dir.Write("models/b.yaml", "palette:\n  {x: 1}: \"#FFFFFF\"\nmeshes:\n  body: [{box: {}}]\n");
  dir.Write("models/c.yaml", "meshes:\n  body: [{box: {}}]\n  body: [{box: {}}]\n");
  dir.Write("models/d.yaml", "meshes:\n  body: &b [{box: {}}]\n  tail: *b\n");
  // A correct file after the two refused ones shows that loading carries on past them.
  dir.Write("models/e.yaml", "meshes:\n  body: [{box: {}}]\n");
  engine::LogCapture capture;
  vantor::test::TestWorld world(dir.Path());
  engine::ModelLibrary& lib = engine::ModelLibrary::Current();
  const auto& errors = world.Engine().GetContent().Errors();
  std::string root = dir.Path().filename().string();
  struct Expected {
    const char* file;
    int line;
    const char* field;
    const char* message;
  };
  const Expected expected[] = {
      {"a.yaml", 2, "meshes", "plain text"},
      {"b.yaml", 2, "palette", "plain text"},
      {"c.yaml", 3, "body", "given twice"},
      {"d.yaml", 3, "", "aliases"},
  };
  // The table is matched by position, so the counts have to agree before any entry is compared.
  ASSERT_EQ(errors.size(), std::size(expected));
  for (size_t i = 0; i < errors.size(); ++i) {
    EXPECT_EQ(errors[i].file, root + "/models/" + expected[i].file);
    EXPECT_EQ(errors[i].line, expected[i].line) << errors[i].Text();
    EXPECT_EQ(errors[i].field, expected[i].field) << errors[i].Text();
    EXPECT_NE(errors[i].message.find(expected[i].message), std::string::npos) << errors[i].Text();
  }
  EXPECT_TRUE(lib.Get("a/body"));
  EXPECT_TRUE(lib.Get("b/body"));
  EXPECT_FALSE(lib.Get("c/body")) << "a refused file makes nothing";
  EXPECT_FALSE(lib.Get("d/body"));
  EXPECT_TRUE(lib.Get("e/body"));
}

TEST_F(RecipeTest, MeshesAreNamedByFileAndMeshAndAMissingNameIsReportedOnce) {
  // The name of a mesh is its path below models without the extension, then its key:
  // ships/boat/hull. The word hull is both a colour and a mesh here, and the two don't clash.
  dir.Write("models/ships/boat.yaml",
            "palette:\n  hull: \"#884422\"\nmeshes:\n  hull:\n    - box: {size: [2, 1, 6], color: hull}\n"
            "  mast:\n    - cylinder: {from: [0, 0, 0], to: [0, 4, 0], radius: 0.1}\n");
  engine::LogCapture capture;
  vantor::test::TestWorld world(dir.Path());
  engine::ModelLibrary& lib = engine::ModelLibrary::Current();
  auto hull = lib.Find("ships/boat/hull");
  ASSERT_TRUE(hull);
  // Six faces of two triangles each.
  EXPECT_EQ(hull->TriangleCount(), 12);
  // The recipe's colour ends up in the vertices as a plain fraction, 0x88 / 255 = 0.533, with no
  // gamma conversion.
  EXPECT_NEAR(hull->colors[0].r, 0x88 / 255.0f, 1e-3f);
  EXPECT_TRUE(lib.Find("ships/boat/mast"));
  EXPECT_FALSE(lib.Find("ships/boat/sail", "a test"));
  EXPECT_FALSE(lib.Find("ships/boat/sail", "a test"));
  // Two lookups of the same missing name log one line, so code that asks in every frame does not
  // flood the log.
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "ships/boat/sail"));
  // A missing model is bad content, named by the recipe that would hold it.
  const auto& errors = world.Engine().GetContent().Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, dir.Path().filename().string() + "/models/ships/boat.yaml");
  // The missing name is split at its last slash: the front part gives the file, the last part the
  // field.
  EXPECT_EQ(errors[0].field, "sail");
}

TEST(ShippedModels, EveryRecipeBuildsWithoutErrors) {
  engine::LogCapture capture;
  vantor::test::TestWorld world(vantor::test::ShippedContent());
  engine::ModelLibrary& lib = engine::ModelLibrary::Current();
  // Adds a separate failure for each error, so that one run lists all the mistakes in the shipped
  // recipes.
  for (const auto& e : world.Engine().GetContent().Errors()) ADD_FAILURE() << e.Text();
  std::vector<std::string> names = lib.Names();
  // With no names at all the loop below would pass without having checked anything.
  EXPECT_FALSE(names.empty());
  for (const std::string& n : names) EXPECT_GT(lib.Get(n)->TriangleCount(), 0) << n;
}

}  // namespace
