/*
 * Checks the SHA-1 and SHA-256 functions against well-known digests, and the two ways of writing
 * bytes as hex: plain lower case, and upper case pairs joined by dashes.
 */
#include "engine/base/digest.h"

#include <gtest/gtest.h>

namespace {

TEST(Digest, Sha1AndSha256OfKnownTexts) {
  EXPECT_EQ(engine::Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(engine::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(engine::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // A text longer than one block, with bytes above 0x7F, hashed as it is.
  std::string longText(200, '\xE9');
  EXPECT_EQ(engine::Sha256Hex(longText).size(), 64u);
  // If bytes above 0x7F were replaced by question marks before hashing, both digests would be
  // equal.
  EXPECT_NE(engine::Sha256Hex(longText), engine::Sha256Hex(std::string(200, '?')));
}

TEST(Digest, HexForms) {
  const uint8_t bytes[] = {0x00, 0x0F, 0xA9, 0xFF};
  EXPECT_EQ(engine::HexLower(bytes), "000fa9ff");
  EXPECT_EQ(engine::HexPairs(bytes), "00-0F-A9-FF");
  // No bytes give an empty text, with no stray dash.
  EXPECT_EQ(engine::HexPairs({}), "");
  EXPECT_EQ(engine::HexPairs(engine::Sha1(engine::AsciiBytes("abc"))),
            "A9-99-3E-36-47-06-81-6A-BA-3E-25-71-78-50-C2-6C-9C-D0-D8-9D");
}

}  // namespace
