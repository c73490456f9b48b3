/*
 * Hashes bytes in one init, update and final pass; the text form maps to ASCII first, then formats
 * the digest.
 */
#include "engine/base/md5.h"

#include <md5.h>

#include "engine/base/digest.h"

namespace engine {

Md5Digest Md5(std::string_view bytes) {
  MD5_CTX ctx;
  MD5Init(&ctx);
  MD5Update(&ctx, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  Md5Digest out;
  MD5Final(out.data(), &ctx);
  return out;
}

std::string Md5CheckText(std::string_view text) { return HexPairs(Md5(AsciiBytes(text))); }

}  // namespace engine
