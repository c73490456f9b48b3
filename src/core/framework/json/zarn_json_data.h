#pragma once
// A value node: one text, made from any of the value types through the matching As setter, so that
// a number is kept as its text. The writers give a whole number bare and everything else quoted;
// the binary form stores it in the first kind (integer, float, double, bool, text) whose conversion
// gives back exactly the same text.

#include <string>
#include <string_view>

#include "core/framework/json/zarn_json_item.h"

namespace Zarnhold::Json {

class ZarnJSONData : public ZarnJSONItem {
 public:
  explicit ZarnJSONData(std::string_view aData) { _value = aData; }
  explicit ZarnJSONData(const std::string& aData) { _value = aData; }
  explicit ZarnJSONData(const char* aData) { _value = aData; }
  explicit ZarnJSONData(int32_t aData) { ZarnJSONItem::SetAsInt(aData); }
  explicit ZarnJSONData(float aData) { ZarnJSONItem::SetAsFloat(aData); }
  explicit ZarnJSONData(double aData) { ZarnJSONItem::SetAsDouble(aData); }
  explicit ZarnJSONData(bool aData) { ZarnJSONItem::SetAsBool(aData); }
  explicit ZarnJSONData(const engine::Vector2& aData) { ZarnJSONItem::SetAsVector2(aData); }
  explicit ZarnJSONData(const engine::Vector3& aData) { ZarnJSONItem::SetAsVector3(aData); }
  explicit ZarnJSONData(const engine::Quaternion& aData) { ZarnJSONItem::SetAsQuaternion(aData); }
  explicit ZarnJSONData(const engine::Color& aData) { ZarnJSONItem::SetAsColor(aData); }

  std::string ToString() const override;
  std::string Export(std::string_view aPrefix = {}) const override { return ToString(); }
  void Serialize(ZarnJSONBinaryWriter& aWriter) const override;
};

}  // namespace Zarnhold::Json
