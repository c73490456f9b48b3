#pragma once
// A material: how a surface is shaded, shared by every renderer that lists it. Content gives its
// shader (lit with the sun and the sky, unlit, or the sky itself), base colour, emission, an
// optional base map (an SVG sprite) with its tiling and offset, and whether it is see-through.
// Code reads and writes the same values by shader property id; such writes change the material
// for everyone that shares it, which is why renderers carry property blocks.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/data_asset.h"

namespace engine {

enum class MaterialShader {
  Lit,    ///< vertex colour × base colour, lit by the sun and the sky, fogged
  Unlit,  ///< vertex colour × base colour, fogged, no light
  Sky,    ///< a skybox: `color` at the zenith, `horizonColor` at the horizon
};

class Material : public DataAsset {
 public:
  static void Describe(Fields<Material>& f);

  MaterialShader shader = MaterialShader::Lit;
  Color color = Color::White();
  Color emission = Color::Black();
  /// Path of an SVG under content/sprites without ".svg"; empty for none.
  std::string baseMap;
  /// Tiling (x, y) and offset (z, w) of the base map.
  Vector4 baseMapST{1, 1, 0, 0};
  bool transparent = false;
  bool doubleSided = false;
  /// Sky only: the colour where the sky meets the sea, which the fog also takes.
  Color horizonColor{0.8f, 0.9f, 1.0f, 1.0f};

  /// The value of a property: the described fields answer for their ids ("_Color" and
  /// "_BaseColor" are both `color`), other ids for what was set on them (zero when never set).
  Color GetColor(int id) const;
  void SetColor(int id, const Color& c);
  Vector4 GetVector(int id) const;
  void SetVector(int id, const Vector4& v);
  float GetFloat(int id) const { return GetVector(id).x; }
  void SetFloat(int id, float v) { SetVector(id, {v, v, v, v}); }
  bool HasProperty(int id) const;

 private:
  struct Extra {
    int id;
    Vector4 value;
  };
  std::vector<Extra> _extra;
};

}  // namespace engine
