// The shared helpers at their stated edge cases, the colour text that the saves write reading back
// as itself, component colours and property blocks, random points in colliders, transform and
// rectangle setters, and deep copies of plain records.

#include "common/util/common_extensions.h"

#include <gtest/gtest.h>

#include <set>

#include "common/util/collider_extensions.h"
#include "common/util/renderer_extensions.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

namespace {

// With three equally likely values, 300 draws practically cannot miss one, so an excluded upper
// end would show as a missing 4.
TEST(CommonExtensions, RandomRangesIncludeBothEnds) {
  vantor::test::TestWorld world;
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(CommonExtensions::GetRandom(engine::Vector2Int(2, 4)));
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(CommonExtensions::GetRandom(std::vector<std::string>{}), "");
  std::vector<int> list{1, 2, 3, 4, 5};
  // The copy is sorted before the comparison because its order is random; what must hold is that
  // no element is lost or doubled and that the source keeps its order.
  auto copy = CommonExtensions::Shuffled(list);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
  std::sort(copy.begin(), copy.end());
  EXPECT_EQ(copy, list);
}

TEST(CommonExtensions, SwipeDirections) {
  EXPECT_EQ(CommonExtensions::GetSwipeDirection({0.3f, 1}), SwipeDirection::Up);
  EXPECT_EQ(CommonExtensions::GetSwipeDirection({1, 0.6f}), SwipeDirection::None);
  EXPECT_EQ(CommonExtensions::GetSwipeDirection({-1, 0.1f}), SwipeDirection::Left);
  EXPECT_EQ(CommonExtensions::GetSwipeDirection({0, 0}), SwipeDirection::None);
}

TEST(ObjectLayerExtensions, EveryLayerCountsIncludingTheLast) {
  vantor::test::TestWorld world;
  auto& o = world.Make("o");
  // Layer 31 is the top bit of a 32-bit mask, the sign bit if the mask is signed, so a membership
  // test that asks for a result above zero would miss it.
  o.SetLayer(31);
  EXPECT_TRUE(ObjectLayerExtensions::IsInLayerMask(o, LayerExtensions::AddLayerToLayerMask(0, 31)));
  o.SetLayer(9);
  // 8704 is 8192 + 512, that is bits 13 and 9, so layer 9 is in the mask until its bit is removed.
  EXPECT_TRUE(ObjectLayerExtensions::IsInLayerMask(o, 8704));
  EXPECT_FALSE(ObjectLayerExtensions::IsInLayerMask(o, LayerExtensions::RemoveLayerFromLayerMask(8704, 9)));
}

TEST(ColorExtension, WhatToHexWritesToColorReads) {
  EXPECT_EQ(ColorExtension::ToHex({1, 0, 0, 1}), "FF0000");
  EXPECT_EQ(ColorExtension::ToHex({1, 0, 0, 1}, true), "FF0000FF");
  EXPECT_EQ(ColorExtension::ToHex({0.5f, 0, 0, 1}), "800000");  // 127.5 rounds to 128
  // In hexadecimal 18, 52, 86 and 120 are 12, 34, 56 and 78, which shows the order red, green,
  // blue, alpha.
  EXPECT_EQ(ColorExtension::ToHex(engine::Color32{18, 52, 86, 120}, true), "12345678");
  EXPECT_EQ(ColorExtension::ToColor("FF0000"), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(ColorExtension::ToColor("#FF000080"), (engine::Color{1, 0, 0, 128 / 255.0f}));
  // Decimal text passes through bytes as well: 0.5 comes back as 128 / 255 and not as exactly 0.5.
  EXPECT_EQ(ColorExtension::ToColor("0 0.5 1 1"), (engine::Color{0, 128 / 255.0f, 1, 1}));
  // Two numbers are not a colour; the result is transparent black and no error.
  EXPECT_EQ(ColorExtension::ToColor("0 1"), (engine::Color{0, 0, 0, 0}));
}

TEST(StringExtension, Texts) {
  engine::Color c;
  // In the short form each digit stands for a doubled one, so A becomes AA = 170 and 170 / 255 is
  // about 0.667.
  ASSERT_TRUE(StringExtension::HexToColor("F0A", c));
  EXPECT_NEAR(c.b, 0.667f, 0.001f);
  EXPECT_FALSE(StringExtension::HexToColor("F", c));
  EXPECT_FALSE(StringExtension::HexToColor("#GG0000", c));
  EXPECT_EQ(StringExtension::Nicify("myFieldName2"), "My Field Name 2");
  // An underscore turns into a space, but the word after it is not capitalised, unlike the words
  // split at capitals above.
  EXPECT_EQ(StringExtension::Nicify("some_value"), "Some value");
  EXPECT_FLOAT_EQ(StringExtension::ToFloat("1.5"), 1.5f);
  // Text with a minus sign is not read as a number here and yields the default of 0. Empty text
  // yields the caller's own default, 7 below.
  EXPECT_FLOAT_EQ(StringExtension::ToFloat("-1.5"), 0);
  EXPECT_FLOAT_EQ(StringExtension::ToFloat("", 7), 7);
  EXPECT_EQ(StringExtension::Parent("a/b/c"), "a/b");
  // A trailing slash is kept on the parent, whereas FileOrDirectoryName ignores it and still finds
  // "b".
  EXPECT_EQ(StringExtension::Parent("a/b/"), "a/");
  EXPECT_EQ(StringExtension::FileOrDirectoryName("a/b/file.txt"), "file");
  EXPECT_EQ(StringExtension::FileOrDirectoryName("a/b/"), "b");
}

TEST(TransformExtensions, DestroyChildrenTakesEffectAtTheFrameEndAndListsSkipThemAtOnce) {
  vantor::test::TestWorld world;
  auto& holder = world.Make("holder");
  world.Make("a", &holder.GetTransform());
  world.Make("b", &holder.GetTransform());
  TransformExtensions::DestroyChildren(holder.GetTransform());
  // ChildCount already leaves out the children marked for destruction, while the raw list is only
  // sure to be empty after the frame has ended.
  EXPECT_EQ(holder.GetTransform().ChildCount(), 0);
  world.Step();
  EXPECT_TRUE(holder.RawChildren().empty());
}

TEST(TransformExtensions, DestroyChildrenImmediateTakesEveryChild) {
  vantor::test::TestWorld world;
  auto& holder = world.Make("holder");
  // Five children, because removing by a rising index from a shrinking list would leave b and d
  // behind.
  for (const char* name : {"a", "b", "c", "d", "e"}) world.Make(name, &holder.GetTransform());
  auto children = TransformExtensions::GetAllChildren(holder.GetTransform());
  ASSERT_EQ(children.size(), 5u);
  EXPECT_EQ(children[4]->Name(), "e");
  TransformExtensions::DestroyChildrenImmediate(holder.GetTransform());
  EXPECT_EQ(holder.GetTransform().ChildCount(), 0);  // not every second one
  EXPECT_TRUE(TransformExtensions::GetAllChildren(holder.GetTransform()).empty());
}

TEST(TransformExtensions, CoordinateScaleAndEdgeSetters) {
  vantor::test::TestWorld world;
  auto& parent = world.Make("parent");
  // The parent is raised by 10 so that world and local values differ: world y 4 is local y -6.
  // SetLocalX then moves only x and leaves that height alone.
  parent.GetTransform().SetPosition({0, 10, 0});
  engine::Transform& t = world.Make("child", &parent.GetTransform()).GetTransform();
  TransformExtensions::SetY(t, 4);
  EXPECT_EQ(t.LocalPosition(), engine::Vector3(0, -6, 0));
  TransformExtensions::SetLocalX(t, 2);
  EXPECT_EQ(t.Position(), engine::Vector3(2, 4, 0));
  TransformExtensions::SetLocalScale(t, 3);
  // Changes z alone, after the uniform scale of 3 on all axes.
  TransformExtensions::SetLocalScaleZ(t, 0.5f);
  EXPECT_EQ(t.LocalScale(), engine::Vector3(3, 3, 0.5f));

  auto& panel = world.Make("panel");
  auto rt = panel.AddComponent<engine::RectTransform>();
  // The anchors are stretched over the whole parent, so the offsets act as margins from its edges.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  TransformExtensions::SetLeft(*rt, 10);
  TransformExtensions::SetBottom(*rt, 20);
  TransformExtensions::SetRight(*rt, 30);  // a margin in from the right: the offset is negated
  TransformExtensions::SetTop(*rt, 40);
  EXPECT_EQ(rt->OffsetMin(), engine::Vector2(10, 20));
  EXPECT_EQ(rt->OffsetMax(), engine::Vector2(-30, -40));
}

TEST(TransformExtensions, CopySizeAndPositionToTakesTheTargetsPlaceUnderItsOwnParent) {
  vantor::test::TestWorld world;
  auto& screen = world.Make("screen");
  screen.AddComponent<engine::RectTransform>()->SetSizeDelta({800, 600});
  auto& a = world.Make("a", &screen.GetTransform());
  auto& b = world.Make("b", &screen.GetTransform());
  a.AddComponent<engine::RectTransform>()->SetAnchoredPosition({100, 50});
  b.AddComponent<engine::RectTransform>()->SetAnchoredPosition({-150, 80});
  // The slot lies under b and the card under the screen. Copying the anchored position (-20, 30)
  // as it stands would therefore put the card in the wrong place; the world positions are what
  // must agree.
  auto slot = world.Make("slot", &b.GetTransform()).AddComponent<engine::RectTransform>();
  slot->SetAnchorMin({0.5f, 0.5f});
  slot->SetAnchorMax({0.5f, 0.5f});
  slot->SetAnchoredPosition({-20, 30});
  slot->SetSizeDelta({64, 48});
  auto card = world.Make("card", &screen.GetTransform()).AddComponent<engine::RectTransform>();
  TransformExtensions::CopySizeAndPositionTo(*card, *slot);
  EXPECT_EQ(card->GetTransform().Parent(), &screen.GetTransform());  // back under its own parent
  EXPECT_EQ(card->SizeDelta(), engine::Vector2(64, 48));
  engine::Vector3 a1 = card->GetTransform().Position(), a2 = slot->GetTransform().Position();
  // Compared with a small tolerance, since the positions are worked out through different parents
  // and may differ in the last digits.
  EXPECT_NEAR(a1.x, a2.x, 1e-3f);
  EXPECT_NEAR(a1.y, a2.y, 1e-3f);
}

TEST(ColorExtension, ComponentAlphasKeepTheirColour) {
  vantor::test::TestWorld world;
  auto sprite = world.Make("sprite").AddComponent<engine::SpriteRenderer>();
  auto image = world.Make("image").AddComponent<engine::Image>();
  auto label = world.Make("label").AddComponent<engine::Text>();
  sprite->color = image->color = label->color = {1, 0, 0, 1};
  ColorExtension::SetAlpha(*sprite, 0.25f);
  ColorExtension::SetAlpha(*image, 0.5f);
  ColorExtension::SetAlpha(*label, 0);
  EXPECT_EQ(sprite->color, engine::Color(1, 0, 0, 0.25f));
  EXPECT_EQ(image->color, engine::Color(1, 0, 0, 0.5f));
  EXPECT_EQ(label->color, engine::Color(1, 0, 0, 0));
  engine::Color32 bytes;
  // With three components given, the alpha becomes 255, which is opaque.
  ColorExtension::Set(bytes, 1, 2, 3);
  EXPECT_EQ(bytes, (engine::Color32{1, 2, 3, 255}));  // sets the caller's colour
  EXPECT_EQ(ColorExtension::ChangeBrightness({1, 0, 0, 1}, 0.5f, 0.5f), engine::Color(0.5f, 0, 0, 0.5f));
}

TEST(RendererExtensions, ChangeColorKeepsTheRestOfTheBlock) {
  vantor::test::TestWorld world;
  auto renderer = world.Make("hull").AddComponent<engine::MeshRenderer>();
  engine::MaterialPropertyBlock block;
  // An emission colour is put into the block first. ChangeColor must add its colour to the
  // existing block, because setting a fresh one would lose this entry.
  block.SetColor(engine::Shader::EmissionColorId(), {0, 1, 0, 1});
  renderer->SetPropertyBlock(block);
  RendererExtensions::ChangeColor(*renderer, {0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(renderer->PropertyBlock().GetColor(RendererExtensions::COLOR), engine::Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(renderer->PropertyBlock().GetColor(engine::Shader::EmissionColorId()), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(RendererExtensions::COLOR, engine::Shader::PropertyToID("_Color"));
}

TEST(ColliderExtensions, RandomPointsFillTheBoundsAxisByAxis) {
  vantor::test::TestWorld world;
  auto& crate = world.Make("crate");
  crate.GetTransform().SetPosition({10, 0, 0});
  auto box = crate.AddComponent<engine::BoxCollider>();
  // Centred on (10, 0, 0), the size gives x from 9 to 11, y from -2 to 2 and z from -3 to 3. Three
  // different sizes make a mix-up of axes visible.
  box->SetSize({2, 4, 6});
  // Starts with the bounds inside out, so the first point replaces both.
  engine::Vector3 lo(1e9f), hi(-1e9f);
  for (int i = 0; i < 500; ++i) {
    engine::Vector3 p = ColliderExtensions::GetRandomPointInBounds(*box);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  EXPECT_GE(lo.x, 9);
  EXPECT_LE(hi.x, 11);
  EXPECT_GE(lo.z, -3);
  EXPECT_LE(hi.z, 3);
  // The outer 0.2 is a twentieth of the height of 4, so 500 even draws practically cannot all miss
  // it.
  EXPECT_LT(lo.y, -1.8f);  // the whole height is reached
  EXPECT_GT(hi.y, 1.8f);

  auto& pad = world.Make("pad");
  pad.GetTransform().SetPosition({5, 5, 9});
  pad.GetTransform().SetLocalEulerAngles({0, 0, 45});  // neither rotation nor scale applies
  pad.GetTransform().SetLocalScale({3, 3, 3});
  auto flat = pad.AddComponent<engine::BoxCollider2D>();
  // The centre is the position (5, 5) plus the offset (1, 1), so (6, 6), and a size of 2 gives 5
  // to 7 on both axes. Applying the scale of 3 or the turn of 45 degrees would put points outside
  // that range.
  flat->offset = {1, 1};
  flat->size = {2, 2};
  for (int i = 0; i < 200; ++i) {
    engine::Vector2 p = ColliderExtensions::GetRandomPointInBounds(*flat);
    EXPECT_GE(p.x, 5);
    EXPECT_LE(p.x, 7);
    EXPECT_GE(p.y, 5);
    EXPECT_LE(p.y, 7);
  }
}

struct Loadout {
  static void Describe(engine::Fields<Loadout>& f) { f.Edit("name", &Loadout::name).Edit("levels", &Loadout::levels); }
  std::string name;
  std::vector<int32_t> levels;
};
// Nests a list of records that hold lists themselves, so a clone that shared an inner list would
// be noticed.
struct Hangar {
  static void Describe(engine::Fields<Hangar>& f) { f.Edit("slots", &Hangar::slots).Edit("scale", &Hangar::scale); }
  std::vector<Loadout> slots;
  float scale = 1;
};
// Holds a reference to a scene object, which makes it a record that DeepClone must refuse.
struct Linked {
  static void Describe(engine::Fields<Linked>& f) { f.Edit("target", &Linked::target); }
  engine::Ref<engine::SceneObject> target;
};

TEST(CommonExtensions, DeepCloneCopiesPlainRecordsAndRefusesReferences) {
  Hangar h{{{"gun", {1, 2}}, {"wing", {3}}}, 0.1f};
  Hangar copy = CommonExtensions::DeepClone(h);
  // Changes the clone two levels down; the original must still read 1, 2.
  copy.slots[0].levels.push_back(9);
  EXPECT_EQ(h.slots[0].levels, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(copy.slots[1].name, "wing");
  EXPECT_FLOAT_EQ(copy.scale, 0.1f);
  // A null pointer clones to null, while a set one yields a clone of the record it points to.
  EXPECT_EQ(CommonExtensions::DeepClone(std::shared_ptr<Hangar>()), nullptr);
  EXPECT_EQ(CommonExtensions::DeepClone(std::make_shared<Hangar>(h))->slots.size(), 2u);
  // The refusal is an exception, so a caller never receives a record with the reference silently
  // dropped.
  EXPECT_THROW(CommonExtensions::DeepClone(Linked{}), std::invalid_argument);
}

}  // namespace
