#pragma once
// The framework's text helpers: emptiness, hexadecimal colours, display names of identifiers,
// invariant numbers, folder and file names of paths, enum members, and reading a member by a
// dotted path. Member paths go only through what classes describe of themselves (their Describe
// field tables): the fields that content sets or saves, never injected dependencies or undescribed
// memory.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/framework/utils/zarn_enum.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace Zarnhold::Extensions {

class StringExtension {
 public:
  /// True for empty text, or text of white space only when aTrimSpaces.
  static bool IsNullOrEmpty(std::string_view aStr, bool aTrimSpaces = true);
  /// Three, four, six or eight hex digits (red, green, blue, optional alpha) with an optional "#";
  /// false, and `aOut` untouched, on anything else.
  static bool HexToColor(std::string_view aHex, engine::Color& aOut);
  /// The value of one hexadecimal digit; -1 for any other character.
  static int HexToInt(char aHexValue);
  /// "myFieldName2" gives "My Field Name 2", "some_value" gives "Some value".
  static std::string Nicify(std::string_view aStr);
  /// Digits and one decimal point only (no sign); empty text gives the default, other text 0.
  static float ToFloat(std::string_view aStr, float aDefaultValue = 0);
  /// The folder that holds a path; a folder path ending in a separator gives its parent with one.
  static std::string Parent(std::string_view aDir);
  /// The last name in a path, without its extension.
  static std::string FileOrDirectoryName(std::string_view aPath);
  /// The last "/", else the last "\\"; -1 when there is neither.
  static int LastIndexOfAnySlash(std::string_view aStr);
  /// The member of that name, else the default.
  template <class T>
  static T ToEnum(std::string_view aStr, T aDefaultValue = T{}) {
    return Utils::ZarnEnum<T>::Parse(aStr, aDefaultValue);
  }

  /// The value at a "."-separated path of described fields, starting from `aObj` (nested records
  /// and referenced objects are followed); with no object, the first segments name a registered
  /// type and the last one a static member of it, which the field tables do not hold, so that form
  /// finds the type and gives the default. Any failure gives T's default, logged when aLogErrors.
  template <class T>
  static T EvalAsProperty(std::string_view aStr, const engine::Object* aObj = nullptr, bool aLogErrors = false) {
    T result{};
    std::string error;
    const engine::TypeInfo* type = aObj ? engine::Types::Find(typeid(*aObj)) : nullptr;
    bool ok;
    if (!aObj) {
      ok = FindStatic(aStr, error);
    } else if (!type) {
      error = engine::DynamicTypeName(*aObj) + " does not describe its fields";
      ok = false;
    } else {
      ok = Follow(aStr, *type, type->fromObject(const_cast<engine::Object*>(aObj)), Taker(result), error);
    }
    if (!ok) {
      Report(aStr, error, aLogErrors);
      return T{};
    }
    return result;
  }
  /// The same from a plain described record.
  template <class T, class R>
  requires(engine::Describable<R> && !std::is_base_of_v<engine::Object, R>) static T
      EvalAsProperty(std::string_view aStr, const R& aRecord, bool aLogErrors = false) {
    T result{};
    std::string error;
    if (!Follow(aStr, engine::Types::Register<R>(), &aRecord, Taker(result), error)) {
      Report(aStr, error, aLogErrors);
      return T{};
    }
    return result;
  }

 private:
  /// Takes the final value (its ops and address) into the caller's result; false with `error`
  /// when it is not of the asked type.
  using Take = std::function<bool(const engine::ValueOps&, const void*, std::string&)>;

  static bool Follow(std::string_view aPath, const engine::TypeInfo& aType, const void* aObject, const Take& aTake,
                     std::string& aError);
  static bool FindStatic(std::string_view aPath, std::string& aError);
  static void Report(std::string_view aPath, const std::string& aError, bool aLog);

  template <class T>
  static Take Taker(T& result) {
    return [&result](const engine::ValueOps& ops, const void* value, std::string& error) {
      if (ops.type == typeid(T)) {
        result = *static_cast<const T*>(value);
        return true;
      }
      if constexpr (engine::detail::IsRef<T>::value) {
        using U = typename engine::detail::IsRef<T>::Target;
        if (ops.kind == engine::ValueKind::Ref) {
          engine::Object* o = ops.getRef(value);
          U* u = dynamic_cast<U*>(o);
          if (o && !u) {
            error = "Specified cast is not valid: " + engine::DynamicTypeName(*o) + " is not a " +
                    std::string(engine::TypeName<U>());
            return false;
          }
          result = T(u);
          return true;
        }
      }
      error = "Specified cast is not valid: the value is a " + ops.typeName + ", not a " +
              std::string(engine::TypeName<T>());
      return false;
    };
  }
};

}  // namespace Zarnhold::Extensions
