// The leaderboard's name lists read from a small content folder: the lite cache holds the nicknames
// only and is kept once made; the full load reads all four lists and replaces it. A damaged or
// misshapen list is reported by name and counts as empty, and missing name data leaves the board
// nameless, without stopping the game.

#include <gtest/gtest.h>

#include <string>

#include "core/framework/json/zarn_json.h"
#include "engine/base/log.h"
#include "support/test_world.h"
#include "template_screens/leaderboard/name_generator.h"
#include "template_screens/leaderboard/name_generator_loader.h"

namespace {

using Korvane::NameGenerator;
using Korvane::NameGeneratorLoader;

std::string Packed(const std::string& json) { return Zarnhold::Json::ZarnJSON::Parse(json)->SaveToBase64(); }

TEST(NameGeneratorLoader, TheLiteCacheHoldsTheNicknamesAndTheFullLoadReadsWhatItCan) {
  vantor::test::TempDir dir;
  dir.Write("resources/Korvane/NameData.yaml",
            "assets:\n"
            "  - {type: Korvane::NameData, name: NameData, names: Nick, firstNames: Junk, places: Shape}\n"
            "  - {type: engine::TextAsset, name: Nick, bytes: " +
                Packed(R"({"content": {"names": ["Wren", "Ash", "Kite"]}})") +
                "}\n"
                "  - {type: engine::TextAsset, name: Junk, bytes: AAECAw==}\n"
                "  - {type: engine::TextAsset, name: Shape, bytes: " +
                Packed(R"({"content": {"list": ["Oslo"]}})") + "}\n");
  vantor::test::TestWorld world(dir.Path());
  engine::LogCapture log;

  auto lite = NameGeneratorLoader::GetLite();
  ASSERT_TRUE(lite);
  EXPECT_EQ(lite->Names(), (NameGenerator::List{"Wren", "Ash", "Kite"}));
  EXPECT_TRUE(lite->FirstNames().empty());
  EXPECT_FALSE(NameGeneratorLoader::IsFull());
  EXPECT_EQ(NameGeneratorLoader::GetLite(), lite) << "kept once made";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "the lite load reads the nicknames only";
  for (int i = 0; i < 20; ++i) {
    std::string name = lite->GetName();
    EXPECT_TRUE(name == "Wren" || name == "Ash" || name == "Kite") << name;
  }
  EXPECT_EQ(lite->GetPlace(), "");

  auto full = NameGeneratorLoader::GetFull();
  ASSERT_TRUE(full);
  EXPECT_NE(full, lite);
  EXPECT_TRUE(NameGeneratorLoader::IsFull());
  EXPECT_EQ(full->Names().size(), 3u);
  // The damaged list, the list of another shape and the list not given all count as empty.
  EXPECT_TRUE(full->FirstNames().empty());
  EXPECT_TRUE(full->Places().empty());
  EXPECT_TRUE(full->MiddleNames().empty());
  EXPECT_EQ(full->GetFirstName(), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "`firstNames`"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "`places`"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  // Both getters now give the full cache.
  EXPECT_EQ(NameGeneratorLoader::GetFull(), full);
  EXPECT_EQ(NameGeneratorLoader::GetLite(), full);
}

TEST(NameGeneratorLoader, WithoutNameDataTheNamesAreEmptyAndSaidSo) {
  vantor::test::TempDir dir;
  dir.Write("resources/Other/Nothing.yaml", "assets: []\n");
  vantor::test::TestWorld world(dir.Path());
  engine::LogCapture log;
  auto lite = NameGeneratorLoader::GetLite();
  ASSERT_TRUE(lite);
  EXPECT_EQ(lite->GetName(), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Korvane/NameData"));
}

}  // namespace
