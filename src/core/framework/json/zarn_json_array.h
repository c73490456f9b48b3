#pragma once
// An ordered list of nodes. Indexing outside the list, or by key, gives a placeholder; adding with
// a key appends and ignores the key.

#include <string>
#include <string_view>
#include <vector>

#include "core/framework/json/zarn_json_item.h"

namespace Zarnhold::Json {

class ZarnJSONArray : public ZarnJSONItem {
 public:
  using ZarnJSONItem::Add;
  using ZarnJSONItem::Remove;

  /// Appends; none is not added.
  void Add(std::string_view aKey, ZarnJSONNode aItem) override;
  ZarnJSONNode Remove(int aIndex) override;
  ZarnJSONNode Remove(ZarnJSONNode aItem) override;

  /// The element, or a placeholder for that index outside the list.
  ZarnJSONNode Item(int aIndex) override;
  /// Replaces the element; outside the list it appends.
  void SetItem(int aIndex, ZarnJSONNode aItem) override;
  /// Always a placeholder: an array has no keys.
  ZarnJSONNode Item(std::string_view aKey) override;
  /// Appends.
  void SetItem(std::string_view aKey, ZarnJSONNode aItem) override { Add(aKey, std::move(aItem)); }
  std::vector<ZarnJSONNode> Children() const override { return _list; }

  int Count() const { return static_cast<int>(_list.size()); }
  bool HasChildren() const override { return !_list.empty(); }
  int NumChildren() const override { return Count(); }
  std::shared_ptr<ZarnJSONArray> AsArray() override;

  std::string ToString() const override;
  std::string Export(std::string_view aPrefix = {}) const override;
  void Serialize(ZarnJSONBinaryWriter& aWriter) const override;

 private:
  std::vector<ZarnJSONNode> _list;
};

}  // namespace Zarnhold::Json
