/*
 * Creates a missing child the first time its placeholder is read or assigned. Getters and setters
 * alike build a node and pass it to Assign, which gives it to the parent; getters then return
 * their default directly, without asking the parent.
 */
#include "core/framework/json/zarn_json_factory.h"

#include "core/framework/json/zarn_json_array.h"
#include "core/framework/json/zarn_json_data.h"

namespace Zarnhold::Json {

namespace {
template <class V>
ZarnJSONNode DataOf(const V& aValue) {
  return std::make_shared<ZarnJSONData>(aValue);
}
}  // namespace

void ZarnJSONFactory::Assign(ZarnJSONNode aItem) {
  // A spent placeholder stops here and the new node is dropped, so a second assignment changes
  // nothing in the tree.
  if (!_parentItem) return;
  // The parent is moved out before Add runs, so the placeholder already counts as spent and no
  // longer keeps the parent alive; the local does that until the call ends.
  std::shared_ptr<ZarnJSONItem> parent = std::move(_parentItem);
  _parentItem.reset();
  // Tests whether there is a key, not whether it is empty: a placeholder for the key "" still
  // takes the keyed Add.
  if (_childKey) {
    parent->Add(*_childKey, std::move(aItem));
  } else {
    parent->Add(std::move(aItem));
  }
}

std::string ZarnJSONFactory::Value() {
  Assign(DataOf(std::string()));
  return {};
}
void ZarnJSONFactory::SetValue(std::string_view aValue) { Assign(DataOf(aValue)); }

int32_t ZarnJSONFactory::AsInt() {
  Assign(DataOf(int32_t{0}));
  return 0;
}
void ZarnJSONFactory::SetAsInt(int32_t aValue) { Assign(DataOf(aValue)); }

float ZarnJSONFactory::AsFloat() {
  Assign(DataOf(0.0f));
  return 0;
}
void ZarnJSONFactory::SetAsFloat(float aValue) { Assign(DataOf(aValue)); }

double ZarnJSONFactory::AsDouble() {
  Assign(DataOf(0.0));
  return 0;
}
void ZarnJSONFactory::SetAsDouble(double aValue) { Assign(DataOf(aValue)); }

bool ZarnJSONFactory::AsBool() {
  Assign(DataOf(false));
  return false;
}
void ZarnJSONFactory::SetAsBool(bool aValue) { Assign(DataOf(aValue)); }

engine::Vector2 ZarnJSONFactory::AsVector2() {
  Assign(DataOf(engine::Vector2(0, 0)));
  return {0, 0};
}
void ZarnJSONFactory::SetAsVector2(const engine::Vector2& aValue) { Assign(DataOf(aValue)); }

engine::Vector3 ZarnJSONFactory::AsVector3() {
  Assign(DataOf(engine::Vector3(0, 0, 0)));
  return {0, 0, 0};
}
void ZarnJSONFactory::SetAsVector3(const engine::Vector3& aValue) { Assign(DataOf(aValue)); }

engine::Quaternion ZarnJSONFactory::AsQuaternion() {
  // The default of a quaternion value: all four components 0.
  engine::Quaternion zero(0, 0, 0, 0);
  Assign(DataOf(zero));
  return zero;
}
void ZarnJSONFactory::SetAsQuaternion(const engine::Quaternion& aValue) { Assign(DataOf(aValue)); }

engine::Color ZarnJSONFactory::AsColor() {
  engine::Color clear = engine::Color::Clear();
  Assign(DataOf(clear));
  return clear;
}
void ZarnJSONFactory::SetAsColor(const engine::Color& aValue) { Assign(DataOf(aValue)); }

// The parent is given the same array that the caller gets, so elements added later go into that
// node. From a spent placeholder the array is new and belongs to the caller alone.
std::shared_ptr<ZarnJSONArray> ZarnJSONFactory::AsArray() {
  auto array = std::make_shared<ZarnJSONArray>();
  Assign(array);
  return array;
}

}  // namespace Zarnhold::Json
