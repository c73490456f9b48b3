/*
 * Turns raw or demangled type names into readable ones, preferring the name in the Types registry
 * for run-time types.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/object.h"
#include "engine/base/types.h"

namespace engine {

std::string CleanTypeName(std::string_view raw) {
  std::string s(raw);
  const std::string anon = "(anonymous namespace)::";
  for (size_t at; (at = s.find(anon)) != std::string::npos;) s.erase(at, anon.size());
  return s;
}

// Only a "::" outside angle brackets moves the cut: "a::B<c::D>" gives "B<c::D>", and a name
// without one comes back whole. The result views the caller's text.
std::string_view ShortName(std::string_view fullName) {
  int depth = 0;
  size_t cut = 0;
  for (size_t i = 0; i < fullName.size(); ++i) {
    char c = fullName[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') cut = i + 2;
  }
  return fullName.substr(cut);
}

std::string TypeNameOf(std::type_index type) {
  if (const TypeInfo* info = Types::Find(type)) return info->name;
  int status = 0;
  // __cxa_demangle allocates with malloc, so the buffer is released with free.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? CleanTypeName(demangled.get()) : std::string(type.name());
}

std::string DynamicTypeName(const Object& object) { return TypeNameOf(typeid(object)); }

}  // namespace engine
