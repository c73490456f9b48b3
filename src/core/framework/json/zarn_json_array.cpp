/*
 * Holds child nodes in order and writes them as compact text, indented text or binary. Add and
 * SetItem turn null away, which is why the writers can call into each child without a check.
 * Lookups that name no existing element return a ZarnJSONFactory tied to this array, so the array
 * must be owned by a shared_ptr for shared_from_this to work.
 */
#include "core/framework/json/zarn_json_array.h"

#include <algorithm>

#include "common/log/a_debug.h"
#include "core/framework/json/zarn_json_binary.h"
#include "core/framework/json/zarn_json_factory.h"

namespace Zarnhold::Json {

// The key is ignored, since elements have just a position.
void ZarnJSONArray::Add(std::string_view aKey, ZarnJSONNode aItem) {
  if (aItem == nullptr) {
    ADebug::Warning("Add: none is not a node; nothing was added", "[ZarnJSON]");
    return;
  }
  _list.push_back(std::move(aItem));
}

ZarnJSONNode ZarnJSONArray::Remove(int aIndex) {
  if (aIndex < 0 || aIndex >= Count()) return nullptr;
  // This copy keeps the node alive once its slot is erased.
  ZarnJSONNode removed = _list[static_cast<size_t>(aIndex)];
  _list.erase(_list.begin() + aIndex);
  return removed;
}

ZarnJSONNode ZarnJSONArray::Remove(ZarnJSONNode aItem) {
  // Compares pointers, not contents, and erases the first match at most. The argument is returned
  // whether or not it was found.
  auto it = std::find(_list.begin(), _list.end(), aItem);
  if (it != _list.end()) _list.erase(it);
  return aItem;
}

ZarnJSONNode ZarnJSONArray::Item(int aIndex) {
  if (aIndex < 0 || aIndex >= Count()) return std::make_shared<ZarnJSONFactory>(shared_from_this(), std::nullopt);
  return _list[static_cast<size_t>(aIndex)];
}

void ZarnJSONArray::SetItem(int aIndex, ZarnJSONNode aItem) {
  if (aIndex < 0 || aIndex >= Count()) {
    // An index outside the list appends: with three elements, index 10 or -1 puts the item at 3.
    Add(std::move(aItem));
  } else if (aItem == nullptr) {
    ADebug::Warning("SetItem: none is not a node; nothing was replaced", "[ZarnJSON]");
  } else {
    _list[static_cast<size_t>(aIndex)] = std::move(aItem);
  }
}

ZarnJSONNode ZarnJSONArray::Item(std::string_view aKey) {
  return std::make_shared<ZarnJSONFactory>(shared_from_this(), std::string(aKey));
}

std::shared_ptr<ZarnJSONArray> ZarnJSONArray::AsArray() {
  return std::static_pointer_cast<ZarnJSONArray>(shared_from_this());
}

std::string ZarnJSONArray::ToString() const {
  std::string s = "[ ";
  for (size_t i = 0; i < _list.size(); ++i) {
    if (i > 0) s += ", ";
    s += _list[i]->ToString();
  }
  return s + " ]";
}

std::string ZarnJSONArray::Export(std::string_view aPrefix) const {
  // Each level indents three spaces more. The opening bracket gets no prefix because the caller
  // has already placed it on its line.
  std::string inner = std::string(aPrefix) + "   ";
  std::string s = "[";
  for (size_t i = 0; i < _list.size(); ++i) {
    if (i > 0) s += ", ";
    s += "\n" + inner + _list[i]->Export(inner);
  }
  return s + "\n" + std::string(aPrefix) + "]";
}

void ZarnJSONArray::Serialize(ZarnJSONBinaryWriter& aWriter) const {
  aWriter.WriteTag(ZarnJSONBinaryTag::Array);
  // The count goes before the children, so a reader knows how many nodes follow.
  aWriter.WriteInt32(Count());
  for (const ZarnJSONNode& n : _list) n->Serialize(aWriter);
}

}  // namespace Zarnhold::Json
