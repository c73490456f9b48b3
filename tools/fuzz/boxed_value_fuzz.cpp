// The saved sound settings: Base64 text of a boxed boolean or float stream. Decoding is strict, so
// whatever decodes encodes back to the same text, and whatever reads as a value writes back to the
// same bytes.

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/base64.h"
#include "engine/base/nrbf.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using vantor::fuzz::Broken;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<uint8_t> bytes;
  if (engine::Base64Decode(text, bytes)) {
    if (engine::Base64Encode(bytes) != text) Broken("Base64 text decoded but does not encode back to itself");
  } else if (!bytes.empty()) {
    Broken("a failed Base64 decode left bytes behind");
  }
  std::span<const uint8_t> raw(data, size);
  bool flag;
  if (engine::Nrbf::Read(raw, flag)) {
    std::vector<uint8_t> again = engine::Nrbf::Write(flag);
    if (!std::equal(again.begin(), again.end(), raw.begin(), raw.end())) Broken("a boolean stream does not write back");
  }
  float number;
  if (engine::Nrbf::Read(raw, number)) {
    std::vector<uint8_t> again = engine::Nrbf::Write(number);
    if (!std::equal(again.begin(), again.end(), raw.begin(), raw.end())) Broken("a float stream does not write back");
  }
  if (engine::Nrbf::ReadBase64(text, flag) && engine::Nrbf::WriteBase64(flag) != text)
    Broken("a boolean's Base64 text does not write back");
  if (engine::Nrbf::ReadBase64(text, number) && engine::Nrbf::WriteBase64(number) != text)
    Broken("a float's Base64 text does not write back");
  return 0;
}
