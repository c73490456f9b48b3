/*
 * Turns a described record into JSON text and back by walking its type's field list, with one
 * switch over the kind of value for each direction. Writing goes from RecordJson to ValueJson,
 * reading from ReadRecord to ReadValue, and each pair calls itself again for lists and nested
 * records. Both directions pick fields through one filter and must agree on the JSON shape of a
 * kind, so a change to one switch needs its match in the other. Reading is lenient: a value that
 * doesn't fit is skipped and the one in memory stays.
 */
#include "engine/base/json_record.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/base/number_text.h"

namespace engine::JsonRecord {

namespace {

using Json = nlohmann::ordered_json;

bool Written(const FieldInfo& f) { return f.Has(kFieldEdit) && f.address && f.ops->kind != ValueKind::Ref; }

/// A float as the double of its shortest text, so that 0.1f is written "0.1" and not
/// "0.10000000149011612".
Json FloatJson(float v) {
  // JSON has no infinity or NaN. They become null, which ReadNumber rejects, so on reading back
  // the field keeps the value it already had.
  if (!std::isfinite(v)) return Json(nullptr);
  double d = 0;
  NumberText::TryParseEnUs(NumberText::Format(v), d);
  return Json(d);
}

Json ObjectOf(std::initializer_list<std::pair<const char*, float>> members) {
  Json j = Json::object();
  for (auto& [k, v] : members) j[k] = FloatJson(v);
  return j;
}

Json RecordJson(const TypeInfo& type, const void* record);

Json ValueJson(const ValueOps& ops, const void* v) {
  switch (ops.kind) {
    case ValueKind::Bool: return Json(*static_cast<const bool*>(v));
    case ValueKind::Int32: return Json(*static_cast<const int32_t*>(v));
    case ValueKind::Int64: return Json(*static_cast<const int64_t*>(v));
    case ValueKind::Float: return FloatJson(*static_cast<const float*>(v));
    case ValueKind::Double: {
      double d = *static_cast<const double*>(v);
      return std::isfinite(d) ? Json(d) : Json(nullptr);
    }
    case ValueKind::String: return Json(*static_cast<const std::string*>(v));
    case ValueKind::Vector2: {
      auto& x = *static_cast<const Vector2*>(v);
      return ObjectOf({{"x", x.x}, {"y", x.y}});
    }
    case ValueKind::Vector3: {
      auto& x = *static_cast<const Vector3*>(v);
      return ObjectOf({{"x", x.x}, {"y", x.y}, {"z", x.z}});
    }
    case ValueKind::Vector4: {
      auto& x = *static_cast<const Vector4*>(v);
      return ObjectOf({{"x", x.x}, {"y", x.y}, {"z", x.z}, {"w", x.w}});
    }
    case ValueKind::Vector2Int: {
      auto& x = *static_cast<const Vector2Int*>(v);
      return Json{{"x", x.x}, {"y", x.y}};
    }
    case ValueKind::Quaternion: {
      auto& q = *static_cast<const Quaternion*>(v);
      return ObjectOf({{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
    }
    case ValueKind::Color: {
      auto& c = *static_cast<const Color*>(v);
      return ObjectOf({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
    }
    case ValueKind::Enum: return Json(ops.getEnum(v));
    case ValueKind::Ref: return Json(nullptr);
    case ValueKind::List: {
      Json a = Json::array();
      const ValueOps& e = *ops.element();
      size_t n = ops.size(v);
      for (size_t i = 0; i < n; ++i) a.push_back(ValueJson(e, ops.at(const_cast<void*>(v), i)));
      return a;
    }
    case ValueKind::Record: {
      const TypeInfo* rec = ops.record();
      return rec ? RecordJson(*rec, v) : Json::object();
    }
  }
  return Json(nullptr);
}

Json RecordJson(const TypeInfo& type, const void* record) {
  // The ordered object keeps insertion order, so members come out as type.fields lists them.
  Json j = Json::object();
  for (const FieldInfo& f : type.fields) {
    if (!Written(f)) continue;
    j[f.name] = ValueJson(*f.ops, f.address(const_cast<void*>(record)));
  }
  return j;
}

template <class I>
bool ReadInteger(const Json& j, I& out) {
  if (j.is_number_integer()) {
    // The parser keeps non-negative integers as unsigned, so they are compared as uint64_t; one
    // above the int64_t maximum would turn negative if read as signed.
    if (j.is_number_unsigned()) {
      auto u = j.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
      out = static_cast<I>(u);
      return true;
    }
    auto s = j.get<int64_t>();
    if (s < std::numeric_limits<I>::min() || s > std::numeric_limits<I>::max()) return false;
    out = static_cast<I>(s);
    return true;
  }
  if (j.is_number_float()) {
    // A whole number written with a fraction part ("3.0") still counts.
    double d = j.get<double>();
    // The upper bound is minus the minimum because that power of two is exact as a double, while
    // the int64_t maximum would round up to 2^63 and let that value through. For int32_t the test
    // is d >= 2147483648. NaN is caught by the first test, as it differs from itself.
    if (d != std::floor(d) || d < static_cast<double>(std::numeric_limits<I>::min()) ||
        d >= -static_cast<double>(std::numeric_limits<I>::min()))
      return false;
    out = static_cast<I>(d);
    return true;
  }
  return false;
}

bool ReadNumber(const Json& j, double& out) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  return true;
}

bool ReadFloat(const Json& j, float& out) {
  double d;
  if (!ReadNumber(j, d)) return false;
  constexpr double kMax = std::numeric_limits<float>::max();
  // Casting a double beyond the float range is undefined, so 1e39 becomes infinity here.
  out = d > kMax ? INFINITY : d < -kMax ? -INFINITY : static_cast<float>(d);
  return true;
}

/// Reads named float members of an object into consecutive floats; absent ones stay.
void ReadFloatMembers(const Json& j, std::initializer_list<const char*> names, float* out) {
  if (!j.is_object()) return;
  for (const char* n : names) {
    auto it = j.find(n);
    if (it != j.end()) ReadFloat(*it, *out);
    // Steps on for absent members too: with only {"y": 2} the value must land in the second float.
    // The names must therefore follow the members' order in memory.
    ++out;
  }
}

void ReadRecord(const Json& j, const TypeInfo& type, void* record);

void ReadValue(const Json& j, const ValueOps& ops, void* v) {
  switch (ops.kind) {
    case ValueKind::Bool:
      if (j.is_boolean()) *static_cast<bool*>(v) = j.get<bool>();
      return;
    case ValueKind::Int32: ReadInteger(j, *static_cast<int32_t*>(v)); return;
    case ValueKind::Int64: ReadInteger(j, *static_cast<int64_t*>(v)); return;
    case ValueKind::Float: ReadFloat(j, *static_cast<float*>(v)); return;
    case ValueKind::Double: ReadNumber(j, *static_cast<double*>(v)); return;
    case ValueKind::String:
      if (j.is_string()) *static_cast<std::string*>(v) = j.get<std::string>();
      return;
    case ValueKind::Vector2: ReadFloatMembers(j, {"x", "y"}, &static_cast<Vector2*>(v)->x); return;
    case ValueKind::Vector3: ReadFloatMembers(j, {"x", "y", "z"}, &static_cast<Vector3*>(v)->x); return;
    case ValueKind::Vector4: ReadFloatMembers(j, {"x", "y", "z", "w"}, &static_cast<Vector4*>(v)->x); return;
    case ValueKind::Vector2Int: {
      if (!j.is_object()) return;
      auto& x = *static_cast<Vector2Int*>(v);
      if (auto it = j.find("x"); it != j.end()) ReadInteger(*it, x.x);
      if (auto it = j.find("y"); it != j.end()) ReadInteger(*it, x.y);
      return;
    }
    case ValueKind::Quaternion: {
      // glm keeps w first or last depending on its settings: read each member by name.
      auto& q = *static_cast<Quaternion*>(v);
      if (!j.is_object()) return;
      const std::pair<const char*, float*> members[] = {{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}};
      for (auto [n, p] : members)
        if (auto it = j.find(n); it != j.end()) ReadFloat(*it, *p);
      return;
    }
    case ValueKind::Color: ReadFloatMembers(j, {"r", "g", "b", "a"}, &static_cast<Color*>(v)->r); return;
    case ValueKind::Enum: {
      int64_t e;
      if (ReadInteger(j, e)) ops.setEnum(v, e);
      return;
    }
    case ValueKind::Ref: return;
    case ValueKind::List: {
      if (!j.is_array()) return;
      const ValueOps& e = *ops.element();
      // Emptying the list first drops the old elements; otherwise a member absent from the text
      // could keep the value of whatever stood at that index before.
      ops.resize(v, 0);
      ops.resize(v, j.size());
      for (size_t i = 0; i < j.size(); ++i) ReadValue(j[i], e, ops.at(v, i));
      return;
    }
    case ValueKind::Record: {
      const TypeInfo* rec = ops.record();
      if (rec && j.is_object()) {
        ReadRecord(j, *rec, v);
        // Runs after the members are in, so the hook sees them all. Read enters at ReadRecord, so
        // the outermost record gets no such call.
        if (ops.afterRead) ops.afterRead(v);
      }
      return;
    }
  }
}

void ReadRecord(const Json& j, const TypeInfo& type, void* record) {
  for (const FieldInfo& f : type.fields) {
    if (!Written(f)) continue;
    auto it = j.find(f.name);
    if (it != j.end()) ReadValue(*it, *f.ops, f.address(record));
  }
}

}  // namespace

std::string Write(const TypeInfo& type, const void* record) { return RecordJson(type, record).dump(); }

bool Read(std::string_view text, const TypeInfo& type, void* record) {
  // With exceptions turned off, a syntax error yields a discarded value instead of a throw. Both
  // checks come before the record is touched.
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  ReadRecord(j, type, record);
  return true;
}

}  // namespace engine::JsonRecord
