// The shipped leaderboard name lists: "Korvane/NameData" holds four text assets in the binary JSON
// form, and each decodes to exactly the list in tools/jsonpack/data that it is made from, so an
// edited list that was not packed again is caught here.

#include "core/app/name_data.h"

#include <gtest/gtest.h>

#include "core/framework/json/zarn_json.h"
#include "engine/content/content.h"
#include "support/test_world.h"

namespace {

using namespace Zarnhold::Json;

std::vector<std::string> Names(const ZarnJSONNode& root) {
  std::vector<std::string> out;
  ZarnJSONNode list = root["content"]["names"];
  if (list == nullptr || !list->AsArray()) return out;
  for (const ZarnJSONNode& n : list->Children()) out.push_back(n->Value());
  return out;
}

TEST(NameData, ShippedListsDecodeToTheirSourceFiles) {
  vantor::test::TestWorld world(vantor::test::ShippedContent());
  auto* data = dynamic_cast<Korvane::NameData*>(world.Engine().GetContent().LoadResource("Korvane/NameData"));
  ASSERT_NE(data, nullptr);
  std::filesystem::path sources = vantor::test::ShippedContent().parent_path() / "tools/jsonpack/data";
  const std::pair<const char*, engine::Ref<engine::TextAsset>> lists[] = {
      {"names", data->names},
      {"firstNames", data->firstNames},
      {"middleNames", data->middleNames},
      {"places", data->places},
  };
  for (const auto& [name, asset] : lists) {
    ASSERT_TRUE(asset) << name;
    std::vector<std::string> shipped = Names(ZarnJSON::LoadFromAsStream(asset));
    std::vector<std::string> source = Names(ZarnJSON::LoadFromFileAsText(sources / (std::string(name) + ".json")));
    EXPECT_GE(shipped.size(), 24u) << name;
    EXPECT_EQ(shipped, source) << name << ": run tools/jsonpack/make_name_data.sh";
  }
}

}  // namespace
