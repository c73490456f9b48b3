/*
 * Each call asks the registry afresh for the entry of T, and a T without an entry yields no names
 * and no values. The random choice builds on the value list, while both forms of Parse leave the
 * lookup by name to the registry.
 */
#pragma once
// Enumeration names and values through the engine's registry of enums.

#include <string>
#include <string_view>
#include <vector>

#include "core/framework/utils/zarn_math.h"
#include "engine/base/types.h"

namespace Zarnhold::Utils {

template <class T>
class ZarnEnum {
 public:
  static std::vector<std::string> GetStringValues() {
    std::vector<std::string> out;
    if (const engine::EnumInfo* info = engine::Enums::Of<T>())
      for (auto& [name, value] : info->members) out.push_back(name);
    return out;
  }
  static std::vector<T> GetValues() {
    std::vector<T> out;
    if (const engine::EnumInfo* info = engine::Enums::Of<T>())
      for (auto& [name, value] : info->members) out.push_back(static_cast<T>(value));
    return out;
  }
  /// The member of that name; throws std::invalid_argument when there is none.
  static T Parse(std::string_view aValue) {
    T out{};
    if (!engine::Enums::Parse(aValue, out)) {
      throw std::invalid_argument("`" + std::string(aValue) + "` is not a member of " +
                                  std::string(engine::TypeName<T>()));
    }
    return out;
  }
  // A failed parse returns aDefaultValue itself, not out, so the result does not depend on what
  // the parser left in out.
  static T Parse(std::string_view aValue, T aDefaultValue) {
    T out = aDefaultValue;
    return engine::Enums::Parse(aValue, out) ? out : aDefaultValue;
  }
  static T GetRandomValue() {
    auto values = GetValues();
    if (values.empty()) return T{};
    // Range includes its upper end, hence the minus 1: three values draw index 0, 1 or 2.
    return values[static_cast<size_t>(ZarnRandom::Range(0, static_cast<int>(values.size()) - 1))];
  }
};

}  // namespace Zarnhold::Utils
