#pragma once
// Plain described records (see types.h) as JSON text, for values saved as one text such as the
// timer list. Members are the record's editable fields in declaration order; numbers keep their
// C++ type (a float is written in its shortest form), vectors and quaternions are objects of x, y,
// z, w, colours of r, g, b, a, enums their integer value, lists arrays, nested records objects.
// References are neither written nor read.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/types.h"

namespace engine::JsonRecord {

/// Compact JSON of every editable field of `record`, an object of class `type`.
std::string Write(const TypeInfo& type, const void* record);

/// Reads `text` into `record`. Members that the record lacks are ignored; fields that the text
/// lacks, or gives with the wrong JSON type or out of range, keep their current values. Text that
/// is not a JSON object returns false and leaves the record untouched.
bool Read(std::string_view text, const TypeInfo& type, void* record);

namespace detail {
/// A plain record registers itself on first use; an object type must have been registered.
template <class T>
const TypeInfo& TypeOf() {
  if constexpr (std::is_base_of_v<Object, T>) {
    const TypeInfo* info = Types::Of<T>();
    if (!info) throw std::logic_error("JsonRecord: register " + std::string(TypeName<T>()) + " first");
    return *info;
  } else {
    return Types::Register<T>();
  }
}
}  // namespace detail

template <class T>
std::string Write(const T& record) {
  return Write(detail::TypeOf<T>(), &record);
}

template <class T>
bool Read(std::string_view text, T& record) {
  return Read(text, detail::TypeOf<T>(), &record);
}

}  // namespace engine::JsonRecord
