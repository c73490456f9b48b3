#include "engine/base/base64.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, EncodesWithPaddingAndDecodesBack) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="},
  };
  for (auto [plain, encoded] : cases) {
    EXPECT_EQ(engine::Base64Encode(std::string_view(plain)), encoded);
    std::vector<uint8_t> out{1, 2, 3};
    ASSERT_TRUE(engine::Base64Decode(encoded, out)) << encoded;
    EXPECT_EQ(out, Bytes(plain)) << encoded;
  }
}

TEST(Base64, RejectsBadTextWithoutThrowing) {
  const char* bad[] = {
      "Zg",        // not a multiple of four
      "Zg=",       // short padding
      "Z===",      // too much padding
      "Zg==Zm8=",  // padding before the end
      "Zm9v\n",    // a stray character
      "Zm 9",      // white space
      "Zh==",      // unused bits set
      "Zm9=",      // unused bits set
      "Zm-v",      // URL alphabet
      "=Zm9",
  };
  for (const char* text : bad) {
    std::vector<uint8_t> out{1};
    EXPECT_FALSE(engine::Base64Decode(text, out)) << text;
    EXPECT_TRUE(out.empty()) << text;
  }
}

}  // namespace
