#pragma once
// Type names for messages and for content files, taken from the compiler so that no class has to
// spell its own name: "Korvane::Game" in full, "Game" short.

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

namespace detail {
template <class T>
constexpr std::string_view RawTypeName() {
  std::string_view p = __PRETTY_FUNCTION__;
  auto start = p.find("T = ") + 4;
  auto end = p.find_first_of("];", start);
  return p.substr(start, end - start);
}
}  // namespace detail

/// Full name with namespaces, e.g. "Zarnhold::Inject::IServiceLocator".
/// Drops "(anonymous namespace)::" so that types local to a file read as their plain name.
std::string CleanTypeName(std::string_view raw);

template <class T>
std::string_view TypeName() {
  static const std::string name = CleanTypeName(detail::RawTypeName<T>());
  return name;
}

/// The part after the last "::", e.g. "IServiceLocator" (template arguments are kept whole).
std::string_view ShortName(std::string_view fullName);

template <class T>
std::string_view ShortTypeName() {
  return ShortName(TypeName<T>());
}

/// Full name of a type known only at run time: the registered name, else the demangled one.
std::string TypeNameOf(std::type_index type);

class Object;
/// Full name of an object's most derived type.
std::string DynamicTypeName(const Object& object);

}  // namespace engine
