// Property blocks override material values for one renderer, by shader property id, without
// touching the shared material; "_Color" and "_BaseColor" both name a material's base colour.

#include "engine/render/material_property_block.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "support/test_world.h"

namespace {

// Checks the chain from property name to integer id to value, first in a block on its own, then in
// a block held by a renderer, then in a material. Blocks and materials are both keyed by the same
// ids, so an id looked up once serves for either. Only the renderer test needs a world; the others
// work on plain objects.
TEST(ShaderPropertyIds, SameNameSameIdAndDistinctNamesDistinctIds) {
  int color = engine::Shader::PropertyToID("_Color");
  EXPECT_EQ(color, engine::Shader::ColorId());
  EXPECT_EQ(engine::Shader::PropertyToID("_Color"), color);
  // The two colour names have different ids. That they mean one value is the material's doing, so
  // a block can hold them apart.
  EXPECT_NE(engine::Shader::PropertyToID("_BaseColor"), color);
  EXPECT_NE(engine::Shader::PropertyToID("_EmissionColor"), engine::Shader::PropertyToID("_BaseMap_ST"));
  EXPECT_EQ(engine::Shader::PropertyName(engine::Shader::EmissionColorId()), "_EmissionColor");
  EXPECT_EQ(engine::Shader::PropertyName(0), "");
}

TEST(MaterialPropertyBlock, StoresValuesByIdAndReadsZeroForMissingOnes) {
  engine::MaterialPropertyBlock block;
  EXPECT_TRUE(block.IsEmpty());
  int emission = engine::Shader::EmissionColorId(), st = engine::Shader::BaseMapStId();
  // A missing colour reads as clear, the same as a stored clear colour would; Has() is the way to
  // tell the two apart.
  EXPECT_EQ(block.GetColor(emission), engine::Color::Clear());
  block.SetColor(emission, {1, 0.5f, 0, 1});
  block.SetVector(st, {1, 1, 0.25f, 0.5f});
  block.SetColor(emission, {0, 0, 2, 1});  // the same id overwrites
  // The 2 in blue comes back as it was stored: colours in a block are not clamped to 1, which
  // values meant to glow rely on.
  EXPECT_EQ(block.GetColor(emission), engine::Color(0, 0, 2, 1));
  EXPECT_EQ(block.GetVector(st), engine::Vector4(1, 1, 0.25f, 0.5f));
  EXPECT_FALSE(block.Has(engine::Shader::ColorId()));
  block.Clear();
  EXPECT_TRUE(block.IsEmpty());
}

TEST(MaterialPropertyBlock, TheReadChangeWriteRoundTripLeavesTheSharedMaterialAlone) {
  vantor::test::TestWorld world;
  engine::Material material;
  material.color = {0.2f, 0.4f, 0.6f, 1};
  material.emission = {0.1f, 0.1f, 0.1f, 1};
  auto a = world.Make("MuzzleA").AddComponent<engine::MeshRenderer>();
  auto b = world.Make("MuzzleB").AddComponent<engine::MeshRenderer>();
  a->SetSharedMaterial(&material);
  // Both renderers point at one material, so b shows whether a change made through a leaks into
  // it.
  b->SetSharedMaterial(&material);

  // As the gun's heat glow does it: a new block, read the renderer's into it, set, write back.
  int emission = engine::Shader::EmissionColorId();
  engine::Color base = a->SharedMaterial()->GetColor(emission);
  engine::MaterialPropertyBlock block;
  // Writing a block back replaces the renderer's whole block, so reading first is what keeps
  // overrides set earlier by other code. Here there are none yet, and the block stays empty.
  a->GetPropertyBlock(block);
  // Each of red, green and blue goes from 0.1 to 1.5.
  block.SetColor(emission, base * 15.0f);
  a->SetPropertyBlock(block);

  engine::MaterialPropertyBlock read;
  a->GetPropertyBlock(read);
  EXPECT_EQ(read.GetColor(emission), base * 15.0f);
  block.SetColor(emission, engine::Color::Black());  // the renderer keeps its own copy
  a->GetPropertyBlock(read);
  EXPECT_EQ(read.GetColor(emission), base * 15.0f);
  EXPECT_FALSE(b->HasPropertyBlock());
  EXPECT_EQ(material.emission, engine::Color(0.1f, 0.1f, 0.1f, 1));

  // An empty block removes the override altogether instead of merging nothing into it.
  a->SetPropertyBlock({});
  EXPECT_FALSE(a->HasPropertyBlock());
}

TEST(Material, ColorAndBaseColorAreOneValueAndOtherIdsAreKept) {
  engine::Material m;
  // Written through one id, the colour is read back through the other and through the plain field,
  // alpha included.
  m.SetColor(engine::Shader::ColorId(), {1, 0, 0, 0.5f});
  EXPECT_EQ(m.GetColor(engine::Shader::BaseColorId()), engine::Color(1, 0, 0, 0.5f));
  EXPECT_EQ(m.color, engine::Color(1, 0, 0, 0.5f));
  // A property without a field of its own is stored by id, and does not exist until something sets
  // it.
  int custom = engine::Shader::PropertyToID("_Glossiness");
  EXPECT_FALSE(m.HasProperty(custom));
  m.SetFloat(custom, 0.75f);
  EXPECT_TRUE(m.HasProperty(custom));
  EXPECT_FLOAT_EQ(m.GetFloat(custom), 0.75f);
  // This id writes through to a field, as the colour ids do, so code that reads the field sees the
  // change.
  m.SetVector(engine::Shader::BaseMapStId(), {2, 2, 0.5f, 0});
  EXPECT_EQ(m.baseMapST, engine::Vector4(2, 2, 0.5f, 0));
}

}  // namespace
