/*
 * Writes a value node as compact text or as a binary tag with its payload. Both choose by a round
 * trip: the text is converted, formatted again and compared, so a typed form loses nothing.
 */
#include "core/framework/json/zarn_json_data.h"

#include "core/framework/json/zarn_json_binary.h"

namespace Zarnhold::Json {

std::string ZarnJSONData::ToString() const {
  if (_value == TextOf(IntOf(_value))) return _value;
  return "\"" + Escape(_value) + "\"";
}

void ZarnJSONData::Serialize(ZarnJSONBinaryWriter& aWriter) const {
  if (_value == TextOf(IntOf(_value))) {
    aWriter.WriteTag(ZarnJSONBinaryTag::IntValue);
    aWriter.WriteInt32(IntOf(_value));
  } else if (float f = FloatOf(_value); _value == TextOf(f)) {
    aWriter.WriteTag(ZarnJSONBinaryTag::FloatValue);
    aWriter.WriteFloat(f);
  } else if (double d = DoubleOf(_value); _value == TextOf(d)) {
    aWriter.WriteTag(ZarnJSONBinaryTag::DoubleValue);
    aWriter.WriteDouble(d);
  } else if (_value == "True" || _value == "False") {
    // Only the spellings that TextOf(bool) produces qualify; "true" is stored as text and so keeps
    // its letter case.
    aWriter.WriteTag(ZarnJSONBinaryTag::BoolValue);
    aWriter.WriteBool(_value == "True");
  } else {
    aWriter.WriteTag(ZarnJSONBinaryTag::Value);
    aWriter.WriteString(_value);
  }
}

}  // namespace Zarnhold::Json
