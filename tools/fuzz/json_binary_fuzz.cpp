// The binary form of a JSON tree, from bytes that may be truncated or hostile: reading either
// throws ZarnJSONException or gives a tree, and a tree written out reads back to the same bytes.

#include <vector>

#include "core/framework/json/zarn_json_item.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zarnhold::Json;
  ZarnJSONNode tree;
  try {
    tree = ZarnJSONItem::LoadFromBytes(std::span<const uint8_t>(data, size));
  } catch (const ZarnJSONException&) {
    return 0;
  }
  if (!tree) vantor::fuzz::Broken("reading gave no tree and no error");
  std::vector<uint8_t> once = tree->SaveToBytes();
  ZarnJSONNode again;
  try {
    again = ZarnJSONItem::LoadFromBytes(once);
  } catch (const ZarnJSONException&) {
    vantor::fuzz::Broken("a written tree does not read back");
  }
  if (again->SaveToBytes() != once) vantor::fuzz::Broken("a tree read back writes different bytes");
  return 0;
}
