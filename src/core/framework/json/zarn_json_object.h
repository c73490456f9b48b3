#pragma once
// A map from key text to node, enumerated in the order the keys were first added. Adding under a
// key that is already there replaces that child in its place; adding under an empty key stores the
// child under a new random GUID text. A missing key or index gives a placeholder.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/framework/json/zarn_json_item.h"

namespace Zarnhold::Json {

class ZarnJSONObject : public ZarnJSONItem {
 public:
  using ZarnJSONItem::Add;
  using ZarnJSONItem::Remove;

  /// None is not added.
  void Add(std::string_view aKey, ZarnJSONNode aItem) override;
  ZarnJSONNode Remove(std::string_view aKey) override;
  ZarnJSONNode Remove(int aIndex) override;
  ZarnJSONNode Remove(ZarnJSONNode aItem) override;

  /// The child of that key, or a placeholder for it.
  ZarnJSONNode Item(std::string_view aKey) override;
  void SetItem(std::string_view aKey, ZarnJSONNode aItem) override { Add(aKey, std::move(aItem)); }
  /// The child at that position, or a placeholder.
  ZarnJSONNode Item(int aIndex) override;
  /// Replaces the child at that position under its key; outside the list it adds under a new GUID.
  void SetItem(int aIndex, ZarnJSONNode aItem) override;
  std::vector<ZarnJSONNode> Children() const override;

  bool ContainsKey(std::string_view aKey) const { return _index.count(std::string(aKey)) != 0; }
  int Count() const { return static_cast<int>(_entries.size()); }
  bool HasChildren() const override { return !_entries.empty(); }
  int NumChildren() const override { return Count(); }
  std::shared_ptr<ZarnJSONObject> AsObject() override;

  std::string ToString() const override;
  std::string Export(std::string_view aPrefix = {}) const override;
  void Serialize(ZarnJSONBinaryWriter& aWriter) const override;

 private:
  struct Entry {
    std::string key;
    ZarnJSONNode node;
  };
  ZarnJSONNode RemoveAt(size_t aPosition);

  std::vector<Entry> _entries;
  std::unordered_map<std::string, size_t> _index;
};

}  // namespace Zarnhold::Json
