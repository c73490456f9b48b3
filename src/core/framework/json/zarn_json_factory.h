#pragma once
// The placeholder that a lookup gives for a missing child. It compares equal to none. Reading its
// value (or any As value, or AsArray) creates the child in the parent with a default (empty text, 0,
// false, an empty array) and returns that default; assigning a value or a node adds it under the
// placeholder's key, or appends it for an index. Either happens once: afterwards the placeholder is
// spent and only returns defaults.

#include <optional>
#include <string>
#include <string_view>

#include "core/framework/json/zarn_json_item.h"

namespace Zarnhold::Json {

class ZarnJSONFactory final : public ZarnJSONItem {
 public:
  /// `aKey` is none for a placeholder of an index.
  ZarnJSONFactory(std::shared_ptr<ZarnJSONItem> aParent, std::optional<std::string> aKey)
      : _parentItem(std::move(aParent)), _childKey(std::move(aKey)) {}

  /// Adds `aItem` to the parent under the key (or appends it), the first time only.
  void Assign(ZarnJSONNode aItem);
  bool IsSpent() const { return !_parentItem; }

  std::string Value() override;
  void SetValue(std::string_view aValue) override;
  int32_t AsInt() override;
  void SetAsInt(int32_t aValue) override;
  float AsFloat() override;
  void SetAsFloat(float aValue) override;
  double AsDouble() override;
  void SetAsDouble(double aValue) override;
  bool AsBool() override;
  void SetAsBool(bool aValue) override;
  engine::Vector2 AsVector2() override;
  void SetAsVector2(const engine::Vector2& aValue) override;
  engine::Vector3 AsVector3() override;
  void SetAsVector3(const engine::Vector3& aValue) override;
  engine::Quaternion AsQuaternion() override;
  void SetAsQuaternion(const engine::Quaternion& aValue) override;
  engine::Color AsColor() override;
  void SetAsColor(const engine::Color& aValue) override;
  std::shared_ptr<ZarnJSONArray> AsArray() override;

  std::string ToString() const override { return "ZarnJSONFactory"; }

 private:
  std::shared_ptr<ZarnJSONItem> _parentItem;
  std::optional<std::string> _childKey;
};

}  // namespace Zarnhold::Json
