#pragma once
// The text form in which the publisher services pass a value on: an enum as its member name, a flag
// as "True" or "False", numbers in locale-free digits, text as it is.

#include <string>
#include <type_traits>

#include "engine/base/number_text.h"
#include "engine/base/types.h"

namespace Korvane {

template <class T>
std::string ValueText(const T& aValue) {
  if constexpr (std::is_enum_v<T>) {
    return std::string(engine::Enums::NameOf(aValue));
  } else if constexpr (std::is_same_v<T, bool>) {
    return aValue ? "True" : "False";
  } else if constexpr (std::is_integral_v<T>) {
    return engine::NumberText::Format(static_cast<int64_t>(aValue));
  } else if constexpr (std::is_floating_point_v<T>) {
    return engine::NumberText::Format(static_cast<double>(aValue));
  } else {
    return std::string(aValue);
  }
}

}  // namespace Korvane
