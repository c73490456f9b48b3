/*
 * Gives a material's values to code by shader property id. Ids that stand for described fields
 * read and write those fields directly, so content and code see one value; other ids go to
 * `_extra`, which is searched in order and holds one entry per id. The colour and float accessors
 * all pass through GetVector and SetVector.
 */
#include "engine/render/material.h"

#include "engine/render/shader.h"

namespace engine {

void Material::Describe(Fields<Material>& f) {
  f.Edit("shader", &Material::shader)
      .Edit("color", &Material::color)
      .Edit("emission", &Material::emission)
      .Edit("baseMap", &Material::baseMap)
      .Edit("baseMapST", &Material::baseMapST)
      .Edit("transparent", &Material::transparent)
      .Edit("doubleSided", &Material::doubleSided)
      .Edit("horizonColor", &Material::horizonColor);
}

Vector4 Material::GetVector(int id) const {
  if (id == Shader::ColorId() || id == Shader::BaseColorId()) return color.ToVector();
  if (id == Shader::EmissionColorId()) return emission.ToVector();
  if (id == Shader::BaseMapStId()) return baseMapST;
  for (const Extra& e : _extra)
    if (e.id == id) return e.value;
  return Vector4(0);
}

void Material::SetVector(int id, const Vector4& v) {
  if (id == Shader::ColorId() || id == Shader::BaseColorId()) {
    color = {v.x, v.y, v.z, v.w};
  } else if (id == Shader::EmissionColorId()) {
    emission = {v.x, v.y, v.z, v.w};
  } else if (id == Shader::BaseMapStId()) {
    baseMapST = v;
  } else {
    for (Extra& e : _extra) {
      if (e.id == id) {
        e.value = v;
        return;
      }
    }
    _extra.push_back({id, v});
  }
}

Color Material::GetColor(int id) const {
  Vector4 v = GetVector(id);
  return {v.x, v.y, v.z, v.w};
}

void Material::SetColor(int id, const Color& c) { SetVector(id, c.ToVector()); }

// Repeats the ids that GetVector and SetVector map to fields, so a new field-backed id belongs in
// all three. It tells an extra set to zero from one never set, which GetVector cannot.
bool Material::HasProperty(int id) const {
  if (id == Shader::ColorId() || id == Shader::BaseColorId() || id == Shader::EmissionColorId() ||
      id == Shader::BaseMapStId())
    return true;
  for (const Extra& e : _extra)
    if (e.id == id) return true;
  return false;
}

}  // namespace engine
