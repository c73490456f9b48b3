#pragma once
// Shader property ids: a material or a property block stores its values under small integer ids
// that stand for property names such as "_BaseColor". Ids are handed out once per name for the
// whole process, so a class may look one up once and keep it. The lit shaders read the base
// colour ("_Color" and "_BaseColor" are the same value), the emission and the base map's tiling.

#include <string>
#include <string_view>

namespace engine {

class Shader {
 public:
  /// The id of a property name; the same name always gives the same id.
  static int PropertyToID(std::string_view name);
  /// The name behind an id, or empty text for an id never handed out.
  static std::string PropertyName(int id);

  /// Ids of the properties that the built-in shaders read.
  static int ColorId();
  static int BaseColorId();
  static int EmissionColorId();
  static int BaseMapStId();
};

}  // namespace engine
