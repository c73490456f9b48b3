#pragma once
// The framework's JSON document: a tree of objects, arrays and values in which every value is kept
// as text and converted when it is read (AsInt, AsFloat, ...). Reading a missing child never fails:
// it gives a placeholder that compares equal to none and creates the child once it is read or
// assigned. Nodes live in shared pointers and are passed around as ZarnJSONNode handles, so that a
// placeholder keeps its parent alive instead of pointing at a freed node.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"

namespace Zarnhold::Json {

class ZarnJSONItem;
class ZarnJSONArray;
class ZarnJSONObject;
class ZarnJSONBinaryReader;
class ZarnJSONBinaryWriter;

/// A failure of the text parser, of the binary reader or of a loader: it stops the caller.
class ZarnJSONException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A handle to a node, or none. Indexing none gives none, so a chain of lookups ends in none
/// rather than failing half-way; calling a node's operations through none throws ZarnJSONException.
class ZarnJSONNode {
 public:
  ZarnJSONNode() = default;
  ZarnJSONNode(std::nullptr_t) {}
  template <class T>
    requires std::is_base_of_v<ZarnJSONItem, T>
  ZarnJSONNode(std::shared_ptr<T> item) : _item(std::move(item)) {}

  ZarnJSONItem* operator->() const;
  ZarnJSONItem& operator*() const { return *operator->(); }
  ZarnJSONNode operator[](std::string_view aKey) const;
  ZarnJSONNode operator[](int aIndex) const;

  /// False for none and for the placeholder of a missing child.
  explicit operator bool() const;
  const std::shared_ptr<ZarnJSONItem>& Get() const { return _item; }
  template <class T>
  std::shared_ptr<T> As() const {
    return std::dynamic_pointer_cast<T>(_item);
  }

  /// True for none and for a placeholder: `node["x"] == nullptr` tells that "x" is missing.
  friend bool operator==(const ZarnJSONNode& a, std::nullptr_t) { return !a; }
  /// The same node.
  friend bool operator==(const ZarnJSONNode& a, const ZarnJSONNode& b) { return a._item == b._item; }

 private:
  std::shared_ptr<ZarnJSONItem> _item;
};

/// The node base. On its own it has no children: its indexers give none, its adds are ignored, and
/// its texts are "ZarnJSONItem". Its value conversions work on `Value()` for every kind of node.
class ZarnJSONItem : public std::enable_shared_from_this<ZarnJSONItem> {
 public:
  virtual ~ZarnJSONItem() = default;

  virtual void Add(ZarnJSONNode aItem) { Add("", std::move(aItem)); }
  virtual void Add(std::string_view aKey, std::string_view aText);
  virtual void Add(std::string_view aKey, ZarnJSONNode aItem) {}
  /// The removed node, or none.
  virtual ZarnJSONNode Remove(std::string_view aKey) { return nullptr; }
  virtual ZarnJSONNode Remove(int aIndex) { return nullptr; }
  virtual ZarnJSONNode Remove(ZarnJSONNode aItem) { return aItem; }

  virtual ZarnJSONNode Item(std::string_view aKey) { return nullptr; }
  virtual void SetItem(std::string_view aKey, ZarnJSONNode aItem) {}
  virtual ZarnJSONNode Item(int aIndex) { return nullptr; }
  virtual void SetItem(int aIndex, ZarnJSONNode aItem) {}
  ZarnJSONNode operator[](std::string_view aKey) { return Item(aKey); }
  ZarnJSONNode operator[](int aIndex) { return Item(aIndex); }
  virtual std::vector<ZarnJSONNode> Children() const { return {}; }

  /// Follows a path of keys and indices split at ".": "content.names.0". None (false) when a step
  /// reaches nothing.
  virtual bool QueryCheck(std::string_view aPath);
  virtual ZarnJSONNode Query(std::string_view aPath);

  /// The pretty text: one child to a line, indented by three spaces per level after `aPrefix`.
  virtual std::string Export(std::string_view aPrefix = {}) const { return "ZarnJSONItem"; }
  /// The compact text.
  virtual std::string ToString() const { return "ZarnJSONItem"; }

  const std::string& Key() const { return _key; }
  void SetKey(std::string_view aKey) { _key = aKey; }
  virtual std::string Value() { return _value; }
  virtual void SetValue(std::string_view aValue) { _value = aValue; }
  virtual bool HasChildren() const { return false; }
  virtual int NumChildren() const { return 0; }

  // The value text read as, and written from, other types (a placeholder creates the child).
  virtual int32_t AsInt();
  virtual void SetAsInt(int32_t aValue);
  /// Every "," reads as "." (a decimal comma); 0 when the text is not a number.
  virtual float AsFloat();
  virtual void SetAsFloat(float aValue);
  virtual double AsDouble();
  virtual void SetAsDouble(double aValue);
  /// True only for "true" in any letter case (white space around it allowed); written "True"/"False".
  virtual bool AsBool();
  virtual void SetAsBool(bool aValue);
  /// Space-separated components read as AsFloat; a missing component reads as 0.
  virtual engine::Vector2 AsVector2();
  virtual void SetAsVector2(const engine::Vector2& aValue);
  virtual engine::Vector3 AsVector3();
  virtual void SetAsVector3(const engine::Vector3& aValue);
  /// "x y z w".
  virtual engine::Quaternion AsQuaternion();
  virtual void SetAsQuaternion(const engine::Quaternion& aValue);
  /// Written as eight upper-case hex digits RRGGBBAA, no "#"; that text reads back as the colour.
  virtual engine::Color AsColor();
  virtual void SetAsColor(const engine::Color& aValue);
  /// This node when it is an object (an array), else none.
  virtual std::shared_ptr<ZarnJSONObject> AsObject() { return nullptr; }
  virtual std::shared_ptr<ZarnJSONArray> AsArray() { return nullptr; }

  /// Writes the binary tagged form of this node and everything under it.
  virtual void Serialize(ZarnJSONBinaryWriter& aWriter) const {}

  // The binary form, whole.
  void SaveToStream(std::ostream& aStream) const;
  std::vector<uint8_t> SaveToBytes() const;
  std::string SaveToBase64() const;
  /// Both file forms make the file's folder when it is missing; a failed write throws.
  void SaveToFileAsText(const std::filesystem::path& aFileName) const;
  void SaveToFileAsStream(const std::filesystem::path& aFileName) const;

  /// Reads one node of the binary form. Bad data (an unknown tag, a count or a length beyond what
  /// is left, too deep a nesting, a truncated value) throws ZarnJSONException.
  static ZarnJSONNode Deserialize(ZarnJSONBinaryReader& aReader);
  static ZarnJSONNode LoadFromBytes(std::span<const uint8_t> aBytes);
  static ZarnJSONNode LoadFromStream(std::istream& aStream);
  static ZarnJSONNode LoadFromBase64(std::string_view aText);

  /// Quotation mark and backslash escaped, and backspace, tab, line feed, form feed and carriage
  /// return as \b \t \n \f \r; every other character is kept.
  static std::string Escape(std::string_view aText);

  // The value conversions over plain text, shared by the nodes and the writers.
  static int32_t IntOf(std::string_view aText);
  static float FloatOf(std::string_view aText);
  static double DoubleOf(std::string_view aText);
  static bool BoolOf(std::string_view aText);
  static std::string TextOf(int32_t aValue);
  static std::string TextOf(float aValue);
  static std::string TextOf(double aValue);
  static std::string TextOf(bool aValue);

  /// Nesting that the readers accept, so that reading, writing and freeing a tree stay within the stack.
  static constexpr int kMaxDepth = 256;

 protected:
  std::string _key;
  std::string _value;
};

inline ZarnJSONNode ZarnJSONNode::operator[](std::string_view aKey) const {
  return _item ? _item->Item(aKey) : ZarnJSONNode();
}

inline ZarnJSONNode ZarnJSONNode::operator[](int aIndex) const {
  return _item ? _item->Item(aIndex) : ZarnJSONNode();
}

}  // namespace Zarnhold::Json
