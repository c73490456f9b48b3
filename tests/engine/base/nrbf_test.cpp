// The saved sound settings: boxed booleans and floats in the binary object stream, as Base64.

#include "engine/base/nrbf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/base64.h"

namespace {

// These constants serve both ways: the write test expects them character for character and the
// read test takes them as input. A change to the written form therefore fails the first test even
// if reader and writer still agree with each other.
constexpr const char* kTrue = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
constexpr const char* kFalse = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAAs=";
constexpr const char* kOne = "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA/Cw==";
constexpr const char* kPoint85 = "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAuamVk/Cw==";

TEST(Nrbf, WritesTheExactStreamsOfBoxedValues) {
  EXPECT_EQ(engine::Nrbf::WriteBase64(true), kTrue);
  EXPECT_EQ(engine::Nrbf::WriteBase64(false), kFalse);
  EXPECT_EQ(engine::Nrbf::WriteBase64(1.0f), kOne);
  EXPECT_EQ(engine::Nrbf::WriteBase64(0.85f), kPoint85);
}

TEST(Nrbf, ReadsBackEachShapeOnlyAsItsOwnType) {
  bool b = false;
  ASSERT_TRUE(engine::Nrbf::ReadBase64(kTrue, b));
  EXPECT_TRUE(b);
  ASSERT_TRUE(engine::Nrbf::ReadBase64(kFalse, b));
  EXPECT_FALSE(b);
  float f = 0;
  ASSERT_TRUE(engine::Nrbf::ReadBase64(kPoint85, f));
  EXPECT_EQ(f, 0.85f);
  ASSERT_TRUE(engine::Nrbf::ReadBase64(kOne, f));
  EXPECT_EQ(f, 1.0f);
  // The sign is checked apart because -0.0f == 0.0f holds. 1e-40f is subnormal, so flushing small
  // values to zero would fail here. The start value 7 is in no stream, so a read that leaves its
  // output alone is noticed.
  for (float v : {0.0f, -0.0f, 1e-40f, 3.4e38f, INFINITY}) {
    float back = 7;
    ASSERT_TRUE(engine::Nrbf::Read(engine::Nrbf::Write(v), back));
    EXPECT_EQ(std::signbit(back), std::signbit(v));
    EXPECT_EQ(back, v);
  }

  // A float stream is no boolean and the other way round; the values stay untouched.
  b = true;
  // Neither float constant holds 5, so a write to f before the type check would show.
  f = 5;
  EXPECT_FALSE(engine::Nrbf::ReadBase64(kOne, b));
  EXPECT_FALSE(engine::Nrbf::ReadBase64(kTrue, f));
  EXPECT_TRUE(b);
  EXPECT_EQ(f, 5);
}

TEST(Nrbf, AnyOtherStreamIsBadInput) {
  std::vector<uint8_t> good;
  ASSERT_TRUE(engine::Base64Decode(kTrue, good));
  // Works on a fresh copy, so each case differs from the good stream in a single byte.
  auto changed = [&](size_t at, uint8_t value) {
    std::vector<uint8_t> s = good;
    s[at] = value;
    return s;
  };
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  std::vector<uint8_t> shorter(good.begin(), good.end() - 1);
  std::vector<uint8_t> header(good.begin(), good.begin() + 17);
  // The tail offsets count back from the end: the end record is the last byte, the one-byte
  // boolean comes before it, and the two type bytes before that. They fit the boolean stream but
  // not a float stream, whose value takes four bytes. "System." has seven characters, so nameAt +
  // 7 is the capital B.
  const size_t nameAt = 23, memberTypeAt = good.size() - 4, valueAt = good.size() - 2;
  const std::vector<uint8_t> bad[] = {
      {},
      shorter,
      longer,
      header,
      changed(0, 1),                 // not a stream header
      changed(nameAt + 7, 'b'),      // "System.boolean"
      changed(memberTypeAt, 2),      // a class member instead of a primitive
      changed(memberTypeAt + 1, 8),  // Int32
      changed(valueAt, 2),           // a boolean byte that is neither 0 nor 1
      changed(good.size() - 1, 0),   // no end record
  };
  for (size_t i = 0; i < std::size(bad); ++i) {
    bool b = false;
    EXPECT_FALSE(engine::Nrbf::Read(bad[i], b)) << "case " << i;
  }
  bool b = false;
  float f = 0;
  EXPECT_FALSE(engine::Nrbf::ReadBase64("", b));
  EXPECT_FALSE(engine::Nrbf::ReadBase64("not base64!", f));
  // Twelve Base64 characters without padding decode to nine bytes, so this text gets past the
  // decoder and must be refused as a stream that breaks off.
  EXPECT_FALSE(engine::Nrbf::ReadBase64("AAEAAAD/////", b));
}

}  // namespace
