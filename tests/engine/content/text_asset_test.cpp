// Text assets carry raw bytes in content as Base64 (folded over lines if need be) or a plain text;
// text that is not Base64 is an error naming file, line and field, and the other assets still load.

#include "engine/content/text_asset.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "support/test_world.h"

namespace {

TEST(TextAsset, BytesFromBase64OrPlainTextAndBadBase64NamesItsPlace) {
  vantor::test::TempDir dir;
  dir.Write("resources/lists.yaml", R"(assets:
  - type: engine::TextAsset
    name: Folded
    bytes: >-
      AAH/
      aGVsbG8=
  - type: engine::TextAsset
    name: Plain
    text: "plain words"
  - type: engine::TextAsset
    name: Broken
    bytes: "aGVsbG8"
  - type: engine::TextAsset
    name: Empty
)");
  engine::LogCapture capture;
  vantor::test::TestWorld world(dir.Path());
  auto& content = world.Engine().GetContent();
  ASSERT_EQ(content.Errors().size(), 1u);
  const engine::ContentError& e = content.Errors()[0];
  EXPECT_EQ(e.file, dir.Path().filename().string() + "/resources/lists.yaml");
  EXPECT_EQ(e.line, 12);
  EXPECT_EQ(e.field, "engine::TextAsset.bytes");
  EXPECT_NE(e.message.find("not Base64"), std::string::npos) << e.message;

  auto folded = content.Asset<engine::TextAsset>("Folded");
  ASSERT_TRUE(folded);
  std::vector<uint8_t> expected{0x00, 0x01, 0xFF, 'h', 'e', 'l', 'l', 'o'};
  EXPECT_EQ(std::vector<uint8_t>(folded->Bytes().begin(), folded->Bytes().end()), expected);
  EXPECT_EQ(content.Asset<engine::TextAsset>("Plain")->Text(), "plain words");
  EXPECT_TRUE(content.Asset<engine::TextAsset>("Broken")->Bytes().empty());
  EXPECT_TRUE(content.Asset<engine::TextAsset>("Empty")->Bytes().empty());
  // A resource path reaches the file's first asset.
  EXPECT_EQ(content.LoadResource("lists"), folded.Get());
}

}  // namespace
