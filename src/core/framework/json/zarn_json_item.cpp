/*
 * Implements the node handle's checks, the conversions between a value's text and its typed forms,
 * path lookup, and loading and saving. The base typed getters start from Value() and the setters
 * end in SetValue(), so one text backs all the types. Saving runs Serialize into a memory buffer
 * and then passes the bytes to a stream, Base64 or a file. Loading collects all bytes first and
 * hands them to Deserialize, which rebuilds the tree recursively.
 */
#include "core/framework/json/zarn_json_item.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/framework/json/zarn_json_array.h"
#include "core/framework/json/zarn_json_binary.h"
#include "core/framework/json/zarn_json_data.h"
#include "core/framework/json/zarn_json_factory.h"
#include "core/framework/json/zarn_json_object.h"
#include "core/framework/utils/color_extension.h"
#include "engine/base/base64.h"
#include "engine/base/number_text.h"
#include "engine/base/split.h"

namespace Zarnhold::Json {

namespace {

bool IsBareHex(std::string_view s) {
  if (s.size() != 6 && s.size() != 8) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

/// The i-th space-separated part read as a float; 0 when there is no such part.
float Component(const std::vector<std::string_view>& parts, size_t i) {
  return i < parts.size() ? ZarnJSONItem::FloatOf(parts[i]) : 0.0f;
}

void WriteFile(const std::filesystem::path& aFileName, std::string_view aBytes) {
  // The error code keeps create_directories from throwing; a folder that could not be made shows
  // up as a failed stream in the check below.
  std::error_code ec;
  if (aFileName.has_parent_path()) std::filesystem::create_directories(aFileName.parent_path(), ec);
  // Binary mode keeps line feeds and binary data unchanged on platforms that translate line ends;
  // an existing file is replaced.
  std::ofstream out(aFileName, std::ios::binary | std::ios::trunc);
  out.write(aBytes.data(), static_cast<std::streamsize>(aBytes.size()));
  // Closing flushes the buffered bytes, so a late write error is seen by the test below instead of
  // being lost in the destructor.
  out.close();
  if (!out) throw ZarnJSONException("ZarnJSON: could not write the file " + aFileName.string());
}

}  // namespace

// ---- the handle ----

ZarnJSONItem* ZarnJSONNode::operator->() const {
  if (!_item) throw ZarnJSONException("ZarnJSON: the node is none");
  return _item.get();
}

// The type decides, so a placeholder stays false even after it has created its child; look the
// child up again to get a handle that tests true.
ZarnJSONNode::operator bool() const { return _item && !dynamic_cast<const ZarnJSONFactory*>(_item.get()); }

// ---- conversions ----

int32_t ZarnJSONItem::IntOf(std::string_view aText) {
  int32_t v = 0;
  // Takes the parsed number only on success, so text that is not an integer reads as 0.
  return engine::NumberText::TryParseInt(aText, v) ? v : 0;
}

float ZarnJSONItem::FloatOf(std::string_view aText) { return engine::NumberText::ParseFloat(aText); }

double ZarnJSONItem::DoubleOf(std::string_view aText) { return engine::NumberText::ParseDouble(aText); }

bool ZarnJSONItem::BoolOf(std::string_view aText) {
  // The range from \t to \r covers tab, line feed, vertical tab, form feed and carriage return.
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!aText.empty() && space(aText.front())) aText.remove_prefix(1);
  while (!aText.empty() && space(aText.back())) aText.remove_suffix(1);
  // Makes the fixed loop of four stay in bounds, and means that "1" and "yes" read as false.
  if (aText.size() != 4) return false;
  static constexpr std::string_view kTrue = "true";
  for (size_t i = 0; i < 4; ++i)
    if (std::tolower(static_cast<unsigned char>(aText[i])) != kTrue[i]) return false;
  return true;
}

std::string ZarnJSONItem::TextOf(int32_t aValue) { return engine::NumberText::Format(aValue); }
std::string ZarnJSONItem::TextOf(float aValue) { return engine::NumberText::Format(aValue); }
std::string ZarnJSONItem::TextOf(double aValue) { return engine::NumberText::Format(aValue); }
std::string ZarnJSONItem::TextOf(bool aValue) { return aValue ? "True" : "False"; }

std::string ZarnJSONItem::Escape(std::string_view aText) {
  std::string out;
  out.reserve(aText.size());
  // Working byte by byte is fine for UTF-8, since the bytes of a multi-byte character are all 0x80
  // or above and match no case.
  for (char c : aText) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default: out += c; break;
    }
  }
  return out;
}

// ---- the base node ----

void ZarnJSONItem::Add(std::string_view aKey, std::string_view aText) {
  // Wraps the text and calls the virtual node overload, so a container that overrides only that
  // one handles texts too.
  Add(aKey, std::make_shared<ZarnJSONData>(aText));
}

ZarnJSONNode ZarnJSONItem::Query(std::string_view aPath) {
  ZarnJSONNode node(shared_from_this());
  for (std::string_view part : engine::Split(aPath, '.')) {
    int32_t index = 0;
    // A part that parses as an integer is used as an index and not tried as a key: "names.0" looks
    // up "names", then element 0.
    node = engine::NumberText::TryParseInt(part, index) ? node[index] : node[part];
    // Returns plain none instead of the placeholder, so using the result of a failed query cannot
    // create the missing child.
    if (node == nullptr) return nullptr;
  }
  return node;
}

bool ZarnJSONItem::QueryCheck(std::string_view aPath) { return Query(aPath) != nullptr; }

int32_t ZarnJSONItem::AsInt() { return IntOf(Value()); }
void ZarnJSONItem::SetAsInt(int32_t aValue) { SetValue(TextOf(aValue)); }
float ZarnJSONItem::AsFloat() { return FloatOf(Value()); }
void ZarnJSONItem::SetAsFloat(float aValue) { SetValue(TextOf(aValue)); }
double ZarnJSONItem::AsDouble() { return DoubleOf(Value()); }
void ZarnJSONItem::SetAsDouble(double aValue) { SetValue(TextOf(aValue)); }
bool ZarnJSONItem::AsBool() { return BoolOf(Value()); }
void ZarnJSONItem::SetAsBool(bool aValue) { SetValue(TextOf(aValue)); }

engine::Vector2 ZarnJSONItem::AsVector2() {
  // The text needs a local of its own because the parts are views into it. "1.5 2" gives (1.5, 2),
  // and "1.5" gives (1.5, 0).
  std::string text = Value();
  auto parts = engine::Split(text, ' ');
  return {Component(parts, 0), Component(parts, 1)};
}

void ZarnJSONItem::SetAsVector2(const engine::Vector2& aValue) {
  SetValue(TextOf(aValue.x) + " " + TextOf(aValue.y));
}

engine::Vector3 ZarnJSONItem::AsVector3() {
  std::string text = Value();
  auto parts = engine::Split(text, ' ');
  return {Component(parts, 0), Component(parts, 1), Component(parts, 2)};
}

void ZarnJSONItem::SetAsVector3(const engine::Vector3& aValue) {
  SetValue(TextOf(aValue.x) + " " + TextOf(aValue.y) + " " + TextOf(aValue.z));
}

engine::Quaternion ZarnJSONItem::AsQuaternion() {
  std::string text = Value();
  auto parts = engine::Split(text, ' ');
  engine::Quaternion q;
  q.x = Component(parts, 0);
  q.y = Component(parts, 1);
  q.z = Component(parts, 2);
  q.w = Component(parts, 3);
  return q;
}

void ZarnJSONItem::SetAsQuaternion(const engine::Quaternion& aValue) {
  // The order x, y, z, w must match the part numbers 0 to 3 in AsQuaternion.
  SetValue(TextOf(aValue.x) + " " + TextOf(aValue.y) + " " + TextOf(aValue.z) + " " + TextOf(aValue.w));
}

engine::Color ZarnJSONItem::AsColor() {
  // The framework's colour reader takes hexadecimal only after a "#", which the setter does not
  // write: bare hexadecimal digits are given one, so that a written colour reads back.
  std::string text = Value();
  // "FF8000FF" becomes "#FF8000FF"; text of another length or with other characters goes to the
  // colour reader unchanged.
  if (IsBareHex(text)) text.insert(text.begin(), '#');
  Extensions::Color32 c = Extensions::ColorExtension::ToColor(text);
  // Scales channels from 0..255 to 0..1: 255 gives 1 and 51 gives 0.2.
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

void ZarnJSONItem::SetAsColor(const engine::Color& aValue) {
  SetValue(Extensions::ColorExtension::ToHex(aValue, true));
}

// ---- the binary form ----

ZarnJSONNode ZarnJSONItem::Deserialize(ZarnJSONBinaryReader& aReader) {
  // Taken before the tag is read, so that the error for an unknown tag names the tag's own
  // position.
  size_t at = aReader.Position();
  uint8_t tag = aReader.ReadByte();
  switch (static_cast<ZarnJSONBinaryTag>(tag)) {
    case ZarnJSONBinaryTag::Array: {
      // Entered before any child is read, so the depth limit stops the recursion. An exception
      // skips Leave and the depth stays raised, so do not go on with a reader that has thrown.
      aReader.Enter();
      int32_t count = aReader.ReadCount(2);  // the smallest node: a tag and one more byte
      auto array = std::make_shared<ZarnJSONArray>();
      for (int32_t i = 0; i < count; ++i) array->Add(Deserialize(aReader));
      aReader.Leave();
      return array;
    }
    case ZarnJSONBinaryTag::Object: {
      aReader.Enter();
      int32_t count = aReader.ReadCount(3);  // a key of at least one byte, then a node
      auto object = std::make_shared<ZarnJSONObject>();
      for (int32_t i = 0; i < count; ++i) {
        // The key is read in its own statement because it precedes the node in the data; as two
        // arguments of one call, the reads could run in either order.
        std::string key = aReader.ReadString();
        object->Add(key, Deserialize(aReader));
      }
      aReader.Leave();
      return object;
    }
    case ZarnJSONBinaryTag::Value: return std::make_shared<ZarnJSONData>(aReader.ReadString());
    // The constructor is chosen by the type read and formats the number with TextOf, the same
    // conversion Serialize compared against, so the original text comes back.
    case ZarnJSONBinaryTag::IntValue: return std::make_shared<ZarnJSONData>(aReader.ReadInt32());
    case ZarnJSONBinaryTag::DoubleValue: return std::make_shared<ZarnJSONData>(aReader.ReadDouble());
    case ZarnJSONBinaryTag::BoolValue: return std::make_shared<ZarnJSONData>(aReader.ReadBool());
    case ZarnJSONBinaryTag::FloatValue: return std::make_shared<ZarnJSONData>(aReader.ReadFloat());
  }
  // Reached for a byte outside 1 to 7, such as 0 or 8; each case above returns.
  throw ZarnJSONException("ZarnJSON Deserialize: Unknown tag " + std::to_string(tag) + " (at byte " +
                          std::to_string(at) + ")");
}

ZarnJSONNode ZarnJSONItem::LoadFromBytes(std::span<const uint8_t> aBytes) {
  ZarnJSONBinaryReader reader(aBytes);
  // Reads one root node; bytes after it stay unread and cause no error. Empty input throws at the
  // tag.
  return Deserialize(reader);
}

ZarnJSONNode ZarnJSONItem::LoadFromStream(std::istream& aStream) {
  // These iterators deliver raw bytes without skipping white space, and they drain the stream, so
  // nothing behind the node is left for the caller.
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(aStream), std::istreambuf_iterator<char>()};
  return LoadFromBytes(bytes);
}

ZarnJSONNode ZarnJSONItem::LoadFromBase64(std::string_view aText) {
  std::vector<uint8_t> bytes;
  if (!engine::Base64Decode(aText, bytes)) throw ZarnJSONException("ZarnJSON LoadFromBase64: the text is not Base64");
  return LoadFromBytes(bytes);
}

std::vector<uint8_t> ZarnJSONItem::SaveToBytes() const {
  ZarnJSONBinaryWriter writer;
  Serialize(writer);
  // A node that keeps the base Serialize, such as a placeholder, gives an empty result, which
  // LoadFromBytes refuses.
  return writer.TakeBytes();
}

void ZarnJSONItem::SaveToStream(std::ostream& aStream) const {
  std::vector<uint8_t> bytes = SaveToBytes();
  aStream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string ZarnJSONItem::SaveToBase64() const { return engine::Base64Encode(SaveToBytes()); }

void ZarnJSONItem::SaveToFileAsText(const std::filesystem::path& aFileName) const { WriteFile(aFileName, ToString()); }

void ZarnJSONItem::SaveToFileAsStream(const std::filesystem::path& aFileName) const {
  std::vector<uint8_t> bytes = SaveToBytes();
  // The view only borrows the buffer, which lives until WriteFile has returned.
  WriteFile(aFileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace Zarnhold::Json
