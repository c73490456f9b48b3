// Check values are MD5 digests of ASCII text written as upper-case hex pairs joined by "-".

#include "engine/base/md5.h"

#include <gtest/gtest.h>

#include "engine/base/digest.h"

namespace {

TEST(Md5, KnownDigestsInTheCheckValueForm) {
  EXPECT_EQ(engine::HexLower(engine::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
  std::string check = engine::Md5CheckText("The quick brown fox jumps over the lazy dog");
  EXPECT_EQ(check, "9E-10-7D-9D-37-2B-B6-82-6B-D8-1D-35-42-A4-19-D6");
  EXPECT_EQ(check.size(), 47u);
  EXPECT_EQ(engine::Md5CheckText(""), "D4-1D-8C-D9-8F-00-B2-04-E9-80-09-98-EC-F8-42-7E");
}

TEST(Md5, CharactersOutsideAsciiHashAsQuestionMarks) {
  struct Case {
    const char* text;
    const char* ascii;
  };
  const Case cases[] = {
      {"caf\xC3\xA9", "caf?"},              // two-byte character
      {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},   // two three-byte characters
      {"a\xF0\x9F\x98\x80z", "a??z"},       // beyond U+FFFF: two UTF-16 units
      {"\xFF\xC3", "??"},                   // bytes that are not UTF-8
      {"\xC0\xAF", "??"},                   // an overlong form is not a character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::AsciiBytes(c.text), c.ascii) << c.text;
    EXPECT_EQ(engine::Md5CheckText(c.text), engine::Md5CheckText(c.ascii)) << c.text;
  }
}

}  // namespace
