// The binary tagged form: the name-list shape reads as a tree, each value is stored in the first
// kind that gives back its exact text, trees survive a round trip, and truncated or hostile bytes
// fail with an error instead of reading past the end or exhausting memory or the stack.

#include "core/framework/json/zarn_json_binary.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/framework/json/zarn_json.h"

namespace {

using namespace Zarnhold::Json;

using Bytes = std::vector<uint8_t>;

// Byte sequences are put together by hand and given to the binary reader, and the writer's output
// is compared with them or read back. A value starts with a tag byte; a container follows it with
// a four-byte count and its children, and in an object each child has its key text in front. A
// text has its length in front in groups of seven bits, so the single length byte written here is
// right only for texts under 128 bytes. Broken input goes through ErrorOf, which turns the
// exception into text for comparison.
void AppendText(Bytes& b, std::string_view text) {
  b.push_back(static_cast<uint8_t>(text.size()));
  b.insert(b.end(), text.begin(), text.end());
}
// Writes the lowest byte first. The cast to unsigned makes the shift work on the plain bit
// pattern, so -1 becomes four bytes of 0xFF, which the negative count case needs.
void AppendCount(Bytes& b, int32_t n) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * i)));
}

// The tree is {"content": {"names": ["Wren", "Ash Vale"]}}: tag 2 opens an object, tag 1 an array
// and tag 3 a text. The array's children have no key, so their tags follow the count directly.
Bytes NameListBytes() {
  Bytes b{2};
  AppendCount(b, 1);
  AppendText(b, "content");
  b.push_back(2);
  AppendCount(b, 1);
  AppendText(b, "names");
  b.push_back(1);
  AppendCount(b, 2);
  b.push_back(3);
  AppendText(b, "Wren");
  b.push_back(3);
  AppendText(b, "Ash Vale");
  return b;
}

// An empty result means that the bytes were read without a ZarnJSONException; an exception of
// another type leaves this function and fails the test.
std::string ErrorOf(const Bytes& bytes) {
  try {
    ZarnJSONItem::LoadFromBytes(bytes);
  } catch (const ZarnJSONException& e) {
    return e.what();
  }
  return "";
}

TEST(ZarnJSONBinary, NameListShapeReadsAsATree) {
  ZarnJSONNode root = ZarnJSONItem::LoadFromBytes(NameListBytes());
  ASSERT_TRUE(root->AsObject());
  auto names = root["content"]["names"]->AsArray();
  ASSERT_TRUE(names);
  ASSERT_EQ(names->Count(), 2);
  EXPECT_EQ(names->Item(0)->Value(), "Wren");
  EXPECT_EQ(names->Item(1)->Value(), "Ash Vale");
  // Written again, the tree gives the same bytes.
  EXPECT_EQ(root->SaveToBytes(), NameListBytes());
}

TEST(ZarnJSONBinary, AValueIsStoredInTheFirstKindThatKeepsItsText) {
  struct Case {
    std::string text;
    ZarnJSONBinaryTag tag;
  };
  // The text must come back unchanged, so a kind that only keeps the value is passed over. "007"
  // would return as "7" and "true" as "True", so both stay texts. "99999999999" is too large for
  // 32 bits and a float cannot hold it exactly, so it becomes a double.
  const Case cases[] = {
      {"42", ZarnJSONBinaryTag::IntValue},          {"-7", ZarnJSONBinaryTag::IntValue},
      {"1.5", ZarnJSONBinaryTag::FloatValue},       {"0.1", ZarnJSONBinaryTag::FloatValue},
      {"0.1000000001", ZarnJSONBinaryTag::DoubleValue}, {"True", ZarnJSONBinaryTag::BoolValue},
      {"False", ZarnJSONBinaryTag::BoolValue},      {"true", ZarnJSONBinaryTag::Value},
      {"abc", ZarnJSONBinaryTag::Value},            {"007", ZarnJSONBinaryTag::Value},
      {" 5", ZarnJSONBinaryTag::Value},             {"1,5", ZarnJSONBinaryTag::Value},
      {"", ZarnJSONBinaryTag::Value},               {"99999999999", ZarnJSONBinaryTag::DoubleValue},
  };
  for (const Case& c : cases) {
    auto data = std::make_shared<ZarnJSONData>(c.text);
    Bytes bytes = data->SaveToBytes();
    ASSERT_FALSE(bytes.empty()) << c.text;
    EXPECT_EQ(bytes[0], static_cast<uint8_t>(c.tag)) << c.text;
    EXPECT_EQ(ZarnJSONItem::LoadFromBytes(bytes)->Value(), c.text) << c.text;
  }
}

TEST(ZarnJSONBinary, TreesSurviveStreamsAndBase64) {
  ZarnJSONNode tree = ZarnJSON::Parse(R"({"pilot": {"name": "Zoë \"Zoom\"", "kills": 12, "wings": ["left", "right"]},
                                          "empty": {}, "none": []})");
  std::stringstream stream;
  tree->SaveToStream(stream);
  EXPECT_EQ(ZarnJSONItem::LoadFromStream(stream)->ToString(), tree->ToString());
  std::string base64 = tree->SaveToBase64();
  EXPECT_EQ(ZarnJSONItem::LoadFromBase64(base64)->ToString(), tree->ToString());
  // Text that is not base64 fails with the same exception type as bad binary data, so callers need
  // only one handler.
  EXPECT_THROW(ZarnJSONItem::LoadFromBase64("not base64!"), ZarnJSONException);
}

TEST(ZarnJSONBinary, EveryTruncationFailsCleanly) {
  // The tree mixes containers and texts with values that are stored as int, bool, float and
  // double, so the cuts fall inside different kinds of payload. The loop stops one short of the
  // full length, because the whole sequence is valid.
  Bytes whole = ZarnJSON::Parse(R"({"a": [1, "two", {"b": "True"}], "c": "0.25", "d": "0.1000000001"})")->SaveToBytes();
  for (size_t n = 0; n < whole.size(); ++n) {
    Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_NE(ErrorOf(part), "") << "cut at " << n;
  }
}

TEST(ZarnJSONBinary, HostileBytesAreRefusedWithAMessage) {
  Bytes negativeCount{1};
  AppendCount(negativeCount, -1);
  Bytes hugeCount{1};
  AppendCount(hugeCount, INT32_MAX);
  // These four bytes are two empty texts, so the data holds valid children but far fewer than the
  // count claims.
  hugeCount.insert(hugeCount.end(), {3, 0, 3, 0});
  Bytes hugeObject{2};
  AppendCount(hugeObject, 3);  // three children need at least nine bytes
  hugeObject.insert(hugeObject.end(), {1, 'k', 6, 1});
  // The five length groups give 28 bits of ones plus 7 << 28, which is INT32_MAX, while one byte
  // of text follows.
  Bytes longText{3, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'};
  // The fifth group may add only four bits to the 28 before it. 0x1F has five, which makes 33.
  Bytes lengthTooWide{3, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F};
  // The groups add up to zero, so it is the number of groups that is refused here and not the
  // value.
  Bytes lengthTooLong{3, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00};
  Bytes deep;
  // The <= makes one array more than the limit, 257 levels, around an empty text. The loop at the
  // end of the test uses < and stops at exactly 256.
  for (int i = 0; i <= ZarnJSONItem::kMaxDepth; ++i) {
    deep.push_back(1);
    AppendCount(deep, 1);
  }
  deep.insert(deep.end(), {3, 0});

  struct Case {
    const char* what;
    Bytes bytes;
    std::string message;
  };
  const Case cases[] = {
      {"nothing", {}, "ZarnJSON Deserialize: the data ends"},
      {"an unknown tag", {9, 0, 0}, "ZarnJSON Deserialize: Unknown tag 9"},
      {"a zero tag", {0}, "ZarnJSON Deserialize: Unknown tag 0"},
      {"a negative count", negativeCount, "is negative"},
      {"a count beyond the bytes", hugeCount, "is more than the 4 bytes left can hold"},
      {"an object count beyond the bytes", hugeObject, "is more than the 4 bytes left can hold"},
      {"a text longer than the bytes", longText, "only 1 are left"},
      {"a length wider than 32 bits", lengthTooWide, "does not fit in 32 bits"},
      {"a length of six groups", lengthTooLong, "does not fit in 32 bits"},
      {"nesting too deep", deep, "nested deeper than 256 levels"},
  };
  for (const Case& c : cases) {
    std::string error = ErrorOf(c.bytes);
    // Only a part of the message is compared. Input that is wrongly accepted gives an empty error,
    // in which no expected part is found, so it fails too.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }

  // Nesting up to the limit is fine.
  Bytes deepest;
  for (int i = 0; i < ZarnJSONItem::kMaxDepth; ++i) {
    deepest.push_back(1);
    AppendCount(deepest, 1);
  }
  deepest.insert(deepest.end(), {3, 0});
  EXPECT_EQ(ErrorOf(deepest), "");
}

TEST(ZarnJSONBinary, TextThatIsNotUtf8ReadsWithReplacementCharacters) {
  Bytes bytes{3, 6, 'a', 0xC3, 0xA9, 0xFF, 0xC0, 0xAF};  // "a", "é", then a bad byte and an overlong "/"
  // The two bytes of "é" stay as they are, and each of the three bad bytes becomes its own U+FFFD,
  // which is EF BF BD in UTF-8.
  EXPECT_EQ(ZarnJSONItem::LoadFromBytes(bytes)->Value(), "a\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(ZarnJSONBinary, LongTextsTakeSeveralLengthGroups) {
  std::string text(300, 'x');
  Bytes bytes = std::make_shared<ZarnJSONData>(text)->SaveToBytes();
  ASSERT_GE(bytes.size(), 3u);
  EXPECT_EQ(bytes[1], 0xAC);  // 300 = 0b10_0101100: low group 0x2C with the high bit, then 0x02
  EXPECT_EQ(bytes[2], 0x02);
  EXPECT_EQ(ZarnJSONItem::LoadFromBytes(bytes)->Value(), text);
}

}  // namespace
